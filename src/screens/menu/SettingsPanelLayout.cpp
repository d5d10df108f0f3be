// Laying out the settings panel, its slide and its toggles.
#include "screens/menu/SettingsPanelLayout.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/SliderKnob.h"
#include "shell/Settings.h"

namespace th {

// Builds the menu's settings panel and connects its controls to the Settings component that lives
// on it. build() makes the sliding panel, adds Settings and gives it the animator; buildRows()
// then lays out the rows from top to bottom and calls buildVolume() and buildChoices() for theirs.
// Controls whose state or text Settings needs are stored in it as pointers, and their events call
// its methods, so Settings must exist before the first row is built.
Settings& SettingsPanelLayout::build(MenuKit& kit, GameObject* parent, ShellContext& shell) {
    Animator& animator = kit.slidingPanel("SettingsPanel", parent, kWidth, MenuKit::Side::Right,
                                          Settings::SlideIn, "Settings");
    GameObject& panel = animator.gameObject();
    auto& settings = panel.addComponent<Settings>(shell);
    settings.animator = &animator;
    buildRows(kit, settings, panel);
    Button& close = kit.button("CloseSettings", &panel, {0.0F, -482.0F, 0.0F}, {320.0F, 80.0F},
                               MenuArt::Face::Blue, "Close");
    // Passes a fixed false instead of flipping the state, so a repeated press asks for the same
    // thing again.
    close.onPress.addFor(&settings, [](Settings& s) { s.TogglePanel(false); });
    return settings;
}

void SettingsPanelLayout::buildRows(MenuKit& kit, Settings& settings, GameObject& panel) {
    // Rows are placed by hand: names sit around x -80, toggles at x 220, and y falls from row to
    // row. A new row means moving those below it.
    kit.label("SevensLabel", &panel, {-80.0F, 320.0F, 0.0F}, {400.0F, 70.0F}, "Sevens high", 48.0F,
              MenuKit::kCream, TextAlignment::Left);
    settings.sevensToggle = &kit.toggle("SevensToggle", &panel, {220.0F, 320.0F, 0.0F});
    // Centred on y 213 and 110 high, the hint's box reaches from 268 down to 158, while the Sound
    // row's box starts at 185. The text hangs from the top, so two lines fit but a third would run
    // into that row.
    kit.label("SevensHint", &panel, {0.0F, 213.0F, 0.0F}, {kWidth - 60.0F, 110.0F},
              "The sevens of Hearts and Spades beat every other card. From the next table on.",
              31.0F, MenuKit::kMuted, TextAlignment::TopLeft);
    kit.label("AudioLabel", &panel, {-80.0F, 150.0F, 0.0F}, {400.0F, 70.0F}, "Sound", 48.0F,
              MenuKit::kCream, TextAlignment::Left);
    buildVolume(kit, settings, panel);
    kit.label("TipsLabel", &panel, {-80.0F, 60.0F, 0.0F}, {400.0F, 70.0F}, "Tips", 48.0F,
              MenuKit::kCream, TextAlignment::Left);
    settings.tipsToggle = &kit.toggle("TipsToggle", &panel, {220.0F, 60.0F, 0.0F});
    kit.label("AdvertsLabel", &panel, {-80.0F, -42.0F, 0.0F}, {400.0F, 70.0F}, "Adverts", 48.0F,
              MenuKit::kCream, TextAlignment::Left);
    settings.advertsToggle = &kit.toggle("AdvertsToggle", &panel, {220.0F, -42.0F, 0.0F});
    kit.label("AdvertsHint", &panel, {0.0F, -147.0F, 0.0F}, {kWidth - 60.0F, 110.0F},
              "The banner and the advert after each round. Videos for rewards stay on offer.",
              31.0F, MenuKit::kMuted, TextAlignment::TopLeft);
    buildChoices(kit, settings, panel);
    // The handlers drop the toggle's new value, so the Settings methods get no argument and have
    // to find the state themselves.
    settings.sevensToggle->onChange.addFor(&settings,
                                           [](Settings& s, bool) { s.toggleSettings(); });
    settings.tipsToggle->onChange.addFor(&settings, [](Settings& s, bool) { s.toggleTips(); });
    settings.advertsToggle->onChange.addFor(&settings,
                                            [](Settings& s, bool) { s.toggleAdverts(); });
}

// The sound's volume, 0 to 100 with 0 off, on a track beside its name and its number.
void SettingsPanelLayout::buildVolume(MenuKit& kit, Settings& settings, GameObject& panel) {
    // The node, its picture, the knob's start and SliderKnob all use this one width; they must
    // agree or the knob would leave the drawn track. Around x 35 the track runs from -100 to 170,
    // which leaves 20 units before the number's box at 190.
    constexpr float kTrackWidth = 270.0F;
    constexpr float kTrackX = 35.0F;
    GameObject& track =
        kit.node("VolumeSlider", &panel, {kTrackX, 150.0F, 0.0F}, {kTrackWidth, 64.0F});
    track.addComponent<Image>().setPicture(MenuArt::sliderTrack(static_cast<int>(kTrackWidth)));
    auto& slider = track.addComponent<Slider>();
    slider.setRange(0.0F, 100.0F);
    slider.setWholeNumbers(true);
    // With a range of 0 to 100, ten wheel steps cross the whole track.
    slider.setWheelStep(10.0F);
    // The knob is a child of the track, so -135 is the track's left end, the place for volume 0.
    Image& knob = kit.picture("VolumeKnob", &track, {-kTrackWidth / 2.0F, 0.0F, 0.0F},
                              {60.0F, 60.0F}, MenuArt::sliderKnob());
    auto& follow = panel.addComponent<SliderKnob>();
    follow.slider = &slider;
    follow.knob = &knob.gameObject();
    follow.trackWidth = kTrackWidth;
    settings.volumeSlider = &slider;
    // Right aligned, so the number keeps its right edge as it goes from three digits to one.
    settings.volumeText = &kit.label("VolumeText", &panel, {235.0F, 150.0F, 0.0F}, {90.0F, 60.0F},
                                     "100", 40.0F, MenuKit::kCream, TextAlignment::Right);
    // Connected last: a change raised while the slider is set up can't reach changeVolume() before
    // volumeSlider and volumeText are filled in.
    slider.onChange.addFor(&settings, [](Settings& s, float) { s.changeVolume(); });
}

void SettingsPanelLayout::buildChoices(MenuKit& kit, Settings& settings, GameObject& panel) {
    kit.label("ForcedLabel", &panel, {-80.0F, -222.0F, 0.0F}, {400.0F, 70.0F}, "Play forced cards",
              44.0F, MenuKit::kCream, TextAlignment::Left);
    settings.forcedToggle = &kit.toggle("ForcedToggle", &panel, {220.0F, -222.0F, 0.0F});
    settings.forcedToggle->onChange.addFor(&settings,
                                           [](Settings& s, bool) { s.toggleForcedCards(); });
    kit.label("SpeedLabel", &panel, {-80.0F, -310.0F, 0.0F}, {400.0F, 70.0F}, "Game speed", 48.0F,
              MenuKit::kCream, TextAlignment::Left);
    Button& speed = kit.button("SpeedButton", &panel, {165.0F, -310.0F, 0.0F}, {200.0F, 76.0F},
                               MenuArt::Face::Blue, "Normal", 36.0F);
    // The caption is a Label below the button's object. Settings keeps it so the text can follow
    // the choice; "Normal" is only what it is built with.
    settings.speedText = speed.gameObject().getComponentInChildren<Label>();
    speed.onPress.addFor(&settings, [](Settings& s) { s.cycleSpeed(); });
    kit.label("OpponentsLabel", &panel, {-80.0F, -392.0F, 0.0F}, {400.0F, 70.0F}, "Opponents",
              48.0F, MenuKit::kCream, TextAlignment::Left);
    Button& opponents = kit.button("OpponentsButton", &panel, {165.0F, -392.0F, 0.0F},
                                   {200.0F, 76.0F}, MenuArt::Face::Blue, "Classic", 36.0F);
    settings.opponentsText = opponents.gameObject().getComponentInChildren<Label>();
    opponents.onPress.addFor(&settings, [](Settings& s) { s.cycleOpponents(); });
}

}  // namespace th
