// The private-table chooser: the stake per round and the number of rounds, checked against coins.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Component.h"

namespace th {

class Button;
class Label;
class Slider;

// Two independent choosers: a stepper (the bet for the menu's private play) and a slider with
// round toggles (the bet and the rounds of a table the player creates).
class CustomeTableManager final : public Cloneable<CustomeTableManager> {
  public:
    static constexpr const char* kTableScreen = "Game";
    static constexpr const char* kMenuScreen = "Menu";

    int coin = 1000;
    int minCoin = 1000;
    int MaxCoin = 100000000;
    int coinMul = 1;
    Label* coinText = nullptr;
    int privateCoin = 1000;
    Label* privateCoinText = nullptr;
    Button* play = nullptr;
    Slider* slider = nullptr;
    int round = 3;
    // Hands the table its stake, and the rounds where the player chose them, before it opens.
    std::function<void(int stake, std::optional<int> rounds)> handToTable;
    // Shows a refusal to the player; set by the screen.
    std::function<void(const std::string&)> showToast;

    void IncrDecrChip(int value);
    void Reset();
    void OnClickPlay();
    void OnSliderValueChnage();
    void ToggleRound(int i);
    void OnClickCreate();
    void onClickBack();

    // The stepper's step for a change in this direction from bet c; `current` where the table
    // of steps leaves it unchanged.
    [[nodiscard]] static int stepFor(int value, int c, int current);
    // The stepper bet in short: 4900, 5 k, 2 lac, 1Cr; nothing above the largest bet.
    [[nodiscard]] static std::string shortText(int c, const std::string& unchanged);
    // The slider bet in words: $ 1000, $ 1 K, $ 1 L, $ 2 Cr.
    [[nodiscard]] static std::string wordsText(int n);

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;

  private:
    void Display();
    void DisplayInWords();
    void toast(const std::string& text);
};

}  // namespace th
