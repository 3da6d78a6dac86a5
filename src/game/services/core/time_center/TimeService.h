// TimeService: the game's clock over the trusted clock (ITime). It registers the four network time
// sources (TimeApiIO, WorldClockApi, UnixTimeApi, WorldTimeApi, asked in that order), refreshes the remote
// time every 5 s of real time while the network is available and at every return of focus, keeps named
// end-date timers that survive restarts in the saved model "TDoM.bin", and holds two idle-coin dates.
//
// "Now" (UtcNow) comes from the trusted clock: without a trusted date it is the device's now (and
// IsTimeValid is false); with one it is the trusted date when the trusted date is a minute or more ahead of
// the device, or the device runs 30 s or more past it (a device clock set ahead does not win); else the
// device's now. Every operation takes "now" from here. The trusted date is carried forward with real time
// (not the scaled game time): every 0.5 s it is offered to the clock advanced by the real time passed.
// When no source answers, a warning says so once per failing streak and the device clock stays in use,
// untrusted.
//
// The model is loaded on a storage worker but reaches the service on the main thread: its entries are then
// handed to the clock (an entry whose key the clock already has, started before the load, keeps the
// clock's), damaged entries are dropped with a warning, and `_minDate` moves up to now. The model changes
// asked before that (start, update, refresh, end, idle-coin dates) are kept in order and applied right
// after it; the clock answers at once. Every change to what the file holds marks the model changed.
//
// Timers: StartTime adds a new key (false, nothing changed, for a key the clock holds); UpdateTime adds a
// key or moves a known one to now + offset; RefreshTime moves a key to now + (remaining time, at least 0)
// + offset, adding it when unknown; EndTime ends a key now. RemainTime is zero for an empty key and -1 s
// for an unknown one. Empty keys are ignored.
//
// Main thread only. Nothing of the service runs once it is destroyed: its routine, the sources' answers and
// the model's arrival all hold it weakly.
#pragma once

#include "game/services/abstraction/IAppService.h"
#include "game/services/abstraction/ITimeService.h"
#include "game/services/data/time_center/TimeDataModel.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/storage_system/abstraction/IStorage.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"
#include "voskari/time_system/abstraction/ITime.h"
#include "voskari/time_system/data/ETimeUpdateState.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Services::Core::TimeCenter {

class TimeService final : public Abstraction::TimeCenter::ITimeService
{
public:
    using ITime = Voskari::TimeDomain::Abstraction::ITime;
    using IStorage = Voskari::StorageSystem::Abstraction::IStorage;
    using IEvent = Voskari::EventDomain::Abstraction::IEvent;
    using ITaskRunner = Voskari::TaskDomain::Abstraction::ITaskRunner;
    using IAppService = Abstraction::IAppService;

    static constexpr int REFRESH_RETRIES = 5;
    static constexpr double REFRESH_SECONDS = 5.0;
    static constexpr double CARRY_SECONDS = 0.5;

    // The four hosts (scheme and authority), in the order the sources are asked.
    struct Hosts
    {
        std::string timeApiIO;
        std::string worldClockApi;
        std::string unixTimeApi;
        std::string worldTimeApi;
        static Hosts Defaults();
    };

    // Any service may be null: without a clock nothing is trusted or kept; without storage the timers
    // live until the service goes.
    TimeService(ITime* clock, IStorage* storage, IEvent* event, ITaskRunner* taskRunner,
                IAppService* appService);
    TimeService(ITime* clock, IStorage* storage, IEvent* event, ITaskRunner* taskRunner,
                IAppService* appService, const Hosts& hosts);
    ~TimeService() override;
    TimeService(const TimeService&) = delete;
    TimeService& operator=(const TimeService&) = delete;

    bool IsTimeValid() const override;
    bool HasRemoteTime() const override;
    DateTime UtcNow() const override;
    std::optional<DateTime> DefaultIdleCoin() const override;
    std::optional<DateTime> FestivalIdleCoin() const override;
    TimeSpan RemainTime(std::string_view key) const override;
    bool StartTime(std::string_view key, TimeSpan offset) override;
    void UpdateTime(std::string_view key, TimeSpan offset) override;
    void RefreshTime(std::string_view key, TimeSpan offset) override;
    bool HasKey(std::string_view key) const override;
    bool EndTime(std::string_view key) override;
    void UpdateIdelCoin(DateTime date) override;
    void UpdateFestivalIdelCoin(DateTime date) override;
    void ForceUpdateRemoteTime() override;

    bool IsModelLoaded() const { return _model != nullptr; }
    const Data::TimeCenter::TimeDataModel* Model() const { return _model.get(); }

private:
    void OnModelLoaded(std::shared_ptr<Data::TimeCenter::TimeDataModel> model);
    void OnApplicationStateChange(bool focus);
    void OnTimeUpdate(Voskari::TimeDomain::Data::ETimeUpdateState state);
    // Runs now when the model is there, else right after it arrives.
    void WithModel(std::function<void(Data::TimeCenter::TimeDataModel&)> change);
    void Record(const std::string& key, std::shared_ptr<Voskari::TimeDomain::Data::DefaultTimeData> data);
    void Frame(bool firstFrame);

    ITime* _time;
    Voskari::DependencyInjection::OptionalService<IEvent> _event;
    IAppService* _appService;
    std::shared_ptr<Data::TimeCenter::TimeDataModel> _model;
    std::vector<std::function<void(Data::TimeCenter::TimeDataModel&)>> _beforeLoad;
    double _refreshBuffer = 0.0;
    double _startTimeBuffer = 0.0;
    bool _failing = false;
    std::shared_ptr<TimeService*> _self;
    struct Subscriptions;
    std::unique_ptr<Subscriptions> _subscriptions;

    MORVESSA_CONSTRUCT(Voskari::TimeDomain::Abstraction::ITime, Voskari::StorageSystem::Abstraction::IStorage,
                       Voskari::EventDomain::Abstraction::IEvent,
                       Voskari::TaskDomain::Abstraction::ITaskRunner, Abstraction::IAppService);
};

} // namespace Services::Core::TimeCenter
