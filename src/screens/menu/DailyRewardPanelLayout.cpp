// The calendar's panel over the menu: the tiles in a scroll view, the countdown, the claim and
// close buttons, the notice, and the gift icon with its dot.
#include "screens/menu/DailyRewardPanelLayout.h"

#include <array>
#include <memory>
#include <string>

#include "assets/ArtCatalog.h"
#include "assets/ArtSlot.h"
#include "assets/DailyRewardPainter.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HitTest.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ScrollView.h"
#include "rewards/DailyRewardUI.h"
#include "rewards/DailyRewards.h"
#include "rewards/DailyRewardsInterface.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/MenuRefs.h"
#include "screens/menu/RewardDot.h"
#include "shell/ShellContext.h"

namespace th {
namespace {
// Puts the calendar and its panel component on one holder object, then builds the widgets and
// stores pointers to them in the panel's fields. The calendar gets its rewards from days(); the
// panel gets a hidden tile as a template, the layout numbers for the grid, and the notice. A tap
// on the gift icon goes to the panel, while claims and the calendar's start come back as a refresh
// of the reward dots. The pictures sit in static slots shared by every build, and the tile's own
// art is painted on demand through picture sources.
constexpr Vec2 kDialog{1400.0F, 940.0F};
constexpr Vec2 kTile{270.0F, 276.0F};
// Leaves gaps of 30 across and 16 down. Four columns take 3 * 300 + 270 = 1170 of the view's 1240,
// and two rows 292 + 276 = 568 of its 600.
constexpr Vec2 kTileStep{300.0F, 292.0F};
constexpr Vec2 kView{1240.0F, 600.0F};
constexpr Vec3 kIconAt{-850.0F, -220.0F, 0.0F};
constexpr float kIconSize = 112.0F;
// The first entry is day 1. The length also sets the number of days and of picture slots, so
// another amount needs a drawing for its day as well.
constexpr std::array<int, 7> kAmounts{500, 750, 1000, 1250, 1500, 2000, 3000};

// Moves the picture into shared, read-only storage, so its pixels are not copied.
PictureRef drawn(Picture picture) {
    return std::make_shared<const Picture>(std::move(picture));
}

// Drawn once, like the rest of the menu's art.
PictureRef dayPicture(int day) {
    // Days count from 1 and slots from 0, so day must lie between 1 and kAmounts.size(); day 0
    // would index far outside the array.
    static std::array<ArtSlot, kAmounts.size()> pictures;
    return pictures[static_cast<std::size_t>(day - 1)].get([day] {
        constexpr int side = DailyRewardPainter::daySize;
        return drawn(
            ArtCatalog::derived("daily/day/" + std::to_string(day), side, side,
                                [day](Picture& into) { into = DailyRewardPainter::day(day); }));
    });
}

// Drawn once, or read from the art cache under `key`. A zero height is a square.
PictureRef once(PictureRef& slot, const char* key, Picture (*draw)(int, int), int w, int h) {
    // A filled slot is returned without looking at key or size, so one slot must serve one drawing
    // at one size. The plate, for example, is cached as "daily/plate/270/276".
    if (!slot) {
        const std::string name =
            std::string(key) + "/" + std::to_string(w) + "/" + std::to_string(h);
        slot = drawn(ArtCatalog::derived(name, w, h > 0 ? h : w,
                                         [draw, w, h](Picture& into) { into = draw(w, h); }));
    }
    return slot;
}
}  // namespace

// Index 0 becomes day 1 with 500 chips, index 6 becomes day 7 with 3000.
std::vector<Reward> DailyRewardPanelLayout::days() {
    std::vector<Reward> list;
    for (std::size_t i = 0; i < kAmounts.size(); ++i) {
        list.push_back({"Chips", kAmounts[i], dayPicture(static_cast<int>(i) + 1)});
    }
    return list;
}

// The order matters: buildIcon() looks for the calendar on the panel's own object, so both
// components must be on the holder before it runs. The canvas, shell and profile in refs must be
// set by then too.
DailyRewardsInterface& DailyRewardPanelLayout::build(MenuKit& kit, MenuRefs& refs) {
    GameObject& holder = kit.node("DailyRewards", refs.mainCanvas, {});
    auto& calendar = holder.addComponent<DailyRewards>(refs.shell->dailyRewards);
    calendar.rewards = days();
    auto& panel = holder.addComponent<DailyRewardsInterface>();
    panel.profile = refs.profile;

    GameObject& root = kit.overlay(kPanel, kPanelOrder);
    panel.canvas = &root;
    GameObject& dialog = kit.dialog("Dialog", &root, kDialog, "Daily Reward");
    kit.label("Hint", &dialog, {0.0F, 326.0F, 0.0F}, {1200.0F, 50.0F},
              "Come back every day: the chips grow with your streak", 34.0F, MenuKit::kMuted);

    GameObject& view = kit.node("DailyRewardScroll", &dialog, {0.0F, 20.0F, 0.0F}, kView);
    auto& scroll = view.addComponent<ScrollView>();
    GameObject& group = kit.node("DailyRewardGroup", &view, {}, {kView.x, kView.y});
    scroll.setContent(&group);
    panel.scrollRect = &scroll;
    panel.dailyRewardsGroup = &group;
    panel.columns = 4;
    panel.tileStep = kTileStep;
    // Centres four columns on the group: the first tile is at x -450, and steps of 300 lead to
    // -150, 150 and 450. The first row is at y 146, so a second one a step lower is at -146.
    panel.firstTile = {-1.5F * kTileStep.x, kTileStep.y / 2.0F};
    // The template hangs on the dialog and not in the group, so it does not count among the
    // group's tiles.
    panel.dailyRewardTemplate = &buildTileTemplate(kit, dialog);

    panel.textTimeDue = &kit.label("DailyRewardDue", &dialog, {0.0F, -300.0F, 0.0F},
                                   {1200.0F, 64.0F}, "", 44.0F, MenuKit::kCream);
    panel.buttonClaim = &kit.button(kClaim, &dialog, {0.0F, -392.0F, 0.0F}, {360.0F, 104.0F},
                                    MenuArt::Face::Gold, "Claim", 52.0F);
    // Stands on the same spot as the claim button and is smaller, so the two overlap if both are
    // shown.
    panel.buttonClose = &kit.button(kClose, &dialog, {0.0F, -392.0F, 0.0F}, {300.0F, 96.0F},
                                    MenuArt::Face::Grey, "Close", 44.0F);
    buildNotice(kit, panel);
    buildIcon(kit, refs, panel);
    return panel;
}

// The three static slots are shared by all tiles. The picture sources can use them without a
// capture, and copies of the tile reuse the same art.
GameObject& DailyRewardPanelLayout::buildTileTemplate(MenuKit& kit, GameObject& parent) {
    static PictureRef plate;
    static PictureRef glow;
    static PictureRef tick;
    GameObject& tile = kit.node("DailyRewardTile", &parent, {}, kTile);
    auto& ui = tile.addComponent<DailyRewardUI>();
    // The panel opens a few seconds after the start: its tiles are painted when it first shows.
    ui.imageRewardBackground = &kit.picture("Plate", &tile, {}, kTile, nullptr, Color::white());
    ui.imageRewardBackground->setPictureSource([] {
        return once(plate, "daily/plate", DailyRewardPainter::plate, static_cast<int>(kTile.x),
                    static_cast<int>(kTile.y));
    });
    // 26 larger than the tile both ways, so the glow reaches 13 past the plate on each side.
    Image& availableGlow =
        kit.picture("Glow", &tile, {}, {kTile.x + 26.0F, kTile.y + 26.0F}, nullptr);
    availableGlow.setPictureSource([] {
        return once(glow, "daily/glow", DailyRewardPainter::glow, static_cast<int>(kTile.x) + 26,
                    static_cast<int>(kTile.y) + 26);
    });
    ui.availableMark = &availableGlow.gameObject();
    ui.textDay = &kit.label("DayText", &tile, {0.0F, 100.0F, 0.0F}, {240.0F, 56.0F}, "", 42.0F,
                            ScreenKit::rgb(0x3a, 0x23, 0x5c));
    // Left without a picture here, like the empty day and reward texts: these differ from day to
    // day.
    ui.imageReward = &kit.picture("Picture", &tile, {0.0F, -4.0F, 0.0F}, {150.0F, 150.0F}, {});
    ui.textReward = &kit.label("RewardText", &tile, {0.0F, -104.0F, 0.0F}, {250.0F, 50.0F}, "",
                               36.0F, ScreenKit::rgb(0x7a, 0x52, 0x08));
    constexpr float kTick = 64.0F;
    Image& claimedTick =
        kit.picture("ClaimedTick", &tile, {100.0F, 104.0F, 0.0F}, {kTick, kTick}, nullptr);
    claimedTick.setPictureSource([] {
        // The painter's tick takes one side, while once() wants a function of two numbers, so this
        // wrapper drops the second. The height 0 passed below makes the picture 64 by 64.
        const auto tickPicture = [](int side, int) { return DailyRewardPainter::tick(side); };
        return once(tick, "daily/tick", tickPicture, static_cast<int>(kTick), 0);
    });
    ui.claimedMark = &claimedTick.gameObject();
    ui.colorClaim = ScreenKit::rgb(0xff, 0xf1, 0xcc);
    ui.colorUnclaimed = ScreenKit::rgb(0x9a, 0x93, 0xaa);
    // Neither picture takes pointer hits, so they do not catch a press meant for something else.
    for (Image* picture : {ui.imageRewardBackground, ui.imageReward}) {
        picture->setRaycastTarget(false);
    }
    // Hidden because it is a pattern for the day tiles, not a day itself.
    tile.setActive(false);
    return tile;
}

// Has its own overlay at order 660, above the panel's 650, so the notice lies over the calendar it
// comes from. It starts hidden.
void DailyRewardPanelLayout::buildNotice(MenuKit& kit, DailyRewardsInterface& panel) {
    GameObject& root = kit.overlay(kNotice, kNoticeOrder);
    GameObject& dialog = kit.dialog("Dialog", &root, {760.0F, 600.0F}, "Reward!");
    panel.imageReward =
        &kit.picture("NoticePicture", &dialog, {0.0F, 50.0F, 0.0F}, {220.0F, 220.0F}, {});
    panel.textReward = &kit.label("DailyRewardNoticeText", &dialog, {0.0F, -110.0F, 0.0F},
                                  {680.0F, 70.0F}, "", 50.0F, MenuKit::kCream);
    panel.buttonCloseReward = &kit.button(kNoticeClose, &dialog, {0.0F, -210.0F, 0.0F},
                                          {260.0F, 96.0F}, MenuArt::Face::Green, "OK", 48.0F);
    panel.panelReward = &root;
    root.setActive(false);
}

void DailyRewardPanelLayout::buildIcon(MenuKit& kit, MenuRefs& refs, DailyRewardsInterface& panel) {
    Button& icon = kit.iconButton("DailyRewardIcon", refs.mainCanvas, kIconAt, kIconSize,
                                  ArtCatalog::icon(MenuIcon::DailyReward));
    icon.onPress.addFor(&panel, [](DailyRewardsInterface& p) { p.OnGiftIconClick(); });
    // Icon and caption are separate children of the main canvas, so both must be pinned to the
    // same edge to stay together.
    ScreenKit::pinToEdge(icon.gameObject(), {0.0F, 0.5F});
    ScreenKit::pinToEdge(
        kit.label("DailyRewardCaption", refs.mainCanvas, {kIconAt.x, kIconAt.y - 76.0F, 0.0F},
                  {230.0F, 44.0F}, "Daily Reward", 31.0F, MenuKit::kCream)
            .gameObject(),
        {0.0F, 0.5F});
    // The menu is bare when a tap on the gift icon would reach it.
    Button* gift = &icon;
    // Asks which control a tap at the icon's centre would meet. Anything but the icon's own button
    // counts as covered, and so does no control at all. The test runs when it is called, so it
    // sees the screen as it is then.
    panel.covered = [gift] {
        const Engine& engine = gift->engine();
        return HitTest::at(engine.scene(), HitTest::centreOf(gift->gameObject())).control != gift;
    };
    // The dot's test keeps this pointer and asks the panel anew at each call, so the panel must
    // live as long as the dot.
    DailyRewardsInterface* p = &panel;
    RewardDot::attach(kit, icon.gameObject(), [p] { return p->claimableNow(); });
    // The dots look again once the calendar knows its day, and after every claim.
    panel.onClaimed.add([] { RewardDot::refreshAll(); });
    // Both arguments are ignored, so the dots are refreshed whatever the calendar reports.
    if (DailyRewards* calendar = panel.gameObject().getComponent<DailyRewards>()) {
        calendar->onInitialize.add([](bool, const std::string&) { RewardDot::refreshAll(); });
    }
}

}  // namespace th
