// Laying out the achievements and quest boards, their row template, notices and menu icons.
#include "screens/menu/RewardBoardLayout.h"

#include "assets/ArtCatalog.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Services.h"
#include "profile/UserProfileManager.h"
#include "rewards/AchievementCatalog.h"
#include "rewards/AchievemetItem.h"
#include "rewards/DailyQuest.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/MenuRefs.h"
#include "screens/menu/QuestionLayout.h"
#include "screens/menu/RewardDot.h"
#include "screens/menu/RewardRowArt.h"

namespace th {
namespace {

// Builds two reward boards with one set of functions: achievements, and daily quests, whose
// component is passed as the same base type. For each, build() makes a tagged holder, fills its
// list, then has buildBoard create the overlay, row template and reward notice and store them in
// the component. Menu icons with reward dots follow, and the templates get the profile last, since
// they exist only after buildBoard. refs.mainCanvas must be set beforehand.
constexpr int kBoardOrder = 450;
constexpr float kDialogWidth = 1560.0F;
constexpr float kRowWidth = 1440.0F;
constexpr float kRowHeight = 96.0F;
// Leaves 10 units between rows that are 96 high.
constexpr float kRowSpacing = 106.0F;
constexpr float kBarWidth = 220.0F;
constexpr float kBarX = 400.0F;
constexpr float kIconX = -850.0F;
constexpr float kIconSize = 112.0F;

// The empty subtitle is meaningful: buildBoard then makes no subtitle label and starts the rows 50
// units higher.
constexpr RewardBoardLayout::Board kAchievements{
    .name = "AchievementBoard",
    .title = "Achievements",
    .subtitle = "",
    .contentTag = AchievementInterface::kAchievementTag,
    .close = "CloseAchievements",
    .reward = "AchievementReward",
    .height = 1000.0F,
};
constexpr RewardBoardLayout::Board kQuests{
    .name = "QuestBoard",
    .title = "Daily Quests",
    .subtitle = "Three new quests every day",
    .contentTag = DailyQuest::kQuestTag,
    .close = "CloseQuests",
    .reward = "QuestReward",
    .height = 640.0F,
};

// Works on its own copy of the list and returns it in the same order, with each picture chosen by
// the entry's id.
std::vector<AchievementSystem::Achievement> withIcons(
    std::vector<AchievementSystem::Achievement> list) {
    for (auto& a : list) {
        a.sprite = RewardRowArt::icon(a.id);
    }
    return list;
}

// Measured down from the dialog's top edge, lower when a subtitle needs the space. Achievements
// give 500 - 160 = 340, quests 320 - 210 = 110.
float firstRowY(const RewardBoardLayout::Board& look, bool subtitled) {
    return look.height / 2.0F - (subtitled ? 210.0F : 160.0F);
}

}  // namespace

void RewardBoardLayout::build(MenuKit& kit, MenuRefs& refs) {
    // The holder hangs on the canvas, apart from the overlay, so hiding the board does not
    // deactivate the component that runs it.
    GameObject& achievementsHolder = kit.node("AchievementsManager", refs.mainCanvas, {});
    achievementsHolder.setTag(AchievementInterface::kManagerTag);
    auto& achievements = achievementsHolder.addComponent<AchievementInterface>();
    achievements.achivement = withIcons(AchievementCatalog::achievements());
    buildBoard(kit, achievements, kAchievements);

    GameObject& questsHolder = kit.node("QuestManager", refs.mainCanvas, {});
    questsHolder.setTag(DailyQuest::kQuestTag);
    auto& quests = questsHolder.addComponent<DailyQuest>();
    quests.achivement = withIcons(AchievementCatalog::questPool());
    buildBoard(kit, quests, kQuests);

    buildIcons(kit, refs, achievements, quests);
    // Every row is copied from its board's template, and shows a claim's coins on the profile.
    for (const AchievementInterface* board :
         std::initializer_list<const AchievementInterface*>{&achievements, &quests}) {
        // Both templates are dereferenced, so this must stay after the two buildBoard calls. A row
        // copied before this point would lack the profile.
        board->AchivementTemplate->getComponent<AchievemetItem>()->profile = refs.profile;
    }
}

void RewardBoardLayout::buildBoard(MenuKit& kit, AchievementInterface& board, const Board& look) {
    GameObject& root = kit.overlay(look.name, kBoardOrder);
    GameObject& dialog = kit.dialog("Dialog", &root, {kDialogWidth, look.height}, look.title);
    const bool subtitled = look.subtitle[0] != '\0';
    if (subtitled) {
        kit.label("Subtitle", &dialog, {0.0F, look.height / 2.0F - 130.0F, 0.0F},
                  {kDialogWidth - 120.0F, 50.0F}, look.subtitle, 34.0F, MenuKit::kMuted);
    }
    // Centred on the dialog and equal in size, so a position under the dialog, where the template
    // sits, means the same place under Content.
    GameObject& content = kit.node("Content", &dialog, {}, {kDialogWidth, look.height});
    content.setTag(look.contentTag);
    board.Content = &content;
    board.AchivementTemplate = &buildRowTemplate(kit, dialog, firstRowY(look, subtitled));
    board.rowSpacing = kRowSpacing;
    board.AchievementBoard = &root;
    // Its top edge is 126 above the dialog's bottom, at -194 for quests. Three rows stacked down
    // from 110 end at -150, just above it; a taller list needs a greater height.
    Button& close = kit.button(look.close, &dialog, {0.0F, -look.height / 2.0F + 78.0F, 0.0F},
                               {300.0F, 96.0F}, MenuArt::Face::Blue, "Close");
    // The board's menu icon calls OnClose as well, so a change to it affects opening the board
    // too.
    close.onPress.addFor(&board, [](AchievementInterface& b) { b.OnClose(); });
    buildRewardNotice(kit, board, look);
    root.setActive(false);
}

GameObject& RewardBoardLayout::buildRowTemplate(MenuKit& kit, GameObject& dialog, float y) {
    // Row positions count from the centre, so the left edge is -720. From left to right: icon -696
    // to -620, texts -590 to -10, chips 42 to 98, reward 105 to 265, bar 290 to 510, claim 535 to
    // 705. Widening one part means moving its neighbours.
    const float left = -kRowWidth / 2.0F;
    GameObject& row = kit.node("RowTemplate", &dialog, {0.0F, y, 0.0F}, {kRowWidth, kRowHeight});
    // The boards open on a tap: their rows' plates are painted when first shown.
    row.addComponent<Image>().setPictureSource(
        [] { return MenuArt::badge(static_cast<int>(kRowWidth), static_cast<int>(kRowHeight)); });
    auto& item = row.addComponent<AchievemetItem>();
    item.icon = &kit.picture("Icon", &row, {left + 62.0F, 0.0F, 0.0F}, {76.0F, 76.0F},
                             ArtCatalog::icon(MenuIcon::Achievements));
    item.achivementName = &kit.label("Name", &row, {left + 420.0F, 18.0F, 0.0F}, {580.0F, 48.0F},
                                     "", 38.0F, MenuKit::kGold, TextAlignment::Left);
    item.description = &kit.label("Description", &row, {left + 420.0F, -22.0F, 0.0F},
                                  {580.0F, 42.0F}, "", 31.0F, MenuKit::kCream, TextAlignment::Left);
    kit.picture("Chips", &row, {70.0F, 0.0F, 0.0F}, {56.0F, 56.0F},
                ArtCatalog::icon(MenuIcon::Coins));
    item.rewardText = &kit.label("Reward", &row, {185.0F, 0.0F, 0.0F}, {160.0F, 50.0F}, "", 38.0F,
                                 MenuKit::kGold, TextAlignment::Left);
    item.condition = &kit.label("Progress", &row, {kBarX, 18.0F, 0.0F}, {kBarWidth, 42.0F}, "",
                                31.0F, MenuKit::kCream);
    // With no picture, the bar is just its colour, here a translucent black behind the gold fill.
    kit.picture("Bar", &row, {kBarX, -20.0F, 0.0F}, {kBarWidth, 18.0F}, nullptr,
                ScreenKit::rgb(0, 0, 0, 120));
    Image& fill = kit.picture("BarFill", &row, {kBarX - kBarWidth / 2.0F, -20.0F, 0.0F},
                              {kBarWidth, 18.0F}, nullptr, MenuKit::kGold);
    // The pivot is the middle of the left side and the position is the bar's left end, 400 - 110 =
    // 290. Scaling the fill therefore moves only its right end: at half scale it covers 290 to
    // 400.
    fill.gameObject().setPivot({0.0F, 0.5F});
    item.progressFill = &fill.gameObject();
    Button& claim = kit.button("Claim", &row, {kRowWidth / 2.0F - 100.0F, 0.0F, 0.0F},
                               {170.0F, 76.0F}, MenuArt::Face::Green, "Claim", 34.0F);
    item.claim = &claim;
    // Depends on MenuKit::button naming its label "Caption", which it creates only for a caption
    // that isn't empty.
    item.claimCaption = claim.gameObject().findChild("Caption")->getComponent<Label>();
    claim.onPress.addFor(&item, [](AchievemetItem& i) { i.claimAchivement(); });
    // Hidden so the template does not show as a row beside its copies.
    row.setActive(false);
    return row;
}

void RewardBoardLayout::buildRewardNotice(MenuKit& kit, AchievementInterface& board,
                                          const Board& look) {
    // The empty last caption gives a single button, so notice.no is null and only yes is wired.
    // The text is empty too, since the label is handed to the board to fill.
    QuestionLayout::Built notice = QuestionLayout::build(kit, look.reward, "Reward", "", "OK", "");
    GameObject* dialog = notice.root->findChild("Dialog");
    Label* text = dialog->findChild("Text")->getComponent<Label>();
    // Renamed after the lookup above, which still needs the name "Text". The new name differs per
    // board, such as "QuestRewardInfo".
    text->gameObject().setName(std::string(look.reward) + "Info");
    text->setColor(MenuKit::kGold);
    text->setFontSize(56.0F);
    // Placed below the chips, whose picture reaches down to 75 - 38 = 37.
    text->gameObject().setLocalPosition({0.0F, -10.0F, 0.0F});
    kit.picture("Chips", dialog, {0.0F, 75.0F, 0.0F}, {76.0F, 76.0F},
                ArtCatalog::get(ArtCategory::ChipStack, 0));
    board.RewardPanel = notice.root;
    board.RewardInfo = text;
    notice.yes->onPress.addFor(&board, [](AchievementInterface& b) { b.hideReward(); });
    // Refreshes the dots of both boards, whichever one's claims changed, so no capture is needed.
    board.onClaimsChanged.add([] { RewardDot::refreshAll(); });
}

void RewardBoardLayout::buildIcons(MenuKit& kit, MenuRefs& refs, AchievementInterface& achievements,
                                   AchievementInterface& quests) {
    struct Icon {
        const char* name;
        const char* caption;
        MenuIcon picture;
        float y;
        AchievementInterface* board;
    };
    for (const Icon& i :
         {Icon{"AchievementsButton", "Achievements", MenuIcon::Achievements, 200.0F, &achievements},
          Icon{"QuestsButton", "Quests", MenuIcon::Quests, 60.0F, &quests}}) {
        Button& icon = kit.iconButton(i.name, refs.mainCanvas, {kIconX, i.y, 0.0F}, kIconSize,
                                      ArtCatalog::icon(i.picture));
        // Passes the board's pointer, not the loop's entry, which is gone by the time of a press.
        icon.onPress.addFor(i.board, [](AchievementInterface& b) { b.OnClose(); });
        ScreenKit::pinToEdge(icon.gameObject(), {0.0F, 0.5F});
        Label& caption =
            kit.label(std::string(i.name) + "Caption", refs.mainCanvas, {kIconX, i.y - 72.0F, 0.0F},
                      {230.0F, 44.0F}, i.caption, 31.0F, MenuKit::kCream);
        // The caption hangs on the canvas beside the icon, not under it, and leaves the pointer
        // alone.
        caption.setRaycastTarget(false);
        ScreenKit::pinToEdge(caption.gameObject(), {0.0F, 0.5F});
    }
    // Found by the name given in the list above and dereferenced at once, so the two spellings
    // must stay the same.
    GameObject& achievementsIcon = *refs.mainCanvas->findChild("AchievementsButton");
    // Asks the catalog afresh each time instead of reading the board's list, so the check captures
    // nothing.
    RewardDot::attach(kit, achievementsIcon, [] {
        return AchievementInterface::anyClaimable(AchievementCatalog::achievements());
    });
    Services& services = kit.engine().services();
    // hasClock() comes first and stops the check before clock() is used; without a clock the
    // quests show no dot. The services are held by reference and must outlive the check.
    RewardDot::attach(kit, *refs.mainCanvas->findChild("QuestsButton"), [&services] {
        return services.hasClock() &&
               DailyQuest::anyClaimableToday(AchievementCatalog::questPool(),
                                             UserProfileManager::store(), services.clock());
    });
}

}  // namespace th
