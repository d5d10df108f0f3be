// Asking zenity for a picture file, away from the main thread, and handing the answer back.
#include "backends/sdl/DesktopFileChooser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <sstream>

#include "platform/Log.h"

extern char** environ;

namespace th {

// Goes through the entries in order, so the first executable match wins, as in a shell.
std::string DesktopFileChooser::findZenity(const std::string& pathVariable) {
    std::istringstream dirs(pathVariable);
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (dir.empty() || dir.front() != '/') {
            continue;  // a relative PATH entry would run whatever the current folder holds
        }
        const std::string candidate = dir + "/zenity";
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

std::vector<std::string> DesktopFileChooser::arguments(const ImagePickRequest& request) {
    // The first entry is the program's own name, argv[0]. The title is joined to its option with
    // an equals sign, so a title that begins with a dash is not read as another option.
    return {"zenity", "--file-selection", "--title=" + request.title,
            "--file-filter=Pictures (PNG, JPEG) | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG"};
}

bool DesktopFileChooser::openChooser(const ImagePickRequest& request, Answer answer) {
    {
        std::lock_guard lock(mutex_);
        if (open_) {
            return true;  // the open chooser answers for both presses
        }
    }
    const char* path = std::getenv("PATH");
    const std::string zenity = findZenity(path != nullptr ? path : "");
    if (zenity.empty()) {
        return false;
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // zenity prints the chosen path on its standard output, which this turns into the pipe that
    // wait reads.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::vector<std::string> args = arguments(request);
    // These pointers refer to the strings in `args`, which must stay alive and unchanged until
    // posix_spawn returns.
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned =
        posix_spawn(&child, zenity.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed, or read in the waiter would never see the end of the
    // output, even after the child is gone.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        Log::line("The desktop's file chooser did not start");
        return false;
    }
    // Assigning to a std::thread that is still joinable ends the program. The earlier waiter has
    // already stored its answer, or `open_` would still be set, so this join is short.
    if (waiter_.joinable()) {
        waiter_.join();
    }
    {
        // The state is set before the new thread starts; the other way round, a quick child could
        // have its `answered_` wiped out here and the chooser would stay open for good.
        std::lock_guard lock(mutex_);
        open_ = true;
        answered_ = false;
        child_ = child;
        pending_ = std::move(answer);
    }
    waiter_ = std::thread([this, child, out = pipeEnds[0]] { wait(child, out); });
    return true;
}

// Runs on the waiter thread and only stores the result; deliverAnswers makes the call to the game
// later.
void DesktopFileChooser::wait(pid_t child, int output) {
    std::string chosen;
    char buffer[4096];
    // A path longer than any file system allows is not a path.
    for (ssize_t n = 0; (n = read(output, buffer, sizeof buffer)) > 0 && chosen.size() < 65536;) {
        chosen.append(buffer, static_cast<std::size_t>(n));
    }
    // Closed before waiting, so a child that still has output to write cannot block on a full pipe
    // and keep waitpid from returning.
    close(output);
    int status = 0;
    waitpid(child, &status, 0);
    while (!chosen.empty() && (chosen.back() == '\n' || chosen.back() == '\r')) {
        chosen.pop_back();
    }
    // A cancelled chooser exits with a code other than 0. That, a death by signal and an answer of
    // several lines all become an empty path.
    const bool ok =
        WIFEXITED(status) && WEXITSTATUS(status) == 0 && chosen.find('\n') == std::string::npos;
    std::lock_guard lock(mutex_);
    answer_ = ok ? chosen : std::string();
    answered_ = true;
    child_ = -1;
}

void DesktopFileChooser::deliverAnswers() {
    Answer call;
    std::string path;
    {
        std::lock_guard lock(mutex_);
        if (!answered_) {
            return;
        }
        answered_ = false;
        open_ = false;
        // The callback is moved out and called after the lock is released, because it may call
        // busy or openChooser, which take the same mutex. `open_` is already false by then, so it
        // can start a new chooser.
        call = std::move(pending_);
        path = std::move(answer_);
    }
    if (call) {
        call(path);
    }
}

bool DesktopFileChooser::busy() const {
    std::lock_guard lock(mutex_);
    return open_ || ImagePicker::busy();
}

DesktopFileChooser::~DesktopFileChooser() {
    {
        std::lock_guard lock(mutex_);
        if (child_ > 0) {
            kill(child_, SIGTERM);  // the chooser we started; the game is closing
        }
    }
    // The lock has to be free by now, since the waiter takes it to store its answer. Ending the
    // child closes its side of the pipe, which lets the waiter finish.
    if (waiter_.joinable()) {
        waiter_.join();
    }
}

}  // namespace th
