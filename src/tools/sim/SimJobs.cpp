// Worker processes rather than threads: the table's rules keep their round in class state.
#include "tools/sim/SimJobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "displays/ScoreHistory.h"
#include "platform/Random.h"
#include "table/TableState.h"
#include "tools/sim/InvariantChecker.h"
#include "tools/sim/RoundSimulator.h"

namespace th {
namespace {

// What a worker writes back: its tallies, then the length and text of its fault.
struct Report {
    // Crosses the pipe as raw bytes, so it has to stay a plain value without pointers. Both ends
    // are the same program after a fork and agree on its layout.
    SimStats::Counters counters{};
    std::uint32_t faultLength = 0;
};

// A pipe may take fewer bytes than offered, so the loop moves on by what was written until nothing
// is left. Size 0 succeeds at once, which covers an empty fault text.
bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        // A signal cut the call short before any byte moved; the same bytes are tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(int fd, void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, bytes, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // 0 means the writer closed its end before all the bytes came, which is as much a failure
        // here as an error.
        if (n <= 0) {
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Runs in the child and never returns into run(). It leaves by _exit, so exit handlers and
// buffered output copied from the parent are not run or flushed a second time. Exit status 1 tells
// collect() that the report did not get through.
[[noreturn]] void workAndExit(const SimRun& run, int stream, int fd) {
    const SimJobs::Result result = SimJobs::playStream(run, stream);
    Report report{result.stats.counters(), static_cast<std::uint32_t>(result.fault.size())};
    const bool sent = writeAll(fd, &report, sizeof report) &&
                      writeAll(fd, result.fault.data(), result.fault.size());
    ::close(fd);
    ::_exit(sent ? 0 : 1);
}

struct Worker {
    pid_t pid = -1;
    int fd = -1;
};

// Reads everything before waiting: a worker blocked on a full pipe could not exit, and waiting
// first would then hang both. It closes the descriptor and reaps the process, so it may be called
// once per worker.
SimJobs::Result collect(Worker worker, int stream) {
    SimJobs::Result result;
    Report report;
    bool ok = readAll(worker.fd, &report, sizeof report);
    if (ok) {
        result.stats = SimStats::fromCounters(report.counters);
        // The text needs its full length before the bytes are read straight into it.
        result.fault.resize(report.faultLength);
        ok = readAll(worker.fd, result.fault.data(), result.fault.size());
    }
    ::close(worker.fd);
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A short report, death by a signal or a nonzero exit all end in the same fault, which
    // replaces any text already read.
    if (!ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.fault = "stream " + std::to_string(stream) + " stopped without its tallies";
    }
    return result;
}

}  // namespace

std::uint64_t SimJobs::streamSeed(std::uint64_t seed, int stream) {
    if (stream == 0) {
        return seed;
    }
    // splitmix64 of the seed moved on by the stream number.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(stream);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

// 10 rounds over 4 jobs give 3, 3, 2, 2: each stream gets 10 / 4 = 2, and streams 0 and 1 share
// the remainder of 2. jobs must be at least 1.
long long SimJobs::streamRounds(long long rounds, int jobs, int stream) {
    return rounds / jobs + (stream < rounds % jobs ? 1 : 0);
}

SimJobs::Result SimJobs::playStream(const SimRun& run, int stream) {
    // Cleared before the simulator is built, since a forked worker starts with a copy of the
    // parent's class state.
    TableState::resetClassState();
    ScoreHistory::resetClassState();
    const std::uint64_t seed = streamSeed(run.seed, stream);
    SeededRandom random(seed);
    RoundSimulator simulator(random, run.sevensHigh, run.gameRounds);
    Result result;
    const long long rounds = streamRounds(run.rounds, run.jobs, stream);
    for (long long round = 1; round <= rounds; ++round) {
        const SimRound record = simulator.playRound();
        // Checked before it is counted: a faulty round ends the stream, and the tallies returned
        // cover only the rounds before it.
        if (auto fault = InvariantChecker::check(record)) {
            result.fault = "invariant violated in round " + std::to_string(round) + " (seed " +
                           std::to_string(seed) + "): " + *fault;
            return result;
        }
        result.stats.add(record);
    }
    return result;
}

// Starts streams 1 and up as child processes, plays stream 0 itself, then collects the children in
// stream order. With one job the loop body never runs and nothing is forked.
SimJobs::Result SimJobs::run(const SimRun& run) {
    std::vector<Worker> workers;
    Result total;
    for (int stream = 1; stream < run.jobs; ++stream) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            total.fault = std::string("no pipe for a worker: ") + std::strerror(errno);
            break;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeEnds[0]);
            workAndExit(run, stream, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // The parent has already closed its write end, without which a read could never see the
        // end of a dead worker's data. After a failed fork only the read end is left to close.
        if (pid < 0) {
            ::close(pipeEnds[0]);
            total.fault = std::string("no worker process: ") + std::strerror(errno);
            break;
        }
        workers.push_back({pid, pipeEnds[0]});
    }
    // The stream kept here runs alongside the workers; with workers missing, they are still
    // waited for, and the run reports the fault rather than a short tally.
    Result own = total.fault.empty() ? playStream(run, 0) : Result{};
    total.stats.merge(own.stats);
    // The first fault stands: a failed start comes before stream 0's fault, and that before the
    // workers' in stream order.
    if (total.fault.empty()) {
        total.fault = own.fault;
    }
    // The start loop stops at its first failure, so there are no gaps and workers[0] is stream 1.
    // Every worker is collected even after a fault, so none is left unreaped.
    for (std::size_t i = 0; i < workers.size(); ++i) {
        const Result part = collect(workers[i], static_cast<int>(i) + 1);
        total.stats.merge(part.stats);
        if (total.fault.empty()) {
            total.fault = part.fault;
        }
    }
    return total;
}

}  // namespace th
