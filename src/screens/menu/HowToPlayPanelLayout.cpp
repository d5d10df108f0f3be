// Laying out the rules panel, its slide and the summary of the game it shows.
#include "screens/menu/HowToPlayPanelLayout.h"

#include <array>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "screens/menu/MenuKit.h"
#include "shell/Setting.h"

namespace th {
namespace {
// Slides in a panel that lists the rules as rows, each a gold heading with its text beside it.
// build() makes the panel, puts a Setting on the same object as the animator and lets the close
// button toggle it shut. buildRows() only needs a panel of width kWidth, so another screen can
// show the same rows without the slide or the button. The rows come from kRows in order, so a
// change to the rules' wording is made there alone.
struct Row {
    const char* heading;
    const char* text;
};

// Kept in step with the rules the table plays by.
constexpr std::array<Row, 7> kRows{
    Row{"The deal",
        "30 cards: eight to Ace in every suit, and the sevens of Hearts and Spades. "
        "You and two opponents get ten cards each."},
    Row{"Targets",
        "Each seat has a target of tricks: 5, 3 or 2. They are drawn for the first "
        "round and passed on from seat to seat after it."},
    Row{"Trump",
        "The seat with 5 sees its first five cards, then names trump or lets the next "
        "two cards decide. It leads the first trick."},
    Row{"Tricks",
        "Follow the led suit when you can. The highest trump wins, or else the highest "
        "card of the led suit. With Sevens high, the sevens of Hearts and Spades beat "
        "every card."},
    Row{"Exchange",
        "From the second round on, a seat that took more tricks than its target "
        "pulls that many cards from the seats that fell short and gives one back for each."},
    Row{"Stakes",
        "Every seat puts the stake in the pot. A win pays three times the stake; "
        "second place, or a round where every seat meets its target, gives the stake "
        "back; otherwise it is lost."},
    Row{"Keys",
        "At the table: Left, Right and Enter choose and play a card; H a hint, C the cards "
        "left, L the last trick, T a tip, M sound, F1 or ? this page; Tab and Shift+Tab the "
        "buttons; Esc asks to leave."},
};

constexpr float kHeadingWidth = 230.0F;
// The distance from row to row; the labels are 20 lower than this, which keeps neighbouring rows
// apart.
constexpr float kRowHeight = 100.0F;
// Seven rows run from y 330 down to -270, so the last label ends at -310. The close button's top
// is at -368, which leaves no room for an eighth row.
constexpr float kFirstRow = 330.0F;
}  // namespace

// Returns the Setting, which is what a caller needs to slide the panel in.
Setting& HowToPlayPanelLayout::build(MenuKit& kit, GameObject* parent) {
    Animator& animator =
        kit.slidingPanel("HowToPlayPanel", parent, kWidth, MenuKit::Side::LeftToMiddle,
                         Setting::SlideIn, "How to play");
    GameObject& panel = animator.gameObject();
    auto& setting = panel.addComponent<Setting>();
    setting.animator = &animator;
    buildRows(kit, panel);
    Button& close = kit.button("CloseHowToPlay", &panel, {0.0F, -420.0F, 0.0F}, {320.0F, 104.0F},
                               MenuArt::Face::Blue, "Close");
    // False closes the panel by the same Setting that opens it.
    close.onPress.addFor(&setting, [](Setting& s) { s.TogglePanel(false); });
    return setting;
}

void HowToPlayPanelLayout::buildRows(MenuKit& kit, GameObject& panel) {
    // Margins of 60 on both sides: the rows run from -560 to 560, with 230 for the heading and
    // 1240 - 120 - 230 = 890 for the text.
    const float left = -kWidth / 2.0F + 60.0F;
    const float textWidth = kWidth - 120.0F - kHeadingWidth;
    float y = kFirstRow;
    for (const Row& row : kRows) {
        // Labels are placed by their centre, hence the half widths: the heading's x is -560 + 115
        // = -445, the text's -560 + 230 + 445 = 115. The heading is also the label's name, so
        // headings should differ from one another.
        kit.label(row.heading, &panel, {left + kHeadingWidth / 2.0F, y, 0.0F},
                  {kHeadingWidth, kRowHeight - 20.0F}, row.heading, 36.0F, MenuKit::kGold,
                  TextAlignment::TopLeft);
        kit.label(std::string(row.heading) + " Text", &panel,
                  {left + kHeadingWidth + textWidth / 2.0F, y, 0.0F},
                  {textWidth, kRowHeight - 20.0F}, row.text, 31.0F, MenuKit::kCream,
                  TextAlignment::TopLeft);
        y -= kRowHeight;
    }
}

}  // namespace th
