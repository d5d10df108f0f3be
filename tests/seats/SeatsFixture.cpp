// The seats' test table: every object the seats reach, and nothing that would run a round alone.
#include "SeatsFixture.h"

#include <algorithm>

#include "cards/Deck.h"
#include "displays/ScoreHistory.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "players/AutoPlayer.h"
#include "players/Bot.h"
#include "players/CardSwap.h"
#include "players/PlayersContext.h"
#include "players/RandomPlayerManager.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "profile/UserProfileManager.h"
#include "rewards/ProgressRecord.h"
#include "screens/game/HandRowLayout.h"
#include "screens/game/OpponentSeatLayout.h"
#include "screens/game/SwapPanelLayout.h"
#include "screens/game/TrumpPanelLayout.h"
#include "shell/Card.h"
#include "shell/CardModel.h"
#include "shell/CardSpriteHolder.h"
#include "shell/MoveObject.h"
#include "shell/ShellState.h"
#include "shell/SoundManager.h"
#include "table/Dealer.h"
#include "table/GameData.h"

namespace th {
namespace {

constexpr const char* kScreen = "Seats";
constexpr const char* kCardTemplate = "Seat Test Card";
constexpr int kAvatars = 12;

PictureRef picture(const std::string& name) {
    return std::make_shared<Picture>(2, 3, name);
}

// The list is built on the first call and then shared, so the same index gives the same picture
// each time. Indexes outside the range are clamped: -1 gives the first avatar and 12 the last.
PictureRef avatar(int i) {
    static const std::vector<PictureRef> avatars = [] {
        std::vector<PictureRef> list;
        for (int k = 0; k < kAvatars; ++k) {
            list.push_back(picture("avatar " + std::to_string(k)));
        }
        return list;
    }();
    return avatars[static_cast<std::size_t>(std::clamp(i, 0, kAvatars - 1))];
}

// Makes a card-sized object with the Image and Card components that the table and the fixture's
// own helpers look up on a slot.
GameObject& cardObject(Engine& engine, const std::string& name, GameObject& parent, Vec3 at) {
    GameObject& object = engine.createObject(name, &parent);
    object.setLocalPosition(at);
    object.setSize({100.0F, 140.0F});
    object.addComponent<Image>();
    object.addComponent<Card>();
    return object;
}

// The card model keeps a plain pointer to the picture holder, so both are put on the same manager
// object. Every face has its own named picture, numbered from 0.
void addPictures(GameObject& manager, ShellContext& shell,
                 const std::shared_ptr<PlayersContext>& table) {
    auto& holder = manager.addComponent<CardSpriteHolder>(shell);
    for (int k = 0; k < CardModel::kFaceCount; ++k) {
        holder.CardFaceSprite_1.push_back(picture("face " + std::to_string(k)));
    }
    holder.CardBackSprite = picture("back");
    manager.addComponent<CardModel>(shareSlot(table, &TableContext::cards)).pictures = &holder;
}

// Builds the game data and the objects it refers to. It has to run before addMotion(), which
// copies the card spots filled in here.
GameData& addTable(Engine& engine, GameObject& manager, GameObject& canvas,
                   const std::shared_ptr<PlayersContext>& players) {
    GameData& table = manager.addComponent<GameData>(players);
    table.cardTemplate = engine.resources().load(kCardTemplate);
    // The first two places belong to the opponents, left and right, and the third, at the bottom,
    // to the player.
    const Vec3 seats[3] = {{-770.0F, 90.0F, 0.0F}, {770.0F, 90.0F, 0.0F}, {0.0F, -400.0F, 0.0F}};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // Centres the three trick cards on the table: index 0 gives -150, index 1 gives 0 and
        // index 2 gives 150.
        const float x = (static_cast<float>(i) - 1.0F) * 150.0F;
        table.trickCards[i] = &cardObject(engine, "Trick " + n, canvas, {x, 0.0F, 0.0F});
        table.playerDummyCards[i] = &cardObject(engine, "Card Spot " + n, canvas, seats[i]);
        GameObject& seat = engine.createObject("Seat " + n, &canvas);
        seat.setLocalPosition(seats[i]);
        table.playerManagers[i] = &seat;
    }
    // The array counts from 0 but seats count from 1, so the opponents at indexes 0 and 1 are
    // seats 1 and 2, and the player's row at index 2 is seat 3.
    OpponentSeatLayout::build(*table.playerManagers[0], 1, avatar);
    OpponentSeatLayout::build(*table.playerManagers[1], 2, avatar);
    HandRowLayout::build(*table.playerManagers[2], players, avatar);
    GameObject& message = engine.createObject("Message", &canvas);
    message.setSize({900.0F, 60.0F});
    table.messageText = &message.addComponent<Label>();
    // Held still: the tests run the round's steps themselves.
    table.setEnabled(false);
    return table;
}

// Gives the mover its end points, the pot and the three card spots, and creates the tagged pile
// before adding the dealer component.
void addMotion(Engine& engine, GameObject& manager, GameObject& canvas, const GameData& table,
               const std::shared_ptr<PlayersContext>& players) {
    MoveObject& motion = manager.addComponent<MoveObject>(shareSlot(players, &TableContext::mover));
    motion.coinsTransform = &engine.createObject("Pot", &canvas);
    motion.players = table.playerDummyCards;
    GameObject& pile = engine.createObject("Dealer", &canvas);
    pile.setTag("Dealer");
    pile.setLocalPosition({0.0F, 430.0F, 0.0F});
    manager.addComponent<Dealer>(players);
}

void addPanels(GameObject& manager, GameObject& canvas,
               const std::shared_ptr<PlayersContext>& players) {
    std::array<PictureRef, 5> symbols;
    for (int s = 1; s <= 5; ++s) {
        symbols[static_cast<std::size_t>(s - 1)] = picture("suit " + std::to_string(s));
    }
    TrumpPanelLayout::build(manager, canvas, {148.0F, 0.0F, 0.0F}, symbols, players);
    SwapPanelLayout::build(manager, canvas, players);
    // The count matches the size of the list behind avatar(), so an index drawn below it needs no
    // clamping.
    manager.addComponent<RandomPlayerManager>(players).avatarCount = kAvatars;
}

// These classes keep state in static members, which outlives the engine. Without a reset, one
// test's names, scores or flags would carry over into the next in the same process.
void resetAll() {
    resetShellState();
    TableState::resetClassState();
    ScoreHistory::resetClassState();
    RandomPlayerManager::resetClassState();
    AutoPlayer::resetClassState();
    UserProfileManager::resetClassState();
}

}  // namespace

// Prepares the engine and registers the screen but does not build it, so a test can still set
// extraBuild or class state before openTable(). The reset comes first because the lines after it
// bind the store and write into the same class state.
void SeatsFixture::SetUp() {
    resetAll();
    UserProfileManager::bindStore(store);
    Log::startCapture();
    engine = std::make_unique<Engine>();
    // The services are replaced before any screen is built, so components find the test's
    // settings, random sources and sound from their first use.
    engine->services().setSettings(store);
    engine->services().setRandom(random);
    engine->services().setCosmeticRandom(cosmetic);
    engine->services().setSound(sound);
    engine->resources().add(kCardTemplate, [](GameObject& root) {
        root.setSize({100.0F, 140.0F});
        root.addComponent<Image>();
        root.addComponent<Card>();
    });
    // Runs each time the screen is built and makes a new players context. References obtained from
    // table(), user() or bot() before a second openTable() therefore belong to the earlier table
    // and must be fetched again.
    engine->screens().registerScreen(kScreen, [this](Engine& e) {
        GameObject& canvas = e.createObject("Main Canvas");
        canvas.setSize({1920.0F, 1080.0F});
        e.createObject(SoundManager::kObjectName, &canvas).addComponent<SoundManager>();
        GameObject& manager = e.createObject("Game Manager");
        players = std::make_shared<PlayersContext>();
        const GameData& table = addTable(e, manager, canvas, players);
        addPictures(manager, shell, players);
        addMotion(e, manager, canvas, table, players);
        addPanels(manager, canvas, players);
        // Called last, when the table, motion and panels exist, so what a test adds can rely on a
        // complete context.
        if (extraBuild) {
            extraBuild(e, manager);
        }
    });
    driver = std::make_unique<HeadlessDriver>(*engine);
    // A table in its second round: the opponents keep these names.
    TableState::firstRound = false;
    RandomPlayerManager::pOneName = kOpponentOne;
    RandomPlayerManager::pTwoName = kOpponentTwo;
    RandomPlayerManager::pOneDp = 5;
    RandomPlayerManager::pTwoDp = 7;
    UserProfileManager::UserName("Robin");
    UserProfileManager::Coins(4200);
}

// The driver holds a reference to the engine, so it is destroyed first. The class state is reset
// once both are gone.
void SeatsFixture::TearDown() {
    driver.reset();
    engine.reset();
    Log::stopCapture();
    resetAll();
}

// The first call opens the screen; later calls load it afresh and run one extra frame for the
// change. The last frame runs in both cases, before any test touches the table.
void SeatsFixture::openTable() {
    if (engine->screens().currentName().empty()) {
        ASSERT_TRUE(engine->openFirstScreen(kScreen));
    } else {
        engine->loadScreen(kScreen);
        driver->frame();
    }
    driver->frame();
}

// This and the accessors below dereference slots of the players context, so they need openTable()
// first. A test that releases a slot must take its reference beforehand, as the accessor has
// nothing to return until the slot is filled again.
GameData& SeatsFixture::table() const {
    return *players->table;
}
User& SeatsFixture::user() const {
    return *players->user;
}
// Valid for seats 1 and 2; seat 3 is the player and is reached through user().
Bot& SeatsFixture::bot(int seat) const {
    return *players->bot(seat);
}
TrumpSelection& SeatsFixture::trump() const {
    return *table().getComponent<TrumpSelection>();
}
CardSwap& SeatsFixture::swap() const {
    return *players->swap;
}
Dealer& SeatsFixture::dealer() const {
    return *players->dealer;
}

// Adds to whatever the hand already holds, so it is meant for a freshly opened table.
void SeatsFixture::giveUser(const std::vector<CardValue>& cards) const {
    for (CardValue c : cards) {
        user().add(c);
    }
}

void SeatsFixture::giveBot(int seat, const std::vector<CardValue>& cards) const {
    for (CardValue c : cards) {
        bot(seat).add(c);
    }
}

// Puts the given cards in front and the rest of the normal deck behind them, leaving out those
// already placed, so each card still occurs once. The table must be open, because both the deck
// and the sevens rule are read from it.
void SeatsFixture::stackDeck(const std::vector<CardValue>& cards) const {
    std::vector<CardValue> deck = cards;
    for (CardValue c : Deck::buildOrder(table().sevensAreHigh)) {
        if (std::find(cards.begin(), cards.end(), c) == cards.end()) {
            deck.push_back(c);
        }
    }
    dealer().deck->cardValuesList = deck;
}

// The targets are class state and can be set before the table exists, whereas the deck belongs to
// the dealer and can only be stacked after openTable(). The call returns when the deal has
// finished, or after 10 s with a failure recorded.
void SeatsFixture::dealFive(std::array<int, 3> targets, const std::vector<CardValue>& deck) {
    TableState::tricksRequired = targets;
    openTable();
    stackDeck(deck);
    Dealer& deal = dealer();
    const SequenceHandle dealt = deal.startSequence(deal.distributeToAll(5));
    runUntil([&] { return !engine->sequences().isRunning(dealt); }, 10.0, "the first deal");
}

int SeatsFixture::cardsHeld(int seat) const {
    return seat == 3 ? static_cast<int>(user().myHand.size()) : bot(seat).cardCount();
}

bool SeatsFixture::everySeatHolds(int n) const {
    return cardsHeld(1) == n && cardsHeld(2) == n && cardsHeld(3) == n;
}

// Both ends are included, and the upper one is cut to the last slot. Hidden slots are skipped, so
// the result can be shorter than the range; from must not be negative.
std::vector<CardValue> SeatsFixture::shownSlots(int from, int to) const {
    std::vector<CardValue> shown;
    to = std::min(to, static_cast<int>(user().cardObjects.size()) - 1);
    for (int i = from; i <= to; ++i) {
        const GameObject* slot = user().cardObjects[static_cast<std::size_t>(i)];
        const auto* image = slot->getComponent<Image>();
        if (slot->activeInHierarchy() && image->enabled()) {
            shown.push_back(slot->getComponent<Card>()->cardValue);
        }
    }
    return shown;
}

// Sorts a copy, leaving the opponent's own order alone, so the result can be compared with a list
// written in sorted order.
std::vector<CardValue> SeatsFixture::botCards(int seat) const {
    std::vector<CardValue> cards = bot(seat).cards();
    std::sort(cards.begin(), cards.end(), User::ArrangeCardValues{});
    return cards;
}

// A missing label yields a text that names it, for example "<no label SwapInfo>", so a failed
// comparison shows that the object was absent and not merely different.
std::string SeatsFixture::label(const std::string& name) const {
    return driver->labelText(name).value_or("<no label " + name + ">");
}

// An object that does not exist also counts as not shown, so false alone does not prove that it
// was built.
bool SeatsFixture::shown(const std::string& name) const {
    return driver->isActive(name).value_or(false);
}

int SeatsFixture::soundsPlayed(int cue) const {
    return static_cast<int>(std::count(sound.played().begin(), sound.played().end(), cue));
}

// Records a failure with the description but does not stop the test; callers that cannot go on
// wrap the call in ASSERT_TRUE.
bool SeatsFixture::runUntil(const std::function<bool()>& done, double limitSeconds,
                            const std::string& what) {
    const bool ok = driver->runUntil(done, limitSeconds);
    EXPECT_TRUE(ok) << "never happened within " << limitSeconds << " s: " << what;
    return ok;
}

// Stores a default record under the id written as text, so 106 is saved under "106", the key
// achievementProgress() reads.
void SeatsFixture::seedAchievement(int id) {
    store.setString(std::to_string(id), ProgressRecord{}.toText());
}

int SeatsFixture::achievementProgress(int id) {
    return ProgressRecord::parse(store.getString(std::to_string(id))).progress;
}

}  // namespace th
