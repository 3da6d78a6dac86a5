/*
 * Keeps keyed end dates in a slot array whose first `_counter` slots are in use, next to three
 * single dates held as raw 64-bit values. Lookups stop at the counter, AddItem fills the slot at
 * the counter, and Repair rebuilds array and counter for data read from a file. The three raw
 * dates are read back through Date, which filters out values that are no date.
 */
#include "game/services/data/time_center/TimeDataModel.h"

#include <algorithm>
#include <utility>

namespace Services::Data::TimeCenter {

const Voskari::StorageSystem::Abstraction::SerializedType& TimeDataModel::DataType() const
{
    return Voskari::StorageSystem::Abstraction::SerializedType::Of<TimeDataModel>();
}

void TimeDataModel::Initialization()
{
    _timeItems.assign(INITIAL_SLOTS, TimeDataItem{});
    _counter = 0;
    _minDate = DateTime::MaxValue().ToBinary();
    _idleCoinTime = 0;
    _fIdleCoinDate = DateTime::MaxValue().ToBinary();
    _isChanged = true;
}

void TimeDataModel::ClearData()
{
    Initialization();
}

std::optional<TimeDataModel::DateTime> TimeDataModel::Date(std::int64_t binary)
{
    // Tested first because zero is the marker for no date, not a value to convert.
    if (binary == 0) {
        return std::nullopt;
    }
    return DateTime::FromBinary(binary);
}

void TimeDataModel::AddItem(const std::string& key,
                            std::shared_ptr<Voskari::TimeDomain::Data::DefaultTimeData> data)
{
    if (const int index = FindItem(key); index >= 0) {
        _timeItems[static_cast<std::size_t>(index)]._data = std::move(data);
    } else {
        // With 20 slots and a counter of 20 the array grows to 30, the entry goes into slot 20 and
        // the counter becomes 21.
        if (_counter >= DataCount()) {
            _timeItems.resize(_timeItems.size() + GROWTH);
        }
        _timeItems[static_cast<std::size_t>(_counter)] = TimeDataItem{key, std::move(data)};
        ++_counter;
    }
    _isChanged = true;
}

int TimeDataModel::FindItem(std::string_view key) const
{
    // The second bound keeps the scan inside the array when a loaded counter is larger than it.
    for (int i = 0; i < _counter && i < DataCount(); ++i) {
        if (_timeItems[static_cast<std::size_t>(i)]._id == key) {
            return i;
        }
    }
    return -1;
}

void TimeDataModel::SetMinDate(DateTime date)
{
    _minDate = date.ToBinary();
    _isChanged = true;
}

void TimeDataModel::SetIdleCoinTime(DateTime date)
{
    _idleCoinTime = date.ToBinary();
    _isChanged = true;
}

void TimeDataModel::SetFestivalIdleCoinDate(DateTime date)
{
    _fIdleCoinDate = date.ToBinary();
    _isChanged = true;
}

int TimeDataModel::Repair()
{
    const int inUse = _counter < 0 ? 0 : (_counter > DataCount() ? DataCount() : _counter);
    std::vector<TimeDataItem> kept;
    kept.reserve(_timeItems.size());
    // A counter of 25 over 20 slots starts the count at 5, for the entries that were claimed but
    // have no slot.
    int dropped = inUse < _counter ? _counter - inUse : 0;
    for (int i = 0; i < inUse; ++i) {
        TimeDataItem& item = _timeItems[static_cast<std::size_t>(i)];
        // The order matters: the data pointer is checked before it is read. The search through
        // `kept` lets the first entry with an id win over later ones.
        const bool valid = !item._id.empty() && item._data != nullptr &&
                           Date(item._data->Binary()).has_value() &&
                           std::none_of(kept.begin(), kept.end(),
                                        [&item](const TimeDataItem& other) { return other._id == item._id; });
        if (valid) {
            kept.push_back(std::move(item));
        } else {
            ++dropped;
        }
    }
    // Taken before the resize below, while the size still equals the number of kept entries.
    _counter = static_cast<std::int32_t>(kept.size());
    const std::size_t slots = std::max(_timeItems.size(), static_cast<std::size_t>(INITIAL_SLOTS));
    kept.resize(slots);
    _timeItems = std::move(kept);
    // Zero is legal and stays; a value out of range goes back to what Initialization gives it and
    // counts as one drop. The two dates below follow the same rule.
    if (_minDate != 0 && !Date(_minDate)) {
        _minDate = DateTime::MaxValue().ToBinary();
        ++dropped;
    }
    if (_idleCoinTime != 0 && !Date(_idleCoinTime)) {
        _idleCoinTime = 0;
        ++dropped;
    }
    if (_fIdleCoinDate != 0 && !Date(_fIdleCoinDate)) {
        _fIdleCoinDate = DateTime::MaxValue().ToBinary();
        ++dropped;
    }
    if (dropped > 0) {
        _isChanged = true;
    }
    return dropped;
}

} // namespace Services::Data::TimeCenter
