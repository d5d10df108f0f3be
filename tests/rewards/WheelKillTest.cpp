// A game killed while its wheel turns loses nothing: the prize waits in the store with the day
// and is paid exactly once when the wheel next wakes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "profile/UserProfileManager.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/FortuneWheelRule.h"
#include "rewards/WheelPrize.h"
#include "services/TempFolder.h"
#include "services/store/SqliteSettingsStore.h"

namespace th::test {
namespace {

// Kills a real process in the middle of a spin and checks what its database kept. A child process
// starts a game on a temporary folder, turns the wheel and ends itself by signal; the parent then
// reads the store directly, and afterwards starts the game twice more on the same folder. The
// first start must pay the waiting prize and the second must not pay again. Each store is closed
// before the next one opens, so everything passes from run to run through the folder alone.
constexpr double kFrame = 1.0 / 30.0;

// One run of the game on a data folder: its store, a profile and the wheel.
class WheelRun {
  public:
    explicit WheelRun(const std::filesystem::path& folder)
        : store_(SqliteSettingsStore::open(folder).store) {
        // If the store cannot be opened, nothing is built and ready() stays false. Callers must
        // check that before they use the wheel or the store.
        if (store_ == nullptr) {
            return;
        }
        UserProfileManager::resetClassState();
        UserProfileManager::bindStore(*store_);
        engine_.services().setSettings(*store_);
        engine_.services().setRandom(random_);
        engine_.services().setClock(clock_);
        engine_.screens().registerScreen("Wheel", [this](Engine& e) {
            auto& shown = e.createObject("Profile").addComponent<UserProfileManager>(profile_);
            wheel = &e.createObject("Wheel").addComponent<FortuneWheelManager>(wheelRun_);
            wheel->profile = &shown;
            wheel->Circle = &e.createObject("Face");
            wheel->TurnButton = &e.createObject("Turn").addComponent<Button>();
        });
        opened_ = engine_.openFirstScreen("Wheel");
        // One frame lets the new wheel wake, so a prize left waiting is already paid when the
        // constructor returns.
        engine_.step(kFrame);
    }
    ~WheelRun() { UserProfileManager::resetClassState(); }

    [[nodiscard]] bool ready() const { return opened_ && wheel != nullptr; }
    void run(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            engine_.step(kFrame);
        }
    }
    [[nodiscard]] SqliteSettingsStore& store() { return *store_; }
    // The starting coins have a ledger entry too, so the sum should equal the whole balance and
    // not just the winnings. It covers at most 1000 entries, far more than these runs write.
    [[nodiscard]] int ledgerSum() {
        int sum = 0;
        for (const LedgerEntry& e : store_->ledger(1000)) {
            sum += e.amount;
        }
        return sum;
    }

    FortuneWheelManager* wheel = nullptr;

  private:
    // Members are destroyed in reverse order, so the engine goes before the run state, clock,
    // random source and store that it uses. Keep the store first.
    std::unique_ptr<SqliteSettingsStore> store_;
    SeededRandom random_{11};
    FixedLocalClock clock_{LocalDateTime{2026, 12, 24, 10, 0, 0, 0, 60}};
    ComponentSlot<UserProfileManager> profile_;
    FortuneWheelRun wheelRun_;
    Engine engine_;
    bool opened_ = false;
};

TEST(WheelKillTest, AGameKilledMidSpinPaysThePrizeOnceOnItsNextStart) {
    Log::setEnabled(false);
    TempFolder folder;
    // The fork comes before any store is opened, because an SQLite connection must not be carried
    // into a child process.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        WheelRun game(folder.path());
        if (!game.ready()) {
            // _exit leaves without running the exit handlers copied from the test program. The
            // codes 3, 4 and 5 differ so that the parent's message shows which step went wrong.
            _exit(3);
        }
        game.wheel->TurnWheel();
        // Two seconds is half of the turn, so the prize is stored but not yet paid.
        game.run(2.0);
        if (!game.wheel->isStarted) {
            _exit(4);
        }
        // SIGKILL cannot be caught, so no destructor or closing screen gets a chance to pay or
        // save anything.
        raise(SIGKILL);
        _exit(5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit status " << WEXITSTATUS(status);

    {
        auto killed = SqliteSettingsStore::open(folder.path());
        ASSERT_NE(killed.store, nullptr) << killed.error;
        SettingsStore& store = *killed.store;
        // The prize and the day's mark must both be on disk while the coins are unchanged. A mark
        // without a prize would lose the spin, and a prize without a mark would allow a second
        // one.
        EXPECT_TRUE(FortuneWheelRule::isPrize(store.getInt(WheelPrize::PENDING)));
        EXPECT_EQ(store.getInt("LastDaySpinn"), 24) << "the day's spin is spent with its prize";
        EXPECT_EQ(store.getInt("coins"), 10000);
    }
    int prize = 0;
    {
        WheelRun next(folder.path());
        ASSERT_TRUE(next.ready());
        prize = next.store().getInt("coins") - 10000;
        EXPECT_TRUE(FortuneWheelRule::isPrize(prize)) << prize;
        EXPECT_FALSE(next.store().hasKey(WheelPrize::PENDING));
        // The payment must reach the balance and the ledger together, so the two still agree after
        // the kill.
        EXPECT_EQ(next.ledgerSum(), next.store().getInt("coins"));
        EXPECT_EQ(next.store().ledger(1).back().reason, "reward");
        EXPECT_FALSE(next.wheel->TurnButton->interactable()) << "one spin a day, killed or not";
    }
    {
        WheelRun again(folder.path());
        ASSERT_TRUE(again.ready());
        EXPECT_EQ(again.store().getInt("coins"), 10000 + prize) << "paid once, not twice";
        EXPECT_EQ(again.ledgerSum(), 10000 + prize);
    }
    Log::setEnabled(true);
}

}  // namespace
}  // namespace th::test
