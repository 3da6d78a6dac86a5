// Names of analytics events and ad placements. The card-choice events are sent as "<name>:<detail>".
#pragma once

#include <string>
#include <utility>

namespace Common::ResourceKey {

class AnalyticKeys
{
public:
    static inline const std::string AD_BANNER = "banner";
    static inline const std::string AD_REWARDED = "rewarded";
    static inline const std::string AD_INTERSTITIAL = "interstitial";
    static inline const std::string CHOOSE_PERK = "ChoosePerk";
    static inline const std::string CHOOSE_ENHANCEMENT = "ChooseEnhancement";

    // Free for a splash-start event name; empty until someone sets it.
    static const std::string& SPLASH_START() { return SplashStart(); }
    static void SetSPLASH_START(std::string value) { SplashStart() = std::move(value); }

private:
    static std::string& SplashStart()
    {
        static std::string value;
        return value;
    }
};

} // namespace Common::ResourceKey
