// Lays out the demo screen: a title, a status line, a Deal button and a Sound toggle.
#include "app/DemoScreen.h"

#include "app/DemoController.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Toggle.h"

namespace th {
namespace {
constexpr Color kCloth{0.05F, 0.35F, 0.15F, 1.0F};
constexpr Color kPanel{0.95F, 0.9F, 0.75F, 1.0F};

// Hands the label back by reference so the caller can still change it, as the title does when it
// raises the font size from 48 to 96.
Label& addLabel(Engine& e, GameObject& parent, const char* name, const char* text, Vec3 at) {
    GameObject& o = e.createObject(name, &parent);
    o.setSize({900, 80});
    o.setLocalPosition(at);
    Label& label = o.addComponent<Label>();
    label.setText(text);
    label.setFontSize(48);
    label.setColor(Color::white());
    return label;
}

// Returns the panel rather than its caption, because the caller adds the Button or Toggle to the
// panel itself. The caption is a child of the same size.
GameObject& addPanel(Engine& e, GameObject& parent, const char* name, const char* caption,
                     Vec3 at) {
    GameObject& o = e.createObject(name, &parent);
    o.setSize({320, 90});
    o.setLocalPosition(at);
    o.addComponent<Image>().setColor(kPanel);
    GameObject& text = e.createObject(std::string(name) + " Label", &o);
    text.setSize({320, 90});
    Label& label = text.addComponent<Label>();
    label.setText(caption);
    label.setFontSize(40);
    return o;
}
}  // namespace

void DemoScreen::registerWith(Engine& engine) {
    engine.screens().registerScreen(kName, build);
}

void DemoScreen::build(Engine& e) {
    GameObject& canvas = e.createObject("Main Canvas");
    canvas.setSize({1920, 1080});
    GameObject& background = e.createObject("Background", &canvas);
    background.setTag("Background");
    background.setSize({1920, 1080});
    Image& cloth = background.addComponent<Image>();
    cloth.setColor(kCloth);
    // The cloth is as large as the whole canvas, so it is kept out of raycasts and serves only as
    // a backdrop.
    cloth.setRaycastTarget(false);

    addLabel(e, canvas, "Title", "Three Hands", {0, 320, 0}).setFontSize(96);
    Label& status = addLabel(e, canvas, "Status", "Ready", {0, 120, 0});

    DemoController& demo = canvas.addComponent<DemoController>();
    // Until this is set the controller's show drops its messages, so it comes before the button
    // and toggle are connected.
    demo.status = &status;

    GameObject& deal = addPanel(e, canvas, "Deal", "Deal", {0, -80, 0});
    deal.addComponent<Button>().onPress.add(&demo, &DemoController::deal);

    GameObject& sound = addPanel(e, canvas, "Sound", "Sound", {0, -220, 0});
    GameObject& tick = e.createObject("Sound Tick", &sound);
    tick.setSize({40, 40});
    // Relative to the panel, the tick's parent. With both centred on their positions, the tick
    // spans -140 to -100 and the panel starts at -160, which leaves a margin of 20.
    tick.setLocalPosition({-120, 0, 0});
    tick.addComponent<Image>().setColor(kCloth);
    Toggle& toggle = sound.addComponent<Toggle>();
    toggle.setGraphic(&tick);
    toggle.onChange.add(&demo, &DemoController::soundChanged);
}

}  // namespace th
