// The picture sets of the current screen (faces, back, table cloths) and the chosen theme ids.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Picture.h"

namespace th {

class CardSpriteHolder final : public Cloneable<CardSpriteHolder> {
  public:
    inline static CardSpriteHolder* instance = nullptr;

    // Filled by the screen's layout.
    std::vector<PictureRef> CardFaceSprite_1;  // 30 faces in CardModel's layout
    PictureRef CardBackSprite;
    std::vector<PictureRef> tableSprite;  // table cloths by table id

    // The selected theme ids, loaded from UserPrefs when a holder is created and kept up to
    // date by the shop. The pictures handed out do not depend on them.
    inline static int cardFace = 0;
    inline static int cardBack = 0;
    inline static int background = 0;

    [[nodiscard]] const std::vector<PictureRef>& GetFaceSprite() const { return CardFaceSprite_1; }
    [[nodiscard]] PictureRef GetBackSprite() const { return CardBackSprite; }
    // The cloth of the table id stored in UserPrefs; std::out_of_range for an id beyond the list.
    [[nodiscard]] PictureRef getTableSprite() const;

    static void resetClassState();

  protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace th
