// Builds the trump panel (four suits and "let the deck decide") and the trump symbol's resting
// place.
#include "screens/game/TrumpPanelLayout.h"

#include <utility>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "players/TrumpSelection.h"
#include "table/TableLabels.h"

namespace th {
namespace {

// Builds the controls for naming trump and connects them to a TrumpSelection added to the
// controller. The panel and its five buttons come first, then the symbol with its two lines of
// text, and each piece is handed to the selection as it is made. A button's number from 1 to 5
// runs through everything: its name, its place, its picture, its slot in suiteSymbols and the
// value its press sends.
constexpr float kButtonSize = 120.0F;
constexpr float kButtonSpacing = 145.0F;
constexpr Color kPanelColour{0.05F, 0.12F, 0.08F, 0.88F};
constexpr Color kTitleColour{1.0F, 0.92F, 0.6F, 1.0F};

GameObject& addPanel(Engine& engine, GameObject& table) {
    GameObject& panel = engine.createObject("TrumpPanel", &table);
    panel.setLocalPosition({0.0F, 30.0F, 0.0F});
    panel.setSize({800.0F, 290.0F});
    panel.addComponent<Image>().setColor(kPanelColour);

    GameObject& title = engine.createObject("TrumpTitle", &panel);
    title.setLocalPosition({0.0F, 95.0F, 0.0F});
    title.setSize({760.0F, 60.0F});
    Label& label = title.addComponent<Label>();
    label.setText("Choose the trump suit");
    label.setFontSize(40.0F);
    label.setColor(kTitleColour);
    return panel;
}

// Says what the fifth button does; it goes with the button when the panel drops it.
void addDeferCaption(Engine& engine, GameObject& button) {
    GameObject& caption = engine.createObject("DeferCaption", &button);
    // Measured from the button's centre: half the button, 60, plus 24 puts the caption's centre 84
    // below it, clear of the picture.
    caption.setLocalPosition({0.0F, -(kButtonSize / 2.0F + 24.0F), 0.0F});
    caption.setSize({260.0F, 44.0F});
    Label& label = caption.addComponent<Label>();
    label.setText("Next two cards");
    label.setFontSize(31.0F);
    label.setColor(kTitleColour);
    label.setWrap(false);
}

// A line of text under the trump symbol, moving with it.
Label& addSymbolLine(Engine& engine, GameObject& symbol, const char* name, float y, float size) {
    GameObject& line = engine.createObject(name, &symbol);
    line.setLocalPosition({0.0F, y, 0.0F});
    // The box grows with the font: size 31 gets a height of 43.4.
    line.setSize({220.0F, size * 1.4F});
    Label& label = line.addComponent<Label>();
    label.setFontSize(size);
    label.setColor(kTitleColour);
    label.setWrap(false);
    return label;
}

}  // namespace

std::string TrumpPanelLayout::buttonName(int suit) {
    return "TrumpButton" + std::to_string(suit);
}

TrumpSelection& TrumpPanelLayout::build(GameObject& controller, GameObject& table, Vec3 symbolPlace,
                                        const std::array<PictureRef, 5>& sprites,
                                        std::shared_ptr<PlayersContext> players) {
    Engine& engine = controller.engine();
    // players is moved away here, so nothing further down may use it.
    TrumpSelection& selection = controller.addComponent<TrumpSelection>(std::move(players));
    selection.suitSprites = sprites;

    GameObject& panel = addPanel(engine, table);
    for (int suit = 1; suit <= TrumpSelection::kDefer; ++suit) {
        GameObject& object = engine.createObject(buttonName(suit), &panel);
        // Centres the row on button 3: button 1 lands at (1 - 3) * 145 = -290 and button 5 at 290.
        // The outer edges reach 350, inside the panel's half width of 400.
        object.setLocalPosition({(static_cast<float>(suit) - 3.0F) * kButtonSpacing, -30.0F, 0.0F});
        object.setSize({kButtonSize, kButtonSize});
        Image& image = object.addComponent<Image>();
        image.setPicture(sprites[static_cast<std::size_t>(suit - 1)]);
        image.setPreserveAspect(true);
        // suit is captured by value, so each button keeps its own number after the loop has moved
        // on.
        object.addComponent<Button>().onPress.addFor(
            &selection, [suit](TrumpSelection& chooser) { chooser.onClick(suit); });
        selection.suiteSymbols[static_cast<std::size_t>(suit - 1)] = &object;
    }
    // Has to follow the loop, which fills the slot of the deferral button that the caption is
    // attached to.
    addDeferCaption(engine, *selection.suiteSymbols[TrumpSelection::kDefer - 1]);
    panel.setActive(false);
    selection.panel = &panel;

    GameObject& symbol = engine.createObject("TrumpSuitImage", &table);
    symbol.setLocalPosition(symbolPlace);
    symbol.setSize({90.0F, 90.0F});
    Image& picture = symbol.addComponent<Image>();
    picture.setPreserveAspect(true);
    picture.setRaycastTarget(false);
    // Only the image is switched off; the symbol's object stays active.
    picture.setEnabled(false);
    selection.trumpSuitImage = &symbol;
    selection.trumpName = &addSymbolLine(engine, symbol, "TrumpName", -64.0F, 31.0F);
    Label& sevens = addSymbolLine(engine, symbol, "SevensHigh", -102.0F, 31.0F);
    sevens.setText(TableLabels::kSevensHigh);
    // The selection gets this line's object rather than its label, since the text is already set
    // here, while trumpName is handed over as a label with no text yet.
    selection.sevensHigh = &sevens.gameObject();
    return selection;
}

}  // namespace th
