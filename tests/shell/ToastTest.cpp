// Toast messages: text, placement at the top or bottom, and how long each stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/MessageTemplate.h"
#include "shell/Toast.h"

namespace th {
namespace {

// Shows toasts on an engine that has the message template loaded, then examines the objects they
// leave in the scene. The helpers recognise a toast as a parentless object carrying the template's
// name, whose first child is the visible box. Lifetimes are checked by stepping the engine in
// small fixed amounts and counting what is left.
class ToastTest : public ShellFixture {
  protected:
    ToastTest() { addMessageTemplate(engine.resources()); }

    int messagesOnScreen() const {
        int n = 0;
        engine.scene().forEach(
            [&n](GameObject& o) {
                if (o.name() == Toast::kTemplateName && o.parent() == nullptr) {
                    ++n;
                }
            },
            true);
        return n;
    }
    std::vector<std::string> textsOnScreen() const {
        std::vector<std::string> texts;
        engine.scene().forEach(
            [&texts](GameObject& o) {
                if (o.name() == Toast::kTemplateName && o.parent() == nullptr) {
                    texts.push_back(o.child(0).getComponentInChildren<Label>()->text());
                }
            },
            true);
        return texts;
    }
    // Each match replaces the one before, so the toast visited last wins. At least one toast must
    // be on screen, since the result is dereferenced.
    GameObject& lastBox() const {
        GameObject* found = nullptr;
        engine.scene().forEach(
            [&found](GameObject& o) {
                if (o.name() == Toast::kTemplateName && o.parent() == nullptr) {
                    found = &o.child(0);
                }
            },
            true);
        return *found;
    }
};

struct LengthCase {
    Toast::LENGTH length;
    double seconds;
};

TEST_F(ToastTest, EachLengthStaysItsSecondsThenGoes) {
    // The last entry is a value cast from 7, which is expected to stay for three seconds just as
    // LONG does.
    const LengthCase cases[] = {
        {Toast::LENGTH::LONG, 3.0},
        {Toast::LENGTH::MEDIUM, 2.0},
        {Toast::LENGTH::SHORT, 1.0},
        {static_cast<Toast::LENGTH>(7), 3.0},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        Toast::ShowToast(engine, "Hello", Toast::POSITION::BOTTOM, c.length);
        // Brackets the moment of removal. At 0.05 a step, twenty steps make a second, so MEDIUM is
        // still there after 39 steps (1.95 s) and gone after 41 (2.05 s).
        frames(static_cast<int>(c.seconds * 20.0) - 1, 0.05);
        EXPECT_EQ(messagesOnScreen(), 1);
        frames(2, 0.05);
        // An empty screen here also lets the next case start its count from zero.
        EXPECT_EQ(messagesOnScreen(), 0);
    }
}

TEST_F(ToastTest, TopAndBottomSitAHundredUnitsInsideTheirEdge) {
    Toast::ShowToast(engine, "Top", Toast::POSITION::TOP, Toast::LENGTH::SHORT);
    GameObject& top = lastBox();
    EXPECT_EQ(top.anchor(), (Vec2{0.5F, 1.0F}));
    // The offset is measured from the anchored edge. World height has its zero at mid-screen, so
    // the top edge is at 540 and the box at 440; the bottom toast mirrors this at -440.
    EXPECT_EQ(top.localPosition(), (Vec3{0.5F, -100.0F, 0.0F}));
    EXPECT_NEAR(top.worldPosition().y, 1080.0F / 2.0F - 100.0F, 1e-3F);
    // 25 steps are 1.25 s, longer than SHORT lasts, so the next lastBox() can find only the bottom
    // toast.
    frames(25, 0.05);
    EXPECT_EQ(messagesOnScreen(), 0);

    Toast::ShowToast(engine, "Bottom", Toast::POSITION::BOTTOM, Toast::LENGTH::MEDIUM);
    GameObject& bottom = lastBox();
    EXPECT_EQ(bottom.anchor(), (Vec2{0.5F, 0.0F}));
    EXPECT_NEAR(bottom.worldPosition().y, -1080.0F / 2.0F + 100.0F, 1e-3F);
    EXPECT_NEAR(bottom.worldPosition().x, 0.5F, 1e-3F);
}

TEST_F(ToastTest, TwoToastsInOneFrameShowTwoBoxesWithTheirOwnTexts) {
    Toast::ShowToast(engine, "You Dont Have Enough Money", Toast::POSITION::BOTTOM,
                     Toast::LENGTH::MEDIUM);
    Toast::ShowToast(engine, "Press Agnain To Exit", Toast::POSITION::BOTTOM,
                     Toast::LENGTH::MEDIUM);
    frames(1);
    // The second toast neither replaces the first nor changes its text, and the scene walk meets
    // them in the order they were shown.
    EXPECT_EQ(textsOnScreen(),
              (std::vector<std::string>{"You Dont Have Enough Money", "Press Agnain To Exit"}));
}

TEST_F(ToastTest, AToastGoesWithItsScreen) {
    engine.screens().registerScreen("Game", [](Engine&) {});
    engine.screens().registerScreen("Scorecard", [](Engine&) {});
    ASSERT_TRUE(engine.openFirstScreen("Game"));
    Toast::ShowToast(engine, "Bye", Toast::POSITION::TOP, Toast::LENGTH::LONG);
    engine.loadScreen("Scorecard");
    // One frame is far less than the three seconds of LONG, so it is the screen change that
    // removes the toast and not its timer.
    frames(1);
    EXPECT_EQ(messagesOnScreen(), 0);
}

TEST_F(ToastTest, WithoutTheTemplateNothingShowsAndTheTextIsLogged) {
    // A second engine is needed because the fixture has already added the template to its own. Log
    // capture is not tied to an engine, so it records this one too.
    Engine bare;
    Toast::ShowToast(bare, "Please Check Your Internet Connection !!", Toast::POSITION::BOTTOM,
                     Toast::LENGTH::MEDIUM);
    EXPECT_TRUE(Log::capturedContains("Please Check Your Internet Connection !!"));
    EXPECT_TRUE(bare.scene().rootsInDrawOrder().empty());
}

TEST_F(ToastTest, AToastNeverCoversTheButtonsBeneathIt) {
    Toast::ShowToast(engine, "Hi", Toast::POSITION::BOTTOM, Toast::LENGTH::SHORT);
    GameObject& box = lastBox();
    // The toast is drawn above order zero, yet presses must pass through it: a single image with a
    // raycast target, on the root or anywhere below it, fails the test.
    EXPECT_GT(box.root().sortingOrder(), 0);
    bool anyCatchesThePointer = false;
    engine.scene().forEach(
        [&](GameObject& o) {
            if (o.isDescendantOf(box.root()) || &o == &box.root()) {
                if (auto* img = o.getComponent<Image>()) {
                    anyCatchesThePointer = anyCatchesThePointer || img->raycastTarget();
                }
            }
        },
        true);
    EXPECT_FALSE(anyCatchesThePointer);
}

}  // namespace
}  // namespace th
