// Output files: a regular file or a new name is written whole; anything else is refused.
#include "services/image/OutputFile.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "services/image/ImageCodec.h"

namespace th::test {
namespace {

namespace fs = std::filesystem;

// Writes three bytes through OutputFile to different kinds of target. A new name, a regular file
// or a link to one receives them; folders, pipes, sockets, devices and links to anything else are
// refused and left alone. Constructing an OutputFile already makes its temporary file or records
// an error, and write returns that error, or an empty string on success. Each test works in a
// folder made in SetUp and removed in TearDown, which also lets it look for temporary files left
// behind.
const std::vector<std::uint8_t> kBytes = {'n', 'e', 'w'};

std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class OutputFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Short: a socket's path must fit in sun_path.
        folder = fs::path("/tmp") / ("th-out-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder of the same name may remain from an earlier run.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Names in the folder besides the given one: a temporary file left behind shows up here.
    [[nodiscard]] std::vector<std::string> othersThan(const std::string& name) const {
        std::vector<std::string> others;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // "real" is skipped because the link tests put the file behind the link under that
            // name.
            if (entry.path().filename() != name && entry.path().filename() != "real") {
                others.push_back(entry.path().filename().string());
            }
        }
        return others;
    }

    fs::path folder;
};

TEST_F(OutputFileTest, WritesANewNameAndReplacesARegularFile) {
    const fs::path target = folder / "out.bin";
    EXPECT_EQ(OutputFile(target.string()).write(kBytes), "");
    EXPECT_EQ(contents(target), "new");
    // The unnamed stream is closed at the end of the statement, so the old contents are on disk
    // before the next write.
    std::ofstream(target) << "old contents";
    EXPECT_EQ(OutputFile(target.string()).write(kBytes), "");
    EXPECT_EQ(contents(target), "new");
    EXPECT_TRUE(othersThan("out.bin").empty());
}

TEST_F(OutputFileTest, ALinkToARegularFileReplacesTheFileItNames) {
    std::ofstream(folder / "real") << "old";
    fs::create_symlink(folder / "real", folder / "link");
    EXPECT_EQ(OutputFile((folder / "link").string()).write(kBytes), "");
    // The link itself has to survive: renaming a new file over the link's own name would replace
    // it and leave "real" old.
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(contents(folder / "real"), "new");
}

TEST_F(OutputFileTest, AStaleTemporaryIsNeverOpenedNorRemoved) {
    const fs::path target = folder / "out.bin";
    // Takes the plain ".partial" name beforehand, so the writer has to pick another name for its
    // own temporary file.
    std::ofstream(folder / "out.bin.partial") << "someone else's";
    EXPECT_EQ(OutputFile(target.string()).write(kBytes), "");
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(contents(folder / "out.bin.partial"), "someone else's");
    EXPECT_EQ(othersThan("out.bin"), std::vector<std::string>{"out.bin.partial"});
}

TEST_F(OutputFileTest, AFailedWriteLeavesNoTemporaryFile) {
    const fs::path target = folder / "missing-folder" / "out.bin";
    const std::string error = OutputFile(target.string()).write(kBytes);
    // The end of the message is the system's own text for the error.
    EXPECT_EQ(error, "cannot write \"" + target.string() + "\": No such file or directory");
    {
        // Never written, so leaving the block has to remove the temporary file that the
        // constructor made.
        OutputFile abandoned((folder / "out.bin").string());
        ASSERT_EQ(abandoned.error(), "");
        EXPECT_TRUE(fs::exists(abandoned.temporaryPath()));
    }
    // Also shows that the missing folder was not created by the failed write.
    EXPECT_TRUE(fs::is_empty(folder));
}

// The link kinds point at "real" in the same folder, which is a folder, a pipe or absent.
enum class Special { Folder, Fifo, Socket, Device, LinkToFolder, LinkToFifo, LinkToNothing };

struct SpecialCase {
    const char* name;
    Special kind;
    const char* said;  // after "cannot write "...": it is "
};

class SpecialTargetTest : public OutputFileTest, public ::testing::WithParamInterface<SpecialCase> {
  protected:
    // Makes the special file; false when this machine does not allow it.
    bool make(const fs::path& at, Special kind) {
        switch (kind) {
            case Special::Folder:
                return fs::create_directory(at);
            case Special::Fifo:
                // Opening a pipe for writing normally blocks until a reader comes, so a writer
                // that opened it first would hang here instead of failing.
                return ::mkfifo(at.c_str(), 0600) == 0;
            case Special::Socket: {
                // Kept in a member so that TearDown can close it; the socket's file stays on disk
                // after bind.
                sock_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                // The address starts zeroed and its last byte is left alone, so the path always
                // ends in a zero.
                std::strncpy(address.sun_path, at.c_str(), sizeof(address.sun_path) - 1);
                return ::bind(sock_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
            }
            case Special::Device:
                // The same device as /dev/null; making one needs the right to.
                return ::mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
            case Special::LinkToFolder:
                fs::create_directory(folder / "real");
                fs::create_symlink(folder / "real", at);
                return true;
            case Special::LinkToFifo:
                // A link may be made before its target exists, since the name is looked up only
                // when the link is used.
                fs::create_symlink(folder / "real", at);
                return ::mkfifo((folder / "real").c_str(), 0600) == 0;
            case Special::LinkToNothing:
                fs::create_symlink(folder / "real", at);
                return true;
        }
        return false;
    }
    void TearDown() override {
        // -1 means that no socket was opened.
        if (sock_ >= 0) {
            ::close(sock_);
        }
        OutputFileTest::TearDown();
    }
    int sock_ = -1;
};

TEST_P(SpecialTargetTest, IsRefusedAndLeftAsItWas) {
    const fs::path target = folder / "out";
    // Making a device usually needs extra rights, so the case is skipped rather than failed where
    // that is refused.
    if (!make(target, GetParam().kind)) {
        GTEST_SKIP() << "this machine cannot make a " << GetParam().name;
    }
    struct stat before {};
    // lstat describes a link itself, not what it points to, so a link that was replaced would be
    // noticed.
    ASSERT_EQ(::lstat(target.c_str(), &before), 0);
    OutputFile file(target.string());
    const std::string expected =
        "cannot write \"" + target.string() + "\": it is " + GetParam().said;
    EXPECT_EQ(file.error(), expected);
    // Writing after a refusal has to give the same error again.
    EXPECT_EQ(file.write(kBytes), expected);
    struct stat after {};
    ASSERT_EQ(::lstat(target.c_str(), &after), 0);
    // The same inode and mode show that the target was not swapped for another file or kind.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_TRUE(othersThan("out").empty());
}

// The last argument names each test after its case, and GoogleTest needs those names to be unique.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialTargetTest,
    ::testing::Values(SpecialCase{"Folder", Special::Folder, "a folder, not a regular file"},
                      SpecialCase{"Fifo", Special::Fifo, "a pipe (FIFO), not a regular file"},
                      SpecialCase{"Socket", Special::Socket, "a socket, not a regular file"},
                      SpecialCase{"Device", Special::Device, "a device, not a regular file"},
                      SpecialCase{"LinkToFolder", Special::LinkToFolder,
                                  "a link to a folder, not to a regular file"},
                      SpecialCase{"LinkToFifo", Special::LinkToFifo,
                                  "a link to a pipe (FIFO), not to a regular file"},
                      SpecialCase{"LinkToNothing", Special::LinkToNothing,
                                  "a link to nothing (No such file or directory)"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(OutputFileTest, APngIsWrittenThroughTheSameRules) {
    Picture picture(4, 2, "tiny");
    EXPECT_EQ(writePng(picture, (folder / "tiny.png").string()), "");
    const std::optional<Picture> back = loadImage((folder / "tiny.png").string(), 16, 16);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 4);
    // The pipe shows that writePng refuses special files with the same message as OutputFile.
    ASSERT_EQ(::mkfifo((folder / "pipe.png").c_str(), 0600), 0);
    EXPECT_EQ(writePng(picture, (folder / "pipe.png").string()),
              "cannot write \"" + (folder / "pipe.png").string() +
                  "\": it is a pipe (FIFO), not a regular file");
}

}  // namespace
}  // namespace th::test
