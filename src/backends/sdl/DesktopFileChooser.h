// The desktop's own file chooser (zenity), run as a child process with an argument vector.
#pragma once

#include <sys/types.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ImagePicker.h"

namespace th {

class DesktopFileChooser final : public ImagePicker {
  public:
    DesktopFileChooser() = default;
    ~DesktopFileChooser() override;
    DesktopFileChooser(const DesktopFileChooser&) = delete;
    DesktopFileChooser& operator=(const DesktopFileChooser&) = delete;

    // False when zenity is not installed or does not start; one chooser at a time.
    bool openChooser(const ImagePickRequest& request, Answer answer) override;
    [[nodiscard]] bool busy() const override;

    // The zenity found on PATH, or "".
    [[nodiscard]] static std::string findZenity(const std::string& pathVariable);
    // zenity's arguments for a request (no shell ever sees them).
    [[nodiscard]] static std::vector<std::string> arguments(const ImagePickRequest& request);

  protected:
    void deliverAnswers() override;

  private:
    void wait(pid_t child, int output);

    mutable std::mutex mutex_;
    std::thread waiter_;
    pid_t child_ = -1;
    bool open_ = false;
    bool answered_ = false;
    std::string answer_;
    Answer pending_;
};

}  // namespace th
