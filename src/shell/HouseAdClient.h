// Our own ad client: creatives from an ad feed over the web, or drawn in code when the feed is
// out of reach, shown by the game itself.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/AdClient.h"
#include "platform/AdEventQueue.h"
#include "platform/ImageFiles.h"
#include "platform/Picture.h"
#include "platform/WebClient.h"
#include "shell/AdFeed.h"
#include "shell/RetryDelay.h"

namespace th {

class AdView;
class Engine;
class SettingsStore;

class HouseAdClient final : public AdClient {
  public:
    static constexpr std::size_t kMaxFeedBytes = 256 * 1024;
    static constexpr std::size_t kMaxPictureBytes = 1024 * 1024;
    static constexpr int kMaxPictureSide = 2048;

    // Where a loaded ad comes from.
    enum class Source : std::uint8_t { None, Feed, Drawn };

    // The stored key that names the feed, and the feed it names when it is absent.
    static constexpr std::string_view FEED_URL = "AdFeedUrl";
    static constexpr std::string_view kDefaultFeedUrl =
        "https://ads.varnok.example/threehands.json";
    [[nodiscard]] static std::string feedUrl(SettingsStore& store);

    // Pictures are decoded through the engine's image service.
    HouseAdClient(Engine& engine, std::string feedUrl);
    ~HouseAdClient() override;
    HouseAdClient(const HouseAdClient&) = delete;
    HouseAdClient& operator=(const HouseAdClient&) = delete;

    void initialize(std::string_view appId) override;
    [[nodiscard]] AdListenerId subscribe(AdKind kind, Listener listener) override {
        return events_.subscribe(kind, std::move(listener));
    }
    void unsubscribe(AdListenerId id) override { events_.unsubscribe(id); }
    void load(AdKind kind, std::string_view unitId) override;
    [[nodiscard]] bool isLoaded(AdKind kind) const override { return slot(kind).loaded; }
    void show(AdKind kind) override;
    void destroy(AdKind kind) override;
    void deliver() override { events_.deliver(); }
    [[nodiscard]] bool busy() const override;

    [[nodiscard]] Source source(AdKind kind) const { return slot(kind).source; }
    // The advert on the screen now, if any (a banner, or the full-screen one).
    [[nodiscard]] AdView* view(AdKind kind) const;
    [[nodiscard]] int feedRequests() const { return feedRequests_; }
    // What the next failed feed request will wait before the feed is asked again.
    [[nodiscard]] double upcomingFeedDelay() const { return feedDelay_.upcoming(); }

  private:
    enum class FeedState : std::uint8_t { Unknown, Fetching, Ready, Failed };
    struct Creative {
        AdCreativeEntry listed;
        PictureRef picture;
        enum class State : std::uint8_t { Fetching, Ready, Failed } state = State::Fetching;
    };
    struct Slot {
        bool loading = false;
        bool loaded = false;
        Source source = Source::None;
        PictureRef picture;  // a feed's; a drawn advert is made when shown, from drawnTurn
        unsigned drawnTurn = 0;
        std::string link;
        AdView* view = nullptr;
        std::weak_ptr<void> viewLife;
        unsigned turn = 0;  // rotates through the creatives of the kind
    };

    [[nodiscard]] Slot& slot(AdKind kind) { return slots_[static_cast<std::size_t>(kind)]; }
    [[nodiscard]] const Slot& slot(AdKind kind) const {
        return slots_[static_cast<std::size_t>(kind)];
    }
    void askFeed();
    void fetch(WebRequest request, WebClient::Done done);
    void feedAnswered(const WebResponse& response);
    void pictureAnswered(std::size_t index, const WebResponse& response);
    void pictureDecoded(std::size_t index, DecodeResult result);
    void cancelDecodes();
    void resolveWaiting();
    void resolve(AdKind kind);
    void serve(AdKind kind, Source source, PictureRef picture, std::string link);
    [[nodiscard]] PictureRef drawn(AdKind kind, unsigned turn);
    void forgetView(AdKind kind);
    [[nodiscard]] std::function<void(AdEvent::Type)> reporter(AdKind kind);

    Engine& engine_;
    std::string feedUrl_;
    AdEventQueue events_;
    std::array<Slot, 3> slots_;
    FeedState feed_ = FeedState::Unknown;
    std::vector<Creative> creatives_;
    std::set<WebRequestId> requests_;
    std::map<std::size_t, DecodeId> decodes_;  // by creative
    RetryDelay feedDelay_;
    double nextFeedAt_ = 0.0;
    int feedRequests_ = 0;
    // Views report through this; they say nothing once the client has gone.
    std::shared_ptr<HouseAdClient*> self_;
};

}  // namespace th
