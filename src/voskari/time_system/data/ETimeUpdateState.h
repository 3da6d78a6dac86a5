// ETimeUpdateState: how a refresh of the trusted date ended.
#pragma once

namespace Voskari::TimeDomain::Data {

enum class ETimeUpdateState
{
    None = 0,
    Success = 1,
    Failed = 2,
    NoInternet = 3,
};

} // namespace Voskari::TimeDomain::Data
