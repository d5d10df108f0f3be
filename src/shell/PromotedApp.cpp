// Reading promoted apps from outside JSON, keeping only entries that are safe to use.
#include "shell/PromotedApp.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace th {
namespace {

// Turns promotion JSON into a short list of checked entries, and such a list back into JSON.
// parsePromotedApps reads raw text and passes a whole array to promotedAppsFrom, which runs each
// element through appFrom; an entry is taken complete or counted as skipped, so one bad entry does
// not cost the others. The letter and digit tests are plain ASCII ranges, independent of the
// locale.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isWebAddress(std::string_view url) {
    const auto lower = [](std::string_view s) {
        std::string out(s);
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    const std::string head = lower(url.substr(0, 8));
    return (head.starts_with("http://") && url.size() > 7) ||
           (head.starts_with("https://") && url.size() > 8);
}

std::optional<PromotedApp> appFrom(const nlohmann::json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    // Checking presence and type first keeps get from throwing on an entry such as {"name": 5}.
    const auto text = [&entry](const char* key) -> std::optional<std::string> {
        const auto it = entry.find(key);
        if (it == entry.end() || !it->is_string()) {
            return std::nullopt;
        }
        return it->get<std::string>();
    };
    std::optional<std::string> name = text("name");
    std::optional<std::string> package = text("package");
    std::optional<std::string> icon = text("icon");
    if (!name || name->empty() || !package || !isPackageName(*package) || !icon ||
        !isWebAddress(*icon)) {
        return std::nullopt;
    }
    return PromotedApp{std::move(*name), std::move(*package), std::move(*icon)};
}

}  // namespace

bool isPlainAppName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.find("..") != std::string_view::npos) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return isLetter(c) || isDigit(c) || c == ' ' || c == '-' || c == '_' || c == '.';
    });
}

bool isPackageName(std::string_view package) {
    if (package.empty() || package.size() > 255) {
        return false;
    }
    int parts = 0;
    std::size_t start = 0;
    // The bound is <= so that a trailing dot is caught: in "com.example." start reaches 12, the
    // size, and the empty last part is refused. Without that dot, start ends one past the size and
    // the loop stops.
    while (start <= package.size()) {
        const std::size_t end = std::min(package.find('.', start), package.size());
        const std::string_view part = package.substr(start, end - start);
        if (part.empty() || !isLetter(part.front()) ||
            !std::all_of(part.begin(), part.end(),
                         [](char c) { return isLetter(c) || isDigit(c) || c == '_'; })) {
            return false;
        }
        ++parts;
        start = end + 1;
    }
    return parts >= 2;
}

PromotedApps promotedAppsFrom(const nlohmann::json& array) {
    PromotedApps out;
    if (!array.is_array()) {
        return out;
    }
    for (const nlohmann::json& entry : array) {
        std::optional<PromotedApp> app = appFrom(entry);
        // Valid entries over the limit count as skipped too: 20 good ones give 16 apps and 4
        // skipped.
        if (app && out.apps.size() < kMaxPromotedApps) {
            out.apps.push_back(std::move(*app));
        } else {
            ++out.skipped;
        }
    }
    return out;
}

std::optional<PromotedApps> parsePromotedApps(std::string_view text) {
    // The false turns exceptions off, so broken text comes back as a discarded value.
    const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_array()) {
        return std::nullopt;
    }
    return promotedAppsFrom(value);
}

nlohmann::json toJson(const std::vector<PromotedApp>& apps) {
    // Made an array explicitly, so that an empty list is written as [] and not null.
    nlohmann::json array = nlohmann::json::array();
    for (const PromotedApp& app : apps) {
        array.push_back({{"name", app.name}, {"package", app.package}, {"icon", app.iconUrl}});
    }
    return array;
}

}  // namespace th
