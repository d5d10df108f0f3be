// Laying out the coins notice and offering, as it opens, the ways to coins that are open.
#include "screens/menu/CoinWaysLayout.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/MenuRefs.h"
#include "shell/AdManager.h"
#include "shell/ShellContext.h"

namespace th {
namespace {

// Builds a hidden notice with one button for each entry of kWays and a component that decides, as
// the notice is enabled, which of them to show. A way with an icon is tied to that menu icon by
// its path under MainCanvas: the icon's reward dot decides whether the way is offered, and a tap
// presses the icon's own button. The entry without an icon has no test, so it stays on offer, and
// it asks for an advert instead. Icons are looked up by name at the time of use, so renaming one
// in the menu means changing kWays too.
constexpr Vec2 kDialog{1500.0F, 520.0F};
constexpr Vec2 kWay{270.0F, 96.0F};
// With buttons 270 wide this leaves gaps of 20. All five take 4 * 290 + 270 = 1430, which still
// fits the dialog's 1500.
constexpr float kWaySpacing = 290.0F;
constexpr float kWaysY = -40.0F;

struct WayLook {
    const char* name;
    const char* caption;
    const char* icon;  // the menu icon it opens; null for the coin video
};

constexpr WayLook kWays[] = {
    {"NoticeVideo", "Watch a video", nullptr},
    {"NoticeWheel", "Spin the wheel", "WheelButton"},
    {"NoticeDailyReward", "Daily reward", "DailyRewardIcon"},
    {"NoticeQuests", "Quests", "QuestsButton"},
    {"NoticeAchievements", "Achievements", "AchievementsButton"},
};

// The icon's reward dot shows while something waits behind it.
bool dotShown(const Engine& engine, const char* icon) {
    // A dot that is not found counts as no reward waiting, so its way stays hidden.
    const GameObject* dot = engine.find(std::string("MainCanvas/") + icon + "/RewardDot");
    return dot != nullptr && dot->activeSelf();
}

// Goes through the icon's own button, so a way does just what a tap on the icon does. A missing
// icon, or one without a Button, does nothing.
void press(Engine& engine, const char* icon) {
    GameObject* opener = engine.find(std::string("MainCanvas/") + icon);
    if (auto* button = opener == nullptr ? nullptr : opener->getComponent<Button>()) {
        button->press();
    }
}

}  // namespace

// Works in two passes, because the place of the first button depends on how many are offered.
void CoinWays::onEnable() {
    std::vector<GameObject*> shown;
    for (const Way& way : ways) {
        const bool offered = !way.open || way.open();
        way.button->setActive(offered);
        if (offered) {
            shown.push_back(way.button);
        }
    }
    // The ones offered stand in a row, centred.
    const float first = -spacing * static_cast<float>(shown.size() - 1) / 2.0F;
    // With three offered at a spacing of 290, first is -290 and the buttons stand at -290, 0 and
    // 290; with two, at -145 and 145.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->setLocalPosition({first + spacing * static_cast<float>(i), y, 0.0F});
    }
}

// Only the buttons need remapping: the tests that build() stores hold the engine and a literal's
// address, no object of the notice.
void CoinWays::remapReferences(const ObjectMap& map) {
    for (Way& way : ways) {
        map.remapInPlace(way.button);
    }
}

GameObject& CoinWaysLayout::build(MenuKit& kit, MenuRefs& refs) {
    GameObject& root = kit.overlay(kName, 700);
    GameObject& dialog = kit.dialog("Dialog", &root, kDialog, "Not enough coins");
    kit.label("Text", &dialog, {0.0F, 90.0F, 0.0F}, {kDialog.x - 120.0F, 90.0F},
              "A table needs more than 1000 coins.", 40.0F, MenuKit::kCream);
    auto& offer = root.addComponent<CoinWays>();
    offer.spacing = kWaySpacing;
    offer.y = kWaysY;
    Engine& engine = kit.engine();
    // Both pointers are copied at build time. The private table may be null, but the shell is used
    // unchecked by the coin video.
    GameObject* privateTable = refs.privateTablePanel;
    const ShellContext* shell = refs.shell;
    for (const WayLook& look : kWays) {
        Button& way = kit.button(look.name, &dialog, {0.0F, kWaysY, 0.0F}, kWay,
                                 MenuArt::Face::Gold, look.caption, 32.0F);
        const char* icon = look.icon;
        // The notice and the private table are hidden first, so neither is left open over what the
        // way opens.
        way.onPress.add([&engine, &root, privateTable, shell, icon] {
            root.setActive(false);
            if (privateTable != nullptr) {
                privateTable->setActive(false);
            }
            if (icon != nullptr) {
                press(engine, icon);
            } else if (AdManager* adverts = shell->adverts.get()) {
                adverts->ShowAd(AdManager::kForChips);
            }
        });
        // The test stays empty for the coin video, which onEnable() reads as offered.
        CoinWays::Way entry{&way.gameObject(), nullptr};
        if (icon != nullptr) {
            entry.open = [&engine, icon] { return dotShown(engine, icon); };
        }
        offer.ways.push_back(entry);
    }
    Button& ok = kit.button(std::string(kName) + "Yes", &dialog, {0.0F, -180.0F, 0.0F},
                            {280.0F, 104.0F}, MenuArt::Face::Green, "OK");
    ok.onPress.add([&root] { root.setActive(false); });
    root.setActive(false);
    return root;
}

}  // namespace th
