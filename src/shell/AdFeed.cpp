// Reading the ad feed: outside text, so every field is checked and anything odd is left out.
#include "shell/AdFeed.h"

#include <nlohmann/json.hpp>

namespace th {
namespace {

// Brackets outside strings, so a deeply nested text is refused before the parser sees it.
bool nestedWithin(std::string_view text, int limit) {
    // Every opening bracket counts, whatever its type: with a limit of 8, the ninth level returns
    // false. Brackets inside strings are ignored, and the escape flag keeps \" from ending a
    // string early. Balance is not judged here; a stray closer passes and is left for the parser
    // to reject.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// Names match exactly, including case; anything else makes the caller skip the entry.
std::optional<AdKind> kindNamed(const std::string& name) {
    if (name == "banner") {
        return AdKind::Banner;
    }
    if (name == "interstitial") {
        return AdKind::Interstitial;
    }
    if (name == "video") {
        return AdKind::RewardedVideo;
    }
    return std::nullopt;
}

// A field of the wrong type is treated like a missing one, which also keeps get() from throwing.
std::optional<std::string> text(const nlohmann::json& entry, const char* field) {
    const auto it = entry.find(field);
    if (it == entry.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<AdCreativeEntry> creative(const nlohmann::json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const auto kindName = text(entry, "kind");
    const auto picture = text(entry, "picture");
    const auto kind = kindName ? kindNamed(*kindName) : std::nullopt;
    if (!kind || !picture || !isWebUrl(*picture)) {
        return std::nullopt;
    }
    AdCreativeEntry listed{*kind, *picture, {}};
    // An absent link is fine and stays empty, but one that is present and unusable, such as null
    // or an empty string, rejects the whole entry.
    if (entry.contains("link")) {
        const auto link = text(entry, "link");
        if (!link || !isWebUrl(*link)) {
            return std::nullopt;
        }
        listed.link = *link;
    }
    return listed;
}

}  // namespace

bool isWebUrl(std::string_view url) {
    if (url.size() > AdFeed::kMaxUrlLength) {
        return false;
    }
    std::string_view rest;
    if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else {
        return false;
    }
    for (const char c : url) {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, are not mistaken for control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return !rest.empty() && rest.front() != '/';
}

std::optional<AdFeed> parseAdFeed(std::string_view text) {
    if (!nestedWithin(text, AdFeed::kMaxDepth)) {
        return std::nullopt;
    }
    // The last argument turns exceptions off: malformed text yields a discarded value instead.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_array()) {
        return std::nullopt;
    }
    AdFeed feed;
    for (const nlohmann::json& entry : document) {
        auto listed = creative(entry);
        // Every entry ends up either kept or counted, so 20 good entries give 16 creatives and 4
        // skipped. The order of the feed decides which ones stay.
        if (listed && feed.creatives.size() < AdFeed::kMaxCreatives) {
            feed.creatives.push_back(std::move(*listed));
        } else {
            ++feed.skipped;
        }
    }
    return feed;
}

}  // namespace th
