// Lays out the play checker: ten lines in a panel of the review's size, marks and "Show me" on
// the costliest, and the moment with the hand as it was.
#include "screens/scorecard/PlayCheckLayout.h"

#include <string>

#include "assets/ArtCatalog.h"
#include "assets/FaceLayout.h"
#include "displays/PlayCheckView.h"
#include "displays/RoundReview.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "screens/game/TableArt.h"
#include "screens/menu/MenuKit.h"
#include "text/TextRenderer.h"

namespace th {
namespace {

// Builds the play checker on top of an existing round review: a dialog of rows with marks and
// buttons, and a second dialog that shows one moment with its trick and hand. A PlayCheckView is
// added to the review's object, and the layout stores in it the objects it will fill, the row
// measures, and functions for card faces and line counts. Both dialogs start hidden; a button on
// the review opens the first, and a row's button asks the view for the moment by row index. The
// moment is built last so that it lies over the rows.
constexpr Vec2 kDialog{1760.0F, 1040.0F};
constexpr float kSummaryY = 390.0F;
constexpr float kFirstRowY = 326.0F;
constexpr float kRowSpacing = 47.0F;
constexpr float kRowText = 31.0F;
constexpr float kLineHeight = 37.0F;  // each further line of a row's text
// Sixteen rows at 47 from 326 put the last at -379, and its stripe ends near -400, just above the
// top of the Back button at -416. A change to the row spacing, the first row or the button's place
// needs this number worked out again.
constexpr std::size_t kRowsAtFullSpacing = 16;
constexpr float kRowWidth = 1640.0F;
constexpr float kTextWidth = 1330.0F;
constexpr float kShowX = 700.0F;
constexpr float kButtonY = -458.0F;
constexpr Color kMarkTint{0.95F, 0.35F, 0.25F, 0.35F};
constexpr Color kPlayedTint{0.95F, 0.35F, 0.25F, 1.0F};
constexpr Vec2 kMomentDialog{1600.0F, 820.0F};
constexpr Vec2 kHandCard{132.0F, 185.0F};
constexpr float kHandSpacing = 146.0F;
constexpr float kHandY = -120.0F;
constexpr float kTrickY = 160.0F;

// A card the face layout has no index for gives a null picture, so the caller must be ready for
// one.
PictureRef faceOf(CardValue card) {
    const int index = FaceLayout::index(card.suit, card.rank);
    return index < 0 ? nullptr : ArtCatalog::cardFace(0, index);
}

// Builds every row the view has room for at the full spacing, empty. Mark, text and button are
// children of the stripe, so moving or hiding the stripe takes the whole row along.
void buildRows(MenuKit& kit, GameObject& dialog, PlayCheckView& view) {
    for (std::size_t k = 0; k < view.rows.size(); ++k) {
        const float y = kFirstRowY - kRowSpacing * static_cast<float>(k);
        PlayCheckView::Row& row = view.rows[k];
        Image& stripe =
            kit.picture("Check Row " + std::to_string(k + 1), &dialog, {0.0F, y, 0.0F},
                        {kRowWidth, kRowSpacing - 6.0F}, nullptr, {1.0F, 1.0F, 1.0F, 0.05F});
        row.row = &stripe.gameObject();
        // Covers the whole stripe and is made before the text and the button, so its tint lies
        // under them.
        Image& mark = kit.picture("Check Mark", row.row, {}, {kRowWidth, kRowSpacing - 6.0F},
                                  nullptr, kMarkTint);
        row.mark = &mark.gameObject();
        // The text starts 20 in from the stripe's left edge: its centre is at -135 and it covers
        // -800 to 530, clear of the button, which covers 600 to 800.
        row.text = &kit.label(PlayCheckLayout::rowTextName(k), row.row,
                              {-kRowWidth / 2.0F + 20.0F + kTextWidth / 2.0F, 0.0F, 0.0F},
                              {kTextWidth, kRowSpacing - PlayCheckView::kRowGap}, "", kRowText,
                              MenuKit::kCream, TextAlignment::Left);
        Button& show =
            kit.button(PlayCheckLayout::showButtonName(k), row.row, {kShowX, 0.0F, 0.0F},
                       {200.0F, kRowSpacing - 5.0F}, MenuArt::Face::Gold, "Show me", kRowText);
        // The row's index is copied into the handler, so the button stays tied to its place in
        // view.rows and not to what the row happens to show.
        show.onPress.addFor(&view, [k](PlayCheckView& v) { v.showMoment(k); });
        row.showButton = &show.gameObject();
    }
}

void buildMoment(MenuKit& kit, GameObject& root, PlayCheckView& view) {
    Image& dim = kit.picture("Moment Dim", &root, {}, {Canvas::kWidth, Canvas::kHeight},
                             MenuArt::dimmer(150));
    // The dimmer takes pointer hits, so presses beside the dialog do not reach the rows or the
    // review behind it.
    dim.setRaycastTarget(true);
    ScreenKit::fillView(dim.gameObject());
    GameObject& dialog = kit.dialog("Moment Dialog", &dim.gameObject(), kMomentDialog, "Show me");
    view.moment = &dim.gameObject();
    view.momentHeading = &kit.label("Moment Heading", &dialog, {0.0F, 290.0F, 0.0F},
                                    {kMomentDialog.x - 100.0F, 44.0F}, "", 32.0F, MenuKit::kCream);
    for (std::size_t i = 0; i < view.trickCards.size(); ++i) {
        // Two cards stand at -130 and 130, either side of the middle; a third would land at 390
        // and push the group off centre.
        const float x = -130.0F + 260.0F * static_cast<float>(i);
        view.trickCards[i] = &kit.picture("Moment Trick Card " + std::to_string(i + 1), &dialog,
                                          {x, kTrickY, 0.0F}, kHandCard, nullptr);
        view.trickNames[i] =
            &kit.label("Moment Trick Name " + std::to_string(i + 1), &dialog,
                       {x, kTrickY - 114.0F, 0.0F}, {260.0F, 40.0F}, "", 31.0F, MenuKit::kMuted);
    }
    for (std::size_t i = 0; i < view.heldText.size(); ++i) {
        // The first label stands left of the trick and any other one on the right, so more than
        // two would lie on top of each other.
        const float x = i == 0 ? -600.0F : 600.0F;
        view.heldText[i] =
            &kit.label("Moment Held " + std::to_string(i + 1), &dialog, {x, kTrickY, 0.0F},
                       {320.0F, 44.0F}, "", 31.0F, MenuKit::kMuted);
    }
    // Centres the hand for any kHand: five cards, for example, would run from -292 to 292.
    const float left = -kHandSpacing * static_cast<float>(PlayCheckView::kHand - 1) / 2.0F;
    for (std::size_t i = 0; i < PlayCheckView::kHand; ++i) {
        const Vec3 at{left + kHandSpacing * static_cast<float>(i), kHandY, 0.0F};
        // Eight units wider than the card on each side. At 148 against a spacing of 146, frames of
        // neighbouring cards overlap by 2.
        const Vec2 frame = kHandCard + Vec2{16.0F, 16.0F};
        view.expertFrames[i] =
            &kit.picture("Moment Expert Frame", &dialog, at, frame, TableArt::keyHighlight())
                 .gameObject();
        view.playedFrames[i] = &kit.picture("Moment Played Frame", &dialog, at, frame,
                                            TableArt::keyHighlight(), kPlayedTint)
                                    .gameObject();
        // Made after both frames at the same spot, so the card hides their middle and only a rim
        // shows. The played frame is made after the expert's and covers it if both are on.
        view.handCards[i] = &kit.picture("Moment Hand Card " + std::to_string(i + 1), &dialog, at,
                                         kHandCard, nullptr);
    }
    view.momentText = &kit.label("Moment Text", &dialog, {0.0F, -265.0F, 0.0F},
                                 {kMomentDialog.x - 100.0F, 80.0F}, "", 31.0F, MenuKit::kGold);
    Button& back = kit.button(PlayCheckLayout::kMomentBack, &dialog, {0.0F, -350.0F, 0.0F},
                              {260.0F, 76.0F}, MenuArt::Face::Green, "Back", 32.0F);
    back.onPress.addFor(&view, [](PlayCheckView& v) { v.closeMoment(); });
    dim.gameObject().setActive(false);
}

}  // namespace

// Names count from 1 while rows count from 0: row 0 is "Show Me 1". Building and looking up a
// button through this one function keeps the two in step.
std::string PlayCheckLayout::showButtonName(std::size_t row) {
    return "Show Me " + std::to_string(row + 1);
}

std::string PlayCheckLayout::rowTextName(std::size_t row) {
    return "Check Text " + std::to_string(row + 1);
}

PlayCheckView& PlayCheckLayout::build(Engine& engine, RoundReview& review) {
    // The kit lives only for this call, so no handler may keep a reference to it.
    MenuKit kit(engine);
    GameObject& root = review.gameObject();
    auto& view = root.addComponent<PlayCheckView>();
    view.review = &review;
    view.faceOf = &faceOf;
    view.handSpacing = kHandSpacing;
    view.firstRowY = kFirstRowY;
    view.rowSpacing = kRowSpacing;
    view.lineHeight = kLineHeight;
    // Measures with the same text size and wrap width as the row labels. If either differed, the
    // count of lines, and with it the height worked out from it, would not match what is drawn.
    view.linesOf = [](const std::string& line) {
        LabelStyle style;
        style.sizePx = static_cast<int>(kRowText);
        style.wrapWidth = static_cast<int>(kTextWidth);
        return TextRenderer::measure(line, style).lines;
    };
    view.rowsAtFullSpacing = kRowsAtFullSpacing;
    Image& dim = kit.picture("Check Dim", &root, {}, {Canvas::kWidth, Canvas::kHeight},
                             MenuArt::dimmer(170));
    dim.setRaycastTarget(true);
    ScreenKit::fillView(dim.gameObject());
    GameObject& dialog = kit.dialog("Check Dialog", &dim.gameObject(), kDialog, "Play checker");
    view.panel = &dim.gameObject();
    view.summary = &kit.label("Check Summary", &dialog, {0.0F, kSummaryY, 0.0F},
                              {kDialog.x - 120.0F, 44.0F}, "", 32.0F, MenuKit::kGold);
    buildRows(kit, dialog, view);
    Button& close = kit.button(kCloseButton, &dialog, {0.0F, kButtonY, 0.0F}, {300.0F, 84.0F},
                               MenuArt::Face::Green, "Back", 34.0F);
    close.onPress.addFor(&view, [](PlayCheckView& v) { v.close(); });
    // Only the dimmer is hidden, not root, because root is the review's own object and also
    // carries the view.
    dim.gameObject().setActive(false);
    buildMoment(kit, root, view);

    // On the review, beside its heading.
    if (GameObject* reviewDialog = engine.findIncludingInactive("Review Dialog")) {
        // Found even while the review is hidden. If there is no such dialog the button is left
        // out, and the view is still built and returned.
        Button& open = kit.button(kOpenButton, reviewDialog, {660.0F, 385.0F, 0.0F},
                                  {330.0F, 70.0F}, MenuArt::Face::Gold, "Check my play", 31.0F);
        open.onPress.addFor(&view, [](PlayCheckView& v) { v.open(); });
    }
    return view;
}

}  // namespace th
