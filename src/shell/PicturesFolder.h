// Where the game's own picture chooser starts: the user's pictures folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace th {

class PicturesFolder {
  public:
    // XDG_PICTURES_DIR from user-dirs.dirs ($XDG_CONFIG_HOME, else ~/.config), else ~/Pictures,
    // else the home folder, else the root; only folders that exist are taken.
    [[nodiscard]] static std::filesystem::path locate();
    // The same from given values (empty for unset) and the text of user-dirs.dirs.
    [[nodiscard]] static std::filesystem::path choose(std::string_view home,
                                                      std::string_view userDirs);
};

}  // namespace th
