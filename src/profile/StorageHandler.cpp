// Saving by write-flush-rename and loading with every failure logged and turned into nothing.
#include "profile/StorageHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/QuotedText.h"

namespace th::StorageUtilities {
namespace {

namespace fs = std::filesystem;

// SaveData turns a value into text, writes it to a ".partial" file, flushes it and renames that
// file over the real one; LoadData checks the size, reads the file whole and passes the text to
// parseStoredArray. The helpers report trouble by throwing, and the two public methods catch it,
// log it and return, so a caller learns of a failed load only by getting nothing. Any JSON value
// can be saved, but only an array loads back.
void logFailure(std::string_view what) {
    Log::line("Excption : " + std::string(what));
}

// Reads errno for its message, so it must be called before any other system call can overwrite it;
// callers that close the file first save errno and put it back.
[[noreturn]] void fail(const std::string& action, const fs::path& path) {
    throw std::runtime_error(action + " " + path.string() + ": " + std::strerror(errno));
}

// The whole text on disk under `path`, or an exception saying what failed.
void writeDurably(const fs::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        fail("cannot create", path);
    }
    std::size_t written = 0;
    // write may take only part of the text, so the loop goes on from what was accepted: with 10
    // bytes to store and 6 taken, the next call offers the last 4. An interrupted call is simply
    // repeated.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A result of 0 is treated as a failure too, since retrying without progress could loop
        // for ever.
        if (n <= 0) {
            const int saved = errno;
            ::close(fd);
            errno = saved;
            fail("cannot write", path);
        }
        written += static_cast<std::size_t>(n);
    }
    // The flush has to come before the rename in SaveData. Otherwise a power cut could leave the
    // new name pointing at content that never reached the disk.
    if (::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        fail("cannot flush", path);
    }
    // close can report a write error that surfaced late, so its result counts as part of the save.
    if (::close(fd) != 0) {
        fail("cannot close", path);
    }
}

// Makes the rename itself survive a power cut; a folder that cannot be synced loses nothing else.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::optional<nlohmann::json> parseStoredArray(std::string_view text, std::string& error) {
    error.clear();
    // Blank text is told apart from damaged text by leaving error empty; LoadData relies on this
    // to return nothing without logging.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return std::nullopt;
    }
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next test
    // turns into an error text.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        error = "the stored text is not JSON";
        return std::nullopt;
    }
    if (!value.is_array()) {
        error = std::string("the stored value is not an array but ") + value.type_name();
        return std::nullopt;
    }
    return value;
}

std::optional<nlohmann::json> parseStoredArray(std::string_view text) {
    std::string ignored;
    return parseStoredArray(text, ignored);
}

// Keeps a reference to the folder, not a copy, so the folder must outlive the handler.
StorageHandler::StorageHandler(const DataFolder& folder, BeforeReplace beforeReplace)
    : folder_(folder), beforeReplace_(std::move(beforeReplace)) {}

std::optional<fs::path> StorageHandler::pathFor(std::string_view fileName) const {
    return folder_.file(std::string(fileName) + ".bin");
}

void StorageHandler::SaveData(const nlohmann::json& objectToSave, std::string_view fileName) const {
    const std::optional<fs::path> path = pathFor(fileName);
    if (!path) {
        logFailure("no record may be named " + quotedForMessage(fileName));
        return;
    }
    // The suffix is added to the full path, so both files lie in the same folder and the rename
    // replaces the old file in one step.
    const fs::path partial = fs::path(path->string() + ".partial");
    try {
        // Serialised first: a value that cannot be written never touches the disk.
        const std::string text = objectToSave.dump();
        writeDurably(partial, text);
        if (beforeReplace_) {
            beforeReplace_(partial);
        }
        fs::rename(partial, *path);
        syncFolder(path->parent_path());
    } catch (const std::exception& e) {
        std::error_code ignored;
        // Removes what a failed save left behind. The error code overload does not throw when
        // removal fails, so the first failure is still the one logged.
        fs::remove(partial, ignored);
        logFailure(e.what());
    }
}

std::optional<nlohmann::json> StorageHandler::LoadData(std::string_view fileName) const {
    const std::optional<fs::path> path = pathFor(fileName);
    std::error_code error;
    if (!path || !fs::exists(*path, error)) {
        return std::nullopt;
    }
    try {
        const std::uintmax_t size = fs::file_size(*path);
        // Checked before the buffer is allocated, because the buffer takes its size from the file.
        if (size > kMaxFileBytes) {
            throw std::runtime_error(path->string() + " holds " + std::to_string(size) +
                                     " bytes, more than any record");
        }
        std::ifstream in(*path, std::ios::binary);
        std::string text(static_cast<std::size_t>(size), '\0');
        // Asks for exactly the measured size, so a file that shrank in between counts as
        // unreadable instead of leaving zero bytes at the end of the text.
        if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
            throw std::runtime_error("cannot read " + path->string());
        }
        std::string why;
        std::optional<nlohmann::json> array = parseStoredArray(text, why);
        if (!array && !why.empty()) {
            throw std::runtime_error(why);
        }
        return array;
    } catch (const std::exception& e) {
        logFailure(e.what());
        return std::nullopt;
    }
}

}  // namespace th::StorageUtilities
