// TimeDataModel: the game time service's saved model, "TDoM.bin" (not encrypted, never invalid):
//   {"_timeItems":[{"_id":"chest","_data":{"_end":<binary>}}, ...],"_counter":1,"_minDate":<binary>,
//    "_idleCoinTime":<binary>,"_fIdleCoinDate":<binary>}
// Dates are kept in their 64-bit binary tick form; 0 is "no date". The array keeps empty slots beyond
// `_counter`. A fresh model has 20 empty slots, `_minDate` and `_fIdleCoinDate` at the largest date and no
// idle-coin date. Each entry's end date is shared (the trusted clock keeps the same object), so a change
// made through the clock is what the model saves.
//
// AddItem replaces an entry with the same key in place, else appends (the array grows by 10 when full).
// Every change through the model's own operations marks it changed.
#pragma once

#include "engine/json/Json.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"
#include "voskari/time_system/data/DateTime.h"
#include "voskari/time_system/data/DefaultTimeData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Services::Data::TimeCenter {

struct TimeDataItem
{
    std::string _id;
    std::shared_ptr<Voskari::TimeDomain::Data::DefaultTimeData> _data;

    Voskari::TimeDomain::Data::DateTime EndDate() const
    {
        return _data != nullptr ? _data->EndDate() : Voskari::TimeDomain::Data::DateTime::MinValue();
    }

    MORVESSA_JSON_FIELDS(_id, _data)
};

class TimeDataModel final : public Voskari::StorageSystem::Abstraction::IStorageItem
{
public:
    using DateTime = Voskari::TimeDomain::Data::DateTime;

    static constexpr std::string_view FILE_NAME = "TDoM.bin";
    static constexpr int INITIAL_SLOTS = 20;
    static constexpr int GROWTH = 10;

    bool IsEncrypt() const override { return false; }
    std::string ModelName() const override { return std::string(FILE_NAME); }
    const Voskari::StorageSystem::Abstraction::SerializedType& DataType() const override;
    bool IsChanged() const override { return _isChanged; }
    void SetIsChanged(bool value) { _isChanged = value; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override;
    void ClearData() override;

    int DataCount() const { return static_cast<int>(_timeItems.size()); }
    int Counter() const { return _counter; }
    const TimeDataItem& operator[](int index) const { return _timeItems[static_cast<std::size_t>(index)]; }

    void AddItem(const std::string& key, std::shared_ptr<Voskari::TimeDomain::Data::DefaultTimeData> data);
    // The first index in use with that key, or -1.
    int FindItem(std::string_view key) const;

    // Nothing for "no date" and for a value outside the date range.
    static std::optional<DateTime> Date(std::int64_t binary);
    std::optional<DateTime> MinDate() const { return Date(_minDate); }
    void SetMinDate(DateTime date);
    std::optional<DateTime> IdleCoinTime() const { return Date(_idleCoinTime); }
    void SetIdleCoinTime(DateTime date);
    std::optional<DateTime> FestivalIdleCoinDate() const { return Date(_fIdleCoinDate); }
    void SetFestivalIdleCoinDate(DateTime date);

    // Keeps the entries in use that hold an id and a date in range (in order), drops the rest and makes
    // `_counter` fit the array; answers how many were dropped. For a model read from a file.
    int Repair();

private:
    std::vector<TimeDataItem> _timeItems;
    std::int32_t _counter = 0;
    std::int64_t _minDate = 0;
    std::int64_t _idleCoinTime = 0;
    std::int64_t _fIdleCoinDate = 0;
    bool _isChanged = false;

    MORVESSA_JSON_FIELDS(_timeItems, _counter, _minDate, _idleCoinTime, _fIdleCoinDate)
};

} // namespace Services::Data::TimeCenter

// An end date is saved as {"_end": <binary>}; an empty slot as null.
template <>
struct Engine::Json::Codec<std::shared_ptr<Voskari::TimeDomain::Data::DefaultTimeData>>
{
    using Pointer = std::shared_ptr<Voskari::TimeDomain::Data::DefaultTimeData>;
    static Value ToValue(const Pointer& data)
    {
        if (data == nullptr) {
            return Value();
        }
        Value value = Value::object();
        value["_end"] = data->Binary();
        return value;
    }
    static bool FromValue(const Value& value, Pointer& target)
    {
        if (value.is_null()) {
            target = nullptr;
            return true;
        }
        const auto end = value.is_object() ? value.find("_end") : value.end();
        if (!value.is_object() || end == value.end() || !end->is_number_integer()) {
            return false;
        }
        auto data = std::make_shared<Voskari::TimeDomain::Data::DefaultTimeData>();
        data->SetBinary(end->get<std::int64_t>());
        target = std::move(data);
        return true;
    }
};
