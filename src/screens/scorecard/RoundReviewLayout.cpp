// Lays out the round review: the deal's heading, trump, the exchange and ten tricks in two columns.
#include "screens/scorecard/RoundReviewLayout.h"

#include <string>

#include "assets/ArtCatalog.h"
#include "assets/FaceLayout.h"
#include "displays/RoundReview.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "screens/game/TableArt.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/QuestionLayout.h"

namespace th {
namespace {

// Builds the round review once, as objects that a RoundReview component then reaches through
// stored pointers. The public build makes a root carrying the component, a dimmed full view under
// it and the dialog under that; the helpers hang labels, pictures and buttons on the dialog and
// fill the component's fields. Texts that depend on the deal start empty and the card pictures
// start null. Presses go to the component's methods through handlers bound to it. The finished
// panel is switched off, and a button on the score card's canvas opens it.
constexpr Vec2 kDialog{1760.0F, 1040.0F};
constexpr float kHeadingY = 385.0F;
constexpr float kTrumpY = 345.0F;
constexpr float kFirstExchangeY = 305.0F;
constexpr float kExchangeSpacing = 35.0F;
constexpr float kColumnHeadY = 180.0F;
constexpr float kFirstRowY = 94.0F;
constexpr float kRowSpacing = 100.0F;
// Rows 0 to 4 fill the left column and 5 to 9 the right, so ten is the limit: a row 10 would land
// exactly on row 5.
constexpr std::size_t kRowsPerColumn = 5;
// Distance of each column's centre from the middle. Rows 820 wide then run from 15 to 835 on
// either side, inside the dialog's half width of 880.
constexpr float kGroupX = 425.0F;
constexpr float kRowWidth = 820.0F;
// Measured from the row's centre, like the card and text offsets below. The third card sits at
// -302 + 2 * 156 = 10 and its frame ends at 50, while the 340 wide text starts at 235 - 170 = 65.
constexpr float kNumberX = -380.0F;
constexpr float kFirstCardX = -302.0F;
// Wide enough for an opponent's name in two lines above each card.
constexpr float kCardSpacing = 156.0F;
constexpr Vec2 kCard{68.0F, 95.0F};
constexpr float kTextX = 235.0F;  // centre of the taken / led lines
// The lowest row ends at -306 - 46 = -352, this line takes -358 to -406 and the buttons -416 to
// -500, so changing one height or spacing means checking the others.
constexpr float kOutcomeY = -382.0F;
constexpr float kButtonY = -458.0F;

// In the faces the player wears at the table, drawn small: rank and suit read at a glance.
PictureRef faceOf(CardValue card) {
    return TableArt::smallFace(card.suit, card.rank);
}

void buildColumnHeads(MenuKit& kit, GameObject& dialog, RoundReview& review) {
    for (std::size_t i = 0; i < review.columnHeads.size(); ++i) {
        // Three heads per column, using the same offsets as the cards in buildRow so that each
        // stands over its card. Head 4 gets 425 - 302 + 156 = 279.
        const float groupX = i < 3 ? -kGroupX : kGroupX;
        const float x = groupX + kFirstCardX + kCardSpacing * static_cast<float>(i % 3);
        review.columnHeads[i] =
            &kit.label("Review Column " + std::to_string(i + 1), &dialog, {x, kColumnHeadY, 0.0F},
                       {kCardSpacing, 72.0F}, "", 31.0F, MenuKit::kMuted);
    }
}

// Makes the objects of one trick and returns the pointers, which the caller stores at the same
// index k. The row counts from 0 but shows k + 1.
RoundReview::TrickRow buildRow(MenuKit& kit, GameObject& dialog, std::size_t k) {
    const float groupX = k < kRowsPerColumn ? -kGroupX : kGroupX;
    // Row 7 is the third of the right column: 94 - 100 * (7 % 5) = -106.
    const float y = kFirstRowY - kRowSpacing * static_cast<float>(k % kRowsPerColumn);
    const std::string n = std::to_string(k + 1);
    RoundReview::TrickRow row;
    // The faint stripe is also the parent of everything in the row, so the offsets below are
    // relative to it. It is 8 units lower than the spacing, which leaves a gap between rows.
    Image& stripe =
        kit.picture("Review Trick " + n, &dialog, {groupX, y, 0.0F},
                    {kRowWidth, kRowSpacing - 8.0F}, nullptr, {1.0F, 1.0F, 1.0F, 0.05F});
    row.row = &stripe.gameObject();
    row.number = &kit.label("Review Trick Number", row.row, {kNumberX, 0.0F, 0.0F}, {50.0F, 50.0F},
                            n, 34.0F, MenuKit::kGold);
    for (std::size_t c = 0; c < 3; ++c) {
        const Vec3 at{kFirstCardX + kCardSpacing * static_cast<float>(c), 0.0F, 0.0F};
        // Same centre as the card but 12 units larger both ways, so 6 units show on each side of
        // it.
        Image& frame = kit.picture("Review Winner Frame", row.row, at,
                                   {kCard.x + 12.0F, kCard.y + 12.0F}, TableArt::keyHighlight());
        row.frames[c] = &frame.gameObject();
        // Child names repeat from row to row, so a name alone does not identify a card; the stored
        // pointers do.
        row.cards[c] =
            &kit.picture("Review Card " + std::to_string(c), row.row, at, kCard, nullptr);
    }
    row.taken = &kit.label("Review Taken", row.row, {kTextX, 17.0F, 0.0F}, {340.0F, 42.0F}, "",
                           31.0F, MenuKit::kCream, TextAlignment::Left);
    row.led = &kit.label("Review Led", row.row, {kTextX, -23.0F, 0.0F}, {340.0F, 40.0F}, "", 31.0F,
                         MenuKit::kMuted, TextAlignment::Left);
    return row;
}

Button& addButton(MenuKit& kit, GameObject& dialog, const char* name, float x, float width,
                  MenuArt::Face face, const char* caption) {
    return kit.button(name, &dialog, {x, kButtonY, 0.0F}, {width, 84.0F}, face, caption, 34.0F);
}

void buildButtons(MenuKit& kit, GameObject& dialog, RoundReview& review) {
    Button& earlier = addButton(kit, dialog, RoundReviewLayout::kEarlierButton, -700.0F, 260.0F,
                                MenuArt::Face::Grey, "\u25c0 Earlier");
    // One handler serves both directions: Earlier steps by -1 and Later by +1.
    earlier.onPress.addFor(&review, [](RoundReview& r) { r.step(-1); });
    review.earlierButton = &earlier.gameObject();
    Button& again = addButton(kit, dialog, RoundReviewLayout::kPlayAgainButton, -180.0F, 460.0F,
                              MenuArt::Face::Blue, "Play this deal again");
    again.onPress.addFor(&review, [](RoundReview& r) { r.playAgain(); });
    Button& close = addButton(kit, dialog, RoundReviewLayout::kCloseButton, 260.0F, 300.0F,
                              MenuArt::Face::Green, "Close");
    close.onPress.addFor(&review, [](RoundReview& r) { r.close(); });
    Button& later = addButton(kit, dialog, RoundReviewLayout::kLaterButton, 700.0F, 260.0F,
                              MenuArt::Face::Grey, "Later \u25b6");
    later.onPress.addFor(&review, [](RoundReview& r) { r.step(1); });
    review.laterButton = &later.gameObject();
}

// Over the review: a deal played again ends the game under way, so it is asked first, No ready.
void buildAgainQuestion(MenuKit& kit, RoundReview& review) {
    // Built apart from the dialog, with its own root handed to the review, so hiding the panel
    // does not hide the question.
    QuestionLayout::Built question = QuestionLayout::build(
        kit, RoundReviewLayout::kAgainQuestion, "Play this deal again?",
        "The game under way ends here and its scores are cleared.", "Yes", "No");
    question.yes->onPress.addFor(&review, [](RoundReview& r) { r.confirmPlayAgain(); });
    question.no->onPress.addFor(&review, [](RoundReview& r) { r.keepPlaying(); });
    review.againQuestion = question.root;
}

}  // namespace

// Creates the component first, because the helpers write into its fields and the press handlers
// are bound to it.
RoundReview& RoundReviewLayout::build(Engine& engine, GameObject& canvas) {
    MenuKit kit(engine);
    GameObject& root = kit.node("Round Review", nullptr, {}, {Canvas::kWidth, Canvas::kHeight});
    root.setSortingOrder(kSortingOrder);
    auto& review = root.addComponent<RoundReview>();
    // Hands the review a function for its card pictures, so the choice of face art stays here.
    review.faceOf = &faceOf;
    // The dim takes every tap outside the panel, so the score card beneath is not pressed.
    Image& dim = kit.picture("Review Dim", &root, {}, {Canvas::kWidth, Canvas::kHeight},
                             MenuArt::dimmer(170));
    dim.setRaycastTarget(true);
    ScreenKit::fillView(dim.gameObject());
    GameObject& dialog = kit.dialog("Review Dialog", &dim.gameObject(), kDialog, "Round review");
    review.heading = &kit.label("Review Heading", &dialog, {0.0F, kHeadingY, 0.0F},
                                {kDialog.x - 120.0F, 44.0F}, "", 32.0F, MenuKit::kCream);
    review.trump = &kit.label("Review Trump", &dialog, {0.0F, kTrumpY, 0.0F},
                              {kDialog.x - 120.0F, 44.0F}, "", 32.0F, Color::white());
    for (std::size_t i = 0; i < review.exchange.size(); ++i) {
        const float y = kFirstExchangeY - kExchangeSpacing * static_cast<float>(i);
        review.exchange[i] =
            &kit.label("Review Exchange " + std::to_string(i + 1), &dialog, {0.0F, y, 0.0F},
                       {kDialog.x - 120.0F, 38.0F}, "", 31.0F, MenuKit::kMuted);
    }
    buildColumnHeads(kit, dialog, review);
    for (std::size_t k = 0; k < review.rows.size(); ++k) {
        review.rows[k] = buildRow(kit, dialog, k);
    }
    review.outcomeText = &kit.label("Review Outcome", &dialog, {0.0F, kOutcomeY, 0.0F},
                                    {kDialog.x - 120.0F, 48.0F}, "", 34.0F, MenuKit::kGold);
    buildButtons(kit, dialog, review);
    // The dim is the dialog's parent, so switching this one object shows or hides the whole panel,
    // while the root with the component stays active.
    review.panel = &dim.gameObject();
    dim.gameObject().setActive(false);
    buildAgainQuestion(kit, review);

    // This button belongs to the score card's canvas and not to the panel, so it remains usable
    // while the panel is switched off.
    Button& open = kit.button(kOpenButton, &canvas, {585.0F, 362.0F, 0.0F}, {270.0F, 76.0F},
                              MenuArt::Face::Blue, "Round review", 32.0F);
    open.onPress.addFor(&review, [](RoundReview& r) { r.open(); });
    review.openButton = &open.gameObject();
    return review;
}

}  // namespace th
