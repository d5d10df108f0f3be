// Walking folders and choosing a picture file on the game's own chooser panel.
#include "shell/PictureFolderChooser.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/GameObject.h"
#include "platform/Label.h"
#include "profile/StoredValues.h"
#include "shell/MediaSelector.h"

namespace th {
namespace {
namespace fs = std::filesystem;

// Lists a folder's subfolders and pictures and lets the player walk through them page by page.
// Open reads the folder once into entries_ and returns to page 0; paging redraws from that list
// without reading the disk again. Choose turns a place on the page into an entry, then either
// opens that folder or hides the panel and passes the file's path to media.
std::string lower(std::string text) {
    // The character goes in as unsigned because std::tolower is undefined for negative values,
    // which bytes above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isPictureName(const std::string& name) {
    const std::string ext = lower(fs::path(name).extension().string());
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}
}  // namespace

std::vector<PictureFolderChooser::Entry> PictureFolderChooser::list(const fs::path& folder) {
    std::vector<Entry> entries;
    std::error_code failed;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, failed);
    // An error while opening or stepping ends the loop without throwing, and the entries found so
    // far are kept.
    for (; !failed && it != fs::directory_iterator(); it.increment(failed)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') {
            continue;
        }
        // Has its own error code, so an entry whose kind can't be read is skipped without ending
        // the listing.
        std::error_code kind;
        if (it->is_directory(kind)) {
            entries.push_back({name, true});
        } else if (it->is_regular_file(kind) && isPictureName(name)) {
            entries.push_back({name, false});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Folders sort before files, and case is ignored within each group, so "apple" comes
        // before "Bear".
        return a.folder != b.folder ? a.folder : lower(a.name) < lower(b.name);
    });
    return entries;
}

void PictureFolderChooser::Open(const fs::path& folder) {
    folder_ = folder;
    entries_ = list(folder);
    page_ = 0;
    gameObject().setActive(true);
    show();
}

void PictureFolderChooser::show() {
    if (folderText != nullptr) {
        folderText->setText(StoredValues::cleanName(folder_.string()));
    }
    // Rounds up to whole pages: 17 entries give (17 + 7) / 8 = 3, and an empty folder still counts
    // as one page.
    const int pages = std::max(1, (static_cast<int>(entries_.size()) + kPageSize - 1) / kPageSize);
    if (pageText != nullptr) {
        pageText->setText(entries_.empty() ? std::string("No pictures here")
                                           : "Page " + std::to_string(page_ + 1) + " of " +
                                                 std::to_string(pages));
    }
    for (std::size_t k = 0; k < entryButtons.size(); ++k) {
        // Place k on the page maps to the whole list: place 3 on page_ 2 is entry 19. Places past
        // the end have their buttons hidden.
        const std::size_t at = static_cast<std::size_t>(page_ * kPageSize) + k;
        const bool used = at < entries_.size();
        if (entryButtons[k] != nullptr) {
            entryButtons[k]->setActive(used);
        }
        if (used && k < entryLabels.size() && entryLabels[k] != nullptr) {
            // A file name is outside text: shown cleaned, never as markup.
            const Entry& e = entries_[at];
            entryLabels[k]->setText((e.folder ? "[" : "") + StoredValues::cleanName(e.name) +
                                    (e.folder ? "]" : ""));
        }
    }
}

void PictureFolderChooser::Choose(int place) {
    const auto at = static_cast<std::size_t>(page_ * kPageSize + place);
    if (place < 0 || place >= kPageSize || at >= entries_.size()) {
        return;
    }
    // A copy, because Open replaces entries_ and would leave a reference dangling.
    const Entry chosen = entries_[at];
    if (chosen.folder) {
        Open(folder_ / chosen.name);
        return;
    }
    Cancel();
    if (media != nullptr) {
        media->MediaPickCallback((folder_ / chosen.name).string());
    }
}

void PictureFolderChooser::Up() {
    // A root such as "/" has no relative part, so going up stops there.
    if (folder_.has_relative_path()) {
        Open(folder_.parent_path());
    }
}

void PictureFolderChooser::NextPage() {
    // Moves on if the next page would have a first entry: from page 0, 8 entries stay put and 9
    // allow page 1.
    if (static_cast<std::size_t>((page_ + 1) * kPageSize) < entries_.size()) {
        ++page_;
        show();
    }
}

void PictureFolderChooser::PreviousPage() {
    if (page_ > 0) {
        --page_;
        show();
    }
}

void PictureFolderChooser::Cancel() {
    gameObject().setActive(false);
}

void PictureFolderChooser::remapReferences(const ObjectMap& map) {
    for (GameObject*& button : entryButtons) {
        map.remapInPlace(button);
    }
    for (Label*& label : entryLabels) {
        map.remapInPlace(label);
    }
    map.remapInPlace(folderText);
    map.remapInPlace(pageText);
    map.remapInPlace(media);
}

}  // namespace th
