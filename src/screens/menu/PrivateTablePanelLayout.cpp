// Laying out the private-table panel and wiring its controls to the chooser and the menu.
#include "screens/menu/PrivateTablePanelLayout.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "profile/CustomTableManager.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/MenuRefs.h"
#include "screens/menu/RoundChoice.h"
#include "screens/menu/SliderKnob.h"
#include "screens/menu/StepperWheel.h"
#include "shell/MenuBehavior.h"

namespace th {
namespace {
// Builds the private-table panel as two columns under one dialog: a stepped stake on the left, a
// slider and round toggles on the right. The controls report to the table manager, except Play,
// which goes to the menu; in return the builders store labels, slider and Create button in the
// manager's fields. refs.table, refs.menu and refs.manager must be set before build() runs, since
// the builders use them without a null check.
constexpr float kLeft = -340.0F;
// The dialog is 1440 wide, so each half has 720. A 600-wide title centred at 340 spans 40 to 640,
// clear of both the divider and the edge.
constexpr float kRight = 340.0F;
// Shared by Play and Create, which keeps the two starting buttons level.
constexpr float kStartRow = -290.0F;
}  // namespace

void PrivateTablePanelLayout::build(MenuKit& kit, MenuRefs& refs) {
    GameObject& root = kit.overlay("PrivateTablePanel", 500);
    refs.privateTablePanel = &root;
    GameObject& dialog = kit.dialog("Dialog", &root, {1440.0F, 840.0F}, "Private Table");
    // A dimmer picture squeezed to 4 units wide serves as the dark line between the columns.
    kit.picture("Divider", &dialog, {0.0F, -40.0F, 0.0F}, {4.0F, 560.0F}, MenuArt::dimmer(200));
    buildStepper(kit, refs, dialog);
    buildSlider(kit, refs, dialog);
    buildRounds(kit, refs, dialog);
    Button& back = kit.button("PrivateBack", &dialog, {560.0F, 340.0F, 0.0F}, {200.0F, 84.0F},
                              MenuArt::Face::Grey, "Back", 38.0F);
    // Goes through the manager instead of hiding the root here, so what Back does is decided in
    // onClickBack.
    back.onPress.addFor(refs.table, [](CustomTableManager& t) { t.onClickBack(); });
    root.setActive(false);
}

void PrivateTablePanelLayout::buildStepper(MenuKit& kit, MenuRefs& refs, GameObject& dialog) {
    CustomTableManager& table = *refs.table;
    kit.label("QuickTitle", &dialog, {kLeft, 220.0F, 0.0F}, {600.0F, 70.0F}, "Quick table", 50.0F,
              MenuKit::kCream);
    kit.label("QuickHint", &dialog, {kLeft, 160.0F, 0.0F}, {600.0F, 50.0F},
              "Stake per round, rounds as before", 32.0F, MenuKit::kMuted);
    // The wheel over the plate or either button steps the bet.
    GameObject& row = kit.node("Stepper", &dialog, {kLeft, 40.0F, 0.0F}, {560.0F, 120.0F});
    row.addComponent<StepperWheel>().table = &table;
    kit.picture("CoinPlate", &row, {}, {260.0F, 110.0F}, MenuArt::badge(260, 110));
    // Blank when built; the manager holds the label so that the stake can be written into it.
    table.coinText = &kit.label("CoinText", &row, {}, {240.0F, 90.0F}, "", 60.0F, Color::white());
    Button& minus = kit.button("Minus", &row, {-220.0F, 0.0F, 0.0F}, {110.0F, 110.0F},
                               MenuArt::Face::Red, "-", 72.0F);
    minus.setRepeats(true);
    minus.onPress.addFor(&table, [](CustomTableManager& t) { t.IncrDecrChip(-1); });
    // The buttons mirror each other at 220 either side. Each is 110 wide and so covers 165 to 275,
    // leaving 35 units beside the plate, which ends at 130, and staying inside the row's half
    // width of 280.
    Button& plus = kit.button("Plus", &row, {220.0F, 0.0F, 0.0F}, {110.0F, 110.0F},
                              MenuArt::Face::Green, "+", 72.0F);
    plus.setRepeats(true);
    plus.onPress.addFor(&table, [](CustomTableManager& t) { t.IncrDecrChip(1); });
    Button& reset = kit.button("Reset", &dialog, {kLeft, -100.0F, 0.0F}, {220.0F, 84.0F},
                               MenuArt::Face::Grey, "Reset", 38.0F);
    reset.onPress.addFor(&table, [](CustomTableManager& t) { t.Reset(); });
    Button& play = kit.button("PlayStake", &dialog, {kLeft, kStartRow, 0.0F}, {380.0F, 116.0F},
                              MenuArt::Face::Green, "Play");
    // The one control in this column that bypasses the table manager: the menu receives it as an
    // ordinary click with its own id.
    play.onPress.addFor(refs.menu, [](MenuBehavior& m) { m.onClick(MenuBehavior::kPrivatePlay); });
}

void PrivateTablePanelLayout::buildSlider(MenuKit& kit, MenuRefs& refs, GameObject& dialog) {
    CustomTableManager& table = *refs.table;
    kit.label("OwnTitle", &dialog, {kRight, 220.0F, 0.0F}, {600.0F, 70.0F}, "Your own table", 50.0F,
              MenuKit::kCream);
    // The amount is only the text shown at first; the label is handed to the manager to be
    // rewritten.
    table.privateCoinText = &kit.label("PrivateCoinText", &dialog, {kRight, 130.0F, 0.0F},
                                       {500.0F, 80.0F}, "$ 1000", 60.0F, Color::white());
    GameObject& track = kit.node("Slider", &dialog, {kRight, 40.0F, 0.0F}, {kTrackWidth, 72.0F});
    track.addComponent<Image>().setPicture(MenuArt::sliderTrack(static_cast<int>(kTrackWidth)));
    auto& slider = track.addComponent<Slider>();
    // The handler takes no value, so the slider's float is dropped here. The manager has the
    // slider itself through table.slider, set below.
    slider.onChange.addFor(&table, [](CustomTableManager& t, float) { t.OnSliderValueChnage(); });
    // Starts at the left end of the track, x = -260 for a width of 520.
    Image& knob = kit.picture("Knob", &track, {-kTrackWidth / 2.0F, 0.0F, 0.0F}, {72.0F, 72.0F},
                              MenuArt::sliderKnob());
    // Sits on the manager object, not on the panel, so hiding the panel does not deactivate it.
    auto& follow = refs.manager->addComponent<SliderKnob>();
    follow.slider = &slider;
    follow.knob = &knob.gameObject();
    // Must be the width the track was built with, or knob and track would disagree about where the
    // ends are.
    follow.trackWidth = kTrackWidth;
    table.slider = &slider;

    Button& create = kit.button("Create", &dialog, {kRight, kStartRow, 0.0F}, {380.0F, 116.0F},
                                MenuArt::Face::Gold, "Create");
    create.onPress.addFor(&table, [](CustomTableManager& t) { t.OnClickCreate(); });
    // The field called play holds the Create button, not the quick table's Play button.
    table.play = &create;
}

void PrivateTablePanelLayout::buildRounds(MenuKit& kit, MenuRefs& refs, GameObject& dialog) {
    kit.label("RoundsTitle", &dialog, {kRight, -50.0F, 0.0F}, {500.0F, 56.0F}, "Rounds", 40.0F,
              MenuKit::kMuted);
    auto& choice = refs.manager->addComponent<RoundChoice>();
    choice.table = refs.table;
    // Indexes kRounds by toggle slot, so kRounds needs an entry for each toggle. Column centres
    // run 150, 340, 530, with the box 30 left of the centre and its number 50 right of it.
    for (std::size_t i = 0; i < choice.toggles.size(); ++i) {
        const int rounds = RoundChoice::kRounds[i];
        const float x = kRight - 190.0F + 190.0F * static_cast<float>(i);
        choice.toggles[i] =
            &kit.toggle("Rounds" + std::to_string(rounds), &dialog, {x - 30.0F, -140.0F, 0.0F});
        kit.label("RoundsText" + std::to_string(rounds), &dialog, {x + 50.0F, -140.0F, 0.0F},
                  {70.0F, 80.0F}, std::to_string(rounds), 54.0F, MenuKit::kCream);
    }
    // Called after the loop, once table and all toggle slots are filled in.
    choice.bind();
}

}  // namespace th
