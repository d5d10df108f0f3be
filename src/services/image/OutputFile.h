// A file written whole or not at all: a temporary file beside the target, renamed over it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace th {

// Only a regular file or a missing name is replaced: a folder, a device, a pipe, a socket, or a
// link to one of those is refused, so writing a picture can never swallow /dev/null or a FIFO.
// A link to a regular file is followed, and the file it names is replaced.
class OutputFile {
  public:
    // Checks the target and creates the temporary file (never an existing one) in its folder.
    explicit OutputFile(const std::string& target);
    // Removes the temporary file unless commit() renamed it.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Why the file cannot be written, one line naming it; empty while all is well.
    [[nodiscard]] const std::string& error() const { return error_; }
    // Every byte, flushed to the disk, then the rename; the error text, or "".
    [[nodiscard]] std::string write(std::span<const std::uint8_t> bytes);

    // Why `target` may not be written, or "" (setting `resolved` to the path to replace).
    [[nodiscard]] static std::string refusal(const std::string& target, std::string& resolved);

    [[nodiscard]] const std::string& temporaryPath() const { return temporary_; }

  private:
    void fail(const std::string& why);

    std::string target_;
    std::string resolved_;
    std::string temporary_;
    std::string error_;
    int fd_ = -1;
};

}  // namespace th
