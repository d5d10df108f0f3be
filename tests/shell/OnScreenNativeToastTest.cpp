// System toasts drawn by the game: the text in the toast box, stacked while earlier ones are up,
// gone after their time, and still logged.
#include "shell/OnScreenNativeToast.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "shell/MessageTemplate.h"
#include "shell/Toast.h"

namespace th {
namespace {

// Checks that OnScreenNativeToast draws its texts with the game's own toast template and stacks
// those that overlap in time. The fixture adds the template to the engine's resources, and
// onScreen reads back the toasts in the scene as pairs of text and height. Tests step the engine
// to place toasts and to let them expire.
class OnScreenNativeToastTest : public ShellFixture {
  protected:
    OnScreenNativeToastTest() { addMessageTemplate(engine.resources()); }

    // Each toast on screen: its text and its box's height above the bottom edge.
    [[nodiscard]] std::vector<std::pair<std::string, float>> onScreen() const {
        std::vector<std::pair<std::string, float>> shown;
        engine.scene().forEach(
            [&shown](GameObject& o) {
                // A toast is recognised as a root object bearing the template's name; its first
                // child is the box.
                if (o.name() == Toast::kTemplateName && o.parent() == nullptr) {
                    GameObject& box = o.child(0);
                    // World positions are measured from the middle of a canvas 1080 high, so a box
                    // at y = -440 is 100 above the bottom edge.
                    shown.emplace_back(box.getComponentInChildren<Label>()->text(),
                                       box.worldPosition().y + 1080.0F / 2.0F);
                }
            },
            true);
        return shown;
    }

    OnScreenNativeToast toast{engine};
};

TEST_F(OnScreenNativeToastTest, ToastsShownTogetherStackSoEachCanBeRead) {
    toast.show("No Vidoe Ad Available Please Try Later!");
    toast.show("Please Chek Your Internet Connection !");
    frames(1);
    const std::vector<std::pair<std::string, float>> both{
        {"No Vidoe Ad Available Please Try Later!", 100.0F},
        {"Please Chek Your Internet Connection !", 100.0F + OnScreenNativeToast::kStackStep}};
    EXPECT_EQ(onScreen(), both);
    EXPECT_TRUE(Log::capturedContains("Native toast: Please Chek Your Internet Connection !"));
}

TEST_F(OnScreenNativeToastTest, EachStaysItsTimeAndTheNextTakesTheBottomSpotAgain) {
    toast.show("Showing Ad ...");
    // At 30 frames a second this stops two frames short of the toast's time, and the next three
    // frames pass it.
    frames(static_cast<int>(OnScreenNativeToast::kSeconds * 30.0) - 2);
    EXPECT_EQ(onScreen().size(), 1U);
    frames(3);
    EXPECT_TRUE(onScreen().empty());
    // With nothing left on screen the height must return to 100 instead of climbing on from the
    // last toast.
    toast.show("You've Got 1 free Spin");
    frames(1);
    EXPECT_EQ(onScreen(),
              (std::vector<std::pair<std::string, float>>{{"You've Got 1 free Spin", 100.0F}}));
}

TEST_F(OnScreenNativeToastTest, TheGamesOwnToastKeepsItsSpotAfterAStackedOne) {
    toast.show("Showing Ad ...");
    toast.show("Please Chek Your Internet Connection !");
    // This goes straight to Toast, so the raised height used for the second native toast must not
    // carry over to it.
    Toast::ShowToast(engine, "Please Check Your Internet Connection !!", Toast::POSITION::BOTTOM,
                     Toast::LENGTH::MEDIUM);
    frames(1);
    // An assertion that ends the test here, because the next line reads the third entry.
    ASSERT_EQ(onScreen().size(), 3U);
    EXPECT_FLOAT_EQ(onScreen()[2].second, 100.0F);
}

TEST_F(OnScreenNativeToastTest, WithoutTheTemplateTheTextIsStillLogged) {
    // This engine has no template in its resources. The log capture started by the fixture still
    // covers it, as it is not tied to one engine.
    Engine bare;
    OnScreenNativeToast alone(bare);
    alone.show("Showing Ad ...");
    EXPECT_TRUE(Log::capturedContains("Native toast: Showing Ad ..."));
    EXPECT_TRUE(bare.scene().rootsInDrawOrder().empty());
}

}  // namespace
}  // namespace th
