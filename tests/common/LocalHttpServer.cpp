// The test server's sockets: one thread accepts, one thread per connection answers.
#include "common/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace th::test {
namespace {

// Answers HTTP requests on the loopback address from a table of canned replies. The constructor
// opens the listening socket and the wake pipe before it starts the accepting thread, which gives
// each connection a thread of its own. That thread reads one request, counts the hit, copies the
// reply under the mutex and sends it with the mutex free again. Each wait for input also watches
// the pipe, so the one byte the destructor writes ends them all.
int listenOnLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A port just closed by an earlier server can be taken again at once.
    const int reuse = 1;
    (void)::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    socklen_t len = sizeof addr;
    // A failed socket call is caught here, before bind. Asked for port 0, the kernel picks a free
    // one, and getsockname writes it back into addr for the caller.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd, 16) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        throw std::runtime_error("the test server could not listen");
    }
    port = ntohs(addr.sin_port);
    return fd;
}

void sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // One call may take only part of the bytes, so the loop goes on from there. Without
        // MSG_NOSIGNAL a closed peer would raise SIGPIPE and end the whole test process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;  // the client went away, as an oversized download's does
        }
        sent += static_cast<std::size_t>(n);
    }
}

// The extra text goes in as it is, so it must be whole header lines, each with its own line
// ending, or it would run into the Connection line.
std::string head(int status, std::size_t length, const std::string& type,
                 const std::string& extra = {}) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Length: " + std::to_string(length) + "\r\nContent-Type: " + type +
           "\r\n" + extra + "Connection: close\r\n\r\n";
}

}  // namespace

LocalHttpServer::LocalHttpServer(int port) : port_(port) {
    // Passed by reference: a 0 becomes the real port here, so url() is right as soon as the
    // constructor returns.
    listenFd_ = listenOnLoopback(port_);
    if (::pipe2(wakeFds_, O_CLOEXEC) != 0) {
        throw std::runtime_error("the test server could not make its pipe");
    }
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The pipe stays readable once written, so every waiting thread wakes and ends.
    const char stop = 's';
    (void)!::write(wakeFds_[1], &stop, 1);
    // The acceptor goes first because it alone adds to connections_; once it has ended, the list
    // can be walked without the lock.
    acceptor_.join();
    for (std::thread& t : connections_) {
        t.join();
    }
    ::close(listenFd_);
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::serve(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

void LocalHttpServer::answer(const std::string& path, std::string body, int status) {
    Reply r;
    r.status = status;
    r.body = std::move(body);
    serve(path, std::move(r));
}

void LocalHttpServer::stall(const std::string& path) {
    Reply r;
    r.kind = Reply::Kind::Stall;
    serve(path, std::move(r));
}

void LocalHttpServer::closeEarly(const std::string& path, std::string body) {
    Reply r;
    r.kind = Reply::Kind::CloseEarly;
    r.body = std::move(body);
    serve(path, std::move(r));
}

void LocalHttpServer::redirect(const std::string& path, const std::string& to) {
    Reply r;
    r.kind = Reply::Kind::Redirect;
    r.status = 302;
    r.location = to;
    serve(path, std::move(r));
}

int LocalHttpServer::hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

int LocalHttpServer::closedPort() {
    int port = 0;
    ::close(listenOnLoopback(port));
    return port;
}

bool LocalHttpServer::waitReadable(int fd) const {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
    // Waits without a time limit. The stop byte wins: when it and fd are both ready, the result is
    // false.
    return ::poll(fds, 2, -1) > 0 && (fds[1].revents & POLLIN) == 0;
}

void LocalHttpServer::acceptLoop() {
    while (waitReadable(listenFd_)) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] {
            handle(fd);
            ::close(fd);
        });
    }
}

void LocalHttpServer::handle(int fd) {
    std::string request;
    char buf[4096];
    // A request may come in pieces, so reading goes on up to the blank line that ends its headers.
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (!waitReadable(fd)) {
            return;
        }
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) {
            return;
        }
        request.append(buf, static_cast<std::size_t>(n));
    }
    // The path lies between the first two spaces: "GET /a?x=1 HTTP/1.1" gives "/a?x=1", so a query
    // is part of the key.
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    Reply reply;
    bool known = false;
    {
        std::lock_guard lock(mutex_);
        // Counted before the lookup and before any answer, so unknown paths count too, and a
        // client holding its answer finds its hit already there.
        ++hits_[path];
        if (const auto it = replies_.find(path); it != replies_.end()) {
            reply = it->second;
            known = true;
        }
    }
    if (!known) {
        sendAll(fd, head(404, 0, "text/plain"));
        return;
    }
    switch (reply.kind) {
        case Reply::Kind::Answer:
            sendAll(fd, head(reply.status, reply.body.size(), reply.contentType) + reply.body);
            break;
        case Reply::Kind::Unsized:
            sendAll(fd, "HTTP/1.1 200 X\r\nConnection: close\r\n\r\n" + reply.body);
            break;
        // Only the destructor makes the pipe readable, so the connection stays open and silent
        // until then.
        case Reply::Kind::Stall:
            (void)waitReadable(wakeFds_[0]);
            break;
        case Reply::Kind::CloseEarly:
            // A body of 10 bytes is announced as 10 and cut after 5.
            sendAll(fd, head(200, reply.body.size(), reply.contentType) +
                            reply.body.substr(0, reply.body.size() / 2));
            break;
        case Reply::Kind::Redirect:
            sendAll(fd,
                    head(reply.status, 0, "text/plain", "Location: " + reply.location + "\r\n"));
            break;
    }
}

}  // namespace th::test
