// Copies of templates: deep, independent, with references pointing into the copy.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Button.h"
#include "platform/Label.h"

namespace th::test {
namespace {

// Points at a label of its own subtree, like a chip stack's amount.
class Chip : public Cloneable<Chip> {
  public:
    // Points into the chip's own subtree, so a copy has to be pointed at its own label.
    Label* amount = nullptr;
    // Points outside the subtree. remapReferences leaves it out, and a copy goes on sharing the
    // same object.
    GameObject* outside = nullptr;
    int presses = 0;
    void pressed() { ++presses; }
    // Every pointer into the subtree needs a line here. Without it a copy would keep writing to
    // the template's label.
    void remapReferences(const ObjectMap& map) override { map.remapInPlace(amount); }
};

// Gives each test a scene with a "pot" and an inactive "chipTemplate" that carries a Chip, a
// Button and a child with a Label.
class TemplateTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        open("Test", [](Engine& e) {
            GameObject& pot = e.createObject("pot");
            GameObject& chip = e.createObject("chipTemplate");
            // Copies take over the inactive state, so tests that need a working copy switch it on
            // themselves.
            chip.setActive(false);
            chip.setLocalPosition({10, 20, 0});
            chip.setTag("Chip");
            GameObject& text = e.createObject("amount", &chip);
            Label& label = text.addComponent<Label>();
            label.setText("0");
            Chip& c = chip.addComponent<Chip>();
            c.amount = &label;
            c.outside = &pot;
            Button& b = chip.addComponent<Button>();
            // Binds the listener to this one Chip. In a copy, the button has to call the copy's
            // Chip instead.
            b.onPress.add(&c, &Chip::pressed);
        });
        // The template is inactive, so it is looked up with the search that includes inactive
        // objects.
        original = engine.findIncludingInactive("chipTemplate");
    }

    GameObject* original = nullptr;
};

TEST_F(TemplateTest, CopyIsDeepAndIndependentOfTheTemplate) {
    GameObject& pot = *engine.find("pot");
    // The second argument becomes the parent of the copy.
    GameObject& copy = engine.instantiate(*original, &pot);
    copy.setActive(true);
    auto* chip = copy.getComponent<Chip>();
    ASSERT_NE(chip, nullptr);
    EXPECT_NE(chip, original->getComponent<Chip>());
    EXPECT_EQ(copy.localPosition(), (Vec3{10, 20, 0}));
    EXPECT_EQ(copy.compareTag("Chip"), true);
    EXPECT_EQ(copy.parent(), &pot);

    // Writes through the copy's pointer. The template's label still reading "0" shows that the two
    // do not share one.
    chip->amount->setText("500");
    copy.setLocalPosition({0, 0, 0});
    EXPECT_EQ(original->getComponent<Chip>()->amount->text(), "0");
    EXPECT_EQ(original->localPosition(), (Vec3{10, 20, 0}));
    EXPECT_EQ(chip->amount, copy.findChild("amount")->getComponent<Label>());
    // A reference outside the template stays as it was.
    EXPECT_EQ(chip->outside, &pot);
}

// The template was asked for its components before it was copied; the copy answers with its own.
TEST_F(TemplateTest, ACopyFindsItsOwnComponentsAfterTheTemplateWasAsked) {
    Chip* templateChip = original->getComponent<Chip>();
    Label* templateLabel = original->findChild("amount")->getComponent<Label>();
    ASSERT_NE(templateChip, nullptr);
    // The label sits on the child, so the object itself answers null. The copy has to give the
    // same answer below.
    EXPECT_EQ(original->getComponent<Label>(), nullptr);
    GameObject& copy = engine.instantiate(*original, engine.find("pot"));
    Chip* chip = copy.getComponent<Chip>();
    ASSERT_NE(chip, nullptr);
    EXPECT_NE(chip, templateChip);
    EXPECT_EQ(chip->amount, copy.findChild("amount")->getComponent<Label>());
    EXPECT_NE(chip->amount, templateLabel);
    EXPECT_EQ(copy.getComponent<Label>(), nullptr);
    // The component's way back to its object must lead to the copy too, not to the template.
    EXPECT_EQ(&chip->gameObject(), &copy);
    EXPECT_EQ(original->getComponent<Chip>(), templateChip);
}

TEST_F(TemplateTest, ListenersFollowTheCopyOfTheirComponent) {
    GameObject& copy = engine.instantiate(*original);
    // The copy is still inactive like its template, so this press must reach no listener.
    copy.getComponent<Button>()->press();
    EXPECT_EQ(copy.getComponent<Chip>()->presses, 0) << "inactive copy: the button is off";
    copy.setActive(true);
    copy.getComponent<Button>()->press();
    EXPECT_EQ(copy.getComponent<Chip>()->presses, 1);
    EXPECT_EQ(original->getComponent<Chip>()->presses, 0);
}

TEST_F(TemplateTest, CopyWakesAtOnceWhenActive) {
    original->addComponent<Probe>(&journal, "chip");
    original->setActive(true);
    // Drops what the template's own activation may have written, so that the comparison sees only
    // the copy's lines.
    journal.clear();
    // No frame is run after this: awake and enable both happen before instantiate returns.
    engine.instantiate(*original);
    EXPECT_EQ(journal, (std::vector<std::string>{"chip.awake", "chip.enable"}));
}

TEST_F(TemplateTest, DestroyingACopyLeavesTheTemplate) {
    GameObject& copy = engine.instantiate(*original);
    engine.destroy(copy);
    // Destruction takes effect at the end of a frame, so one has to pass before the scene is
    // looked at.
    frames(1);
    EXPECT_EQ(engine.findIncludingInactive("chipTemplate"), original);
    EXPECT_EQ(engine.findAllWithTag("Chip").size(), 0U) << "the template is inactive";
}

TEST_F(TemplateTest, ResourceTemplateIsBuiltOnceAndCopiedIntoTheScene) {
    int builds = 0;
    // The builder fills the root it is given. It counts its runs to show that the second load
    // reuses the first result.
    engine.resources().add("Message", [&builds](GameObject& root) {
        ++builds;
        GameObject& box = root.engine().createObject("box", &root);
        box.addComponent<Label>().setText("hello");
    });
    GameObject* message = engine.resources().load("Message");
    ASSERT_NE(message, nullptr);
    // The loaded template is not part of the scene. Only the copy made from it below is live.
    EXPECT_FALSE(message->isLive());
    EXPECT_EQ(engine.resources().load("Message"), message);
    EXPECT_EQ(builds, 1);
    // Changes the stored template itself, so a copy made afterwards carries the new text instead
    // of "hello".
    message->findChild("box")->getComponent<Label>()->setText("Press Agnain To Exit");
    GameObject& shown = engine.instantiate(*message);
    EXPECT_TRUE(shown.isLive());
    // The path goes from the copy, which keeps the name "Message", down to its child.
    EXPECT_EQ(engine.find("Message/box")->getComponent<Label>()->text(), "Press Agnain To Exit");
    // An unknown name gives null and a log line that quotes it.
    EXPECT_EQ(engine.resources().load("Nothing"), nullptr);
    EXPECT_TRUE(Log::capturedContains("No resource named \"Nothing\""));
}

}  // namespace
}  // namespace th::test
