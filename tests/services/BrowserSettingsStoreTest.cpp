// The browser's settings record: a reload reads what was written, damage is set aside or left
// out value by value, and a browser that keeps nothing leaves the game playing on in memory.
#include "backends/web/BrowserSettingsStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MemoryShelf.h"

namespace th {
namespace {

// The live record's key on the shelf. Text that could not be read is kept under kDamagedName, so
// the two never overwrite each other.
constexpr const char* kRecord = BrowserSettingsStore::kRecordName;

TEST(BrowserSettingsStore, AReloadReadsTheCoinsNamesAndLedgerBack) {
    test::MemoryShelf shelf;
    {
        // The block ends this store's life before the next one is made, so whatever the second one
        // knows must have come from the shelf.
        BrowserSettingsStore store(shelf);
        store.setInt("coins", 10500);
        store.setString("UeserName", "Mara ♠");
        store.appendLedger("daily reward", 500, 10500);
        store.setInt("gone", 1);
        // The key was already written when it is deleted, so the deletion has to reach the shelf
        // too, or the reload would bring it back.
        store.deleteKey("gone");
    }
    BrowserSettingsStore again(shelf);
    EXPECT_TRUE(again.startProblem().empty());
    EXPECT_EQ(again.getInt("coins"), 10500);
    EXPECT_EQ(again.getString("UeserName"), "Mara ♠");
    EXPECT_FALSE(again.hasKey("gone"));
    const auto ledger = again.ledger(10);
    ASSERT_EQ(ledger.size(), 1U);
    EXPECT_EQ(ledger[0].reason, "daily reward");
    EXPECT_EQ(ledger[0].amount, 500);
    EXPECT_EQ(ledger[0].balance, 10500);
}

// Every change is written through at once: a tab closed right after a win keeps it.
TEST(BrowserSettingsStore, EachChangeOutsideATransactionIsWrittenAtOnce) {
    test::MemoryShelf shelf;
    BrowserSettingsStore store(shelf);
    store.setInt("coins", 9500);
    // A second store on the same shelf stands for a reload at this moment: it sees only what has
    // really been written.
    EXPECT_EQ(BrowserSettingsStore(shelf).getInt("coins"), 9500);
    {
        // Inside a transaction the write is held back. The shelf still says 9500 after the coins
        // are set to 9000, and changes only with commit().
        SettingsStore::Transaction t(store);
        store.setInt("coins", 9000);
        EXPECT_EQ(BrowserSettingsStore(shelf).getInt("coins"), 9500) << "written before commit";
        EXPECT_TRUE(t.commit());
    }
    EXPECT_EQ(BrowserSettingsStore(shelf).getInt("coins"), 9000);
}

TEST(BrowserSettingsStore, AnUnreadableRecordIsSetAsideAndTheGameStartsAfresh) {
    // Some of these are well-formed JSON. That is not enough: the record must be an object whose
    // "values" is itself an object, so a list, null, {} and a number as "values" are refused like
    // broken text.
    const std::vector<std::string> damaged = {"",    "{\"values\":{\"coins\":5", "[1,2]",
                                              "{}",  "{\"values\":3}",           "\x01\xff garbage",
                                              "null"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        test::MemoryShelf shelf;
        shelf.texts[kRecord] = text;
        BrowserSettingsStore store(shelf);
        // The problem is reported, no value is taken over, and the text is copied aside unchanged
        // before the first save can replace the record.
        EXPECT_FALSE(store.startProblem().empty());
        EXPECT_FALSE(store.hasKey("coins"));
        EXPECT_EQ(shelf.texts[BrowserSettingsStore::kDamagedName], text);
        // The fresh start saves normally, and the kept copy is not overwritten by it.
        store.setInt("coins", 10000);
        EXPECT_EQ(BrowserSettingsStore(shelf).getInt("coins"), 10000);
        EXPECT_EQ(shelf.texts[BrowserSettingsStore::kDamagedName], text);
    }
}

// A record cut short keeps the ledger entries closed before the cut, never one the cut went
// through (its balance could be a number's first digits), and the player is told.
TEST(BrowserSettingsStore, ARecordCutShortKeepsTheLedgerEntriesBeforeTheCut) {
    test::MemoryShelf shelf;
    {
        BrowserSettingsStore store(shelf);
        // The balances form a chain, 10000 - 500 = 9500 and 9500 + 1500 = 11000, so the last
        // balance read back tells exactly which entries survived.
        store.appendLedger("start", 10000, 10000);
        store.appendLedger("stake", -500, 9500);
        store.appendLedger("payout", 1500, 11000);
        store.setInt("coins", 11000);
        store.setString("UeserName", "Mara");
    }
    const std::string whole = shelf.texts[kRecord];
    // Returns the record from its start up to and including the piece, as if writing had stopped
    // there. The piece must occur in the record, so a change of format shows up as a failure here.
    const auto cutAfter = [&whole](const std::string& piece) {
        const std::size_t at = whole.find(piece);
        EXPECT_NE(at, std::string::npos) << piece;
        return whole.substr(0, at + piece.size());
    };
    // What a shortened text should still yield: the number of ledger entries, and the balance of
    // the last one. The balance is not looked at when no entry is left.
    struct Cut {
        std::string text;
        std::size_t entries;
        int balance;
    };
    // The ledger is written ahead of the values, so a cut inside the values loses no entry. What
    // counts is the closing bracket: with "1500,1" the payout's balance could be misread as 1, so
    // the entry is dropped and 9500 is last; with "11000]" it is complete and kept.
    const std::vector<Cut> cuts = {
        {cutAfter("\"payout\",1500,1"), 2, 9500},
        {cutAfter("\"payout\",1500,11000]"), 3, 11000},
        {cutAfter("\"values\":{\"UeserName\":\"Ma"), 3, 11000},
        {cutAfter("\"coins\":110"), 3, 11000},
        {cutAfter("\"stake\""), 1, 10000},
        {"{\"ledger\":[[\"2026-12-24T08:00:00Z\",\"start\",10000,10000],garbage", 1, 10000},
        {"{\"led", 0, 0},
        {"garbage", 0, 0},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.text);
        test::MemoryShelf damaged;
        damaged.texts[kRecord] = cut.text;
        BrowserSettingsStore store(damaged);
        std::vector<std::string> told;
        // The damage was found in the constructor, before anyone listened. The notice has to wait
        // for the listener and then arrive exactly once.
        store.setNoticeListener([&told](const std::string& text) { told.push_back(text); });
        EXPECT_FALSE(store.startProblem().empty());
        // Values are not rescued as entries are: "coins":110 is the start of 11000 and would give
        // the player a wrong amount.
        EXPECT_FALSE(store.hasKey("coins"));
        EXPECT_EQ(damaged.texts[BrowserSettingsStore::kDamagedName], cut.text);
        const auto ledger = store.ledger(10);
        ASSERT_EQ(ledger.size(), cut.entries);
        if (!ledger.empty()) {
            EXPECT_EQ(ledger.back().balance, cut.balance);
        }
        ASSERT_EQ(told.size(), 1U);
        EXPECT_NE(told[0].find("damaged and is kept aside"), std::string::npos);
    }
}

TEST(BrowserSettingsStore, ADamagedValueStaysThatValuesProblem) {
    test::MemoryShelf shelf;
    // Each value is damaged in its own way beside a sound name. Of the four ledger entries only
    // the stake is usable: one is too short, one has an amount wider than an int, and one holds
    // 2^64 - 1, which would turn into -1 if forced into a signed number.
    shelf.texts[kRecord] = R"({"values":{"coins":12.5,"UeserName":"Mara","big":99999999999,
        "huge":18446744073709551615,"flag":true,"list":[1,2]},
        "ledger":[["2026-12-24T08:00:00Z","stake",-500,9500],["bad"],
                  ["2026-12-24T08:01:00Z","payout",99999999999,1],
                  ["2026-12-24T08:02:00Z","wraps to -1",18446744073709551615,1]]})";
    BrowserSettingsStore store(shelf);
    EXPECT_EQ(store.getString("UeserName"), "Mara");
    EXPECT_EQ(store.getInt("coins"), 0);
    // A fraction is not rounded. getInt gives 0, while the raw form keeps the text "12.5" so that
    // nothing is lost.
    EXPECT_EQ(store.getRaw("coins").kind, StoredValue::Kind::Other);
    EXPECT_EQ(store.getRaw("coins").text, "12.5");
    EXPECT_EQ(store.getInt("big"), 0) << "wider than the game's numbers";
    // 99999999999 fits 64 bits and still counts as an integer, though getInt cannot return it.
    // 18446744073709551615 is beyond the signed 64-bit range and is therefore kept as Other.
    EXPECT_EQ(store.getRaw("big").kind, StoredValue::Kind::Integer);
    EXPECT_EQ(store.getRaw("huge").kind, StoredValue::Kind::Other);
    EXPECT_EQ(store.getRaw("flag").kind, StoredValue::Kind::Other);
    EXPECT_EQ(store.getString("list"), "");
    ASSERT_EQ(store.ledger(10).size(), 1U);
    EXPECT_EQ(store.ledger(10)[0].reason, "stake");
    EXPECT_NE(store.startProblem().find("3 damaged ledger entries"), std::string::npos);

    // Saving again keeps the damaged values as they were, for a later reader to look at.
    store.setInt("match", 1);
    BrowserSettingsStore again(shelf);
    EXPECT_EQ(again.getRaw("coins").text, "12.5");
    EXPECT_EQ(again.getRaw("list").kind, StoredValue::Kind::Other);
    EXPECT_EQ(again.getInt("match"), 1);
}

// One way the browser says no: the reason the shelf gives, the bytes in use if they are known, and
// the exact sentence the player should read.
struct Refusal {
    const char* reason;
    std::optional<std::size_t> used;
    const char* notice;
};

// A full or switched-off storage must not leave the player stuck: the change holds for the
// visit, a transaction commits, the player is told once, and the record on the shelf is kept.
TEST(BrowserSettingsStore, ARefusedWriteIsKeptInMemoryAndToldOnce) {
    // The size is told in binary units: 5,138,022 / 1,048,576 is about 4.9 MB, and 839,000 / 1,024
    // is about 819.3, shown as 820 KB. Without a known size the bracket is left out, and a
    // SecurityError gets a different sentence, as the storage is not full.
    for (const Refusal& r :
         {Refusal{"QuotaExceededError: the quota has been exceeded", 5'138'022,
                  "Progress will not be kept: this browser's storage for the game is full "
                  "(4.9 MB used)"},
          Refusal{"QuotaExceededError: the quota has been exceeded", 839'000,
                  "Progress will not be kept: this browser's storage for the game is full "
                  "(820 KB used)"},
          Refusal{"QuotaExceededError: the quota has been exceeded", std::nullopt,
                  "Progress will not be kept: this browser's storage for the game is full"},
          Refusal{"SecurityError: storage is off", std::nullopt,
                  "Progress will not be kept: this browser does not let the game store "
                  "anything"}}) {
        SCOPED_TRACE(r.notice);
        test::MemoryShelf shelf;
        shelf.used = r.used;
        BrowserSettingsStore store(shelf);
        std::vector<std::string> told;
        store.setNoticeListener([&told](const std::string& text) { told.push_back(text); });
        // Saved while the shelf still accepts writes. This 10000 is what the shelf must go on
        // holding through the refusals that follow.
        store.setInt("coins", 10000);
        shelf.refusal = r.reason;
        store.setInt("coins", 20000);
        store.appendLedger("payout", 10000, 20000);
        EXPECT_TRUE(store.memoryOnly());
        EXPECT_EQ(store.getInt("coins"), 20000);
        EXPECT_EQ(store.ledger(10).size(), 1U);
        {
            SettingsStore::Transaction t(store);
            store.setInt("coins", 30000);
            // The commit reports success although nothing reached the shelf, so the game's own
            // steps go on as usual with the change in memory.
            EXPECT_TRUE(t.commit());
        }
        EXPECT_EQ(store.getInt("coins"), 30000);
        EXPECT_EQ(store.lastFailure().kind, StoreFailure::None) << "no save-failure toast";
        // Several writes were refused by now, both ledger and coins, yet the list holds a single
        // notice.
        EXPECT_EQ(told, std::vector<std::string>{r.notice});
        EXPECT_EQ(BrowserSettingsStore(shelf).getInt("coins"), 10000) << "the shelf's record";
        // Once the browser takes the record again, everything of the visit is in it.
        shelf.refusal.clear();
        // Any later change tries the shelf again and writes the whole record, so the coins set
        // during the refusal arrive together with "match". No second notice is sent.
        store.setInt("match", 1);
        EXPECT_FALSE(store.memoryOnly());
        BrowserSettingsStore again(shelf);
        EXPECT_EQ(again.getInt("coins"), 30000);
        EXPECT_EQ(again.getInt("match"), 1);
        EXPECT_EQ(told.size(), 1U);
    }
}

TEST(BrowserSettingsStore, StorageSwitchedOffStartsInMemoryAndSaysSoBeforeAnyWrite) {
    test::MemoryShelf shelf;
    // A good record exists but cannot be reached: blockedBy stops reading and refusal stops
    // writing. The 777 coins must not show up, and the store must know before any write that it
    // works in memory only.
    shelf.texts[kRecord] = R"({"values":{"coins":777},"ledger":[]})";
    shelf.blockedBy = "SecurityError: access is denied";
    shelf.refusal = shelf.blockedBy;
    BrowserSettingsStore store(shelf);
    std::vector<std::string> told;
    store.setNoticeListener([&told](const std::string& text) { told.push_back(text); });
    EXPECT_TRUE(store.memoryOnly());
    EXPECT_FALSE(store.hasKey("coins")) << "nothing can be read while storage is off";
    {
        SettingsStore::Transaction firstLaunch(store);
        store.setInt("coins", 10000);
        store.appendLedger("start", 10000, 10000);
        EXPECT_TRUE(firstLaunch.commit());
    }
    EXPECT_EQ(store.getInt("coins"), 10000);
    // The refused writes of the first launch add no second notice to the one about the blocked
    // storage.
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0],
              "Progress will not be kept: this browser does not let the game store anything");
}

TEST(BrowserSettingsStore, TheLedgerKeepsOnlyItsLatestEntries) {
    test::MemoryShelf shelf;
    BrowserSettingsStore store(shelf);
    {
        SettingsStore::Transaction t(store);
        // Twenty entries too many, each with its number as balance. Entries 1 to 20 must fall out,
        // so the oldest one kept has balance 21. The transaction gathers the appends into one
        // commit.
        for (int i = 1; i <= static_cast<int>(BrowserSettingsStore::kLedgerLimit) + 20; ++i) {
            store.appendLedger("stake", -i, i);
        }
        ASSERT_TRUE(t.commit());
    }
    // The large request makes sure that the size comes from the store's own limit and not from the
    // number asked for. Entries come oldest first.
    const auto kept = BrowserSettingsStore(shelf).ledger(100000);
    ASSERT_EQ(kept.size(), BrowserSettingsStore::kLedgerLimit);
    EXPECT_EQ(kept.front().balance, 21);
    EXPECT_EQ(kept.back().balance, static_cast<int>(BrowserSettingsStore::kLedgerLimit) + 20);
}

// Typed text reaches the store as it came; bytes that are not UTF-8 must not stop the save.
TEST(BrowserSettingsStore, TextThatIsNotUtf8IsSavedWithoutLosingTheRest) {
    test::MemoryShelf shelf;
    BrowserSettingsStore store(shelf);
    store.setInt("coins", 10000);
    // The byte 0xFF never occurs in valid UTF-8. The escape ends before the "r", which is not a
    // hex digit.
    store.setString("UeserName", "Ma\xffra");
    // This save has to write the odd name again along with the coins, so it would fail if such
    // text could stop the record from being written.
    store.setInt("coins", 10500);
    BrowserSettingsStore again(shelf);
    EXPECT_TRUE(again.startProblem().empty());
    EXPECT_EQ(again.getInt("coins"), 10500);
    // Only the key's presence is checked, not its text, because the bad byte need not come back as
    // it was.
    EXPECT_TRUE(again.hasKey("UeserName"));
}

}  // namespace
}  // namespace th
