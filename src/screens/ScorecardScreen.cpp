// Lays out the score card: a dark panel over the background, headings, rows, totals, buttons.
#include "screens/ScorecardScreen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "displays/ScoreCard.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/KeyboardFocus.h"
#include "platform/Label.h"
#include "screens/FittedName.h"
#include "screens/scorecard/PlayCheckLayout.h"
#include "screens/scorecard/RoundReviewLayout.h"
#include "shell/AdManager.h"

namespace th {
namespace {

// Builds the score card and hands its parts to the ScoreCard component, which fills in the
// figures. The helpers create boxes, fills and labels from the measures below;
// buildScorecardScreen calls them from the background forward and stores the results in the card's
// fields. Rows and totals get their labels from one helper, so both have the same columns and the
// same child order. Everything in the panel is placed from the panel's centre, but the two buttons
// are placed from the canvas's centre.
constexpr float kPanelWidth = 1400.0F;
// The panel ends below the banner at the top of the screen.
constexpr float kPanelHeight = 920.0F;
// At 920 high and centred on -40, the panel runs from 420 down to -500 on the canvas.
constexpr float kPanelY = -40.0F;
// The round cell is 140 wide, so it spans -670 to -530 and clears the first seat column at -505.
constexpr float kRoundColumnX = -600.0F;
// The edges are one column width apart, 390, and the last column ends at 665, inside the panel's
// half width of 700. Changing the width means changing these edges too.
constexpr std::array<float, 3> kSeatColumnX{-505.0F, -115.0F, 275.0F};  // left edges
constexpr float kSeatColumnWidth = 390.0F;
// Sets the tab stops of every label, so a heading and the figures under it split at the same
// places: 0, 120 and 240.
constexpr float kTab = 120.0F;
// Heights inside the panel, top to bottom; nine rounds of rows fit above the totals.
constexpr float kTitleY = 405.0F;
constexpr float kTitleRuleY = 358.0F;
constexpr float kHeadingsY = 320.0F;
constexpr float kFirstRowY = 235.0F;
// Nine rows stepping down by 50 from 235 put the last at -165. At 44 high it ends at -187, above
// the totals rule at -205; a tenth would cross the rule.
constexpr float kRowSpacing = 50.0F;
constexpr float kTotalsRuleY = -205.0F;
constexpr float kTotalsY = -245.0F;
constexpr float kNoticeY = -302.0F;
constexpr float kResultY = -348.0F;
// The buttons stand inside the panel, on its canvas, below the notice and the round's result.
constexpr float kButtonY = kPanelY - 410.0F;
// Centred at -450, the buttons end at -496, just inside the panel's lower edge at -500. At x of
// -300 and 300 they leave 180 between them.
constexpr Vec2 kButtonSize{420.0F, 92.0F};

constexpr Color kGold{0.98F, 0.82F, 0.38F, 1.0F};
constexpr Color kPale{0.78F, 0.80F, 0.84F, 1.0F};

// A top-to-bottom shade so the background reads as a felt table before a theme is applied.
PictureRef paintFelt() {
    // A small picture is enough, because the shade is smooth and gets stretched over the whole
    // window.
    constexpr int kW = 240;
    constexpr int kH = 135;
    auto picture = std::make_shared<Picture>(kW, kH, "score card felt");
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const float fx = (static_cast<float>(x) / kW) - 0.5F;
            const float fy = (static_cast<float>(y) / kH) - 0.5F;
            // The shade is radial, brightest in the middle. At the top left corner fx and fy are
            // both -0.5, so the product is 0.5 * 1.6 = 0.8 and light is 0.2, which gives about
            // 11.6, 62 and 36.8 before truncation; the centre comes to about 26, 118 and 64. The
            // min keeps light from going below zero if the factor is raised.
            const float light = 1.0F - std::min(1.0F, (fx * fx + fy * fy) * 1.6F);
            std::uint8_t* p = picture->pixel(x, y);
            p[0] = static_cast<std::uint8_t>(8.0F + 18.0F * light);
            p[1] = static_cast<std::uint8_t>(48.0F + 70.0F * light);
            p[2] = static_cast<std::uint8_t>(30.0F + 34.0F * light);
            p[3] = 255;
        }
    }
    return picture;
}

// Painted once: every round opens a new score card over the same felt.
PictureRef feltPicture() {
    // Painted on the first call and then shared, so every card refers to the same pixels and none
    // may change them.
    static const PictureRef felt = paintFelt();
    return felt;
}

// Positions are relative to the parent; with a null parent the object stands at the top level.
GameObject& box(Engine& e, GameObject* parent, const char* name, Vec2 size, Vec3 at) {
    GameObject& o = e.createObject(name, parent);
    o.setSize(size);
    o.setLocalPosition(at);
    return o;
}

// Callers pass a null picture for plain bars such as the rules and the rows, which then get their
// look from the tint alone. Fills take no pointer hits, so addButton sets up its own Image instead
// of using this.
Image& addFill(GameObject& o, PictureRef picture, Color tint) {
    Image& image = o.addComponent<Image>();
    image.setPicture(std::move(picture));
    image.setColor(tint);
    image.setRaycastTarget(false);
    return image;
}

Label& addText(Engine& e, GameObject& parent, const char* name, Vec2 size, Vec3 at, float fontSize,
               Color colour, TextAlignment alignment) {
    GameObject& o = box(e, &parent, name, size, at);
    Label& label = o.addComponent<Label>();
    label.setFontSize(fontSize);
    label.setColor(colour);
    label.setAlignment(alignment);
    // A line must not wrap, or the tabbed figures would fall onto a second line and out of their
    // columns.
    label.setWrap(false);
    label.setTabWidth(kTab);
    return label;
}

// The round number and the three seat cells of one line, in the order the card fills them.
void addLineLabels(Engine& e, GameObject& line, float fontSize, Color colour) {
    // The round label must be made first: addTotals reaches it as child 0 to put its caption
    // there.
    addText(e, line, "Round", {140.0F, 50.0F}, {kRoundColumnX, 0.0F, 0.0F}, fontSize, colour,
            TextAlignment::Center);
    const char* names[] = {"Player", "Bot One", "Bot Two"};
    for (std::size_t c = 0; c < 3; ++c) {
        const float centre = kSeatColumnX.at(c) + kSeatColumnWidth / 2.0F;
        // The cell is 40 narrower than its column and shifted right by 10, so it starts 30 in from
        // the left edge and ends 10 short of the right. For the first column the centre is -310
        // and the text begins at -475.
        addText(e, line, names[c], {kSeatColumnWidth - 40.0F, 50.0F}, {centre + 10.0F, 0, 0},
                fontSize, colour, TextAlignment::Left);
    }
}

GameObject& addPanel(Engine& e, GameObject& canvas) {
    GameObject& panel = box(e, &canvas, "Panel", {kPanelWidth, kPanelHeight}, {0, kPanelY, 0});
    addFill(panel, ScoreCard::roundedBox(700, 450, 28), {0.04F, 0.05F, 0.08F, 0.82F});
    addText(e, panel, "Title", {900, 90}, {0, kTitleY, 0}, 64, kGold, TextAlignment::Center)
        .setText("Score Card");
    GameObject& rule = box(e, &panel, "Title Rule", {kPanelWidth - 120, 3}, {0, kTitleRuleY, 0});
    addFill(rule, nullptr, {kGold.r, kGold.g, kGold.b, 0.6F});
    return panel;
}

void addHeadings(Engine& e, GameObject& panel, ScoreCard& card) {
    GameObject& names = box(e, &panel, "Names", {kPanelWidth, 60}, {0, kHeadingsY, 0});
    addText(e, names, "Round Heading", {140, 50}, {kRoundColumnX, -25, 0}, 31, kPale,
            TextAlignment::Center)
        .setText("Round");
    // These are the addresses of the card's own label pointers, so the loop can fill all three
    // members through one index.
    const std::array<Label**, 3> fields{&card.playerOne, &card.BotOne, &card.BotTwo};
    const std::array<const char*, 3> objectNames{"Player Name", "Bot One Name", "Bot Two Name"};
    for (std::size_t c = 0; c < 3; ++c) {
        const float centre = kSeatColumnX.at(c) + kSeatColumnWidth / 2.0F;
        *fields.at(c) = &addText(e, names, objectNames.at(c), {kSeatColumnWidth, 50},
                                 {centre, 0, 0}, 40, kGold, TextAlignment::Center);
        // Names differ in length, while the label is held to one column's width.
        FittedName::attach(**fields.at(c));
        // Uses the same width, shift and tab stops as the cells in addLineLabels, which keeps each
        // heading over its figures. Change them together.
        addText(e, names, "Columns", {kSeatColumnWidth - 40, 40}, {centre + 10, -48, 0}, 31, kPale,
                TextAlignment::Left)
            .setText("Target\tWon\tScore");
    }
}

GameObject& addRowTemplate(Engine& e, GameObject& content) {
    // Six less than the row spacing, so a thin gap shows between neighbouring rows.
    GameObject& row = box(e, &content, "Score Row", {kPanelWidth - 80, kRowSpacing - 6}, {});
    addFill(row, nullptr, {1.0F, 1.0F, 1.0F, 0.06F});
    addLineLabels(e, row, 34, Color::white());
    // This is a template, not a row of the score, so it stays hidden.
    row.setActive(false);
    return row;
}

void addTotals(Engine& e, GameObject& panel) {
    GameObject& rule = box(e, &panel, "Totals Rule", {kPanelWidth - 120, 3}, {0, kTotalsRuleY, 0});
    addFill(rule, nullptr, {kGold.r, kGold.g, kGold.b, 0.6F});
    GameObject& totals = box(e, &panel, "Totals", {kPanelWidth - 80, 60}, {0, kTotalsY, 0});
    // No field of the card is set to this object; the tag is what identifies it to ScoreCard.
    totals.setTag(ScoreCard::kTotalTag);
    addFill(totals, nullptr, {kGold.r, kGold.g, kGold.b, 0.12F});
    addLineLabels(e, totals, 38, Color::white());
    // The caption stands where the round number does on the other lines.
    totals.child(0).getComponent<Label>()->setText("Total");
    totals.child(0).getComponent<Label>()->setColor(kGold);
}

GameObject& addNotice(Engine& e, GameObject& panel) {
    GameObject& notice = box(e, &panel, "Notice", {900, 56}, {0, kNoticeY, 0});
    addFill(notice, ScoreCard::roundedBox(450, 28, 12), {0.55F, 0.08F, 0.08F, 0.9F});
    addText(e, notice, "Notice Text", {880, 50}, {}, 31, Color::white(), TextAlignment::Center)
        .setText("Not enough coins for the next round");
    // Hidden from the start, so the warning is seen only if something turns it on.
    notice.setActive(false);
    return notice;
}

Button& addButton(Engine& e, GameObject& canvas, const char* name, const char* caption, Vec3 at,
                  Color colour) {
    GameObject& o = box(e, &canvas, name, kButtonSize, at);
    Image& face = o.addComponent<Image>();
    // The face keeps its raycast setting, unlike addFill's images, so that the button can be
    // pressed.
    face.setPicture(ScoreCard::roundedBox(220, 55, 24));
    face.setColor(colour);
    addText(e, o, "Caption", {420, 100}, {}, 46, Color::white(), TextAlignment::Center)
        .setText(caption);
    return o.addComponent<Button>();
}

}  // namespace

void buildScorecardScreen(Engine& e, ShellContext& shell) {
    GameObject& canvas = box(e, nullptr, "Scorecard Canvas", {Canvas::kWidth, Canvas::kHeight}, {});
    GameObject& background = box(e, &canvas, "Background", {Canvas::kWidth, Canvas::kHeight}, {});
    background.setTag("Background");
    addFill(background, feltPicture(), Color::white()).setCovers(true);
    // The felt fills the window whatever its shape.
    canvas.setFillsView(true);
    background.setFillsView(true);

    GameObject& panel = addPanel(e, canvas);
    // Added before the headings, because addHeadings writes the name labels straight into its
    // fields.
    ScoreCard& card = canvas.addComponent<ScoreCard>();
    addHeadings(e, panel, card);
    GameObject& content = box(e, &panel, "Rows", {kPanelWidth, 10}, {0, kFirstRowY, 0});
    card.content = &content;
    card.ScoreTag = &addRowTemplate(e, content);
    card.rowSpacing = kRowSpacing;
    addTotals(e, panel);
    // Where the coins notice would stand: on the last card the notice shows over it.
    Label& summary = addText(e, panel, "Game Summary", {kPanelWidth - 80, 56}, {0, kNoticeY, 0}, 36,
                             kGold, TextAlignment::Center);
    // Shares its place with the coins notice, so the two are meant to be shown one at a time; both
    // begin hidden.
    summary.gameObject().setActive(false);
    card.summaryText = &summary;
    card.notice = &addNotice(e, panel);
    Label& result = addText(e, panel, "Round Result", {kPanelWidth - 80, 40}, {0, kResultY, 0}, 34,
                            Color::white(), TextAlignment::Center);
    result.gameObject().setActive(false);
    card.resultText = &result;

    Button& leave = addButton(e, canvas, "Leave Button", "Leave Table", {-300, kButtonY, 0},
                              {0.62F, 0.16F, 0.14F, 1.0F});
    // The two buttons share one handler and differ only in the number: 0 leaves the table, 1 goes
    // on to the next round.
    leave.onPress.addFor(&card, [](ScoreCard& c) { c.onClick(0); });
    // Finds the label addButton placed under the button. The card keeps it so that the caption can
    // be changed without searching again.
    card.leaveCaption = leave.gameObject().getComponentInChildren<Label>();
    Button& next = addButton(e, canvas, "Next Round Button", "Next Round", {300, kButtonY, 0},
                             {0.13F, 0.55F, 0.25F, 1.0F});
    next.onPress.addFor(&card, [](ScoreCard& c) { c.onClick(1); });
    card.nextCaption = next.gameObject().getComponentInChildren<Label>();
    // The round review is built first, as its result is the argument the play check is built on.
    PlayCheckLayout::build(e, RoundReviewLayout::build(e, canvas));
    // Both entries are object names and must match the names the buttons were created with.
    KeyboardFocus::attach(e, {"Replay QuestionNo", "Next Round Button"});
    box(e, nullptr, "AdManager", {}, {}).addComponent<AdManager>(shell);
}

}  // namespace th
