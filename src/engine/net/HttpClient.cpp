/*
 * Performs blocking HEAD and GET transfers through libcurl and offers both on detached threads as
 * well. Head and Get go to Perform, which checks the request, sets up a handle and runs it;
 * meanwhile curl calls OnHeader, OnBody and OnProgress on the same thread, and these share the
 * Exchange on Perform's stack. When OnBody stops a transfer, curl reports just a write error, so
 * the reason is noted in the Exchange. Perform then combines that note with curl's code into the
 * error of the returned response.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Engine::Net {

namespace {

// How much of an unsuccessful answer's body is kept when the caller gave a sink; the rest is read
// and discarded.
constexpr std::size_t KeptErrorBody = 64 * 1024;
constexpr long MaxRedirects = 5;

// Runs before the first handle is created. call_once makes threads that start their first
// transfers together wait for a single initialisation.
void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The casts matter: std::tolower is undefined for a negative char, which bytes above 127 are
    // where char is signed.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The line endings are stripped at the back only, since curl hands over header lines with their CR
// LF still attached.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// A CR or LF would end a header line early, and a NUL would cut short the C string given to curl.
bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos || text.find('\0') != std::string_view::npos;
}

// Loopback never goes through a proxy; whatever the environment excludes stays excluded.
std::string NoProxyList()
{
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            // curl takes "*" as every host only when it is the whole list, so it is returned
            // alone.
            if (std::string_view(value) == "*")
                return "*";
            list += ',';
            list += value;
            break;
        }
    }
    return list;
}

// State of one transfer, reached by the callbacks through their user pointer. Its pointers are
// borrowed from the request and from Perform's arguments, which outlive the transfer.
struct Exchange
{
    CURL* handle = nullptr;
    const BodySink* sink = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    const std::atomic<bool>* cancelToken = nullptr;
    std::size_t maxBodyBytes = 0;
    const std::function<bool(long, const std::vector<HttpHeader>&)>* onBodyStart = nullptr;
    bool bodyStarted = false;
    HttpResponse response;
    bool sinkStopped = false;
    bool tooLarge = false;
};

size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    auto& exchange = *static_cast<Exchange*>(user);
    const std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response (after a redirect or a 100 Continue): only the last one's headers count.
        exchange.response.headers.clear();
        return size * count;
    }
    const auto colon = line.find(':');
    // Splits at the first colon only, so "Host: a:80" gives the value "a:80". The blank line that
    // ends the headers has no colon and is skipped.
    if (colon != std::string_view::npos && colon > 0) {
        exchange.response.headers.push_back(
            {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    }
    return size * count;
}

// With a sink, the body of a 2xx answer goes to it piece by piece and response.body stays empty.
// Otherwise the body is gathered in the response, under one of two limits: cut off for an error
// answer meant for a sink, a failed transfer for a caller without a sink.
size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto& exchange = *static_cast<Exchange*>(user);
    const size_t length = size * count;
    long status = 0;
    curl_easy_getinfo(exchange.handle, CURLINFO_RESPONSE_CODE, &status);
    const bool success = status >= 200 && status < 300;
    if (exchange.sink != nullptr && *exchange.sink && success) {
        // onBodyStart is asked once, ahead of the first piece, when the status and headers are
        // known; a false from it stops the transfer before the sink sees anything.
        if (!exchange.bodyStarted) {
            exchange.bodyStarted = true;
            if (exchange.onBodyStart != nullptr && *exchange.onBodyStart &&
                !(*exchange.onBodyStart)(status, exchange.response.headers)) {
                exchange.sinkStopped = true;
                return 0;
            }
        }
        if (!(*exchange.sink)(ByteSpan(reinterpret_cast<const std::uint8_t*>(data), length))) {
            exchange.sinkStopped = true;
            return 0; // curl stops with a write error
        }
        return length;
    }
    std::string& body = exchange.response.body;
    if (exchange.sink != nullptr && *exchange.sink) {
        // With 60 KiB kept and a 16 KiB piece, room is 4 KiB. The full length is still returned
        // below, so curl carries on and the real status reaches the caller.
        const size_t room = KeptErrorBody > body.size() ? KeptErrorBody - body.size() : 0;
        body.append(data, std::min(room, length));
    } else {
        // Testing length first keeps the unsigned subtraction from wrapping. With a limit of 100
        // and 90 bytes held, a piece of 10 fits exactly (90 > 90 is false) and a piece of 11 stops
        // the transfer (90 > 89).
        if (length > exchange.maxBodyBytes || body.size() > exchange.maxBodyBytes - length) {
            exchange.tooLarge = true;
            return 0; // curl stops with a write error
        }
        body.append(data, length);
    }
    return length;
}

// A nonzero result makes curl give up with CURLE_ABORTED_BY_CALLBACK, which Classify reports as
// Cancelled. Either flag is enough.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto& exchange = *static_cast<Exchange*>(user);
    const bool cancelled = (exchange.cancel != nullptr && exchange.cancel->load()) ||
                           (exchange.cancelToken != nullptr && exchange.cancelToken->load());
    return cancelled ? 1 : 0;
}

TransportError Classify(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return TransportError::None;
    case CURLE_OPERATION_TIMEDOUT:
        return TransportError::Timeout;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return TransportError::ConnectionError;
    // Right for a write error only when the sink or onBodyStart refused; Perform corrects the
    // other cases.
    case CURLE_WRITE_ERROR:
    case CURLE_ABORTED_BY_CALLBACK:
        return TransportError::Cancelled;
    default:
        return TransportError::ProtocolError;
    }
}

HttpResponse Fail(TransportError error, std::string message)
{
    HttpResponse response;
    response.error = error;
    response.errorMessage = std::move(message);
    return response;
}

// Shared by Head and Get. Transfer failures come back in the response's error and errorMessage,
// together with whatever status, headers and body had arrived by then.
HttpResponse Perform(const HttpRequest& request, bool head, const BodySink* sink)
{
    GlobalInit();
    for (const HttpHeader& header : request.headers) {
        if (header.name.empty() || HasLineBreak(header.name) || HasLineBreak(header.value) ||
            header.name.find(':') != std::string::npos) {
            return Fail(TransportError::ProtocolError, "invalid request header \"" + header.name + "\"");
        }
    }
    if (HasLineBreak(request.url))
        return Fail(TransportError::ProtocolError, "invalid address");

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    if (!handle)
        return Fail(TransportError::ProtocolError, "cannot create an HTTP handle");
    CURL* curl = handle.get();

    curl_slist* rawHeaders = nullptr;
    for (const HttpHeader& header : request.headers) {
        // In curl's notation "Name;" sends a header with an empty value, whereas "Name:" with
        // nothing after it would remove the header.
        const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        rawHeaders = curl_slist_append(rawHeaders, line.c_str());
    }
    // curl does not copy the list, so it has to stay alive until the transfer is over.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(rawHeaders, &curl_slist_free_all);

    Exchange exchange;
    exchange.handle = curl;
    exchange.sink = sink;
    exchange.cancel = request.cancel;
    exchange.cancelToken = request.cancelToken.get();
    exchange.maxBodyBytes = request.maxBodyBytes;
    exchange.onBodyStart = &request.onBodyStart;
    char errorText[CURL_ERROR_SIZE] = {};
    const std::string noProxy = NoProxyList();

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Applies to each redirect: a transfer begun over https may not continue over plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, HttpClient::RedirectSchemes(request.url));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    // Keeps curl from using signals for its timeouts, which would not work with transfers on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, noProxy.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Morvessa/0.1");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
    if (request.stallTimeout.count() > 0) {
        // Gives up when the speed stays below one byte per second for the given time. curl counts
        // that time in whole seconds, so it is rounded up: 1500 gives 2 and 1 gives 1, where
        // rounding down would give 0 and switch the check off.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                         static_cast<long>((request.stallTimeout.count() + 999) / 1000));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
    if (request.cancel != nullptr || request.cancelToken != nullptr) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &exchange);
        // curl calls the progress function only when progress reporting is on, and it is off by
        // default.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    if (head)
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);

    const CURLcode code = curl_easy_perform(curl);
    HttpResponse& response = exchange.response;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    response.error = Classify(code);
    // A write error that no callback asked for by refusing is either the size limit in OnBody or a
    // failure of another kind.
    if (code == CURLE_WRITE_ERROR && !exchange.sinkStopped)
        response.error = exchange.tooLarge ? TransportError::TooLarge : TransportError::ProtocolError;
    if (response.error != TransportError::None) {
        // curl does not fill the buffer for every error, so its general text for the code is the
        // fallback.
        response.errorMessage = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        if (response.error == TransportError::Cancelled)
            response.errorMessage = "transfer cancelled";
        if (response.error == TransportError::TooLarge)
            response.errorMessage =
                "the response body is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
    }
    if (auto length = response.Header("Content-Length")) {
        std::int64_t value = 0;
        const auto result = std::from_chars(length->data(), length->data() + length->size(), value);
        // Accepts the header only if all of it is one non-negative number that fits. "12abc" or an
        // overflowing value leaves contentLength untouched, and the transfer still counts as
        // successful.
        if (result.ec == std::errc{} && result.ptr == length->data() + length->size() && value >= 0) {
            response.contentLength = value;
        }
    }
    // The response is a member of a local, which a plain return would copy, body included.
    return std::move(exchange.response);
}

} // namespace

const char* ToString(TransportError error)
{
    switch (error) {
    case TransportError::None:
        return "none";
    case TransportError::ConnectionError:
        return "connection error";
    case TransportError::ProtocolError:
        return "protocol error";
    case TransportError::Timeout:
        return "timeout";
    case TransportError::Cancelled:
        return "cancelled";
    case TransportError::TooLarge:
        return "body too large";
    }
    return "?";
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const
{
    // Searched from the back, so the last of several headers with the same name wins.
    for (auto it = headers.rbegin(); it != headers.rend(); ++it) {
        if (EqualsIgnoringCase(it->name, name))
            return it->value;
    }
    return std::nullopt;
}

HttpResponse HttpClient::Head(const HttpRequest& request)
{
    return Perform(request, true, nullptr);
}

HttpResponse HttpClient::Get(const HttpRequest& request, const BodySink& sink)
{
    // The pointer is set even for an empty sink, which is why OnBody tests the function behind it
    // too.
    return Perform(request, false, &sink);
}

const char* HttpClient::RedirectSchemes(std::string_view url)
{
    // The colon belongs to the comparison, so a longer scheme that merely begins with https does
    // not match.
    constexpr std::string_view secure = "https:";
    const bool isSecure =
        url.size() >= secure.size() && EqualsIgnoringCase(url.substr(0, secure.size()), secure);
    return isSecure ? "https" : "http,https";
}

namespace {

// Runs the call on a detached thread; the future does not wait for it when dropped.
template <class Call>
std::future<HttpResponse> Detached(Call call)
{
    auto promise = std::make_shared<std::promise<HttpResponse>>();
    std::future<HttpResponse> future = promise->get_future();
    // The thread shares ownership of the promise, which therefore outlives this function.
    std::thread([promise, call = std::move(call)]() mutable {
        try {
            promise->set_value(call());
        } catch (...) {
            // An exception leaving a thread's function would end the program; here it is rethrown
            // by the future's get().
            promise->set_exception(std::current_exception());
        }
    }).detach();
    return future;
}

} // namespace

std::future<HttpResponse> HttpClient::HeadAsync(HttpRequest request)
{
    // The closure owns the request, so the caller's may go away. The flag behind request.cancel is
    // not owned and must last until the transfer ends, even if the future is dropped.
    return Detached([request = std::move(request)] { return Head(request); });
}

std::future<HttpResponse> HttpClient::GetAsync(HttpRequest request, BodySink sink)
{
    // The sink runs on the detached thread, so whatever it refers to must also last until the
    // transfer ends.
    return Detached([request = std::move(request), sink = std::move(sink)] { return Get(request, sink); });
}

} // namespace Engine::Net
