// The "Game" screen's objects and the wiring of the table's components.
#include "screens/GameScreen.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/KeyboardFocus.h"
#include "platform/Label.h"
#include "players/AutoPlayer.h"
#include "players/CardSwap.h"
#include "players/ExpertTable.h"
#include "players/PlayersContext.h"
#include "players/RandomPlayerManager.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "profile/UserPrefs.h"
#include "profile/UserProfileManager.h"
#include "screens/ScreenKit.h"
#include "screens/game/DealerLayout.h"
#include "screens/game/LastTrickPanel.h"
#include "screens/game/LastTrickView.h"
#include "screens/game/SeatLayout.h"
#include "screens/game/SwapPanelLayout.h"
#include "screens/game/TableArt.h"
#include "screens/game/TableKeys.h"
#include "screens/game/TableLayout.h"
#include "screens/game/TableShortcuts.h"
#include "screens/game/TipBubbleLayout.h"
#include "screens/game/TrickPileLayout.h"
#include "screens/game/TrumpPanelLayout.h"
#include "screens/table_panels/HintPanel.h"
#include "screens/table_panels/QuitQuestionPanel.h"
#include "screens/table_panels/RemainingCardsPanel.h"
#include "screens/table_panels/RulesPanel.h"
#include "screens/table_panels/TableAidsPanel.h"
#include "shell/AdManager.h"
#include "shell/Card.h"
#include "shell/CardModel.h"
#include "shell/CardSpriteHolder.h"
#include "shell/MediaSelector.h"
#include "shell/MoveObject.h"
#include "shell/SceneController.h"
#include "shell/ShellContext.h"
#include "shell/SoundManager.h"
#include "shell/UserDP.h"
#include "shell/WindowManager.h"
#include "table/Dealer.h"
#include "table/GameData.h"
#include "table/SetupGame.h"

namespace th {
namespace {

// Registers the Game screen and, each time the engine builds it, creates the table's objects and
// connects the components that play a round. build() passes one TableRefs through the layout
// builders, which leave seats, piles, labels and the main canvas in it for the later steps to
// read, so the order of its calls matters. The components reach one another through the shared
// context in refs.table. Cards and chips are templates registered by name, which GameData and
// MoveObject are handed once the layouts are done.
constexpr Vec2 kLooseCardSize{120.0F, 168.0F};

// The builder behind kCardTemplate, run on a root the engine supplies. The card starts with its
// back showing and takes no pointer hits, so a loose card cannot block what lies under it.
void buildCardTemplate(GameObject& root) {
    root.setSize(kLooseCardSize);
    Image& image = root.addComponent<Image>();
    image.setPicture(TableArt::cardBack());
    image.setRaycastTarget(false);
    root.addComponent<Card>();
}

void buildChipTemplate(GameObject& root) {
    root.setSize({90.0F, 90.0F});
    Image& image = root.addComponent<Image>();
    image.setPicture(TableArt::chipStack());
    image.setRaycastTarget(false);
    GameObject& text = root.engine().createObject("Chip Amount", &root);
    // The stack is 90 high, so its lower edge is at -45; the 40-high amount spans -38 to -78 and
    // just overlaps the foot of the pile.
    text.setLocalPosition({0.0F, -58.0F, 0.0F});
    text.setSize({160.0F, 40.0F});
    Label& label = text.addComponent<Label>();
    label.setFontSize(31.0F);
    label.setColor(ScreenKit::rgb(255, 236, 160));
}

void addPictureSets(GameObject& manager, ShellContext& shell, const TableRefs& refs) {
    auto& holder = manager.addComponent<CardSpriteHolder>(shell);
    holder.CardBackSprite = TableArt::cardBack();
    holder.faceSets = TableArt::faceSets(UserPrefs::CardFace());
    // The stand-in for a set without pictures is the set drawn, so no second set is held.
    for (const std::vector<PictureRef>& set : holder.faceSets) {
        // Empty sets are passed over, and with several filled sets the last one wins, because each
        // assignment replaces the one before. If every set is empty, the field keeps its initial
        // value.
        if (!set.empty()) {
            holder.CardFaceSprite_1 = set;
        }
    }
    holder.backSprites = TableArt::backs();
    holder.tableSprite = TableArt::cloths();
    // The model keeps the holder's address, so the holder has to be added first and must stay on
    // the manager for as long as the model is used.
    manager.addComponent<CardModel>(shareSlot(refs.table, &TableContext::cards)).pictures = &holder;
    // The player's seat shows the avatar or the player's own picture.
    auto& avatars = manager.addComponent<UserDP>(shell);
    // The list gets a count and a function that yields an avatar's picture, not a ready vector of
    // pictures.
    avatars.avatars = PictureList(TableArt::avatarCount(), &TableArt::avatar);
    manager.addComponent<MediaSelector>(shell);
}

// Made before everything else so that it wakes first and the log is quiet from the start.
void addController(ScreenKit& kit, ShellContext& shell) {
    GameObject& controller = kit.node("Scene Controller", nullptr, {});
    controller.addComponent<SceneController>(shell).BackgroundSprite = TableArt::backgrounds();
    // The round's end shows its interstitial through it; it also keeps the banner up.
    kit.node("Ad Manager", nullptr, {}).addComponent<AdManager>(shell);
}

void addShell(ScreenKit& kit, const TableRefs& refs) {
    GameObject& sound = kit.node(SoundManager::kObjectName, refs.mainCanvas, {880.0F, 480.0F, 0.0F},
                                 {80.0F, 80.0F});
    // The offset is kept from the top right corner, so the icon follows that corner when the
    // window is wider or taller than the canvas.
    ScreenKit::pinToEdge(sound, {1.0F, 1.0F});
    Image& icon = sound.addComponent<Image>();
    icon.setPicture(TableArt::soundIcon(true));
    SoundManager& manager = sound.addComponent<SoundManager>();
    // The order counts: the picture for sound on comes first, the one for sound off second.
    manager.icons = {TableArt::soundIcon(true), TableArt::soundIcon(false)};
    // The manager, the icon and the button share one object here, so the manager's status picture
    // is its own object.
    manager.statusImage = &sound;
    sound.addComponent<Button>().onPress.add(&manager, &SoundManager::changeStatus);
}

// Reads the pot and the chip spots from refs, so the layouts that set them must have run.
// MoveObject takes the context's mover slot, through which the other components find it.
void addMotion(ScreenKit& kit, GameObject& manager, const TableRefs& refs) {
    MoveObject& motion =
        manager.addComponent<MoveObject>(shareSlot(refs.table, &TableContext::mover));
    motion.coinsTransform = refs.pot;
    motion.chipTemplate = kit.engine().resources().load(GameScreen::kChipTemplate);
    motion.players = refs.chipSpots;
}

// The keyboard's highlight lies over the table's other objects and catches no pointer.
void addKeys(ScreenKit& kit, GameObject& manager, const TableRefs& refs, TrumpSelection& trump,
             CardSwap& swap) {
    TableKeys& keys = manager.addComponent<TableKeys>(refs.table);
    // The keys act for the seat at index 2, so that is the seat that must carry the User
    // component.
    keys.user = refs.seats[2]->getComponent<User>();
    keys.trump = &trump;
    keys.swap = &swap;
    Image& frame = kit.picture("Key Highlight", refs.mainCanvas, {}, {150.0F, 200.0F},
                               TableArt::keyHighlight());
    frame.setRaycastTarget(false);
    // Starts hidden, since nothing is chosen by key when the table opens.
    frame.gameObject().setActive(false);
    // Pinned to the middle, which it never leaves, so that it may frame a control at the
    // window's edge beyond the canvas.
    ScreenKit::pinToEdge(frame.gameObject(), {0.5F, 0.5F});
    keys.highlight = &frame.gameObject();
}

// Hands GameData what the layouts left in refs. The component is returned because build() still
// has to give it the interstitial callback and pass it to the remaining cards panel.
GameData& addTable(ScreenKit& kit, GameObject& manager, const TableRefs& refs) {
    GameData& table = manager.addComponent<GameData>(refs.table);
    table.cardTemplate = kit.engine().resources().load(GameScreen::kCardTemplate);
    table.trickCards = refs.trickCards;
    table.playerDummyCards = refs.cardSpots;
    table.scoreText = refs.scoreText;
    table.trickPiles = refs.trickPiles;
    table.pileText = refs.pileText;
    table.playerManagers = refs.seats;
    table.messageText = refs.messageText;
    table.chipsText = refs.chipsText;
    table.roundText = refs.roundText;
    return table;
}

void addRoundComponents(ScreenKit& kit, GameObject& manager, const TableRefs& refs) {
    DealerLayout::wire(kit, manager.addComponent<Dealer>(refs.table), refs);
    SetupGame& setup = manager.addComponent<SetupGame>(refs.table);
    // The target pictures stand in falling order: 5, 3, 2.
    setup.sprites = {TableArt::target(5), TableArt::target(3), TableArt::target(2)};
    std::array<PictureRef, 5> symbols;
    for (int suit = 1; suit <= 5; ++suit) {
        // Suits count from 1 and the array from 0, so suit 1 goes to index 0 and suit 5 to index
        // 4.
        symbols[static_cast<std::size_t>(suit - 1)] = TableArt::suitSymbol(suit);
    }
    TrumpSelection& trump = TrumpPanelLayout::build(manager, *refs.trumpAnchor,
                                                    GameData::kTrumpPlace, symbols, refs.table);
    CardSwap& swap = SwapPanelLayout::build(manager, *refs.mainCanvas, refs.table);
    // Comes after the trump and swap panels because the keys store the addresses of both.
    addKeys(kit, manager, refs, trump, swap);
    manager.addComponent<ExpertTable>(refs.table);
    // The same count sizes the avatar list in addPictureSets, so both must keep coming from
    // TableArt.
    manager.addComponent<RandomPlayerManager>(refs.table).avatarCount = TableArt::avatarCount();
    // The flag is read while the table is being built; switching it later does not add the
    // component to a table that already stands.
    if (AutoPlayer::enabled) {
        manager.addComponent<AutoPlayer>(refs.table);
    }
}

}  // namespace

void GameScreen::registerScreen(Engine& engine, ShellContext& shell) {
    engine.resources().add(kCardTemplate, buildCardTemplate);
    engine.resources().add(kChipTemplate, buildChipTemplate);
    // The lambda holds the shell by reference, so the shell must outlive the registration. Nothing
    // of the table exists until the engine runs this builder.
    engine.screens().registerScreen(kName, [&shell](Engine& e) { build(e, shell); });
}

void GameScreen::build(Engine& engine, ShellContext& shell) {
    ScreenKit kit(engine);
    // Lives only as long as this call, so a component has to copy out of it whatever it needs
    // later.
    TableRefs refs;
    refs.shell = &shell;
    // What the table's components reach each other through; each holds a share of it.
    refs.table = std::make_shared<PlayersContext>();
    addController(kit, shell);
    TableLayout::build(kit, refs);
    SeatLayout::build(kit, refs);
    DealerLayout::build(kit, refs);
    addShell(kit, refs);
    TrickPileLayout::build(kit, refs);
    TableLayout::buildCardsInPlay(kit, refs);
    GameObject& manager = kit.node("Game Manager", nullptr, {});
    refs.manager = &manager;
    manager.addComponent<UserProfileManager>(shell.profile).showOwnPicture =
        MediaSelector::ownPictureShower(shell);
    GameData& table = addTable(kit, manager, refs);
    // The ad manager is looked up at each call, not now: components wake only after the build, so
    // its slot may still be empty here. With no ad manager the call does nothing.
    table.showInterstitial = [&shell] {
        if (AdManager* adverts = shell.adverts.get()) {
            adverts->ShowInterstialAd();
        }
    };
    addPictureSets(manager, shell, refs);
    addMotion(kit, manager, refs);
    addRoundComponents(kit, manager, refs);
    RemainingCardsPanel::build(engine, refs.mainCanvas, table);
    HintPanel::build(engine, refs);
    TableAidsPanel::build(engine, refs);
    LastTrickView& lastTrick = LastTrickPanel::build(engine, refs);
    // TableKeys was added in addRoundComponents. Moved ahead of that step, this lookup would find
    // nothing and the wiring would be skipped without a sign.
    if (auto* keys = manager.getComponent<TableKeys>()) {
        keys->lastTrick = &lastTrick;
    }
    TipBubbleLayout::build(engine, manager, refs);
    TableRules& rules = RulesPanel::build(engine, refs.mainCanvas);
    WindowManager& quit = QuitQuestionPanel::build(engine);
    quit.rules = &rules;
    if (auto* keys = manager.getComponent<TableKeys>()) {
        keys->quit = &quit;
        // Both buttons are found by name, so the quit question has to be built before this.
        keys->quitYes = engine.find("QuitYes");
        keys->quitNo = engine.find("QuitNo");
        // The quit question gets a highlight of its own inside its dialog, because the table's
        // highlight belongs to the main canvas.
        Image& frame = kit.picture("Quit Key Highlight", engine.find("QuitCanvas/Dialog"), {},
                                   {150.0F, 200.0F}, TableArt::keyHighlight());
        frame.setRaycastTarget(false);
        frame.gameObject().setActive(false);
        keys->quitHighlight = &frame.gameObject();
        // Tab and Shift+Tab through the table's buttons; No first on the quit question.
        KeyboardFocus& focus = KeyboardFocus::attach(engine, {"QuitNo", "HintButton"});
        focus.tabOnly = true;
        keys->buttons = &focus;
    }
    // Shares the quit question and the last trick view with TableKeys, so both must exist by now.
    TableShortcuts& shortcuts = manager.addComponent<TableShortcuts>();
    shortcuts.quit = &quit;
    shortcuts.lastTrick = &lastTrick;
}

}  // namespace th
