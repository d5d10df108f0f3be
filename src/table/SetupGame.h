// The round's opening show: the three target cards fly from the middle of the table to the seats.
#pragma once

#include <array>
#include <memory>

#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/Sequence.h"

namespace th {

class GameObject;
struct TableContext;

class SetupGame final : public Cloneable<SetupGame> {
  public:
    // Fills the table's slot for the opening show when it wakes.
    explicit SetupGame(std::shared_ptr<TableContext> table);

    std::array<GameObject*, 3> uIObjects{};  // the target cards while they fly; seat i + 1
    std::array<PictureRef, 3> sprites{};     // the pictures for targets 5, 3 and 2

    Sequence init();
    Sequence showAnimation();

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    [[nodiscard]] PictureRef spriteFor(int target) const;

    std::shared_ptr<TableContext> table_;
};

}  // namespace th
