// DefaultTimeData: an end date kept in its 64-bit binary form (`_end`, UTC kind).
#pragma once

#include "voskari/time_system/abstraction/ITimeData.h"

#include <cstdint>

namespace Voskari::TimeDomain::Data {

class DefaultTimeData final : public Abstraction::ITimeData
{
public:
    DefaultTimeData() = default;
    explicit DefaultTimeData(DateTime endDate) : _end(endDate.ToBinary()) {}
    // Only the end date is kept.
    DefaultTimeData(DateTime /*startDate*/, DateTime endDate) : _end(endDate.ToBinary()) {}

    DateTime EndDate() const override { return DateTime::FromBinary(_end).value_or(DateTime::MinValue()); }
    void SetEndDate(DateTime endDate) override { _end = endDate.ToBinary(); }

    std::int64_t Binary() const { return _end; }
    void SetBinary(std::int64_t binary) { _end = binary; }

private:
    std::int64_t _end = DateTime::MinValue().ToBinary();
};

} // namespace Voskari::TimeDomain::Data
