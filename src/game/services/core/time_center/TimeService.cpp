/*
 * Keeps the game's named timers on the clock and mirrors them into a stored time model. The
 * constructor starts loading the model, subscribes to focus and clock updates, registers the
 * network sources and starts a per-frame routine. Until the model arrives, changes to it wait in
 * _beforeLoad, while the clock takes them at once. Timer ends are computed from UtcNow, which
 * weighs the trusted network date against the device clock. Callbacks reach the service through a
 * weak handle and do nothing once it is destroyed.
 */
#include "game/services/core/time_center/TimeService.h"

#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/routine/Routine.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/core/time_center/TimeApiSources.h"
#include "voskari/time_system/core/TimeSystem.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

namespace Services::Core::TimeCenter {

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::TimeDomain::Data::DefaultTimeData;
using Voskari::TimeDomain::Data::ETimeUpdateState;
using Voskari::TimeDomain::Data::SecondsSpan;
using DateTime = Voskari::TimeDomain::Data::DateTime;
using TimeSpan = Voskari::TimeDomain::Data::TimeSpan;

// The parameters are taken by value because a coroutine copies them into its own frame; references
// would dangle after the constructor returns. The routine ends itself at the first end of frame
// after the service is gone, so the destructor does not have to stop it.
Engine::Routine UpdateRoutine(std::weak_ptr<TimeService*> self, void (*frame)(TimeService&, bool))
{
    bool first = true;
    while (true) {
        co_await Engine::EndOfFrame{};
        // The lock lasts for one pass only. Held across the wait, it would keep the handle alive
        // after the service's destruction, and every other callback would then take the service
        // for living.
        const auto alive = self.lock();
        if (!alive) {
            co_return;
        }
        frame(**alive, first);
        first = false;
    }
}

} // namespace

// Holds the very handler objects that were registered, since the destructor passes the same ones
// to unsubscribe.
struct TimeService::Subscriptions
{
    Voskari::DependencyInjection::OptionalService<IEvent> event;
    EventExtension::Handler<EEventType::OnApplicationStateChange> focus;
    Voskari::TimeDomain::Core::TimeSystem* clock = nullptr;
    Voskari::TimeDomain::Core::TimeSystem::TimeUpdated updated;
};

TimeService::Hosts TimeService::Hosts::Defaults()
{
    return Hosts{std::string(TimeApiIO::DEFAULT_HOST), std::string(WorldClockApi::DEFAULT_HOST),
                 std::string(UnixTimeApi::DEFAULT_HOST), std::string(WorldTimeApi::DEFAULT_HOST)};
}

TimeService::TimeService(ITime* clock, IStorage* storage, IEvent* event, ITaskRunner* taskRunner,
                         IAppService* appService)
    : TimeService(clock, storage, event, taskRunner, appService, Hosts::Defaults())
{}

TimeService::TimeService(ITime* clock, IStorage* storage, IEvent* event, ITaskRunner* taskRunner,
                         IAppService* appService, const Hosts& hosts)
    : _time(clock), _event(event), _appService(appService), _self(std::make_shared<TimeService*>(this)),
      _subscriptions(std::make_unique<Subscriptions>())
{
    // Points to a shared cell holding this service's address. The cell does not own the service;
    // it goes away with _self, and from then on lock() fails.
    const std::weak_ptr<TimeService*> weak = _self;
    if (storage != nullptr) {
        std::shared_ptr<Engine::MainThreadQueue> queue = Engine::World::Current().MainThreadShared();
        storage->LoadingModelAsync<Data::TimeCenter::TimeDataModel>(
            std::string(Data::TimeCenter::TimeDataModel::FILE_NAME), false,
            [weak, queue](std::shared_ptr<Data::TimeCenter::TimeDataModel> model) {
                // The load callback only posts, so the model is taken over on the main-thread
                // queue whatever thread the loading ends on. The service is looked up there and
                // not earlier, as it may be destroyed while the task waits.
                queue->Post([weak, model = std::move(model)]() mutable {
                    if (const auto alive = weak.lock()) {
                        (*alive)->OnModelLoaded(std::move(model));
                    }
                });
            });
    }
    _subscriptions->event = event;
    _subscriptions->focus = EventExtension::Handler<EEventType::OnApplicationStateChange>([weak](bool focus) {
        if (const auto alive = weak.lock()) {
            (*alive)->OnApplicationStateChange(focus);
        }
    });
    EventExtension::ListenToEvent<EEventType::OnApplicationStateChange>(*_subscriptions->event,
                                                                        _subscriptions->focus);
    if (_time != nullptr) {
        _time->RegisterTimeUpdateApi(std::make_shared<TimeApiIO>(hosts.timeApiIO));
        _time->RegisterTimeUpdateApi(std::make_shared<WorldClockApi>(hosts.worldClockApi));
        _time->RegisterTimeUpdateApi(std::make_shared<UnixTimeApi>(hosts.unixTimeApi));
        _time->RegisterTimeUpdateApi(std::make_shared<WorldTimeApi>(hosts.worldTimeApi));
        // Update notices come from TimeSystem only. With another ITime the clock pointer stays
        // null, the destructor skips its removal and OnTimeUpdate is never called from here.
        if (auto* system = dynamic_cast<Voskari::TimeDomain::Core::TimeSystem*>(_time)) {
            _subscriptions->clock = system;
            _subscriptions->updated =
                Voskari::TimeDomain::Core::TimeSystem::TimeUpdated([weak](ETimeUpdateState state) {
                    if (const auto alive = weak.lock()) {
                        (*alive)->OnTimeUpdate(state);
                    }
                });
            system->AddOnTimeUpdate(_subscriptions->updated);
        }
    }
    if (taskRunner != nullptr) {
        taskRunner->StartCoroutineTask(
            UpdateRoutine(weak, [](TimeService& service, bool firstFrame) { service.Frame(firstFrame); }));
    }
}

TimeService::~TimeService()
{
    // Runs before the members are destroyed, so the handlers still exist while they are being
    // removed.
    EventExtension::RemoveEventListener<EEventType::OnApplicationStateChange>(*_subscriptions->event,
                                                                              _subscriptions->focus);
    if (_subscriptions->clock != nullptr) {
        _subscriptions->clock->RemoveOnTimeUpdate(_subscriptions->updated);
    }
}

void TimeService::OnModelLoaded(std::shared_ptr<Data::TimeCenter::TimeDataModel> model)
{
    if (model == nullptr) {
        return;
    }
    // Repair comes first, because the loop below hands each entry on to the clock.
    if (const int dropped = model->Repair(); dropped > 0) {
        Engine::Log::WarningF("The time model {0} held {1} damaged entries; they are dropped",
                              Data::TimeCenter::TimeDataModel::FILE_NAME, dropped);
    }
    _model = std::move(model);
    if (_time != nullptr) {
        for (int i = 0; i < _model->Counter(); ++i) {
            const Data::TimeCenter::TimeDataItem& item = (*_model)[i];
            // A timer started before the load finished is already on the clock and is newer than
            // the stored one, so it is not overwritten.
            if (!_time->HasKey(item._id)) {
                _time->MentionTime(item._id, item._data);
            }
        }
    }
    const DateTime now = UtcNow();
    // The stored minimum only moves forward here: with a minimum of 12:00, a now of 11:00 leaves
    // it alone and a now of 13:00 replaces it. A model without a minimum gets now.
    if (const auto minDate = _model->MinDate(); !minDate || now > *minDate) {
        _model->SetMinDate(now);
    }
    // The waiting changes are replayed last and in the order they were made, so they land on top
    // of the loaded state. _model is already set, so a change made during the replay is applied
    // directly and does not join the list.
    auto pending = std::move(_beforeLoad);
    _beforeLoad.clear();
    for (auto& change : pending) {
        change(*_model);
    }
}

// Runs the change at once or queues it until the load. If no model ever arrives, the queued
// changes are never applied, so a change must own what it captures and not rely on references to
// the caller's data.
void TimeService::WithModel(std::function<void(Data::TimeCenter::TimeDataModel&)> change)
{
    if (_model != nullptr) {
        change(*_model);
    } else {
        _beforeLoad.push_back(std::move(change));
    }
}

void TimeService::Record(const std::string& key, std::shared_ptr<DefaultTimeData> data)
{
    // The same data pointer that went to the clock goes to the model. Later updates of the timer
    // go through the clock and merely mark the model as changed.
    WithModel(
        [key, data = std::move(data)](Data::TimeCenter::TimeDataModel& model) { model.AddItem(key, data); });
}

void TimeService::OnApplicationStateChange(bool focus)
{
    if (!focus || _time == nullptr) {
        return;
    }
    // The old remote date is cleared before the new request, so a date from before the pause does
    // not pass for a trusted one while the answer is under way. Losing focus does nothing.
    _time->ClearRemoteDate();
    _time->UpdateBaseTime(true, REFRESH_RETRIES);
}

void TimeService::OnTimeUpdate(ETimeUpdateState state)
{
    if (state == ETimeUpdateState::Success) {
        _failing = false;
        return;
    }
    // Warns once per run of failures: failure, failure, success, failure gives two warnings. A
    // change of cause within a run, from no network to no answer, is not reported.
    if (!_failing) {
        _failing = true;
        Engine::Log::Warning(
            state == ETimeUpdateState::NoInternet
                ? "Time: there is no network; the device clock is used, untrusted"
                : "Time: no network time source answered; the device clock is used, untrusted");
    }
}

void TimeService::Frame(bool firstFrame)
{
    if (_time == nullptr) {
        return;
    }
    // Unscaled time keeps both buffers running at real speed when the game is slowed or paused
    // through its time scale.
    const double delta = Engine::Time::UnscaledDeltaTime();
    if (const auto trusted = _time->RemoteDateTime()) {
        // Grows only while a trusted date exists; without one it keeps its value and goes on from
        // there later.
        _startTimeBuffer += delta;
        if (_startTimeBuffer > CARRY_SECONDS) {
            _time->OverrideMinDate(*trusted + SecondsSpan(_startTimeBuffer));
            _startTimeBuffer = 0.0;
        }
    }
    // The first frame's delta is left out of the refresh interval, though the carry buffer above
    // does count it.
    if (!firstFrame) {
        _refreshBuffer += delta;
        const bool online = _appService != nullptr ? _appService->IsInternetAvailable()
                                                   : Engine::Net::Reachability::IsReachable();
        // The buffer goes on growing while offline, so after a long outage the refresh is asked
        // for on the first frame that is online again. It restarts from zero, without carrying
        // over the excess.
        if (online && _refreshBuffer > REFRESH_SECONDS) {
            _refreshBuffer = 0.0;
            _time->UpdateBaseTime(false, REFRESH_RETRIES);
        }
    }
}

bool TimeService::IsTimeValid() const
{
    return _time != nullptr && _time->IsBaseTimeValid();
}

bool TimeService::HasRemoteTime() const
{
    return _time != nullptr && _time->RemoteDateTime().has_value();
}

DateTime TimeService::UtcNow() const
{
    const DateTime device = DateTime::UtcNow();
    const auto trusted = _time != nullptr ? _time->RemoteDateTime() : std::nullopt;
    if (!trusted) {
        return device;
    }
    const double ahead = trusted->SecondsSince(device);
    // Small differences keep the device clock, and the window is not symmetric. A trusted date 45
    // s ahead still gives the device time, 60 s ahead gives the trusted one; behind, 29 s gives
    // the device time and 30 s the trusted one.
    return ahead >= 60.0 || ahead <= -30.0 ? *trusted : device;
}

// Empty until the model has loaded, even if UpdateIdelCoin was called before, since that change is
// still waiting.
std::optional<DateTime> TimeService::DefaultIdleCoin() const
{
    return _model != nullptr ? _model->IdleCoinTime() : std::nullopt;
}

std::optional<DateTime> TimeService::FestivalIdleCoin() const
{
    return _model != nullptr ? _model->FestivalIdleCoinDate() : std::nullopt;
}

// An empty key gives zero and an unknown one minus one second. A timer that has run out is
// negative too, so the sign alone does not tell ended from unknown; HasKey does.
TimeSpan TimeService::RemainTime(std::string_view key) const
{
    if (key.empty()) {
        return TimeSpan(0);
    }
    const auto end = _time != nullptr ? _time->FindDate(key) : std::nullopt;
    if (!end) {
        return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(-1));
    }
    return *end - UtcNow();
}

bool TimeService::StartTime(std::string_view key, TimeSpan offset)
{
    if (key.empty() || _time == nullptr) {
        return false;
    }
    auto data = std::make_shared<DefaultTimeData>(UtcNow() + offset);
    // The clock decides first. If it refuses the key, the model is not touched, so the two do not
    // drift apart.
    if (!_time->AddNewTime(key, data)) {
        return false;
    }
    Record(std::string(key), std::move(data));
    return true;
}

// Sets the end to now plus the offset, whatever time was left: 10 minutes left and an offset of 5
// give 5. An unknown key is started instead.
void TimeService::UpdateTime(std::string_view key, TimeSpan offset)
{
    if (key.empty() || _time == nullptr) {
        return;
    }
    const DateTime end = UtcNow() + offset;
    if (_time->HasKey(key)) {
        _time->UpdateTime(key, end);
        WithModel([](Data::TimeCenter::TimeDataModel& model) { model.SetIsChanged(true); });
    } else {
        auto data = std::make_shared<DefaultTimeData>(end);
        _time->AddNewTime(key, data);
        Record(std::string(key), std::move(data));
    }
}

// Adds the offset to the time left, where UpdateTime replaces it.
void TimeService::RefreshTime(std::string_view key, TimeSpan offset)
{
    if (key.empty() || _time == nullptr) {
        return;
    }
    if (_time->HasKey(key)) {
        // Clamped so that an ended timer does not eat into the offset. With 10 minutes left, an
        // offset of 5 gives 15 from now; ended 3 minutes ago, it gives 5 and not 2.
        const TimeSpan remain = std::max(RemainTime(key), TimeSpan(0));
        _time->UpdateTime(key, UtcNow() + remain + offset);
        WithModel([](Data::TimeCenter::TimeDataModel& model) { model.SetIsChanged(true); });
    } else {
        auto data = std::make_shared<DefaultTimeData>(UtcNow() + offset);
        _time->AddNewTime(key, data);
        Record(std::string(key), std::move(data));
    }
}

bool TimeService::HasKey(std::string_view key) const
{
    return !key.empty() && _time != nullptr && _time->HasKey(key);
}

// Moves the end to now and keeps the entry, so the key is still known afterwards and its remaining
// time turns negative as time passes.
bool TimeService::EndTime(std::string_view key)
{
    if (key.empty() || _time == nullptr || !_time->UpdateTime(key, UtcNow())) {
        return false;
    }
    WithModel([](Data::TimeCenter::TimeDataModel& model) { model.SetIsChanged(true); });
    return true;
}

void TimeService::UpdateIdelCoin(DateTime date)
{
    WithModel([date](Data::TimeCenter::TimeDataModel& model) { model.SetIdleCoinTime(date); });
}

void TimeService::UpdateFestivalIdelCoin(DateTime date)
{
    WithModel([date](Data::TimeCenter::TimeDataModel& model) { model.SetFestivalIdleCoinDate(date); });
}

// Asks for a new network date like a return to focus does, but without clearing the current one
// first.
void TimeService::ForceUpdateRemoteTime()
{
    if (_time != nullptr) {
        _time->UpdateBaseTime(true, REFRESH_RETRIES);
    }
}

} // namespace Services::Core::TimeCenter
