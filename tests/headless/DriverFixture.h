// A small screen for the headless driver: a button, a toggle and a few awkward objects.
#pragma once

#include <gtest/gtest.h>

#include "backends/headless/HeadlessDriver.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/OpacityGroup.h"
#include "platform/TextInput.h"
#include "platform/Toggle.h"

namespace th::test {

// Counts presses and notes the back key's edges, frame by frame.
class Counter : public Cloneable<Counter> {
  public:
    // Points to a label owned by the scene. build sets it, and pressed uses it unchecked.
    Label* coins = nullptr;
    int presses = 0;
    // A press and release of the back key reads "down,up,", so both the order and the number of
    // edges can be compared as one text.
    std::string backEdges;
    void pressed() {
        ++presses;
        // Worked out from the count and not from the old text: one press shows 9500, two show
        // 9000. The 10000 matches the text that build starts with.
        coins->setText(std::to_string(10000 - 500 * presses));
    }

  protected:
    void update() override {
        if (engine().input().backPressedThisFrame()) {
            backEdges += "down,";
        }
        // Not an else branch: if both edges fall in one frame, both are noted, down first.
        if (engine().input().backReleasedThisFrame()) {
            backEdges += "up,";
        }
    }
};

class DriverFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setEnabled(false);
        Log::startCapture();
        // The screen has to be registered before it can be opened; build runs when the engine
        // opens it.
        engine.screens().registerScreen("Menu", [](Engine& e) { build(e); });
        ASSERT_TRUE(engine.openFirstScreen("Menu"));
        // build is static and cannot reach the fixture's members, so the counter is fetched from
        // the finished scene. The scene owns it.
        counter = engine.find("Main Canvas")->getComponent<Counter>();
    }
    void TearDown() override {
        // Log settings are shared across the process, so capture and silence are both undone for
        // the next test.
        Log::stopCapture();
        Log::setEnabled(true);
    }

    // Buttons are 200 wide and placed 300 apart, which leaves a gap of 100 between neighbours.
    static GameObject& button(Engine& e, GameObject& parent, const char* name, Vec3 at) {
        GameObject& o = e.createObject(name, &parent);
        o.setSize({200, 80});
        o.setLocalPosition(at);
        o.addComponent<Image>();
        o.addComponent<Button>();
        return o;
    }

    static void build(Engine& e) {
        GameObject& canvas = e.createObject("Main Canvas");
        canvas.setSize({1920, 1080});
        Counter& c = canvas.addComponent<Counter>();
        GameObject& coins = e.createObject("Coins", &canvas);
        c.coins = &coins.addComponent<Label>();
        c.coins->setText("10000");
        coins.setLocalPosition({0, 400, 0});

        GameObject& play = button(e, canvas, "Play", {0, 0, 0});
        // The handler keeps a plain pointer to the counter, which sits on the canvas that also
        // holds the button.
        play.getComponent<Button>()->onPress.add(&c, &Counter::pressed);
        e.createObject("Caption", &play).addComponent<Label>().setText("Play");

        button(e, canvas, "Hidden", {300, 0, 0}).setActive(false);
        button(e, canvas, "Locked", {600, 0, 0}).getComponent<Button>()->setInteractable(false);
        button(e, canvas, "Covered", {-300, 0, 0});
        // Created after Covered and centred on the same point. Its 300 by 300 area hides the whole
        // 200 by 80 button but ends 50 short of Play.
        GameObject& sheet = e.createObject("Sheet", &canvas);
        sheet.setSize({300, 300});
        sheet.setLocalPosition({-300, 0, 0});
        sheet.addComponent<Image>();
        e.createObject("Plain", &canvas).setSize({10, 10});
        // Has a button but is given neither a size nor an image, unlike those made by the helper.
        GameObject& sizeless = e.createObject("Sizeless", &canvas);
        sizeless.addComponent<Button>();
        GameObject& sound = e.createObject("Sound", &canvas);
        sound.setSize({200, 80});
        sound.setLocalPosition({0, -200, 0});
        sound.addComponent<Toggle>();
        GameObject& name = e.createObject("Name", &canvas);
        name.setSize({300, 60});
        name.setLocalPosition({0, -400, 0});
        name.addComponent<TextInput>();
    }

    Engine engine;
    // Declared after the engine because it is built from it; members are destroyed in reverse, so
    // the driver goes first.
    HeadlessDriver driver{engine};
    Counter* counter = nullptr;
};

}  // namespace th::test
