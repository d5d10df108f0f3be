// A browser's storage kept in memory: texts by name, and a reason to refuse writes (or all
// storage) when told to.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "backends/web/StorageShelf.h"

namespace th::test {

class MemoryShelf final : public StorageShelf {
  public:
    std::optional<std::string> read(std::string_view name) override {
        const auto found = texts.find(name);
        return found == texts.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::string write(std::string_view name, std::string_view text) override {
        if (!refusal.empty()) {
            return refusal;
        }
        texts.insert_or_assign(std::string(name), std::string(text));
        ++writes;
        return {};
    }
    std::string blocked() override { return blockedBy; }
    std::optional<std::size_t> usedBytes() override { return used; }

    std::map<std::string, std::string, std::less<>> texts;
    std::string refusal;    // non-empty: every write is refused with it
    std::string blockedBy;  // non-empty: storage is switched off
    std::optional<std::size_t> used;
    int writes = 0;
};

}  // namespace th::test
