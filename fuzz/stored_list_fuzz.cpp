// The stored list App_Data.bin that the menu's exit step reads: any bytes, and a JSON array counts.
#include <fstream>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ScriptedDeviceServices.h"
#include "platform/Services.h"
#include "profile/StorageHandler.h"
#include "shell/MenuBehavior.h"

namespace {
// One data folder per process, emptied when it ends.
struct Folder {
    th::DataFolder folder{std::filesystem::temp_directory_path() /
                          ("threehands-fuzz-data-" + std::to_string(::getpid()))};
    Folder() { std::filesystem::create_directories(folder.root()); }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder.root(), ignored);
    }
};

void store(const th::DataFolder& folder, const std::uint8_t* data, std::size_t size) {
    const std::string name = std::string(th::MenuBehavior::kStoredListName) + ".bin";
    std::ofstream out(folder.root() / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    th::Log::setEnabled(false);
    static Folder folder;
    store(folder.folder, data, size);

    th::ScriptedDeviceServices device;  // offline, so only the stored list can keep the game
    th::Engine engine;
    engine.services().setDevice(device);
    engine.services().setDataFolder(folder.folder);
    th::MenuBehavior* menu = nullptr;
    engine.screens().registerScreen("Menu", [&menu](th::Engine& e) {
        th::GameObject& root = e.createObject("Menu");
        menu = &root.addComponent<th::MenuBehavior>();
        menu->exitQuestion = &e.createObject("ExitQuestion", &root);
        menu->exitQuestion->setActive(false);
    });
    th::fuzz::check(engine.openFirstScreen("Menu") && menu != nullptr, "the menu opens");
    menu->DoExit();

    const bool kept = menu->exitQuestion->activeSelf();
    th::fuzz::check(kept != engine.quitRequested(), "the exit step either asks or quits");
    const std::string_view content = th::fuzz::text(data, size);
    const auto stored = th::StorageUtilities::parseStoredArray(content);
    th::fuzz::check(!stored || stored->is_array(), "only an array is a stored list");
    th::fuzz::check(stored.has_value() == kept, "the exit step keeps the game for a list only");
    // The JSON reader stops at a NUL as if the text ended there; the file does not.
    if (content.find('\0') == std::string_view::npos) {
        const auto json = nlohmann::json::parse(content, nullptr, false);
        th::fuzz::check(!json.is_array() || kept, "a stored JSON array keeps the game open");
    }
    return 0;
}
