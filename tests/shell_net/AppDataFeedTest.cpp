// The promotion feed becomes the stored "App_Data" list only when whole; the shelf shows its tiles.
#include "shell/AppDataFeed.h"

#include <nlohmann/json.hpp>

#include "NetFixture.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "profile/StorageHandler.h"
#include "shell/AppData.h"
#include "shell/AppDataShelf.h"
#include "shell/NetworkSettings.h"

namespace th::test {
namespace {

using nlohmann::json;

// Serves promotion feeds from the fixture's server and checks which list ends up stored as
// "App_Data" and which tiles the shelf makes of it. The constructor stores the feed's address, and
// fetchFeed then runs one AppDataFeed until its request has settled. Feed and shelf meet only in
// the stored list, so the shelf is tested with a list written straight to the folder and no feed
// at all.
class AppDataFeedTest : public NetFixture {
  protected:
    AppDataFeedTest() { store.setString(NetworkSettings::kPromoFeedUrl, server.url("/feed")); }

    // Builds an entry that passes the checks, with its icon on the test server: "Poker" gets the
    // path "/Poker.png".
    json app(const std::string& name, const std::string& package) const {
        return {{"name", name}, {"package", package}, {"icon", server.url("/" + name + ".png")}};
    }
    void fetchFeed() {
        // The feed is fetched once a run, and that is remembered in class state; without this
        // reset the second case of a loop would fetch nothing.
        AppDataFeed::resetClassState();
        engine.createObject("Feed").addComponent<AppDataFeed>();
        // The new component needs a frame to start its request before settle has something to wait
        // for.
        engine.step(kFrame);
        ASSERT_TRUE(settle());
    }
    [[nodiscard]] std::optional<json> stored() const {
        return StorageUtilities::StorageHandler(folder).LoadData("App_Data");
    }
    void storeList(const json& list) const {
        StorageUtilities::StorageHandler(folder).SaveData(list, "App_Data");
    }

    // The leave question's shelf, hidden like the question until it opens.
    AppDataShelf& shelf() {
        GameObject& question = engine.createObject("Question");
        // Switched off before the shelf is added, so the shelf does not open until a test
        // activates the question.
        question.setActive(false);
        GameObject& tmpl = engine.createObject("Tile", &question);
        auto& tileApp = tmpl.addComponent<AppData>();
        tileApp.appIcon = &engine.createObject("Icon", &tmpl).addComponent<Image>();
        tileApp.appName = &engine.createObject("Name", &tmpl).addComponent<Label>();
        // The template is only there to make tiles from, so it stays hidden itself.
        tmpl.setActive(false);
        auto& s = question.addComponent<AppDataShelf>();
        s.tileTemplate = &tmpl;
        s.row = &engine.createObject("Row", &question);
        s.row->setActive(false);
        return s;
    }
};

TEST_F(AppDataFeedTest, AWholeFeedIsStoredWithOnlyTheEntriesThatPassTheChecks) {
    // Two entries are good and four are left out: a package with spaces and "&x=1", a bare string,
    // an entry with no icon, and an icon that is a file path and not a web address.
    json feed = json::array(
        {app("Poker", "com.example.poker"),
         app("Rummy", "com.example.rummy"),
         app("Bad", "not a package&x=1"),
         "just text",
         {{"name", "NoIcon"}, {"package", "com.example.noicon"}},
         {{"name", "File"}, {"package", "com.example.file"}, {"icon", "file:///etc/passwd"}}});
    server.answer("/feed", feed.dump());
    fetchFeed();
    const std::optional<json> list = stored();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2U);
    EXPECT_EQ((*list)[0], app("Poker", "com.example.poker"));
    EXPECT_EQ((*list)[1]["name"], "Rummy");
    EXPECT_EQ(logged("Left out 4 promoted apps"), 1);
}

TEST_F(AppDataFeedTest, ACutOffOversizedOrMissingFeedKeepsTheStoredList) {
    const json old = json::array({app("Poker", "com.example.poker")});
    // Names a different app from the old list, so a feed that was wrongly accepted would show up
    // in the comparison.
    const std::string whole = json::array({app("Rummy", "com.example.rummy")}).dump();
    struct Case {
        const char* what;
        std::function<void()> serve;
    };
    for (const Case& c :
         {Case{"closed half-way", [&] { server.closeEarly("/feed", whole); }},
          Case{"cut-off JSON", [&] { server.answer("/feed", whole.substr(0, whole.size() - 3)); }},
          Case{"an object", [&] { server.answer("/feed", R"({"apps":[]})"); }},
          Case{"over the cap",
               [&] { server.answer("/feed", std::string(AppDataFeed::kMaxFeedBytes + 1, ' ')); }},
          Case{"not found", [&] { server.answer("/feed", "", 404); }}}) {
        SCOPED_TRACE(c.what);
        // Stored again for each case, so that one case cannot spoil the starting point of the
        // next.
        storeList(old);
        c.serve();
        fetchFeed();
        EXPECT_EQ(stored(), old);
    }
}

TEST_F(AppDataFeedTest, TheFeedIsFetchedOnceARun) {
    server.answer("/feed", "[]");
    fetchFeed();
    // Added directly, because fetchFeed would reset the class state and so allow a second request.
    // The empty list is a whole feed and is stored as one.
    engine.createObject("AnotherMenu").addComponent<AppDataFeed>();
    engine.step(kFrame);
    settle();
    EXPECT_EQ(server.hits("/feed"), 1);
    EXPECT_EQ(stored(), json::array());
}

TEST_F(AppDataFeedTest, TheShelfShowsUpToFourTilesOfTheStoredListEachTimeItOpens) {
    AppDataShelf& s = shelf();
    GameObject& question = s.gameObject();
    question.setActive(true);
    engine.step(kFrame);
    EXPECT_FALSE(s.row->activeSelf());  // no list yet
    EXPECT_TRUE(s.tiles().empty());
    question.setActive(false);

    // Only the first app's icon is served; the other tiles must appear without theirs.
    server.answer("/A.png", pngBytes(32, 32));
    json list = json::array();
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        list.push_back(app(name, std::string("com.example.") + name));
    }
    storeList(list);
    question.setActive(true);
    engine.step(kFrame);
    ASSERT_TRUE(s.row->activeSelf());
    // Five apps are stored and four tiles made: the last is D, and E is left out.
    ASSERT_EQ(s.tiles().size(), 4U);
    const AppData& firstTile = *s.tiles()[0]->getComponent<AppData>();
    EXPECT_EQ(firstTile.appName->text(), "A");
    EXPECT_EQ(s.tiles()[3]->getComponent<AppData>()->packageName, "com.example.D");
    EXPECT_LT(s.tiles()[0]->localPosition().x, s.tiles()[1]->localPosition().x);
    // The icon comes over the network after the tile is already up, so it is waited for and not
    // expected at once.
    ASSERT_TRUE(framesUntil([&] { return firstTile.iconSprite != nullptr; }));

    // Reopened, the tiles are made afresh rather than added to.
    question.setActive(false);
    engine.step(kFrame);
    question.setActive(true);
    engine.step(kFrame);
    // Four and not eight: the tiles from the first opening are gone.
    EXPECT_EQ(s.row->childCount(), 4U);
    // Lets the icon requests of the new tiles finish before the test ends.
    settle();
}

}  // namespace
}  // namespace th::test
