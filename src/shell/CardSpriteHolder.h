// The picture sets of the current screen (faces, backs, table cloths) and the chosen theme ids.
#pragma once

#include <vector>

#include "cards/Enums.h"
#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/PictureList.h"

namespace th {

struct ShellContext;

// Takes the shell's card pictures place while it lives.
class CardSpriteHolder final : public Cloneable<CardSpriteHolder> {
  public:
    explicit CardSpriteHolder(ShellContext& shell) : shell_(&shell) {}

    // Filled by the screen's layout. CardFaceSprite_1 and CardBackSprite stand in for a choice
    // without pictures; faceSets holds the chosen set by id, backSprites every back by id.
    std::vector<PictureRef> CardFaceSprite_1;  // 30 faces in CardModel's layout
    PictureRef CardBackSprite;
    std::vector<std::vector<PictureRef>> faceSets;
    PictureList backSprites;
    PictureList tableSprite;  // table cloths by table id

    // The selected theme ids, loaded from UserPrefs when a holder is created and kept up to
    // date by the shop.
    int cardFace = 0;
    int cardBack = 0;
    int background = 0;

    // The player picked article id of category ti in the shop.
    void choose(Enums::ThemeItem ti, int id);

    // The face set and back of the selected ids; an id the screen has no pictures for gives
    // article 0 (and a log line), so a stale selection never leaves the cards blank.
    [[nodiscard]] const std::vector<PictureRef>& GetFaceSprite() const;
    [[nodiscard]] PictureRef GetBackSprite() const;
    // The cloth of the table id stored in UserPrefs; cloth 0 for an id beyond the list.
    [[nodiscard]] PictureRef getTableSprite() const;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    ShellContext* shell_;
};

}  // namespace th
