/*
 * Turns analytics events into JSON lines and appends them to a file, and holds the process's
 * current analytics client. Each event method checks for initialisation, builds a JSON object
 * stamped with the time, and passes it to Append, which logs it and writes it out. Failures end in
 * a warning there, so callers get no error back.
 */
#include "engine/clients/StandInAnalyticsClient.h"

#include "engine/device/DataFolder.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fmt/format.h>
#include <fstream>

namespace Engine::Clients {

namespace {

// The client is created on first use, so Current works however early it is called.
std::unique_ptr<AnalyticsClient>& Slot()
{
    static std::unique_ptr<AnalyticsClient> current = std::make_unique<StandInAnalyticsClient>();
    return current;
}

std::string UtcNowText()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder is the part of the second that time_t cannot hold: 1714557600123 leaves 123.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

void Append(Json::Value event)
{
    const std::string line = Json::Dump(event);
    // Logged before any file work, so the event still shows in the debug log when recording fails.
    Log::DebugF("Analytics: {}", line);
    if (Status folder = DataFolder::CreateIfMissing(); !folder) {
        Log::WarningF("Analytics: event not recorded: {}", folder.ErrorMessage());
        return;
    }
    const auto path = DataFolder::Path() / StandInAnalyticsClient::FileName;
    // The file is opened anew for each event. Append mode keeps earlier lines, and binary mode
    // keeps the line end a single byte.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line << '\n';
    // Writes are buffered, so a full disk may only show after the flush; testing the stream
    // earlier could miss it.
    out.flush();
    if (!out)
        Log::WarningF("Analytics: event not recorded: cannot write {}", path.string());
}

} // namespace

const char* ToString(ProgressionStatus status)
{
    switch (status) {
    case ProgressionStatus::Undefined:
        return "Undefined";
    case ProgressionStatus::Start:
        return "Start";
    case ProgressionStatus::Complete:
        return "Complete";
    case ProgressionStatus::Fail:
        return "Fail";
    }
    // Reached by a number cast to the enum that matches none of its values.
    return "Undefined";
}

AnalyticsClient& AnalyticsClient::Current()
{
    return *Slot();
}

void AnalyticsClient::SetCurrent(std::unique_ptr<AnalyticsClient> client)
{
    // The previous client is destroyed here, so a reference obtained earlier from Current must not
    // be used afterwards.
    Slot() = client ? std::move(client) : std::make_unique<StandInAnalyticsClient>();
}

void StandInAnalyticsClient::Initialize()
{
    // Counted before the early return, so InitializeCount includes repeated calls.
    ++_initializeCount;
    if (_initialized)
        return;
    _initialized = true;
    Log::Debug("Analytics: initialised");
}

// Fills in what all design events share; the overloads add their own part and append. On false the
// event is left untouched and must not be written.
bool StandInAnalyticsClient::StartDesign(std::string_view eventId, Json::Value& event) const
{
    if (!_initialized) {
        Log::WarningF("Analytics: design event \"{}\" dropped: the client is not initialised", eventId);
        return false;
    }
    event = Json::Value::object();
    event["time"] = UtcNowText();
    event["type"] = "design";
    event["id"] = std::string(eventId);
    return true;
}

void StandInAnalyticsClient::DesignEvent(std::string_view eventId)
{
    Json::Value event;
    if (StartDesign(eventId, event)) {
        Append(std::move(event));
    }
}

void StandInAnalyticsClient::DesignEvent(std::string_view eventId, float value)
{
    Json::Value event;
    if (StartDesign(eventId, event)) {
        // Through the float's shortest decimal form, so 0.1f is written as 0.1; JSON has no infinity or NaN.
        if (std::isfinite(value)) {
            // Widening 0.1f directly to double would record 0.10000000149011612; parsing its text
            // back gives the double nearest to 0.1.
            const std::string text = fmt::format("{}", value);
            double exact = 0.0;
            std::from_chars(text.data(), text.data() + text.size(), exact);
            event["value"] = exact;
        } else {
            event["value"] = nullptr;
        }
        Append(std::move(event));
    }
}

void StandInAnalyticsClient::DesignEvent(std::string_view eventId, const CustomFields& fields)
{
    Json::Value event;
    if (StartDesign(eventId, event)) {
        Json::Value written = Json::Value::object();
        for (const auto& [name, value] : fields) {
            written[name] = value;
        }
        // An empty list still writes "fields" as an empty object, which sets the line apart from a
        // plain event.
        event["fields"] = std::move(written);
        Append(std::move(event));
    }
}

void StandInAnalyticsClient::ProgressionEvent(ProgressionStatus status, std::string_view level1,
                                              std::string_view level2)
{
    if (!_initialized) {
        Log::WarningF("Analytics: progression event {} dropped: the client is not initialised",
                      ToString(status));
        return;
    }
    Json::Value event = Json::Value::object();
    event["time"] = UtcNowText();
    event["type"] = "progression";
    event["status"] = ToString(status);
    event["level1"] = std::string(level1);
    event["level2"] = std::string(level2);
    Append(std::move(event));
}

} // namespace Engine::Clients
