// HTTP HEAD and GET over libcurl, for the content downloader and the network time sources.
//
// The calls block until the exchange ends and are meant for worker threads; the Async forms run the same
// call on a thread of their own and return a future that does not wait when it is dropped, so a request
// in flight never holds up its owner's shutdown: the owner stops it through the request's cancel token (the
// thread keeps its own copies of the request and the sink). Every call is independent and safe from any
// thread.
//
// Rules:
//   - Only http and https addresses are followed, redirects included (at most 5 hops); an https request
//     follows https redirects only, never down to plain http. Headers come from the last response. Loopback
//     addresses never go through a proxy; others follow the usual proxy environment variables.
//   - A GET body goes to the sink chunk by chunk as it arrives, but only for a 2xx status; the body of any
//     other status is kept in `body` (its first 64 KiB) so the caller can report it. Without a sink the
//     whole body of any status is kept in `body`, up to maxBodyBytes: a longer body stops the transfer
//     (TooLarge). A sink that returns false stops the transfer.
//   - A transfer that receives nothing for stallTimeout ends with Timeout, whatever the total time-out.
//   - The result carries both the HTTP status (0 when no response came) and the transport's outcome:
//     ConnectionError (no connection, or it broke), Timeout (the connect or total time-out ran out),
//     ProtocolError (a malformed address or request header, an unsupported scheme, a reply that is not
//     HTTP, TLS trouble, too many redirects), Cancelled (the sink or the cancel flag stopped it), TooLarge
//     (the body passed maxBodyBytes).
//     A 404 is a completed exchange: error None, status 404, Ok() false.
#pragma once

#include "engine/base/Bytes.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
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
    TooLarge,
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
    // No bytes for this long ends the exchange (Timeout); rounded up to whole seconds, zero for no limit.
    std::chrono::milliseconds stallTimeout{30000};
    // The most body bytes kept without a sink.
    std::size_t maxBodyBytes = 16 * 1024 * 1024;
    // When set and it becomes true, the exchange stops within about a second (Cancelled). Not owned.
    const std::atomic<bool>* cancel = nullptr;
    // The same, shared: safe for the Async forms, whose exchange may outlive the caller.
    std::shared_ptr<const std::atomic<bool>> cancelToken;
    // With a sink: called once with the status and headers of a 2xx response before its first body chunk
    // reaches the sink (never for an empty body); false stops the transfer (Cancelled).
    std::function<bool(long status, const std::vector<HttpHeader>& headers)> onBodyStart;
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

    // The schemes a redirect of this address may lead to ("https" for an https address).
    static const char* RedirectSchemes(std::string_view url);

    static std::future<HttpResponse> HeadAsync(HttpRequest request);
    // The sink runs on the call's own thread.
    static std::future<HttpResponse> GetAsync(HttpRequest request, BodySink sink = {});
};

} // namespace Engine::Net
