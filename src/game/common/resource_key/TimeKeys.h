// Keys of stored time stamps.
#pragma once

#include <string>

namespace Common::ResourceKey {

class TimeKeys
{
public:
    static inline const std::string AD_COOLDOWN = "adCooldown2";
};

} // namespace Common::ResourceKey
