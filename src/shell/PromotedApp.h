// One promoted app of the publisher, as the promotion feed and the stored "App_Data" list hold it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace th {

struct PromotedApp {
    std::string name;     // shown on the tile; also the stem of its icon's cache file
    std::string package;  // the store identifier
    std::string iconUrl;  // http or https

    friend bool operator==(const PromotedApp&, const PromotedApp&) = default;
};

struct PromotedApps {
    std::vector<PromotedApp> apps;
    // Entries left out: not an object, a member missing or of the wrong kind, a package name
    // that is no store identifier, an icon address that is not http or https.
    std::size_t skipped = 0;
};

// More entries than this are dropped; a leave panel shows far fewer.
inline constexpr std::size_t kMaxPromotedApps = 16;

// The feed's text: a JSON array of {"name","package","icon"}. Nothing when it is not a whole
// JSON array (a cut-off download, an object, garbage).
[[nodiscard]] std::optional<PromotedApps> parsePromotedApps(std::string_view text);
// The same from an array already read (the stored list).
[[nodiscard]] PromotedApps promotedAppsFrom(const nlohmann::json& array);
[[nodiscard]] nlohmann::json toJson(const std::vector<PromotedApp>& apps);

// Letters, digits, space, '-', '_' and '.', 1 to 64 bytes, and no "..": safe as part of a file
// name in the data folder.
[[nodiscard]] bool isPlainAppName(std::string_view name);
// A store identifier: dot-separated parts of letters, digits and '_', each starting with a
// letter, at least two parts, at most 255 bytes. Nothing else may go into a store link.
[[nodiscard]] bool isPackageName(std::string_view package);

}  // namespace th
