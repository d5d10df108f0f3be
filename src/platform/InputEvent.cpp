// Key names as scripts write them.
#include "platform/InputEvent.h"

#include <array>
#include <utility>

namespace th {
namespace {
// One table serves both directions, each by a linear scan, so a name and its key cannot drift
// apart.
constexpr std::array<std::pair<Key, std::string_view>, 19> kNames = {{
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::Delete, "Delete"},
    {Key::Space, "Space"},
    {Key::Enter, "Enter"},
    {Key::Tab, "Tab"},
    {Key::SelectAll, "SelectAll"},
    {Key::L, "L"},
    {Key::H, "H"},
    {Key::C, "C"},
    {Key::T, "T"},
    {Key::M, "M"},
    {Key::F1, "F1"},
    {Key::Question, "?"},
    {Key::BackTab, "ShiftTab"},
}};
}  // namespace

// Key::None has no row and gets its name from the fallback.
std::string_view keyName(Key key) {
    for (const auto& [k, name] : kNames) {
        if (k == key) {
            return name;
        }
    }
    return "None";
}

// The match is exact and case-sensitive: "ShiftTab" gives BackTab, while "left" gives None, the
// same answer as the name "None" itself.
Key keyNamed(std::string_view name) {
    for (const auto& [k, n] : kNames) {
        if (n == name) {
            return k;
        }
    }
    return Key::None;
}

}  // namespace th
