// A cross-promotion tile: another app's name and icon, opening its store page when tapped.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/ImageFiles.h"
#include "platform/Picture.h"
#include "platform/Sequence.h"
#include "platform/WebClient.h"

namespace th {

class Image;
class Label;

class AppData final : public Cloneable<AppData> {
  public:
    // Icons are outside data: capped while downloading and checked before they are decoded.
    static constexpr std::size_t kMaxIconBytes = 1024 * 1024;
    static constexpr int kMaxIconSide = 1024;

    int id = 0;
    Image* appIcon = nullptr;
    Label* appName = nullptr;
    std::string appname;
    PictureRef iconSprite;
    std::string packageName;
    std::string appIconUrl;

    void SetupApp(int id, std::string App_Name, std::string Package_Name, std::string Image);
    void SetAppIcon();
    Sequence GetTexture();
    void OnClick();

    // "app" + appname + ".png" in the data folder; nothing (logged) when appname is not a plain
    // file name, so an outside name can never reach another file.
    [[nodiscard]] std::optional<std::filesystem::path> cacheFile() const;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void onDisable() override;

  private:
    void show(PictureRef picture);
    void cancelDownload();

    WebRequestId request_ = 0;
    DecodeId decode_ = 0;
};

}  // namespace th
