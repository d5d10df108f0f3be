// Choosing, copying, checking and showing the player's own picture.
#include "shell/MediaSelector.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "assets/Resample.h"
#include "assets/RoundPortrait.h"
#include "platform/DataFolder.h"
#include "platform/Image.h"
#include "platform/ImageFiles.h"
#include "platform/ImagePicker.h"
#include "platform/Log.h"
#include "platform/NativeToast.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"
#include "shell/PictureFileCheck.h"
#include "shell/ShellContext.h"
#include "shell/UserDP.h"

namespace th {
namespace {
// At most kLargestSize a side, the shape kept.
Picture fitted(const Picture& picture) {
    const int side = std::max(picture.width, picture.height);
    if (side <= MediaSelector::kLargestSize) {
        return picture;
    }
    // A 4000 by 3000 picture gives k = 512 / 4000 = 0.128 and becomes 512 by 384. Adding 0.5
    // rounds to the nearest pixel, and the floor of 1 keeps a very thin picture alive: 8192 by 3
    // would otherwise come out 0 high.
    const double k = static_cast<double>(MediaSelector::kLargestSize) / side;
    const int w = std::max(1, static_cast<int>(picture.width * k + 0.5));
    const int h = std::max(1, static_cast<int>(picture.height * k + 0.5));
    return Resample::scaled(picture, w, h);
}
}  // namespace

void MediaSelector::awake() {
    shell_->media.fill(*this);
    // A dropped file takes the same path as a chosen one, so it meets the same checks.
    services().imagePicker().onFileDropped.add(this, &MediaSelector::MediaPickCallback);
}

void MediaSelector::onDestroy() {
    if (pick_ != 0) {
        services().images().cancelDecode(pick_);
    }
    shell_->media.release(*this);
}

void MediaSelector::OnClickLoadImage() {
    const ImagePickRequest request{std::string(kTitle), std::string(kTypeFilter), kLargestSize};
    // The chooser may answer after this component has been destroyed; the token is tested before
    // anything of this object is touched.
    const std::weak_ptr<void> life = lifeToken();
    const bool asked =
        services().imagePicker().openChooser(request, [this, life](const std::string& path) {
            if (!life.expired()) {
                MediaPickCallback(path);
            }
        });
    // A refusal by the desktop's chooser falls back to the game's panel. With no openOwnChooser
    // set, the click does nothing.
    if (!asked && openOwnChooser) {
        openOwnChooser();
    }
}

void MediaSelector::MediaPickCallback(const std::string& path) {
    if (path.empty()) {
        return;
    }
    std::string error;
    // Checked before the decode is queued, so a missing or oversized file is refused at once and a
    // decode already running for an earlier choice goes on.
    if (!pickable(path, error)) {
        loadFailed(error);
        return;
    }
    // Read, checked and scaled on the image service's worker: a large photo never holds a frame.
    DecodeRequest request;
    request.path = path;
    request.maxFileBytes = kMaxFileBytes;
    // Both source limits are needed: 8192 by 8192 passes the side limit, yet its 67,108,864 pixels
    // are over the 50 million allowed.
    request.limits = {kMaxSide, kMaxPixels, kLargestSize, kLargestSize};
    request.what = path;
    if (pick_ != 0) {
        services().images().cancelDecode(pick_);  // the later choice counts
    }
    const std::weak_ptr<void> life = lifeToken();
    pick_ = services().images().decodeLater(std::move(request), [this, life](DecodeResult result) {
        if (!life.expired()) {
            // Cleared before picked() runs, so picking() is false by then and onDestroy does not
            // cancel a decode that has finished.
            pick_ = 0;
            picked(std::move(result));
        }
    });
}

void MediaSelector::picked(DecodeResult result) {
    std::string error = std::move(result.error);
    // With no decoded picture the decoder's error is kept; otherwise keepCopy sets its own when it
    // fails. An empty name means failure either way.
    const std::string copy = result.picture ? keepCopy(fitted(*result.picture), error) : "";
    if (copy.empty()) {
        // The choice stands as it was, and so does every picture of it.
        loadFailed(error.empty() ? "the picture could not be read" : error);
        return;
    }
    // Stored only once the copy is on disk, and before SetUserProfilePic, which reads the name
    // back from the store and loads the picture from that file.
    UserProfileManager::store().setString(CUSTOM_AVATAR, copy);
    SetUserProfilePic(nullptr);
    // With a UserDP in place, the gallery choice goes through it and its display is refreshed.
    // Without one, the choice is written straight to the store so that it is not lost.
    if (UserDP* avatars = shell_->avatars.get()) {
        avatars->setDp(UserProfileManager::kGalleryPicture);
        avatars->UpdateUi();
    } else {
        UserProfileManager::store().setInt(UserProfileManager::DP,
                                           UserProfileManager::kGalleryPicture);
    }
}

bool MediaSelector::pickable(const std::string& path, std::string& error) {
    std::error_code failed;
    // The overload with an error code returns false when the file system fails, where the plain
    // one would throw.
    if (!std::filesystem::exists(path, failed)) {
        Log::line("No File Found");
        error = "no file at " + path;
        return false;
    }
    error = PictureFileCheck::refusal(path, kMaxFileBytes);
    return error.empty();
}

std::string MediaSelector::keepCopy(const Picture& picture, std::string& error) {
    if (!services().hasDataFolder()) {
        error = "no data folder";
        return {};
    }
    // The name is the same for each choice, so a new picture takes the place of the last one and
    // copies do not pile up.
    const std::optional<std::filesystem::path> file = services().dataFolder().file(kCopyName);
    if (!file) {
        error = "no place for the copy";
        return {};
    }
    if (!services().images().savePng(picture, file->string())) {
        error = "the copy could not be written";
        return {};
    }
    // Named inside the data folder, so a start from another folder (or by another path to the
    // same folder) still finds it.
    return std::string(kCopyName);
}

// A bare "userCustomAvatar.png" resolves inside the data folder, and so does
// "old/userCustomAvatar.png", by its last part. "old/photo.png" has a folder and another name, so
// it comes back as stored. An empty value stays empty, which callers take as no picture chosen.
std::string MediaSelector::storedPath() {
    const std::string stored = UserProfileManager::store().getString(CUSTOM_AVATAR);
    const std::filesystem::path named(stored);
    if (stored.empty() || named.is_absolute() || !services().hasDataFolder()) {
        return stored;  // an absolute path is what earlier versions kept
    }
    // A relative path of an earlier version named the same copy from the folder it started in.
    if (!named.has_parent_path() || named.filename() == kCopyName) {
        if (const auto file = services().dataFolder().file(named.filename().string())) {
            return file->string();
        }
    }
    return stored;
}

void MediaSelector::SetUserProfilePic(Image* target) {
    const std::string path = storedPath();
    if (path.empty()) {
        return;
    }
    const PictureRef picture = LoadPicture(path);
    // With no target, the profile panel gets the picture here and the badge becomes the target for
    // the last step. Either may be null, and with no profile nothing is shown.
    if (const UserProfileManager* profile = shell_->profile.get();
        target == nullptr && profile != nullptr) {
        if (Image* panel = profile->myProfile) {
            panel->setPicture(picture);
        }
        target = profile->MainCanvas_myProfile;
    }
    if (target != nullptr) {
        target->setPicture(picture);
    }
}

std::function<void()> MediaSelector::ownPictureShower(const ShellContext& shell) {
    // Looks the picker up at each call instead of holding on to one, so it does nothing once the
    // picker has left its place. The shell is held by reference and must outlive the returned
    // function.
    return [&shell] {
        if (MediaSelector* media = shell.media.get()) {
            media->SetUserProfilePic(nullptr);
        }
    };
}

PictureRef MediaSelector::ownPicture() {
    const std::string path = storedPath();
    return path.empty() ? nullptr : LoadPicture(path);
}

PictureRef MediaSelector::LoadPicture(const std::string& path) {
    std::string error;
    std::optional<Picture> picture = LoadPNG(path, error);
    if (!picture) {
        loadFailed(error);
        const UserDP* avatars = shell_->avatars.get();
        // Null when no UserDP is in place, so the result may be empty even for a stored path.
        return avatars != nullptr ? avatars->getSprite(0) : nullptr;
    }
    picture->name = "own picture";
    // Shown in round frames: filled at its own aspect and clipped to the circle.
    return std::make_shared<const Picture>(RoundPortrait::of(*picture));
}

std::optional<Picture> MediaSelector::LoadPNG(const std::string& path, std::string& error) {
    // The stored file may have been removed or replaced since it was written, so it is checked
    // again on each load.
    if (!pickable(path, error)) {
        return std::nullopt;
    }
    // The copy the game keeps is never past kLargestSize: a larger file there is not it.
    std::optional<Picture> picture = services().images().load(path, kLargestSize, kLargestSize);
    if (!picture) {
        error = "not a PNG or JPEG picture of at most " + std::to_string(kLargestSize) +
                " pixels a side";
        return std::nullopt;
    }
    return fitted(*picture);
}

void MediaSelector::loadFailed(const std::string& error) {
    // The player sees only the fixed text; the reason goes to the log.
    services().nativeToast().show(std::string(kLoadFailed) + "\"");
    Log::line(std::string(kLoadFailed) + error);
}

}  // namespace th
