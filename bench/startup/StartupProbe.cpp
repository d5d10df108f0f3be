// Starts a program under X, times exec → window mapped → first frame, and reads its memory.
//
//   startup_probe [--settle SECONDS] [--for SECONDS] [--rounds N] -- PROGRAM ARGS...
//
// The window's mapping is seen as a MapNotify on the root window (no window manager runs on
// the benchmark's display); the first frame is the program's own "first-frame NS cpu NS" line
// on standard output, stamped with the steady clock this probe reads too; every later frame it
// puts on screen is a "frame" line. One line out:
//   mapped_ms frame_ms cpu_ms peak_rss_kib threads after_cpu_ms after_wakeups after_frames
// where the last three cover the --for seconds that follow --settle seconds after the first
// frame: the processor time spent, the times its threads woke from a wait (voluntary context
// switches) and the frames put on screen (all 0 without --for).
// Without --for or --rounds the program is asked to quit (SIGTERM) once its first frame is in;
// with --rounds, once it has reported N "score-card" lines (rounds played to their end); with
// --for, SECONDS after that. So the peak covers what it did meanwhile.
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

int usage(const char* why) {
    if (why != nullptr) {
        std::cerr << "startup_probe: " << why << " (try --help)\n";
        return 2;
    }
    std::cout << "usage: startup_probe [--settle SECONDS] [--for SECONDS] [--rounds N] -- PROGRAM "
                 "ARGS...\n"
                 "  --settle SECONDS  wait SECONDS after the first frame before --for starts\n"
                 "  --for SECONDS     keep the program running SECONDS more, measuring it\n"
                 "  --rounds N        keep it running until it has shown N score cards\n"
                 "Prints: mapped_ms frame_ms cpu_ms peak_rss_kib threads after_cpu_ms "
                 "after_wakeups after_frames\n";
    return 0;
}

// "Threads:" of /proc/PID/status, read while the program runs.
int threadsOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Threads:", 0) == 0) {
            return std::atoi(line.c_str() + 8);
        }
    }
    return -1;
}

// The processor time (ms) and the voluntary context switches of all the program's threads.
struct Activity {
    double cpuMs = 0.0;
    long long wakeups = 0;
};

Activity activityOf(pid_t pid) {
    Activity a;
    std::error_code error;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        // The first figure of schedstat is the thread's time on a processor, in nanoseconds.
        std::ifstream sched(task.path() / "schedstat");
        long long ns = 0;
        if (sched >> ns) {
            a.cpuMs += static_cast<double>(ns) / 1e6;
        }
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
                a.wakeups += std::atoll(line.c_str() + 24);
            }
        }
    }
    return a;
}

struct Marks {
    std::optional<long long> mapped;
    std::optional<long long> frame;
    long long cpu = 0;
    int scoreCards = 0;
    long long frames = 0;
};

// Reads complete lines from the program; false once it has closed its output.
bool readMarks(int fd, std::string& pending, Marks& marks) {
    char buffer[512];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) {
        return false;
    }
    pending.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
        std::istringstream line(pending.substr(0, end));
        pending.erase(0, end + 1);
        std::string what;
        std::string cpuWord;
        long long at = 0;
        long long cpu = 0;
        if (!(line >> what >> at >> cpuWord >> cpu)) {
            continue;
        }
        if (what == "first-frame" && !marks.frame) {
            marks.frame = at;
            marks.cpu = cpu;
        } else if (what == "score-card") {
            ++marks.scoreCards;
        } else if (what == "frame") {
            ++marks.frames;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    double keepSeconds = 0.0;
    double settleSeconds = 0.0;
    long rounds = 0;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--help" || arg == "-h") {
            return usage(nullptr);
        }
        if (arg == "--") {
            ++first;
            break;
        }
        if (arg == "--for" && first + 1 < argc) {
            char* end = nullptr;
            keepSeconds = std::strtod(argv[++first], &end);
            if (end == argv[first] || *end != '\0' || keepSeconds < 0.0 || keepSeconds > 3600.0) {
                return usage("--for needs seconds from 0 to 3600");
            }
            continue;
        }
        if (arg == "--settle" && first + 1 < argc) {
            char* end = nullptr;
            settleSeconds = std::strtod(argv[++first], &end);
            if (end == argv[first] || *end != '\0' || settleSeconds < 0.0 ||
                settleSeconds > 3600.0) {
                return usage("--settle needs seconds from 0 to 3600");
            }
            continue;
        }
        if (arg == "--rounds" && first + 1 < argc) {
            char* end = nullptr;
            rounds = std::strtol(argv[++first], &end, 10);
            if (end == argv[first] || *end != '\0' || rounds < 1 || rounds > 100) {
                return usage("--rounds needs a number from 1 to 100");
            }
            continue;
        }
        return usage(("unknown option '" + arg + "'").c_str());
    }
    if (first >= argc) {
        return usage("no program to start");
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "startup_probe: cannot open the X display\n";
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    int out[2];
    if (pipe(out) != 0) {
        std::perror("startup_probe: pipe");
        return 1;
    }
    const long long started = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execvp(argv[first], argv + first);
        std::perror("startup_probe: exec");
        _exit(127);
    }
    close(out[1]);
    Marks marks;
    std::string pending;
    // The first frame within 20 s; rounds, played at the game's own pace, within 15 minutes.
    const long long frameDeadline = started + 20'000'000'000LL;
    const long long roundsDeadline = started + 900'000'000'000LL;
    int threads = 0;
    bool open = true;
    while (open) {
        const bool waitingForRounds = marks.frame && marks.scoreCards < rounds;
        if ((marks.frame && !waitingForRounds) ||
            nowNs() > (waitingForRounds ? roundsDeadline : frameDeadline)) {
            break;
        }
        pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {out[0], POLLIN, 0}};
        if (poll(fds, 2, 100) < 0 && errno != EINTR) {
            break;
        }
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect && !marks.mapped) {
                marks.mapped = nowNs();
            }
        }
        if ((fds[1].revents & (POLLIN | POLLHUP)) != 0) {
            open = readMarks(out[0], pending, marks);
        }
        threads = std::max(threads, threadsOf(pid));
    }
    // Reads the program's lines (frames) until `seconds` have passed.
    const auto follow = [&](double seconds) {
        const long long until = nowNs() + static_cast<long long>(seconds * 1e9);
        for (long long now = nowNs(); now < until; now = nowNs()) {
            pollfd fd{out[0], POLLIN, 0};
            const int waitMs = static_cast<int>(std::min<long long>((until - now) / 1000000, 100));
            if (poll(&fd, 1, std::max(1, waitMs)) > 0 && open) {
                open = readMarks(out[0], pending, marks);
            }
            threads = std::max(threads, threadsOf(pid));
        }
    };
    Activity spent;
    long long framesAfter = 0;
    if (marks.frame && keepSeconds > 0.0) {
        follow(settleSeconds);
        const Activity before = activityOf(pid);
        const long long framesBefore = marks.frames;
        follow(keepSeconds);
        const Activity after = activityOf(pid);
        spent = {after.cpuMs - before.cpuMs, after.wakeups - before.wakeups};
        framesAfter = marks.frames - framesBefore;
    }
    // Asked politely first; a program still there after three seconds is stopped.
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    for (int waited = 0; wait4(pid, &status, WNOHANG, &usage) == 0; ++waited) {
        if (waited == 300) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            break;
        }
        usleep(10'000);
    }
    if (!marks.frame || !marks.mapped) {
        std::cerr << "startup_probe: " << argv[first] << " showed no "
                  << (marks.mapped ? "first frame" : "window") << '\n';
        return 1;
    }
    if (marks.scoreCards < rounds) {
        std::cerr << "startup_probe: " << argv[first] << " showed " << marks.scoreCards << " of "
                  << rounds << " score cards\n";
        return 1;
    }
    const auto ms = [started](long long at) { return static_cast<double>(at - started) / 1e6; };
    std::printf("%.1f %.1f %.1f %ld %d %.1f %lld %lld\n", ms(*marks.mapped), ms(*marks.frame),
                static_cast<double>(marks.cpu) / 1e6, usage.ru_maxrss, threads, spent.cpuMs,
                spent.wakeups, framesAfter);
    XCloseDisplay(display);
    return 0;
}
