// A tiny HTTP server on 127.0.0.1 for network tests: canned answers, stalls, cut-offs, redirects.
#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace th::test {

class LocalHttpServer {
  public:
    struct Reply {
        // Unsized: no length announced, the body ends when the connection closes.
        enum class Kind { Answer, Unsized, Stall, CloseEarly, Redirect };
        Kind kind = Kind::Answer;
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        std::string location;  // for Redirect
    };

    // Listens at once on the port given, or on a free one (0); the port is known before the
    // first request. A given port lets a test bring a server back where one went down.
    explicit LocalHttpServer(int port = 0);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    [[nodiscard]] int port() const { return port_; }
    // "http://127.0.0.1:PORT" followed by the path.
    [[nodiscard]] std::string url(const std::string& path) const;

    void serve(const std::string& path, Reply reply);
    void answer(const std::string& path, std::string body, int status = 200);
    // Never answers until the server stops.
    void stall(const std::string& path);
    // Announces the body's full length, sends half of it and closes.
    void closeEarly(const std::string& path, std::string body);
    void redirect(const std::string& path, const std::string& to);

    // Requests seen for a path (unknown paths get 404).
    [[nodiscard]] int hits(const std::string& path) const;

    // A port on 127.0.0.1 where nothing listens.
    [[nodiscard]] static int closedPort();

  private:
    void acceptLoop();
    void handle(int fd);
    [[nodiscard]] bool waitReadable(int fd) const;

    int listenFd_ = -1;
    int port_ = 0;
    int wakeFds_[2] = {-1, -1};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, int> hits_;
    std::vector<std::thread> connections_;
};

}  // namespace th::test
