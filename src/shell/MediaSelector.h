// The player's own picture: choosing a picture file, keeping a checked copy of it in the data
// folder and showing it as the display picture.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/ImageFiles.h"
#include "platform/Picture.h"

namespace th {

class Image;
struct ShellContext;

// Takes the shell's picture picker place while it lives.
class MediaSelector final : public Cloneable<MediaSelector> {
  public:
    explicit MediaSelector(ShellContext& shell) : shell_(&shell) {}

    static constexpr std::string_view CUSTOM_AVATAR = "userCustomAvatar";
    static constexpr std::string_view kTitle = "Select Photo From Gallery";
    static constexpr std::string_view kTypeFilter = "image/*";
    static constexpr int kLargestSize = 512;
    // Files past these are refused before decoding: no photo needs more.
    static constexpr std::uintmax_t kMaxFileBytes = 24U * 1024U * 1024U;
    static constexpr int kMaxSide = 8192;
    // And at most this many pixels, whatever the sides: a small file can claim a huge picture.
    static constexpr std::int64_t kMaxPixels = std::int64_t{50} * 1000 * 1000;
    // The copy in the data folder that "userCustomAvatar" names.
    static constexpr std::string_view kCopyName = "userCustomAvatar.png";
    static constexpr std::string_view kLoadFailed =
        "Could Not Load Image Please Select Other Image";

    // Shows the game's own chooser panel when the desktop has no file chooser to ask.
    std::function<void()> openOwnChooser;

    // Opens the desktop's chooser, or the game's own panel.
    void OnClickLoadImage();
    // The chooser's answer ("" when cancelled): a picture that reads is copied, checked and
    // scaled, into the data folder and becomes the display picture; one that does not gives the
    // toast and changes nothing that is shown or stored. The file is read and decoded away from
    // the frames; the answer comes a frame or more later.
    void MediaPickCallback(const std::string& path);
    // A picked file is being read.
    [[nodiscard]] bool picking() const { return pick_ != 0; }
    // Shows the stored picture on target, or on the profile panel and the menu's badge when
    // there is no target; an empty stored path leaves every picture as it is.
    void SetUserProfilePic(Image* target);
    // The picture of a file, or, with the toast and a log line, avatar 0.
    [[nodiscard]] PictureRef LoadPicture(const std::string& path);
    // The kept copy decoded, no larger than 512 a side (a larger file is refused on its header);
    // nothing for a missing or unreadable file.
    [[nodiscard]] std::optional<Picture> LoadPNG(const std::string& path, std::string& error);
    // The stored picture, or nothing when no path is stored.
    [[nodiscard]] PictureRef ownPicture();

    // What the profile calls to show the player's own picture: the live picker's
    // SetUserProfilePic, on the profile panel and the badge.
    [[nodiscard]] static std::function<void()> ownPictureShower(const ShellContext& shell);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    ShellContext* shell_;
    // A file that may be read: there, a regular file, not too large.
    [[nodiscard]] static bool pickable(const std::string& path, std::string& error);
    void picked(DecodeResult result);
    // The picture scaled and written to the data folder; the name to store, or "" with `error`
    // set.
    [[nodiscard]] std::string keepCopy(const Picture& picture, std::string& error);
    // The file the stored choice names: a name inside the data folder, or an earlier version's
    // absolute path as it stands.
    [[nodiscard]] std::string storedPath();
    void loadFailed(const std::string& error);

    DecodeId pick_ = 0;
};

}  // namespace th
