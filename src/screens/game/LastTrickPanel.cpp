// The last-trick view: a dimmed table, the three cards as the seats sit, names and the winner.
#include "screens/game/LastTrickPanel.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "screens/game/LastTrickView.h"
#include "screens/game/TableArt.h"
#include "screens/game/TableLayout.h"
#include "screens/menu/MenuKit.h"
#include "shell/Card.h"

namespace th {

// Builds the whole overlay once, hidden, and fills in the view's pointers so that the view can
// later show a trick by changing these objects. The view sits on the root, while the dimmer
// beneath it is the panel that gets switched on and off and carries the dialog with it. That
// leaves the view active while closed, so it can still hear its key. The piles' buttons must
// already be in refs, because their presses are bound here at the end.
LastTrickView& LastTrickPanel::build(Engine& engine, const TableRefs& refs) {
    MenuKit kit(engine);
    GameObject& root = kit.node("Last Trick", nullptr, {}, {Canvas::kWidth, Canvas::kHeight});
    root.setSortingOrder(kSortingOrder);
    auto& view = root.addComponent<LastTrickView>(refs.table);
    // The whole screen takes the tap that closes it, so nothing beneath is pressed.
    Image& dim = kit.picture("Last Trick Dim", &root, {}, {Canvas::kWidth, Canvas::kHeight},
                             MenuArt::dimmer(150));
    ScreenKit::fillView(dim.gameObject());
    dim.gameObject().addComponent<Button>().onPress.addFor(&view,
                                                           [](LastTrickView& v) { v.close(); });
    GameObject& dialog =
        kit.dialog("Last Trick Dialog", &dim.gameObject(), {kWidth, kHeight}, "Last trick");
    // A tap on the dialog has to fall through to the dimmer, whose button closes the view.
    dialog.getComponent<Image>()->setRaycastTarget(false);
    const Vec2 card{TableLayout::kTrickCardWidth, TableLayout::kTrickCardHeight};
    // Made before the cards so that it lies behind them, and 26 larger than a card, which leaves a
    // border of 13 on each side.
    Image& frame = kit.picture("Last Trick Winner", &dialog, {}, {card.x + 26.0F, card.y + 26.0F},
                               TableArt::keyHighlight());
    frame.setRaycastTarget(false);
    view.winnerFrame = &frame.gameObject();
    // Index i runs left, middle, right and must agree with LastTrickView::slotOf, which picks the
    // card, name and note for a seat.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        Image& face = kit.picture("Last Trick Card " + n, &dialog, {kCardX[i], 0.0F, 0.0F}, card,
                                  TableArt::cardBack());
        face.setRaycastTarget(false);
        // The view looks for this component to turn the slot to the played card's face.
        face.gameObject().addComponent<Card>();
        view.cards[i] = &face.gameObject();
        view.names[i] = &kit.label("Last Trick Name " + n, &dialog, {kCardX[i], -150.0F, 0.0F},
                                   {280.0F, 50.0F}, "", 34.0F, MenuKit::kCream);
        view.notes[i] = &kit.label("Last Trick Note " + n, &dialog, {kCardX[i], -192.0F, 0.0F},
                                   {280.0F, 42.0F}, "", 31.0F, MenuKit::kMuted);
    }
    view.winnerText = &kit.label("Last Trick Winner Text", &dialog, {0.0F, -250.0F, 0.0F},
                                 {kWidth - 80.0F, 60.0F}, "", 40.0F, MenuKit::kGold);
    view.panel = &dim.gameObject();
    dim.gameObject().setActive(false);
    for (Button* pile : refs.pileButtons) {
        // A pile without a button is skipped; the view then opens from the others or the key.
        if (pile != nullptr) {
            pile->onPress.addFor(&view, [](LastTrickView& v) { v.open(); });
        }
    }
    return view;
}

}  // namespace th
