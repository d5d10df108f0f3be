// The game's own picture chooser, for a desktop with no file chooser to ask: the folders and
// PNG and JPEG files of one folder, a page at a time.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace th {

class GameObject;
class Label;
class MediaSelector;

class PictureFolderChooser final : public Cloneable<PictureFolderChooser> {
  public:
    static constexpr int kPageSize = 8;

    struct Entry {
        std::string name;
        bool folder = false;
    };

    // One button per place on a page, each with its label; set by the layout.
    std::vector<GameObject*> entryButtons;
    std::vector<Label*> entryLabels;
    Label* folderText = nullptr;
    Label* pageText = nullptr;
    // The picker a chosen file goes to.
    MediaSelector* media = nullptr;

    // Shows the panel on a folder's first page.
    void Open(const std::filesystem::path& folder);
    // The entry at place k of the page: a folder opens, a picture file is chosen.
    void Choose(int place);
    void Up();
    void NextPage();
    void PreviousPage();
    void Cancel();

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
    // Folders first, then PNG and JPEG files, each by name; hidden ones left out.
    [[nodiscard]] static std::vector<Entry> list(const std::filesystem::path& folder);

    void remapReferences(const ObjectMap& map) override;

  private:
    void show();
    std::filesystem::path folder_;
    std::vector<Entry> entries_;
    int page_ = 0;
};

}  // namespace th
