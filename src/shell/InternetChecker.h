// Whether the internet can be reached: probed when the screen opens, told with a toast if not.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/WebClient.h"

namespace th {

class Engine;

// The probe runs on the web client's worker; its answer sets the flag (and the toast) on the
// main thread a frame or more later, so a slow network never holds the screen.
class InternetChecker final : public Cloneable<InternetChecker> {
  public:
    // The probe address; empty means the setting (or its default).
    inline static std::string url;
    static constexpr const char* server = "www.google.com:80";  // kept as written; unused
    inline static bool isInternetAvailable = false;

    static constexpr const char* kOfflineToast = "Please Check Your Internet Connection !!";

    // Reading while offline shows the toast each time.
    [[nodiscard]] static bool isConnected(Engine& engine);
    static void isConnected(bool value) { isInternetAvailable = value; }

    // Starts the probe; the answer arrives through the frame loop. A probe still running is
    // replaced.
    void HasConnection();
    [[nodiscard]] bool probing() const { return request_ != 0; }

    static void resetClassState();

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void answered(const WebResponse& response);

    WebRequestId request_ = 0;
};

}  // namespace th
