// HTTP HEAD and GET over libcurl, for the content downloader and the network time sources.
//
// The calls block until the exchange ends and are meant for worker threads; the Async forms run the same
// call on a thread of their own and return a future (whose destructor waits for the call, so nothing
// outlives its owner). Every call is independent and safe from any thread.
//
// Rules:
//   - Only http and https addresses are followed, redirects included (at most 5 hops); headers come from
//     the last response. Loopback addresses never go through a proxy; others follow the usual proxy
//     environment variables.
//   - A GET body goes to the sink chunk by chunk as it arrives, but only for a 2xx status; the body of any
//     other status is kept in `body` (its first 64 KiB) so the caller can report it. Without a sink the
//     whole body of any status is kept in `body`. A sink that returns false stops the transfer.
//   - The result carries both the HTTP status (0 when no response came) and the transport's outcome:
//     ConnectionError (no connection, or it broke), Timeout (the connect or total time-out ran out),
//     ProtocolError (a malformed address or request header, an unsupported scheme, a reply that is not
//     HTTP, TLS trouble, too many redirects), Cancelled (the sink or the cancel flag stopped it).
//     A 404 is a completed exchange: error None, status 404, Ok() false.
#pragma once

#include "engine/base/Bytes.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Net {

enum class TransportError
{
    None,
    ConnectionError,
    ProtocolError,
    Timeout,
    Cancelled,
};

const char* ToString(TransportError error);

struct HttpHeader
{
    std::string name;
    std::string value;
};

struct HttpRequest
{
    std::string url;
    // Sent as given; a name or value containing a line break is refused (ProtocolError).
    std::vector<HttpHeader> headers;
    std::chrono::milliseconds connectTimeout{15000};
    // For the whole exchange, body included; zero means no limit (large downloads).
    std::chrono::milliseconds totalTimeout{0};
    // When set and it becomes true, the exchange stops within about a second (Cancelled). Not owned.
    const std::atomic<bool>* cancel = nullptr;
};

struct HttpResponse
{
    TransportError error = TransportError::None;
    std::string errorMessage; // empty when error is None
    long status = 0;
    std::vector<HttpHeader> headers;
    // From the Content-Length header; nothing when the server sent none.
    std::optional<std::int64_t> contentLength;
    std::string body;

    // The exchange completed with a 2xx status.
    bool Ok() const { return error == TransportError::None && status >= 200 && status < 300; }
    // The last header of that name (compared without case), or nothing.
    std::optional<std::string> Header(std::string_view name) const;
};

// Receives one chunk of a body; false stops the transfer.
using BodySink = std::function<bool(ByteSpan chunk)>;

class HttpClient
{
public:
    static HttpResponse Head(const HttpRequest& request);
    static HttpResponse Get(const HttpRequest& request, const BodySink& sink = {});

    static std::future<HttpResponse> HeadAsync(HttpRequest request);
    // The sink runs on the call's own thread.
    static std::future<HttpResponse> GetAsync(HttpRequest request, BodySink sink = {});
};

} // namespace Engine::Net
