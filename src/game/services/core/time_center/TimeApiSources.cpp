/*
 * Fetches the current date from a web service on a worker thread and delivers it through the
 * main-thread queue. GetDateTime hands the worker its own copies or shared handles, so the thread
 * can outlive the source. The body goes through the source's parser and then the Plausible window
 * before the result is posted. The derived sources differ only in address and parser.
 */
#include "game/services/core/time_center/TimeApiSources.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"
#include "engine/task/MainThreadQueue.h"
#include "engine/text/InvariantNumber.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <thread>
#include <utility>

namespace Services::Core::TimeCenter {

namespace {

using DateTime = HttpTimeSource::DateTime;

std::optional<Engine::Json::Value> Object(std::string_view body)
{
    // The parser throws on malformed text, and an exception must not leave the worker thread,
    // where it would end the program. Valid JSON that is not an object, such as an array, gives
    // nothing as well.
    try {
        Engine::Json::Value json = Engine::Json::Value::parse(body.begin(), body.end());
        if (json.is_object()) {
            return json;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::string Join(std::string_view host, std::string_view path)
{
    std::string url(host);
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    return url + std::string(path);
}

} // namespace

HttpTimeSource::HttpTimeSource(std::string url, Parser parser)
    : _url(std::move(url)), _parser(parser), _cancel(std::make_shared<std::atomic<bool>>(false)),
      _alive(std::make_shared<int>(0))
{}

HttpTimeSource::~HttpTimeSource()
{
    // The flag is shared with running requests, which may still read it after this object is gone.
    // Releasing _alive afterwards is what silences answers already queued.
    _cancel->store(true);
}

std::optional<DateTime> HttpTimeSource::Plausible(std::optional<DateTime> date)
{
    // The lower bound is included and the upper one is not: 2020-01-01T00:00:00Z passes,
    // 2200-01-01T00:00:00Z does not. Worker threads may get here at the same time; the
    // initialisation of function statics is thread-safe.
    static const DateTime earliest = *DateTime::Parse("2020-01-01T00:00:00Z");
    static const DateTime latest = *DateTime::Parse("2200-01-01T00:00:00Z");
    if (!date || *date < earliest || *date >= latest) {
        return std::nullopt;
    }
    return date;
}

std::optional<DateTime> HttpTimeSource::TextField(std::string_view body, const char* field)
{
    const auto json = Object(body);
    if (!json) {
        return std::nullopt;
    }
    const auto found = json->find(field);
    if (found == json->end() || !found->is_string()) {
        return std::nullopt;
    }
    return DateTime::Parse(found->get<std::string>());
}

void HttpTimeSource::GetDateTime(Answer currentDateTime)
{
    Engine::Net::HttpRequest request{_url};
    request.connectTimeout = _connectTimeout;
    request.totalTimeout = _totalTimeout;
    // The connect limit serves as the stall limit too, so SetLimits changes both.
    request.stallTimeout = _connectTimeout;
    request.maxBodyBytes = MAX_BODY_BYTES;
    request.cancelToken = _cancel;
    request.headers = {{"Accept", "application/json"}};
    // Taken before the thread starts, so the answer goes to the world that was current at the time
    // of the call.
    std::shared_ptr<Engine::MainThreadQueue> queue = Engine::World::Current().MainThreadShared();
    // Captures no pointer to the source. The parser is a plain function and runs on the worker, so
    // it must not touch main-thread state.
    std::thread([request = std::move(request), queue = std::move(queue), parser = _parser,
                 alive = std::weak_ptr<int>(_alive), answer = std::move(currentDateTime)]() mutable {
        const Engine::Net::HttpResponse response = Engine::Net::HttpClient::Get(request);
        std::optional<DateTime> date;
        // Only a failed exchange is logged; a good response without a plausible date ends as a
        // failed answer with no log line.
        if (response.Ok()) {
            date = Plausible(parser(response.body));
        } else {
            Engine::Log::DebugF("Time source {0}: {1} (status {2})", request.url,
                                response.errorMessage.empty() ? "no answer" : response.errorMessage,
                                response.status);
        }
        queue->Post([alive = std::move(alive), answer = std::move(answer), date] {
            // Checked when the queue runs the task, not when it is posted, because the source can
            // be destroyed in between.
            if (alive.expired()) {
                return;
            }
            if (date) {
                answer(true, *date);
            } else {
                answer(false, DateTime::UtcNow());
            }
        });
    }).detach();
}

TimeApiIO::TimeApiIO(std::string_view host) : HttpTimeSource(Join(host, PATH), &Parse) {}

std::optional<DateTime> TimeApiIO::Parse(std::string_view body)
{
    return TextField(body, "dateTime");
}

WorldClockApi::WorldClockApi(std::string_view host) : HttpTimeSource(Join(host, PATH), &Parse) {}

std::optional<DateTime> WorldClockApi::Parse(std::string_view body)
{
    return TextField(body, "currentDateTime");
}

UnixTimeApi::UnixTimeApi(std::string_view host) : HttpTimeSource(Join(host, PATH), &Parse) {}

std::optional<DateTime> UnixTimeApi::Parse(std::string_view body)
{
    const auto json = Object(body);
    if (!json) {
        return std::nullopt;
    }
    const auto found = json->find("UnixTimeStamp");
    if (found == json->end()) {
        return std::nullopt;
    }
    // Stays empty for a fraction, another JSON type or an unsigned value above the int64 maximum,
    // which a plain conversion would turn negative. Both 1700000000 and "1700000000" are accepted.
    std::optional<std::int64_t> seconds;
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            seconds = static_cast<std::int64_t>(value);
        }
    } else if (found->is_number_integer()) {
        seconds = found->get<std::int64_t>();
    } else if (found->is_string()) {
        seconds = Engine::InvariantNumber::ParseInt64(found->get<std::string>());
    }
    return seconds ? DateTime::FromUnixSeconds(*seconds) : std::nullopt;
}

WorldTimeApi::WorldTimeApi(std::string_view host) : HttpTimeSource(Join(host, PATH), &Parse) {}

std::optional<DateTime> WorldTimeApi::Parse(std::string_view body)
{
    return TextField(body, "utc_datetime");
}

} // namespace Services::Core::TimeCenter
