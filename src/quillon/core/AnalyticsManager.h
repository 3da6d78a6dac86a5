// AnalyticsManager: the start-up bootstrap of the analytics client and the social-network client, called
// once per start-up at its end.
#pragma once

namespace Quillon::Core::Internal {

class AnalyticsManager
{
public:
    // Sets up the analytics client (GameAnalyticHandler), then reports app activation to the
    // social-network client (FacebookAnalyticHandler), initialising that client on the first start-up.
    static void InitializeGameAnalyticsAndFacebook();
};

} // namespace Quillon::Core::Internal
