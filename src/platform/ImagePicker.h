// Choosing a picture file: the desktop's own file chooser where there is one, and files dropped
// onto the window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace th {

struct ImagePickRequest {
    std::string title;
    std::string typeFilter;  // e.g. "image/*"
    int maxSize = 512;       // the largest side the game wants
};

// Answers and dropped files reach the game in deliver(), which the engine calls once a frame on
// the main thread, so they may touch the store and the scene.
class ImagePicker {
  public:
    // The chosen file's path, or "" when the player cancelled.
    using Answer = std::function<void(const std::string& path)>;

    virtual ~ImagePicker() = default;

    // Opens the desktop's file chooser; false when none can be asked, and the game offers a
    // chooser of its own instead.
    virtual bool openChooser(const ImagePickRequest& request, Answer answer) = 0;

    // A back end's report of a file dropped onto the window (main thread).
    void fileDropped(std::string path) { dropped_.push_back(std::move(path)); }
    Event<const std::string&> onFileDropped;

    void deliver();
    // A chooser is open: the frame loop keeps stepping so its answer is delivered.
    [[nodiscard]] virtual bool busy() const { return !dropped_.empty(); }

  protected:
    // Runs the answers that arrived since the last call.
    virtual void deliverAnswers() {}

  private:
    std::vector<std::string> dropped_;
};

// No desktop chooser: the game's own panel is used.
class NoDesktopChooser final : public ImagePicker {
  public:
    bool openChooser(const ImagePickRequest& /*request*/, Answer /*answer*/) override {
        return false;
    }
};

}  // namespace th
