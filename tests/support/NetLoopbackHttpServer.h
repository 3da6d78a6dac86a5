// A tiny HTTP/1.1 server on 127.0.0.1 for tests: it listens on an ephemeral port, answers each request
// through a handler (one request per connection, then it closes), records what it received, and stops
// when the object goes. It never talks to any other address.
#pragma once

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cctype>
#include <cstdint>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace TestSupport {

// Serves canned HTTP replies over real loopback sockets, so client code can be tested end to end.
// One acceptor thread starts a thread for each connection, which reads the request head, parses
// it, records it, asks the handler for a reply and sends that. The connection list and the
// recorded requests are shared under one mutex, while an atomic stop flag ends the waits.
// Destruction sets that flag and joins the threads, the acceptor first.
struct HttpReceived
{
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;

    // The value of a header (names compared without case), or "" when absent.
    std::string Header(const std::string& name) const
    {
        for (const auto& [key, value] : headers) {
            if (key.size() == name.size() &&
                std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                    // tolower is undefined for negative values, so a plain char above 127 must go
                    // through unsigned char first.
                    return std::tolower(static_cast<unsigned char>(a)) ==
                           std::tolower(static_cast<unsigned char>(b));
                })) {
                return value;
            }
        }
        return "";
    }
};

// The defaults give an empty 200 reply with "Content-Length: 0".
struct HttpReply
{
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Sent in pieces of this size with a flush between them; 0 sends it at once.
    std::size_t pieceSize = 0;
    // Holds the connection open without a byte of reply until the server stops.
    bool neverAnswer = false;
    // Sends Content-Length (the body's length; for HEAD too).
    bool contentLength = true;
    // A pause after each piece.
    std::chrono::milliseconds pieceDelay{0};
};

class LoopbackHttpServer
{
public:
    using Handler = std::function<HttpReply(const HttpReceived&)>;

    // The handler runs on connection threads, possibly several at once and without the mutex, so
    // state it shares needs its own locking. It must not throw: an exception leaving a thread ends
    // the process.
    explicit LoopbackHttpServer(Handler handler) : _handler(std::move(handler))
    {
        _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (_listener < 0)
            throw std::runtime_error("socket failed");
        sockaddr_in address = LoopbackAddress(0);
        // A throwing constructor never reaches the destructor, so the socket has to be closed
        // here.
        if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(_listener, 16) != 0) {
            ::close(_listener);
            throw std::runtime_error("cannot listen on 127.0.0.1");
        }
        // Binding to port 0 let the kernel choose, so the real number is read back, in network
        // byte order.
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last, because the loop uses the listener at once, as well as members declared
        // after _acceptor.
        _acceptor = std::thread([this] { AcceptLoop(); });
    }

    ~LoopbackHttpServer()
    {
        // The order matters: with the acceptor joined, no connection can be added after the list
        // is taken.
        _stop = true;
        _acceptor.join();
        std::vector<std::thread> connections;
        {
            // Only the swap is done under the lock. Serve takes the same mutex to record a
            // request, so joining while holding it could deadlock.
            std::lock_guard lock(_mutex);
            connections.swap(_connections);
        }
        for (auto& connection : connections)
            connection.join();
        ::close(_listener);
    }

    // The running threads hold this object's address, so it can be neither copied nor moved.
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t Port() const { return _port; }
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    // Returns a copy, so a test can inspect it while connections go on adding requests.
    std::vector<HttpReceived> Received() const
    {
        std::lock_guard lock(_mutex);
        return _received;
    }

    // A loopback port with nothing listening on it (bound and released at once).
    static std::uint16_t UnusedPort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = LoopbackAddress(0);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

private:
    static sockaddr_in LoopbackAddress(std::uint16_t port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    // Waits until the socket is ready or the server stops; false when stopping.
    bool WaitFor(int fd, short events)
    {
        while (!_stop) {
            // The 20 ms timeout bounds how long a stop goes unnoticed. A hang-up or socket error
            // also counts as ready, and the recv or send that follows reports it.
            pollfd entry{fd, events, 0};
            if (::poll(&entry, 1, 20) > 0)
                return true;
        }
        return false;
    }

    void AcceptLoop()
    {
        while (WaitFor(_listener, POLLIN)) {
            const int client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            std::lock_guard lock(_mutex);
            // Closing here covers every early return in Serve. Finished threads stay in the list
            // until the destructor joins them.
            _connections.emplace_back([this, client] {
                Serve(client);
                ::close(client);
            });
        }
    }

    bool SendAll(int fd, const char* data, std::size_t size)
    {
        while (size > 0) {
            if (!WaitFor(fd, POLLOUT))
                return false;
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
            // peer into an error instead of a SIGPIPE that would kill the test process.
            const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    void Serve(int fd)
    {
        std::string head;
        char buffer[4096];
        // A head can arrive over several reads, so the whole text is searched each time for the
        // blank line.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            if (!WaitFor(fd, POLLIN))
                return;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        HttpReceived request = Parse(head);
        {
            // Recorded before the handler runs, so a client that has its reply can already find
            // the request in Received().
            std::lock_guard lock(_mutex);
            _received.push_back(request);
        }
        const HttpReply reply = _handler(request);
        if (reply.neverAnswer) {
            // Until the client gives up and closes, or the server stops.
            while (WaitFor(fd, POLLIN)) {
                if (::recv(fd, buffer, sizeof buffer, 0) <= 0)
                    return;
            }
            return;
        }
        std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nConnection: close\r\n";
        // Without a length, the client learns the body's end from the close.
        if (reply.contentLength)
            text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        for (const auto& [name, value] : reply.headers)
            text += name + ": " + value + "\r\n";
        text += "\r\n";
        if (!SendAll(fd, text.data(), text.size()) || request.method == "HEAD")
            return;
        // With a 10-byte body and pieceSize 4, the sends are 4, 4 and 2 bytes.
        const std::size_t piece =
            reply.pieceSize > 0 ? reply.pieceSize : std::max<std::size_t>(reply.body.size(), 1);
        for (std::size_t at = 0; at < reply.body.size(); at += piece) {
            if (!SendAll(fd, reply.body.data() + at, std::min(piece, reply.body.size() - at)))
                return;
            if (reply.pieceDelay.count() > 0) {
                // Sleeping in 1 ms steps lets a stop cut a long delay short.
                for (auto waited = std::chrono::milliseconds(0); waited < reply.pieceDelay && !_stop;
                     waited += std::chrono::milliseconds(1))
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }

    static HttpReceived Parse(const std::string& head)
    {
        HttpReceived request;
        std::size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        const std::size_t space = first.find(' ');
        request.method = first.substr(0, space);
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target starts at 4 and has 6 - 3
        // - 1 = 2 characters.
        request.target = first.substr(space + 1, first.find(' ', space + 1) - space - 1);
        std::size_t at = lineEnd + 2;
        while (at < head.size()) {
            lineEnd = head.find("\r\n", at);
            // An empty line ends the headers; body bytes read along with the head are ignored.
            if (lineEnd == std::string::npos || lineEnd == at)
                break;
            const std::string line = head.substr(at, lineEnd - at);
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::size_t valueStart = colon + 1;
                while (valueStart < line.size() && line[valueStart] == ' ')
                    ++valueStart;
                request.headers.emplace_back(line.substr(0, colon), line.substr(valueStart));
            }
            at = lineEnd + 2;
        }
        return request;
    }

    Handler _handler;
    int _listener = -1;
    std::uint16_t _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _acceptor;
    // Guards _connections and _received; mutable so that the const Received() can lock it.
    mutable std::mutex _mutex;
    std::vector<std::thread> _connections;
    std::vector<HttpReceived> _received;
};

} // namespace TestSupport
