// Reads of stored counters, ids and names that keep each within its range, whatever the file holds.
#pragma once

#include <climits>
#include <string>
#include <string_view>

namespace th {

class SettingsStore;
struct StoredValue;

class StoredValues {
  public:
    // Matches and wins: a billion rounds is more than any player plays.
    static constexpr int kMaxCount = 1'000'000'000;
    static constexpr std::size_t kMaxNameLength = 24;  // characters, not bytes

    // An int in [low, high]: out-of-range numbers are pulled to the nearer end; an absent key
    // or a value of another type reads as fallback, the latter with one warning per key.
    [[nodiscard]] static int readInt(SettingsStore& store, std::string_view key, int low, int high,
                                     int fallback);
    // Like readInt, but a number outside [low, high] is not a pick from the list: fallback.
    [[nodiscard]] static int readId(SettingsStore& store, std::string_view key, int low, int high,
                                    int fallback);
    // A stored name made fit to show (see cleanName); a value of another type reads as fallback.
    [[nodiscard]] static std::string readName(SettingsStore& store, std::string_view key,
                                              std::string_view fallback);
    // Control characters and broken UTF-8 dropped, '<' shown as '‹' so no colour markup takes
    // effect, cut to kMaxNameLength characters.
    [[nodiscard]] static std::string cleanName(std::string_view raw);
    // The whole decimal number a text spells, spaces around allowed; one too long for a long
    // long gives its nearer end. False for any other text.
    [[nodiscard]] static bool parseWhole(std::string_view text, long long& value);

    [[nodiscard]] static int saturatingAdd(int a, int b);
    [[nodiscard]] static int clamp(long long value, int low, int high);

    // One warning per key and run: a damaged value read every frame must not flood the log.
    static void warnOnce(std::string_view key, std::string_view text);
    static void resetWarnings();
};

}  // namespace th
