/*
 * Pays calendar rewards one claim at a time and works out when the next one is due. The
 * constructor asks for the saved model, and a callback stores it in _dataModel; Initialization
 * then sets the configuration and settles that model, so it has to run after the load for the
 * settling to take effect. Claim goes through CanClaim, which combines CurrentReward with
 * GetRemainingTime, then updates the model, pays and saves. The claimed count picks the next
 * reward and, when timing runs from the start date, also its unlock day. While _dataModel is null,
 * getters that read it return fallbacks and the setters do nothing.
 */
#include "game/systems/daily_reward/DailyRewardService.h"

#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "game/common/resource_key/VariableKey.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Systems::DailyReward {

namespace {

using Rep = DailyRewardService::Duration::rep;

constexpr std::string_view CONFIG_FILE = "data/dailyRewardConfig.json";

// Two values can overflow a sum only when their signs agree, so the sign of b alone tells which
// limit was passed: max + 1 stays at max, min + -1 stays at min.
Rep AddSaturating(Rep a, Rep b)
{
    Rep sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<Rep>::max() : std::numeric_limits<Rep>::min();
    }
    return sum;
}

// A subtraction overflows upwards only when b is negative, so 0 - min gives max; with a positive b
// it can only pass the bottom.
Rep SubtractSaturating(Rep a, Rep b)
{
    Rep difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b < 0 ? std::numeric_limits<Rep>::max() : std::numeric_limits<Rep>::min();
    }
    return difference;
}

// The factor is positive, so the sign of days picks the limit. With nanosecond ticks, anything
// above 106,751 days saturates.
Rep DaysSaturating(std::int64_t days)
{
    constexpr Rep perDay =
        std::chrono::duration_cast<DailyRewardService::Duration>(std::chrono::hours(24)).count();
    Rep product = 0;
    if (__builtin_mul_overflow(static_cast<Rep>(days), perDay, &product)) {
        return days > 0 ? std::numeric_limits<Rep>::max() : std::numeric_limits<Rep>::min();
    }
    return product;
}

} // namespace

// The id has to match exactly, case included. An empty result makes GiveReward log the reward
// without paying it.
std::optional<Common::Enums::ECurrencyType> RewardItem::CurrencyType() const
{
    if (id == COIN_ID) {
        return Common::Enums::ECurrencyType::Coin;
    }
    if (id == "Crystal") {
        return Common::Enums::ECurrencyType::Crystal;
    }
    return std::nullopt;
}

DailyRewardService::DailyRewardService(
    Voskari::StorageSystem::Abstraction::IStorage* storage,
    Voskari::StorageSystem::Abstraction::IStorageOperation* storageOperation,
    Services::Abstraction::Economy::ICurrencyService* currencyService)
    : _storageOperation(storageOperation), _currencyService(currencyService)
{
    if (storage == nullptr) {
        return;
    }
    // The callback writes through this, so the service has to stay alive until the load completes.
    storage->LoadingModelAsync<DailyRewardDataModel>(
        std::string(DailyRewardDataModel::FILE_NAME), DailyRewardDataModel::IS_ENCRYPT,
        [this](std::shared_ptr<DailyRewardDataModel> model) { _dataModel = std::move(model); });
}

void DailyRewardService::Initialization(
    Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase)
{
    const DailyRewardConfig* asset = nullptr;
    if (variableDatabase != nullptr) {
        asset = variableDatabase->GetDataObject<DailyRewardConfig>(
            Common::ResourceKey::VariableKey::DAILY_REWARD_CONFIG());
    }
    if (asset == nullptr) {
        Engine::Log::WarningF("The daily reward calendar \"{0}\" is missing; no daily reward can be claimed",
                              Common::ResourceKey::VariableKey::DAILY_REWARD_CONFIG());
    }
    // A missing asset becomes an empty reward list, for which CurrentReward returns null and
    // CanClaim stays false.
    SetConfig(asset != nullptr ? *asset : DailyRewardConfig{.rewards = {}});
    SettleModel();
}

// Leaving out a row moves the later ones up a day: amounts 5, -1, 7 pay 7 on the second claim.
// Logged rows are zero-based positions in the incoming list. Pointers obtained earlier from
// CurrentReward must not be used after this call.
void DailyRewardService::SetConfig(DailyRewardConfig config)
{
    std::vector<RewardItem> accepted;
    for (std::size_t row = 0; row < config.rewards.size(); ++row) {
        const RewardItem& reward = config.rewards[row];
        if (reward.amount < 0) {
            Engine::Log::ErrorF("{0}: reward {1} (\"{2}\") pays {3}, a negative amount; it is left out",
                                CONFIG_FILE, row, reward.id, reward.amount);
            continue;
        }
        accepted.push_back(reward);
    }
    config.rewards = std::move(accepted);
    _config = std::move(config);
}

void DailyRewardService::SettleModel()
{
    if (_dataModel == nullptr) {
        return;
    }
    const TimePoint now = Engine::WallClock::Current().UtcNow();
    if (!_dataModel->IsReadable()) {
        Engine::Log::WarningF("{0} holds no readable calendar; the daily rewards start over",
                              DailyRewardDataModel::FILE_NAME);
        _dataModel->ClearData();
        _dataModel->SetStartDate(now);
    } else if (!_dataModel->StartDate()) {
        // A readable model keeps its claims; only the absent start date is filled in.
        _dataModel->SetStartDate(now);
    }
}

std::int32_t DailyRewardService::GetClaimedCount() const
{
    return _dataModel != nullptr ? _dataModel->ClaimedCount() : 0;
}

// With a cycle of 7, nine claims give index 2. Without a cycle the index keeps growing past the
// end of the list.
std::int32_t DailyRewardService::GetCycleIndex() const
{
    const std::int32_t claimed = GetClaimedCount();
    return _config.resetAfterDays > 0 ? claimed % _config.resetAfterDays : claimed;
}

// The pointer refers into _config.rewards. With 5 rewards in a cycle of 7, indexes 4, 5 and 6 all
// give the fifth reward.
const RewardItem* DailyRewardService::CurrentReward() const
{
    if (_config.rewards.empty()) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(GetCycleIndex());
    return index < _config.rewards.size() ? &_config.rewards[index] : &_config.rewards.back();
}

// The result is an unlock instant less now. Counting from a start on 1 March at 15:00, cut to
// midnight, two claims unlock the next on 3 March at 00:00; at 20:00 on 2 March, four hours
// remain.
DailyRewardService::Duration DailyRewardService::GetRemainingTime() const
{
    if (_dataModel == nullptr) {
        // The longest duration can't pass the zero-or-less test, so no claim looks due without a
        // model.
        return Duration::max();
    }
    const TimePoint now = Engine::WallClock::Current().UtcNow();
    std::optional<TimePoint> reference;
    std::int64_t days = 0;
    if (_config.timingMode == RewardTimingMode::FromLastClaim) {
        reference = _dataModel->LastClaim();
        if (!reference) {
            return Duration::zero(); // no claim yet
        }
        days = 1;
    } else {
        reference = _dataModel->StartDate();
        if (!reference) {
            reference = now;
        }
        // Counting from the start lets missed days be caught up: five days after the start with
        // two claims made, four claims in a row are due.
        days = _dataModel->ClaimedCount();
    }
    // Cutting to midnight means a claim at 23:50 unlocks the next one ten minutes later, not a
    // full day later.
    if (_config.unlockMode == RewardUnlockMode::ByDayStart) {
        reference = RoundTripDate::StartOfDay(*reference);
    }
    const Rep unlock = AddSaturating(reference->time_since_epoch().count(), DaysSaturating(days));
    return Duration(SubtractSaturating(unlock, now.time_since_epoch().count()));
}

bool DailyRewardService::CanClaim() const
{
    // The count test keeps the increment in Claim from overflowing.
    return _dataModel != nullptr && CurrentReward() != nullptr && GetRemainingTime() <= Duration::zero() &&
           _dataModel->ClaimedCount() < std::numeric_limits<std::int32_t>::max();
}

bool DailyRewardService::Claim()
{
    if (!CanClaim()) {
        return false;
    }
    // Copied before the count changes, because CurrentReward follows the count and would then give
    // the next reward.
    const RewardItem reward = *CurrentReward();
    _dataModel->SetLastClaim(Engine::WallClock::Current().UtcNow());
    _dataModel->SetClaimedCount(_dataModel->ClaimedCount() + 1);
    GiveReward(reward);
    if (_storageOperation != nullptr) {
        // The save is forced after both the model update and the payment.
        _storageOperation->ForceSave();
    }
    return true;
}

// Claim has already advanced the count here, so a reward that pays nothing still uses up its turn.
void DailyRewardService::GiveReward(const RewardItem& reward)
{
    Engine::Log::InfoF("Reward Claimed: {0} x{1}", reward.id, reward.amount);
    const auto currency = reward.CurrencyType();
    if (!currency) {
        Engine::Log::WarningF("The daily reward \"{0}\" names no currency; it pays nothing", reward.id);
        return;
    }
    // SetConfig lets a zero amount through; no currency call is made for it.
    if (_currencyService != nullptr && reward.amount > 0) {
        _currencyService->AddCurrency(*currency, reward.amount);
    }
}

std::optional<DailyRewardService::TimePoint> DailyRewardService::GetLastClaimDate() const
{
    return _dataModel != nullptr ? _dataModel->LastClaim() : std::nullopt;
}

// The claimed count stays as it is, so this can change when the next reward is due but not which
// one it is.
void DailyRewardService::SetLastClaimDate(TimePoint instant)
{
    if (_dataModel != nullptr) {
        _dataModel->SetLastClaim(instant);
    }
}

std::optional<DailyRewardService::TimePoint> DailyRewardService::GetStartDate() const
{
    return _dataModel != nullptr ? _dataModel->StartDate() : std::nullopt;
}

void DailyRewardService::SetStartDate(TimePoint instant)
{
    if (_dataModel != nullptr) {
        _dataModel->SetStartDate(instant);
    }
}

void DailyRewardService::SetClaimedCount(std::int32_t count)
{
    if (_dataModel != nullptr) {
        _dataModel->SetClaimedCount(count);
    }
}

// Follows the clock and not the claims, so it can differ from GetCycleIndex when days were missed.
std::int32_t DailyRewardService::GetCurrentDayIndex() const
{
    const auto start = GetStartDate();
    if (!start) {
        return 0;
    }
    const Duration elapsed(SubtractSaturating(
        Engine::WallClock::Current().UtcNow().time_since_epoch().count(), start->time_since_epoch().count()));
    // Floor rounds downwards, so one hour before the start is day -1, not day 0.
    const auto days = std::chrono::floor<std::chrono::days>(elapsed).count();
    const std::int64_t cycle = _config.resetAfterDays;
    // The remainder keeps the sign of days, so the cycle is added and the remainder taken again:
    // with a cycle of 7, day -1 gives 6 and day -7 gives 0.
    const std::int64_t index = cycle > 0 ? ((days % cycle) + cycle) % cycle : days;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(index, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace Systems::DailyReward
