// Runs of the headless game on a store file, and the file looked at between them.
#include "StoreAppFixture.h"

#include <sqlite3.h>

#include "app/AppState.h"
#include "platform/Log.h"
#include "profile/UserProfileManager.h"
#include "screens/MenuScreen.h"

namespace th::test {

// Plays launches of the headless game on a store file in a temporary folder. start() opens the
// store and builds the engine, its services and the driver on top of it; stop() takes them down
// again, so calling start() once more acts as a relaunch on the same data. Between runs, edit()
// and query() reach the file through their own SQLite connection. openMenu() and text() need a
// started game.
void StoreAppFixture::SetUp() {
    data = folder.path() / "data";
    std::filesystem::create_directories(data);
}

void StoreAppFixture::TearDown() {
    stop();
    // Logging is shared by the whole process, so it is put back even when a test ended early with
    // its capture on.
    Log::stopCapture();
    Log::setEnabled(true);
}

void StoreAppFixture::start() {
    // Closes an earlier run first, so that two stores never hold the file at once.
    stop();
    SqliteSettingsStore::OpenResult opened = SqliteSettingsStore::open(data);
    ASSERT_EQ(opened.error, "");
    store = std::move(opened.store);
    AppState::reset(*store);
    shell = std::make_unique<ShellContext>();
    engine = std::make_unique<Engine>();
    Services& services = engine->services();
    services.setSettings(*store);
    services.setRandom(random);
    services.setCosmeticRandom(cosmetic);
    services.setSound(sound);
    services.setDevice(device);
    AppState::registerScreens(*engine, *shell);
    driver = std::make_unique<HeadlessDriver>(*engine);
}

// The order matters: the driver uses the engine, and the engine's services use the store. The
// profile's class state outlives them all, so it is cleared for the next run to start from the
// file.
void StoreAppFixture::stop() {
    driver.reset();
    engine.reset();
    UserProfileManager::resetClassState();
    store.reset();
}

void StoreAppFixture::openMenu() {
    ASSERT_TRUE(engine->openFirstScreen(MenuScreen::kName));
    driver->advance(0.5);
}

std::string StoreAppFixture::text(std::string_view name) const {
    // A missing label yields a text that names it, so a failed comparison says which one was
    // absent.
    return driver->labelText(name).value_or("<no label " + std::string(name) + ">");
}

void StoreAppFixture::edit(const std::string& sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Gives the first column of the first row as text. A file that cannot be opened, faulty SQL, no
// row and a NULL all give an empty string. Opening read-only also means a missing file is not
// created by looking.
std::string StoreAppFixture::query(const std::string& sql) const {
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open_v2(storeFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* column = sqlite3_column_text(statement, 0);
            // The column's memory belongs to the statement, so it is copied before the statement
            // is finalized.
            answer = column != nullptr ? reinterpret_cast<const char*>(column) : "";
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return answer;
}

}  // namespace th::test
