// Filling a tile, its icon from the cache file or a checked download, and its store link.
#include "shell/AppData.h"

#include <memory>
#include <system_error>

#include "platform/DataFolder.h"
#include "platform/Image.h"
#include "platform/ImageFiles.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/QuotedText.h"
#include "platform/Services.h"
#include "shell/PromotedApp.h"
#include "shell/StoreLink.h"

namespace th {

// Fills one promotion tile and finds its icon, first in the data folder and otherwise over the
// web. SetupApp stores the texts and then calls SetAppIcon, which shows the cached picture or
// starts GetTexture; that sequence waits for the download, then for the decode, shows the result
// and may save it for next time. The ids request_ and decode_ mark the work in flight, with 0 for
// none, so that cancelDownload can stop it when the tile is disabled or a new download begins.
// appname must be set before SetAppIcon, because the cache file is named after it.
void AppData::SetupApp(int tileId, std::string App_Name, std::string Package_Name,
                       std::string Image) {
    id = tileId;
    if (appName != nullptr) {
        appName->setText(App_Name);
    }
    appname = std::move(App_Name);
    packageName = std::move(Package_Name);
    appIconUrl = std::move(Image);
    SetAppIcon();
}

std::optional<std::filesystem::path> AppData::cacheFile() const {
    if (!isPlainAppName(appname)) {
        Log::line("No icon cache for the app named " + quotedForMessage(appname) +
                  ": not a plain file name");
        return std::nullopt;
    }
    if (!services().hasDataFolder()) {
        return std::nullopt;
    }
    return services().dataFolder().file("app" + appname + ".png");
}

void AppData::SetAppIcon() {
    const std::optional<std::filesystem::path> file = cacheFile();
    std::error_code error;
    // The error_code form of exists reports failure instead of throwing; a path that cannot be
    // checked counts as missing and leads to the download.
    if (!file || !std::filesystem::exists(*file, error)) {
        startSequence(GetTexture());
        return;
    }
    std::optional<Picture> cached =
        services().images().load(file->string(), kMaxIconSide, kMaxIconSide);
    if (!cached) {
        Log::line("Exceprion: the icon cache " + file->string() + " could not be read");
        startSequence(GetTexture());
        return;
    }
    show(std::make_shared<const Picture>(std::move(*cached)));
}

Sequence AppData::GetTexture() {
    WebRequest request{appIconUrl};
    request.maxBytes = kMaxIconBytes;
    // Shared with the callback, which may outlive this sequence if the tile goes first.
    auto answer = std::make_shared<std::optional<WebResponse>>();
    cancelDownload();
    request_ =
        services().web().fetch(std::move(request), [answer](const WebResponse& r) { *answer = r; });
    while (!answer->has_value()) {
        co_await nextFrame();
    }
    request_ = 0;
    const WebResponse& response = **answer;
    // A failed download ends here: the icon stays as it was and no cache file is written.
    if (!response.ok()) {
        Log::line(response.error);
        co_return;
    }
    // Decoded away from the frames, as every picture from outside.
    DecodeRequest decode;
    decode.bytes.assign(response.body.begin(), response.body.end());
    decode.maxFileBytes = kMaxIconBytes;
    decode.limits.maxSide = kMaxIconSide;
    // The side is widened before multiplying, so the product 1024 * 1024 = 1,048,576 is computed
    // in 64 bits.
    decode.limits.maxPixels = std::int64_t{kMaxIconSide} * kMaxIconSide;
    decode.what = "the icon of " + quotedForMessage(appname);
    auto decoded = std::make_shared<std::optional<DecodeResult>>();
    decode_ = services().images().decodeLater(
        std::move(decode), [decoded](DecodeResult r) { *decoded = std::move(r); });
    while (!decoded->has_value()) {
        co_await nextFrame();
    }
    decode_ = 0;
    if (!(*decoded)->picture) {
        co_return;
    }
    // The picture is shown before the save because savePng below writes iconSprite, which show
    // sets.
    show(std::make_shared<const Picture>(std::move(*(*decoded)->picture)));
    const std::optional<std::filesystem::path> file = cacheFile();
    std::error_code error;
    if (file && !std::filesystem::exists(*file, error) &&
        !services().images().savePng(*iconSprite, file->string())) {
        Log::line("Exceprion: the icon cache " + file->string() + " could not be written");
    }
}

void AppData::OnClick() {
    StoreLink::openApp(services(), packageName);
}

void AppData::show(PictureRef picture) {
    // The picture is kept even when the tile has no Image, since the save in GetTexture reads it
    // from here.
    iconSprite = std::move(picture);
    if (appIcon != nullptr) {
        appIcon->setPicture(iconSprite);
        appIcon->setEnabled(true);
    }
}

void AppData::cancelDownload() {
    if (request_ != 0) {
        services().web().cancel(request_);
        request_ = 0;
    }
    if (decode_ != 0) {
        services().images().cancelDecode(decode_);
        decode_ = 0;
    }
}

void AppData::onDisable() {
    // Its sequence stops with the object; the answer is not wanted any more.
    cancelDownload();
}

void AppData::remapReferences(const ObjectMap& map) {
    map.remapInPlace(appIcon);
    map.remapInPlace(appName);
}

}  // namespace th
