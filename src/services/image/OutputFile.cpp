// Writes output files through a temporary beside the target, created exclusively, then renamed.
#include "services/image/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/QuotedText.h"

namespace th {
namespace {

// A stale temporary left by a run that died is never opened; a fresh name is tried instead.
constexpr int kNameTries = 16;

// Called for modes that are not regular files; a kind not listed falls through to the last text.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe (FIFO)";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

std::string systemError() {
    return std::strerror(errno);
}

}  // namespace

// `resolved` starts as the target itself and changes only when the target is a link to a regular
// file.
std::string OutputFile::refusal(const std::string& target, std::string& resolved) {
    const std::string shown = quotedForMessage(target);
    resolved = target;
    if (target.empty()) {
        return "no file name given";
    }
    struct stat link {};
    // lstat() looks at the link itself, where stat() would follow it. A missing name is no
    // refusal: the rename will create it.
    if (::lstat(target.c_str(), &link) != 0) {
        return errno == ENOENT ? std::string() : "cannot write " + shown + ": " + systemError();
    }
    if (S_ISREG(link.st_mode)) {
        return {};
    }
    if (!S_ISLNK(link.st_mode)) {
        return "cannot write " + shown + ": it is " + kindOf(link.st_mode) + ", not a regular file";
    }
    struct stat pointed {};
    // stat() follows the link, so a failure here means that its target cannot be reached.
    if (::stat(target.c_str(), &pointed) != 0) {
        return "cannot write " + shown + ": it is a link to nothing (" + systemError() + ")";
    }
    if (!S_ISREG(pointed.st_mode)) {
        return "cannot write " + shown + ": it is a link to " + kindOf(pointed.st_mode) +
               ", not to a regular file";
    }
    std::error_code error;
    // Follows the whole chain of links, so the rename replaces the real file and leaves the link
    // in place. The temporary also lands in the real file's folder, as rename() cannot cross file
    // systems.
    const std::filesystem::path real = std::filesystem::canonical(target, error);
    if (error) {
        return "cannot write " + shown + ": " + error.message();
    }
    resolved = real.string();
    return {};
}

OutputFile::OutputFile(const std::string& target) : target_(target) {
    error_ = refusal(target, resolved_);
    if (!error_.empty()) {
        return;
    }
    // For a.png the names tried are a.png.partial, then a.png.partial-<pid>-1 and so on up to 15.
    for (int attempt = 0; attempt < kNameTries && fd_ < 0; ++attempt) {
        temporary_ = resolved_ + ".partial";
        if (attempt > 0) {
            temporary_ += "-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        }
        // O_EXCL makes the open fail if the name exists, even as a link, so the file opened is one
        // created here.
        fd_ =
            ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Another name helps only when this one is taken; a full disk or a missing permission
        // would fail the same way again.
        if (fd_ < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd_ < 0) {
        const std::string why = systemError();
        // No file was created, so the destructor must not unlink the last name tried, which may
        // belong to another run.
        temporary_.clear();
        fail(why);
    }
}

// After a successful write() the descriptor is -1 and the name is empty, so nothing is left to do.
// After a failure the target keeps its old content and the temporary goes.
OutputFile::~OutputFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
}

void OutputFile::fail(const std::string& why) {
    error_ = "cannot write " + quotedForMessage(target_) + ": " + why;
}

// Good for one write, since the descriptor is closed on the way to the rename.
std::string OutputFile::write(std::span<const std::uint8_t> bytes) {
    if (!error_.empty()) {
        return error_;
    }
    std::size_t done = 0;
    // One call may take fewer bytes than offered; if 60 of 100 go through, the next call starts at
    // 60.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A result of zero counts as a failure, since trying again could loop forever.
        if (n <= 0) {
            fail(n < 0 ? systemError() : "nothing could be written");
            return error_;
        }
        done += static_cast<std::size_t>(n);
    }
    // On the disk before the rename, so a power cut leaves the old file or the new, never half.
    const bool flushed = ::fsync(fd_) == 0;
    // Fetched now, because close() may change errno.
    const std::string flushError = flushed ? std::string() : systemError();
    const bool closed = ::close(fd_) == 0;
    // Given up whatever close() answered: the number may be reused, and the destructor must not
    // close it a second time.
    fd_ = -1;
    if (!flushed || !closed) {
        fail(flushed ? systemError() : flushError);
        return error_;
    }
    if (::rename(temporary_.c_str(), resolved_.c_str()) != 0) {
        fail(systemError());
        return error_;
    }
    // The temporary is now the target, so the destructor has nothing to remove.
    temporary_.clear();
    return {};
}

}  // namespace th
