// The card pictures follow the face set and back chosen in the shop, and a choice the screen
// has no pictures for shows article 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "profile/UserPrefs.h"
#include "shell/CardModel.h"
#include "shell/CardSpriteHolder.h"

namespace th {
namespace {

// Checks that the face set and back stored in UserPrefs decide what CardModel hands out.
// screenWith stores a choice, builds a holder with three sets and three backs, links a new model
// and runs one frame so that the model takes its pictures. The copies in sets and backs then serve
// as the expected values.
class CardSelectionTest : public ShellFixture {
  protected:
    CardModel& screenWith(int face, int back) {
        UserPrefs::CardFace(face);
        UserPrefs::CardBack(back);
        GameObject& pictures = engine.createObject("Pictures");
        auto& holder = pictures.addComponent<CardSpriteHolder>(shell);
        for (int set = 0; set < 3; ++set) {
            std::vector<PictureRef> faces;
            for (int i = 0; i < CardModel::kFaceCount; ++i) {
                faces.push_back(picture(("set " + std::to_string(set)).c_str()));
            }
            // Three articles of each kind give valid choices 0 to 2.
            holder.faceSets.push_back(faces);
            backs.push_back(picture(("back " + std::to_string(set)).c_str()));
        }
        holder.CardFaceSprite_1 = holder.faceSets[0];
        holder.CardBackSprite = backs[0];
        holder.backSprites = backs;
        sets = holder.faceSets;
        // Each model gets a slot of its own, since screens from earlier cases stay in the same
        // engine.
        auto& model =
            pictures.addComponent<CardModel>(std::make_shared<ComponentSlot<CardModel>>());
        model.pictures = &holder;
        frames(1);
        return model;
    }
    std::vector<std::vector<PictureRef>> sets;
    std::vector<PictureRef> backs;
};

struct Choice {
    int face;
    int back;
    std::size_t shownFace;
    std::size_t shownBack;
};

TEST_F(CardSelectionTest, TheTableShowsTheChosenSetAndBackOrArticleZero) {
    // The mixed pairs 2/1 and 1/2 would fail if face and back were swapped; 7/9 and -1/-4 lie
    // outside 0 to 2 on either side.
    const Choice cases[] = {
        {0, 0, 0, 0},   {2, 1, 2, 1},
        {1, 2, 1, 2},   {7, 9, 0, 0},  // bought in a later version, or edited: the first articles
        {-1, -4, 0, 0},
    };
    for (const Choice& c : cases) {
        SCOPED_TRACE(std::to_string(c.face) + "/" + std::to_string(c.back));
        sets.clear();
        // screenWith appends to backs, so without this backs[0] would still be the first case's
        // picture.
        backs.clear();
        CardModel& model = screenWith(c.face, c.back);
        // Suit 2 starts with its eight at 7, so rank 9 is at index 8.
        EXPECT_EQ(model.getCardFace(2, 9), sets[c.shownFace][8]);
        EXPECT_EQ(model.getCardBack(), backs[c.shownBack]);
    }
}

TEST_F(CardSelectionTest, AHolderWithOneSetStillHandsItOut) {
    UserPrefs::CardFace(3);
    GameObject& pictures = engine.createObject("Pictures");
    auto& holder = pictures.addComponent<CardSpriteHolder>(shell);
    // faceSets and backSprites stay empty here, so choice 3 has no set to index and the single
    // fields must answer.
    holder.CardFaceSprite_1 = {picture("only")};
    holder.CardBackSprite = picture("only back");
    EXPECT_EQ(holder.GetFaceSprite(), holder.CardFaceSprite_1);
    EXPECT_EQ(holder.GetBackSprite(), holder.CardBackSprite);
}

}  // namespace
}  // namespace th
