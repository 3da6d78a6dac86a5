// Names of the analytics back-ends, kept for configuration and diagnostics.
#pragma once

#include <string>

namespace Common::ResourceKey {

class AnalyticTypes
{
public:
    static inline const std::string APPS_FLYER = "AppsFlyer";
    static inline const std::string APP_METRICA = "AppMetrica";
    static inline const std::string FIREBASE = "Firebase";
    static inline const std::string GAME_ANALYTIC = "GameAnalytic";
    static inline const std::string METRIX = "Metrix";
};

} // namespace Common::ResourceKey
