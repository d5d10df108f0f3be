// Links on the desktop: opened through SDL's URL opener (never a shell), and which schemes have a
// handler.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace th {

class DesktopLinks {
  public:
    // Hands the link to the desktop's opener as one argument; false (and a log line) when it
    // could not be started.
    static bool open(const std::string& url);
    // Whether an application is registered for "<scheme>:" links (http and https always are).
    [[nodiscard]] static bool handles(std::string_view scheme);
    // Whether one association file's text names a handler for the scheme.
    [[nodiscard]] static bool fileNamesHandler(std::string_view text, std::string_view scheme);
    // The association files looked at, from the XDG variables given (empty for unset).
    [[nodiscard]] static std::vector<std::string> associationFiles(std::string_view configHome,
                                                                   std::string_view dataHome,
                                                                   std::string_view dataDirs,
                                                                   std::string_view home);
};

}  // namespace th
