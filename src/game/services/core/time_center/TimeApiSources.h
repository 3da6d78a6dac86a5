// The four network time sources of the game time service, each one HTTP GET answering JSON:
//   TimeApiIO      <host>/api/Time/current/zone?timeZone=Etc/UTC   field dateTime
//   WorldClockApi  <host>/api/json/utc/now (plain http)             field currentDateTime
//   UnixTimeApi    <host>/UnixTime/tounixtimestamp?datetime=now     field UnixTimeStamp (seconds)
//   WorldTimeApi   <host>/api/timezone/Etc/UTC                      field utc_datetime
// Hosts are https except where the service has no https. Each request has a 5 s connect time-out, a 10 s
// limit on the whole exchange and a 64 KiB cap on the body. An answer counts only when the exchange ended
// with a 2xx status, the body is JSON, the field parses (a text date in ISO form, converted to UTC; the Unix
// stamp as a whole number, or a text of one) and the date lies between 2020-01-01 and 2200-01-01; anything
// else answers failure with the device's now. The request runs on a thread of its own and the answer is
// handed to the main thread of the world that asked; a source that is destroyed cancels its request and
// never answers. Transport failures are logged as debug lines only.
#pragma once

#include "voskari/time_system/abstraction/IDateTimeApi.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Services::Core::TimeCenter {

class HttpTimeSource : public Voskari::TimeDomain::Abstraction::IDateTimeApi
{
public:
    using DateTime = Voskari::TimeDomain::Data::DateTime;
    // Reads the date from a response body; nothing when it is not there or does not parse.
    using Parser = std::optional<DateTime> (*)(std::string_view body);

    static constexpr std::chrono::milliseconds CONNECT_TIMEOUT{5000};
    static constexpr std::chrono::milliseconds TOTAL_TIMEOUT{10000};
    static constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;

    HttpTimeSource(std::string url, Parser parser);
    ~HttpTimeSource() override;
    HttpTimeSource(const HttpTimeSource&) = delete;
    HttpTimeSource& operator=(const HttpTimeSource&) = delete;

    void GetDateTime(Answer currentDateTime) override;
    const std::string& Url() const { return _url; }
    // Shorter limits than the defaults, for sources on a local test server.
    void SetLimits(std::chrono::milliseconds connect, std::chrono::milliseconds total)
    {
        _connectTimeout = connect;
        _totalTimeout = total;
    }

    // The date when it lies in the window a time source may answer.
    static std::optional<DateTime> Plausible(std::optional<DateTime> date);
    // The text field of a JSON object body, parsed as an ISO date.
    static std::optional<DateTime> TextField(std::string_view body, const char* field);

private:
    std::string _url;
    Parser _parser;
    std::chrono::milliseconds _connectTimeout = CONNECT_TIMEOUT;
    std::chrono::milliseconds _totalTimeout = TOTAL_TIMEOUT;
    std::shared_ptr<std::atomic<bool>> _cancel;
    std::shared_ptr<int> _alive; // answers hold it weakly
};

class TimeApiIO final : public HttpTimeSource
{
public:
    static constexpr std::string_view DEFAULT_HOST = "https://timeapi.io";
    static constexpr std::string_view PATH = "/api/Time/current/zone?timeZone=Etc/UTC";
    explicit TimeApiIO(std::string_view host = DEFAULT_HOST);
    static std::optional<DateTime> Parse(std::string_view body);
};

class WorldClockApi final : public HttpTimeSource
{
public:
    static constexpr std::string_view DEFAULT_HOST = "http://worldclockapi.com";
    static constexpr std::string_view PATH = "/api/json/utc/now";
    explicit WorldClockApi(std::string_view host = DEFAULT_HOST);
    static std::optional<DateTime> Parse(std::string_view body);
};

class UnixTimeApi final : public HttpTimeSource
{
public:
    static constexpr std::string_view DEFAULT_HOST = "https://showcase.api.linx.twenty57.net";
    static constexpr std::string_view PATH = "/UnixTime/tounixtimestamp?datetime=now";
    explicit UnixTimeApi(std::string_view host = DEFAULT_HOST);
    static std::optional<DateTime> Parse(std::string_view body);
};

class WorldTimeApi final : public HttpTimeSource
{
public:
    static constexpr std::string_view DEFAULT_HOST = "https://worldtimeapi.org";
    static constexpr std::string_view PATH = "/api/timezone/Etc/UTC";
    explicit WorldTimeApi(std::string_view host = DEFAULT_HOST);
    static std::optional<DateTime> Parse(std::string_view body);
};

} // namespace Services::Core::TimeCenter
