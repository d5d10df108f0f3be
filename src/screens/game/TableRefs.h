// The objects of the table screen that its components are wired to.
#pragma once

#include <array>
#include <memory>

namespace th {

class Button;
class GameObject;
class Label;
struct ShellContext;
class PlayersContext;

struct TableRefs {
    ShellContext* shell = nullptr;             // what the shell's components share for the run
    std::shared_ptr<PlayersContext> table;  // handed to every table component made
    GameObject* mainCanvas = nullptr;
    GameObject* manager = nullptr;            // carries the table's components
    std::array<GameObject*, 3> seats{};       // Bot, Bot, User
    std::array<GameObject*, 3> trickCards{};  // each seat's place in the trick
    std::array<GameObject*, 3> cardSpots{};   // each seat's hidden card spot
    std::array<GameObject*, 3> chipSpots{};   // where a seat's chips fly to and from
    std::array<Label*, 3> scoreText{};
    std::array<GameObject*, 3> trickPiles{};  // the tricks each seat took this round
    std::array<Label*, 3> pileText{};
    std::array<Button*, 3> pileButtons{};  // a tap shows the last trick
    Label* messageText = nullptr;
    Label* chipsText = nullptr;
    Label* roundText = nullptr;
    GameObject* pot = nullptr;
    GameObject* trumpAnchor = nullptr;  // the trump symbol's parent
    GameObject* dealerMsg = nullptr;
    Label* tipText = nullptr;
    GameObject* sound = nullptr;
    GameObject* soundIcon = nullptr;
};

}  // namespace th
