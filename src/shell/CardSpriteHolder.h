// The picture sets of the current screen (faces, backs, table cloths) and the chosen theme ids.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/PictureList.h"

namespace th {

class CardSpriteHolder final : public Cloneable<CardSpriteHolder> {
  public:
    inline static CardSpriteHolder* instance = nullptr;

    // Filled by the screen's layout. CardFaceSprite_1 and CardBackSprite stand in for a choice
    // without pictures; faceSets holds the chosen set by id, backSprites every back by id.
    std::vector<PictureRef> CardFaceSprite_1;  // 30 faces in CardModel's layout
    PictureRef CardBackSprite;
    std::vector<std::vector<PictureRef>> faceSets;
    PictureList backSprites;
    PictureList tableSprite;  // table cloths by table id

    // The selected theme ids, loaded from UserPrefs when a holder is created and kept up to
    // date by the shop.
    inline static int cardFace = 0;
    inline static int cardBack = 0;
    inline static int background = 0;

    // The face set and back of the selected ids; an id the screen has no pictures for gives
    // article 0 (and a log line), so a stale selection never leaves the cards blank.
    [[nodiscard]] const std::vector<PictureRef>& GetFaceSprite() const;
    [[nodiscard]] PictureRef GetBackSprite() const;
    // The cloth of the table id stored in UserPrefs; cloth 0 for an id beyond the list.
    [[nodiscard]] PictureRef getTableSprite() const;

    static void resetClassState();

  protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace th
