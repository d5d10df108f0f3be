// Loading house adverts from the feed (or drawing them) and showing them on the screen.
#include "shell/HouseAdClient.h"

#include <span>

#include "assets/AdCreativePainter.h"
#include "assets/ArtCatalog.h"
#include "assets/ArtSlot.h"
#include "platform/Engine.h"
#include "platform/ImageFiles.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "shell/AdView.h"
#include "shell/HouseAdViews.h"

namespace th {
namespace {

// Loads one advert per kind into a slot, from the feed or drawn on the spot, and puts it on the
// screen. load marks the slot as loading, asks for the feed if it is due and calls resolve, which
// serves the slot or leaves it waiting; feed answers and finished or failed pictures lead to
// resolveWaiting, which tries again. serve marks the slot loaded and posts a Loaded event, and
// show then puts up an AdView whose reports join the same queue. Web and decode callbacks hold a
// raw this, so the destructor cancels what is pending.
constexpr std::array<AdKind, 3> kKinds{AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo};

const char* nameOf(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::RewardedVideo:
            return "video";
    }
    return "advert";
}

}  // namespace

std::string HouseAdClient::feedUrl(SettingsStore& store) {
    const std::string stored = store.getString(FEED_URL);
    return stored.empty() ? std::string(kDefaultFeedUrl) : stored;
}

HouseAdClient::HouseAdClient(Engine& engine, std::string feedUrl)
    : engine_(engine),
      feedUrl_(std::move(feedUrl)),
      self_(std::make_shared<HouseAdClient*>(this)) {}

HouseAdClient::~HouseAdClient() {
    // The screens' ad controllers, destroyed with the engine, must not reach a client gone.
    if (&engine_.services().ads() == this) {
        engine_.services().resetAds();
    }
    for (const WebRequestId id : requests_) {
        engine_.services().web().cancel(id);
    }
    cancelDecodes();
}

void HouseAdClient::cancelDecodes() {
    for (const auto& [index, id] : decodes_) {
        engine_.services().images().cancelDecode(id);
    }
    decodes_.clear();
}

void HouseAdClient::initialize(std::string_view appId) {
    Log::line("House adverts for " + std::string(appId) + " from " + feedUrl_);
}

bool HouseAdClient::busy() const {
    // Pictures still loading do not count as busy; only queued events and an unanswered feed do.
    return !events_.empty() || feed_ == FeedState::Fetching;
}

void HouseAdClient::load(AdKind kind, std::string_view /*unitId*/) {
    Slot& s = slot(kind);
    // A new load discards what the slot held ready, so show refuses the kind until serve has run
    // again.
    s.loaded = false;
    s.loading = true;
    s.source = Source::None;
    askFeed();
    // With the feed already settled the slot may be served before load returns; the caller learns
    // of it through the queued event.
    resolve(kind);
}

void HouseAdClient::askFeed() {
    // A feed that was read is kept and not asked for again. After a failure a load asks again once
    // nextFeedAt_ is reached: failing at 100 s with a wait of 30 s, a load at 120 s does not ask
    // and one at 130 s does.
    const bool due = feed_ == FeedState::Unknown ||
                     (feed_ == FeedState::Failed && engine_.time().unscaledTime() >= nextFeedAt_);
    if (!due) {
        return;
    }
    feed_ = FeedState::Fetching;
    ++feedRequests_;
    WebRequest request;
    request.url = feedUrl_;
    request.maxBytes = kMaxFeedBytes;
    fetch(std::move(request), [this](const WebResponse& r) { feedAnswered(r); });
}

void HouseAdClient::fetch(WebRequest request, WebClient::Done done) {
    // The id is known only after fetch returns, but the callback must take it out of requests_, so
    // both share it through a pointer.
    auto id = std::make_shared<WebRequestId>(0);
    *id = engine_.services().web().fetch(std::move(request),
                                         [this, id, done = std::move(done)](const WebResponse& r) {
                                             requests_.erase(*id);
                                             done(r);
                                         });
    requests_.insert(*id);
}

void HouseAdClient::feedAnswered(const WebResponse& response) {
    std::optional<AdFeed> feed;
    if (response.ok()) {
        feed = parseAdFeed(response.body);
    }
    // An unreadable body counts as a failure just like a failed download. The state becomes Failed
    // before resolveWaiting runs, so that resolve goes on to drawn adverts instead of waiting.
    if (!feed) {
        const double wait = feedDelay_.failed();
        nextFeedAt_ = engine_.time().unscaledTime() + wait;
        feed_ = FeedState::Failed;
        Log::line("Ad feed " + feedUrl_ + " not read (" +
                  (response.ok() ? std::string("not a list of creatives") : response.error) +
                  "); drawn adverts for now, the feed again in " +
                  std::to_string(static_cast<int>(wait)) + " s");
        resolveWaiting();
        return;
    }
    feedDelay_.succeeded();
    feed_ = FeedState::Ready;
    // Decode callbacks carry an index into creatives_, so those for the old list must be stopped
    // before it is replaced.
    cancelDecodes();
    creatives_.clear();
    for (AdCreativeEntry& listed : feed->creatives) {
        creatives_.push_back({std::move(listed), nullptr, Creative::State::Fetching});
    }
    // Requests start only once the list is complete, because an answer may lead to resolve, which
    // looks through all of creatives_.
    for (std::size_t i = 0; i < creatives_.size(); ++i) {
        WebRequest request;
        request.url = creatives_[i].listed.picture;
        request.maxBytes = kMaxPictureBytes;
        fetch(std::move(request), [this, i](const WebResponse& r) { pictureAnswered(i, r); });
    }
    resolveWaiting();
}

void HouseAdClient::pictureAnswered(std::size_t index, const WebResponse& response) {
    if (index >= creatives_.size()) {
        return;
    }
    Creative& creative = creatives_[index];
    if (!response.ok()) {
        Log::line("Ad picture " + creative.listed.picture + " not loaded: " + response.error);
        creative.state = Creative::State::Failed;
        resolveWaiting();
        return;
    }
    // Decoded away from the frames and held at the size it is shown at.
    const bool banner = creative.listed.kind == AdKind::Banner;
    DecodeRequest request;
    request.bytes.assign(response.body.begin(), response.body.end());
    request.maxFileBytes = kMaxPictureBytes;
    request.limits.maxSide = kMaxPictureSide;
    request.limits.maxPixels = std::int64_t{kMaxPictureSide} * kMaxPictureSide;
    request.limits.fitWidth =
        static_cast<int>(banner ? HouseAdViews::kBannerWidth : HouseAdViews::kFullPictureWidth);
    request.limits.fitHeight =
        static_cast<int>(banner ? HouseAdViews::kBannerHeight : HouseAdViews::kFullPictureHeight);
    request.what = creative.listed.picture;
    const DecodeId id = engine_.services().images().decodeLater(
        std::move(request), [this, index](DecodeResult result) {
            decodes_.erase(index);
            pictureDecoded(index, std::move(result));
        });
    decodes_[index] = id;
}

void HouseAdClient::pictureDecoded(std::size_t index, DecodeResult result) {
    if (index >= creatives_.size()) {
        return;
    }
    Creative& creative = creatives_[index];
    if (result.picture) {
        creative.picture = std::make_shared<Picture>(std::move(*result.picture));
        creative.state = Creative::State::Ready;
    } else {
        // A failed decode still settles the creative: resolveWaiting then lets a slot waiting for
        // this picture take a drawn advert.
        creative.state = Creative::State::Failed;
    }
    resolveWaiting();
}

void HouseAdClient::resolveWaiting() {
    for (const AdKind kind : kKinds) {
        resolve(kind);
    }
}

void HouseAdClient::resolve(AdKind kind) {
    Slot& s = slot(kind);
    // Slots that are not loading are left alone, which is what lets resolveWaiting call this for
    // each kind.
    if (!s.loading || feed_ == FeedState::Fetching) {
        return;
    }
    if (feed_ == FeedState::Ready) {
        std::vector<std::size_t> ofKind;
        for (std::size_t i = 0; i < creatives_.size(); ++i) {
            if (creatives_[i].listed.kind == kind) {
                ofKind.push_back(i);
            }
        }
        if (!ofKind.empty()) {
            // The turn walks round the creatives of the kind: with three of them, turn 4 picks
            // index 4 % 3 = 1, the second.
            const Creative& c = creatives_[ofKind[s.turn % ofKind.size()]];
            // While the picture is on its way the slot stays loading; pictureDecoded, or
            // pictureAnswered on failure, brings it back here.
            if (c.state == Creative::State::Fetching) {
                return;
            }
            if (c.state == Creative::State::Ready) {
                ++s.turn;
                serve(kind, Source::Feed, c.picture, c.listed.link);
                return;
            }
        }
    }
    // Drawn adverts are made when shown: a waiting full-screen one would hold 3.5 MiB.
    s.drawnTurn = s.turn++;
    // Reached when the feed failed, lists nothing of this kind, or the creative whose turn it is
    // failed. The turn has moved on here too, so the next load tries the following creative.
    serve(kind, Source::Drawn, nullptr, {});
}

void HouseAdClient::serve(AdKind kind, Source source, PictureRef picture, std::string link) {
    Slot& s = slot(kind);
    s.loading = false;
    s.loaded = true;
    s.source = source;
    s.picture = std::move(picture);
    s.link = std::move(link);
    events_.post({kind, AdEvent::Type::Loaded, {}});
}

PictureRef HouseAdClient::drawn(AdKind kind, unsigned turn) {
    using Feature = AdCreativePainter::Feature;
    // A full-screen advert is 3.5 MiB: it is held only while it is up, when it can be read back.
    static std::array<std::array<ArtSlot, AdCreativePainter::kFeatureCount>, 3> made;
    // Wraps the turn onto the features, so f is a valid index into made.
    const auto f = turn % static_cast<unsigned>(AdCreativePainter::kFeatureCount);
    return made[static_cast<std::size_t>(kind)][f].get([kind, f] {
        const auto feature = static_cast<Feature>(f);
        const bool banner = kind == AdKind::Banner;
        const int width = banner ? AdCreativePainter::kBannerWidth : AdCreativePainter::kFullWidth;
        const int height =
            banner ? AdCreativePainter::kBannerHeight : AdCreativePainter::kFullHeight;
        const std::string key =
            "advert/" + std::to_string(static_cast<int>(kind)) + "/" + std::to_string(f);
        return std::make_shared<const Picture>(
            ArtCatalog::derived(key, width, height, [kind, feature](Picture& into) {
                switch (kind) {
                    case AdKind::Banner:
                        into = AdCreativePainter::banner(feature);
                        break;
                    case AdKind::Interstitial:
                        into = AdCreativePainter::interstitial(feature);
                        break;
                    case AdKind::RewardedVideo:
                        into = AdCreativePainter::video(feature);
                        break;
                }
            }));
    });
}

void HouseAdClient::show(AdKind kind) {
    Slot& s = slot(kind);
    // One full-screen advert of a kind at a time; the one up stays until it is closed.
    if (!s.loaded || (kind != AdKind::Banner && view(kind) != nullptr)) {
        return;
    }
    // A banner already up is destroyed here and replaced. For a full-screen kind the check above
    // has shown that no view is alive, so only the old pointer is cleared.
    forgetView(kind);
    // A drawn picture is made only now, from the turn saved by resolve, since the slot itself was
    // served with a null picture.
    const PictureRef picture = s.source == Source::Drawn ? drawn(kind, s.drawnTurn) : s.picture;
    AdView& shown = kind == AdKind::Banner ? HouseAdViews::banner(engine_, picture, s.link)
                                           : HouseAdViews::fullScreen(engine_, kind, picture);
    shown.report = reporter(kind);
    s.view = &shown;
    // The view can destroy itself through close, so its pointer is kept together with a life token
    // and checked through view.
    s.viewLife = shown.lifeToken();
    if (kind != AdKind::Banner) {
        s.loaded = false;  // a full-screen advert is used up by showing it
    }
    Log::line(std::string("Showing the ") + nameOf(kind) + " advert");
}

std::function<void(AdEvent::Type)> HouseAdClient::reporter(AdKind kind) {
    // The report may be called after the client is gone; the weak pointer then fails to lock and
    // the event is dropped.
    std::weak_ptr<HouseAdClient*> client = self_;
    return [client, kind](AdEvent::Type type) {
        if (const auto self = client.lock()) {
            (*self)->events_.post({kind, type, {}});
        }
    };
}

void HouseAdClient::forgetView(AdKind kind) {
    Slot& s = slot(kind);
    if (kind == AdKind::Banner && view(kind) != nullptr) {
        engine_.destroy(s.view->gameObject());
    }
    s.view = nullptr;
    s.viewLife.reset();
}

AdView* HouseAdClient::view(AdKind kind) const {
    const Slot& s = slot(kind);
    return s.viewLife.expired() ? nullptr : s.view;
}

// Clearing loading makes resolve pass over the kind, so a late feed or picture answer no longer
// serves it. A full-screen advert already up stays until it is closed; only the banner is taken
// down.
void HouseAdClient::destroy(AdKind kind) {
    Slot& s = slot(kind);
    s.loaded = false;
    s.loading = false;
    if (kind == AdKind::Banner) {
        forgetView(kind);
    }
}

}  // namespace th
