// Building the menu and wiring its buttons to the menu's handlers.
#include "screens/MenuScreen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "assets/ArtCatalog.h"
#include "assets/FaceLayout.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/KeyboardFocus.h"
#include "profile/CustomeTableManager.h"
#include "profile/ThemeManager.h"
#include "profile/UserProfileManager.h"
#include "screens/game/TableArt.h"
#include "screens/menu/AvatarPicture.h"
#include "screens/menu/BadgeLayout.h"
#include "screens/menu/CoinWaysLayout.h"
#include "screens/menu/ControllerLayout.h"
#include "screens/menu/DailyRewardPanelLayout.h"
#include "screens/menu/HowToPlayPanelLayout.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/MenuRefs.h"
#include "screens/menu/PrivateTablePanelLayout.h"
#include "screens/menu/ProfilePanelLayout.h"
#include "screens/menu/PromoShelfLayout.h"
#include "screens/menu/QuestionLayout.h"
#include "screens/menu/ResumeOfferLayout.h"
#include "screens/menu/RewardBoardLayout.h"
#include "screens/menu/SettingsPanelLayout.h"
#include "screens/menu/ShopPanelLayout.h"
#include "screens/menu/StatisticsPanelLayout.h"
#include "screens/menu/WheelPanelLayout.h"
#include "shell/AppDataFeed.h"
#include "shell/InternetChecker.h"
#include "shell/MediaSelector.h"
#include "shell/MenuBehavior.h"
#include "shell/SceneController.h"
#include "shell/Setting.h"
#include "shell/Settings.h"
#include "shell/ShellContext.h"
#include "shell/SoundManager.h"
#include "shell/Toast.h"
#include "table/TableState.h"

namespace th {
namespace {
// Assembles the menu when the engine opens it and connects its buttons to the components that act
// on them. build() runs its steps in a fixed order over one MenuRefs: buildManager puts the
// profile, menu and private table components there, and later steps attach buttons to them. Panels
// are made up front and shown on demand. The lists for the back key and the keyboard come last,
// because they refer by name to panels and buttons that must already exist.
constexpr float kTopBar = 462.0F;
// Each sliding panel's blocker sits one step below it: settings at 400 over 399, rules at 410 over
// 409. Since 409 is above 400, the rules' blocker also covers the settings panel. Keep the gap
// larger than one if these change.
constexpr int kSettingsOrder = 400;
constexpr int kRulesOrder = 410;

// Behind a sliding panel while it is in, so nothing on the menu can be worked past it.
GameObject& blocker(MenuKit& kit, const std::string& name, int sortingOrder) {
    GameObject& root = kit.overlay(name, sortingOrder);
    // Relies on kit.overlay having put an Image on the root. The blocker starts inactive, so the
    // menu can be used until the panel that owns it slides in.
    root.getComponent<Image>()->setPicture(MenuArt::dimmer(110));
    root.setActive(false);
    return root;
}

// The name must belong to an object that exists and carries a Button, because both results are
// dereferenced at once. Inactive objects are searched too, since the closing button of a hidden
// panel is hidden with it.
Button& buttonNamed(Engine& engine, std::string_view name) {
    return *engine.findIncludingInactive(name)->getComponent<Button>();
}
}  // namespace

void MenuScreen::registerWith(Engine& engine, ShellContext& shell) {
    // The shell is held by reference and must outlive the registration; the menu itself is built
    // only when the engine calls this.
    engine.screens().registerScreen(kName, [&shell](Engine& e) { build(e, shell); });
}

void MenuScreen::build(Engine& engine, ShellContext& shell) {
    MenuKit kit(engine);
    MenuRefs refs;
    refs.shell = &shell;
    // Made first so that it wakes first: the log is off before the profile writes to it.
    ControllerLayout::build(engine, shell);
    GameObject& background = kit.node("Background", nullptr, {}, {Canvas::kWidth, Canvas::kHeight});
    // Carries the scene controller's tag and gets no picture here.
    background.setTag(SceneController::BackTag);
    Image& room = background.addComponent<Image>();
    // The background lies under the whole menu and must not take pointer hits.
    room.setRaycastTarget(false);
    room.setCovers(true);
    ScreenKit::fillView(background);
    refs.mainCanvas = &kit.node("MainCanvas", nullptr, {}, {Canvas::kWidth, Canvas::kHeight});
    // The corner controls keep to the window's corners, however wide or tall it is.
    ScreenKit::fillView(*refs.mainCanvas);
    // Has to precede the other steps, since they read refs.menu and refs.profile while wiring
    // their buttons.
    buildManager(kit, refs);
    ProfilePanelLayout::build(kit, refs);
    // buildPlayButtons copies refs.privateTablePanel into a handler, so the panel must be built
    // before that step.
    PrivateTablePanelLayout::build(kit, refs);
    // Sets refs.showFaces, which the shop copies further down. Run after the shop, it would leave
    // the shop with an empty callback and the title's cards would keep their old faces.
    buildTitle(kit, refs);
    buildPlayButtons(kit, refs);
    BadgeLayout::build(kit, refs);
    RewardBoardLayout::build(kit, refs);
    buildTopBar(kit, refs);
    WheelPanelLayout::build(kit, refs);
    buildQuestions(kit, refs);
    DailyRewardPanelLayout::build(kit, refs);
    ShopPanelLayout::build(kit, refs).onFacesChanged = refs.showFaces;
    StatisticsPanelLayout::build(kit, refs);
    ResumeOfferLayout::build(kit, refs);
    // Looks up panels and buttons from all the steps above, so it has to follow them.
    buildPanels(engine, refs);
    // The exit question is listed here by its Yes button, while buildPanels pairs the same
    // question with No, so the back key means staying. The private table likewise has PlayStake
    // here and PrivateBack there.
    KeyboardFocus::attach(engine, {"Play",
                                   "ResumeRound",
                                   "ExitQuestionYes",
                                   "NoticeYes",
                                   "CloseProfile",
                                   "PlayStake",
                                   "CloseSettings",
                                   "CloseHowToPlay",
                                   "WheelSpin",
                                   "CloseWheel",
                                   "CloseDailyRewardNotice",
                                   "ClaimDailyReward",
                                   "CloseDailyReward",
                                   "AchievementRewardYes",
                                   "QuestRewardYes",
                                   "CloseAchievements",
                                   "CloseQuests",
                                   "BuyButton",
                                   "WatchVideoButton",
                                   "ChooserCancel",
                                   "CloseAvatars",
                                   "CloseShop",
                                   StatisticsPanelLayout::kCloseButton});
}

// Turns a table of names into pairs of panel object and closing button for the menu. A new panel
// that the back key should close needs an entry here, and both names must match objects already
// built.
void MenuScreen::buildPanels(Engine& engine, MenuRefs& refs) {
    struct Entry {
        // For settings and the rules this is the blocker and not the panel, because the blocker is
        // active only while its panel is in.
        const char* shownWhileOpen;
        const char* close;
    };
    for (const Entry& e :
         {Entry{"ProfilePanel", "CloseProfile"}, Entry{"PrivateTablePanel", "PrivateBack"},
          Entry{"SettingsBlocker", "CloseSettings"}, Entry{"HowToPlayBlocker", "CloseHowToPlay"},
          Entry{"WheelPanel", "CloseWheel"}, Entry{"Notice", "NoticeYes"},
          Entry{"ExitQuestion", "ExitQuestionNo"}, Entry{"DailyRewardPanel", "CloseDailyReward"},
          Entry{"DailyRewardNotice", "CloseDailyRewardNotice"},
          Entry{"AchievementBoard", "CloseAchievements"}, Entry{"QuestBoard", "CloseQuests"},
          Entry{"AchievementReward", "AchievementRewardYes"},
          Entry{"QuestReward", "QuestRewardYes"}, Entry{"PictureChooser", "ChooserCancel"},
          Entry{"AvatarPicker", "CloseAvatars"}, Entry{"BuyItemPopup", "BuyCancel"},
          Entry{"ShopPanel", "CloseShop"},
          Entry{StatisticsPanelLayout::kRoot, StatisticsPanelLayout::kCloseButton}}) {
        // The lookup includes inactive objects because the panels are closed at this point.
        refs.menu->panels.push_back(
            {engine.findIncludingInactive(e.shownWhileOpen), &buttonNamed(engine, e.close)});
    }
}

void MenuScreen::buildManager(MenuKit& kit, MenuRefs& refs) {
    // The profile comes first: a first launch sets up the coins the others read.
    refs.manager = &kit.node("MenuManager", refs.mainCanvas, {});
    refs.profile = &refs.manager->addComponent<UserProfileManager>(refs.shell->profile);
    // A function is handed over, not a picture, so the profile can ask for whichever avatar number
    // it holds.
    refs.profile->avatarSprite = &AvatarPicture::byNumber;
    refs.profile->showOwnPicture = MediaSelector::ownPictureShower(*refs.shell);
    refs.menu = &refs.manager->addComponent<MenuBehavior>();
    refs.table = &refs.manager->addComponent<CustomeTableManager>();
    refs.menu->profile = refs.profile;
    refs.menu->privateTable = refs.table;
    // Leaves the choice in TableState, whose static values outlast the menu and are there for the
    // table. Without a round count only the stake changes: a stake of 500 with no rounds sets
    // BetChips to 500 and leaves Round as it was.
    refs.table->handToTable = [](int stake, std::optional<int> rounds) {
        TableState::BetChips = stake;
        if (rounds) {
            TableState::Round = *rounds;
        }
    };
    // Captures the engine and not the kit, because the kit is a local of build() and is gone by
    // the time a toast is shown.
    refs.table->showToast = [&engine = kit.engine()](const std::string& text) {
        Toast::ShowToast(engine, text, Toast::POSITION::BOTTOM, Toast::LENGTH::MEDIUM);
    };
    refs.manager->addComponent<InternetChecker>();
    refs.manager->addComponent<AppDataFeed>();
}

void MenuScreen::buildTitle(MenuKit& kit, MenuRefs& refs) {
    kit.picture("TitleGlow", refs.mainCanvas, {0.0F, 250.0F, 0.0F}, {1300.0F, 330.0F},
                MenuArt::glow(650, 165));
    kit.label("Title", refs.mainCanvas, {0.0F, 270.0F, 0.0F}, {1400.0F, 180.0F}, "Three Hands",
              150.0F, MenuKit::kGold);
    kit.label("Subtitle", refs.mainCanvas, {0.0F, 160.0F, 0.0F}, {1400.0F, 70.0F},
              "Five, three and two: take the tricks you are dealt for", 42.0F, MenuKit::kCream);
    struct Fan {
        int suit;
        int rank;
        float x;
        float y;
        float turn;
    };
    // The outer cards mirror each other: 150 to either side, 20 lower than the middle one and
    // turned 14 in opposite directions.
    const std::array<Fan, 3> fan{Fan{4, 14, -150.0F, -40.0F, 14.0F}, Fan{3, 13, 0.0F, -20.0F, 0.0F},
                                 Fan{3, 16, 150.0F, -40.0F, -14.0F}};
    std::vector<std::pair<Image*, Fan>> cards;
    for (const Fan& f : fan) {
        Image& card = kit.picture("FanCard", refs.mainCanvas, {f.x, f.y, 0.0F}, {170.0F, 238.0F},
                                  TableArt::wornFace(f.suit, f.rank));
        card.gameObject().setRotationZ(f.turn);
        // Each image is kept with its fan entry so that showFaces can ask for the same suit and
        // rank in another face set.
        cards.emplace_back(&card, f);
    }
    // The showcase wears the faces the player chose, from the shop's choice on.
    refs.showFaces = [cards] {
        for (const auto& [card, f] : cards) {
            card->setPicture(TableArt::wornFace(f.suit, f.rank));
        }
    };
}

void MenuScreen::buildPlayButtons(MenuKit& kit, MenuRefs& refs) {
    Button& play = kit.button("Play", refs.mainCanvas, {-270.0F, -330.0F, 0.0F}, {460.0F, 150.0F},
                              MenuArt::Face::Green, "Play", 64.0F);
    // The handler is given the menu component as its argument, so it captures nothing from refs.
    play.onPress.addFor(refs.menu, [](MenuBehavior& m) { m.onClick(MenuBehavior::kPlay); });
    Button& own = kit.button("PrivateTable", refs.mainCanvas, {270.0F, -330.0F, 0.0F},
                             {460.0F, 150.0F}, MenuArt::Face::Blue, "Private Table", 56.0F);
    // Copied into a local so that the handler holds the panel itself and not refs, which does not
    // outlive build().
    GameObject* panel = refs.privateTablePanel;
    own.onPress.add([panel] { panel->setActive(true); });

    // Built before its button, since the button's handler is bound to the returned Setting.
    Setting& rules = HowToPlayPanelLayout::build(kit, nullptr);
    rules.gameObject().setSortingOrder(kRulesOrder);
    rules.blocker = &blocker(kit, "HowToPlayBlocker", kRulesOrder - 1);
    Button& help = kit.button("HowToPlay", refs.mainCanvas, {0.0F, -478.0F, 0.0F}, {300.0F, 80.0F},
                              MenuArt::Face::Grey, "How to play", 36.0F);
    // Keeps to the bottom edge, unlike Play and Private Table, which stay placed from the middle.
    ScreenKit::pinToEdge(help.gameObject(), {0.5F, 0.0F});
    help.onPress.addFor(&rules, [](Setting& s) { s.TogglePanel(true); });
}

void MenuScreen::buildTopBar(MenuKit& kit, MenuRefs& refs) {
    GameObject& sound = kit.node(SoundManager::kObjectName, refs.mainCanvas, {});
    // Only the parent is pinned to the corner; the icon is its child and moves along with it, so
    // the icon needs no pin of its own.
    ScreenKit::pinToEdge(sound, {1.0F, 1.0F});
    auto& manager = sound.addComponent<SoundManager>();
    manager.icons = {ArtCatalog::icon(MenuIcon::SoundOn), ArtCatalog::icon(MenuIcon::SoundOff)};
    // The three corner icons stand 125 apart, at 645, 770 and 895; at 112 wide that leaves a gap
    // of 13 between neighbours.
    Button& icon = kit.iconButton("SoundIcon", &sound, {645.0F, kTopBar, 0.0F}, 112.0F,
                                  ArtCatalog::icon(MenuIcon::SoundOn));
    // Unlike on the table, the picture is on a child button, so the manager is pointed at the
    // child and not at its own object.
    manager.statusImage = &icon.gameObject();
    icon.onPress.addFor(&manager, [](SoundManager& s) { s.changeStatus(); });

    Settings& settings = SettingsPanelLayout::build(kit, nullptr, *refs.shell);
    settings.gameObject().setSortingOrder(kSettingsOrder);
    // Placed at 399, directly under the settings panel and over the rest of the menu.
    settings.blocker = &blocker(kit, "SettingsBlocker", kSettingsOrder - 1);
    Button& open = kit.iconButton("SettingsButton", refs.mainCanvas, {770.0F, kTopBar, 0.0F},
                                  112.0F, ArtCatalog::icon(MenuIcon::Settings));
    ScreenKit::pinToEdge(open.gameObject(), {1.0F, 1.0F});
    open.onPress.addFor(&settings, [](Settings& s) { s.TogglePanel(true); });
    Button& exit = kit.iconButton("ExitButton", refs.mainCanvas, {895.0F, kTopBar, 0.0F}, 112.0F,
                                  ArtCatalog::icon(MenuIcon::Exit));
    ScreenKit::pinToEdge(exit.gameObject(), {1.0F, 1.0F});
    exit.onPress.addFor(refs.menu, [](MenuBehavior& m) { m.onClick(MenuBehavior::kExit); });
}

void MenuScreen::buildQuestions(MenuKit& kit, MenuRefs& refs) {
    // The menu keeps the address of the notice, which it uses to tell the player something without
    // leaving the screen.
    refs.menu->notice = &CoinWaysLayout::build(kit, refs);

    // Returns the question's root and its two buttons. The buttons only call the menu, which also
    // receives the root, so opening and answering the question are both handled there.
    QuestionLayout::Built leave = QuestionLayout::build(
        kit, "ExitQuestion", "Leave the game?", "Your coins and progress are kept.", "Yes", "No");
    leave.yes->onPress.addFor(refs.menu, [](MenuBehavior& m) { m.ConfirmExitYes(); });
    leave.no->onPress.addFor(refs.menu, [](MenuBehavior& m) { m.ConfirmExitNo(); });
    refs.menu->exitQuestion = leave.root;
    // Needs the question's root, so it can run only once the question is built.
    PromoShelfLayout::build(kit, *leave.root);
}

}  // namespace th
