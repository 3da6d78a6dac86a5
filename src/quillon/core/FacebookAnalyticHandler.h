// FacebookAnalyticHandler: reports app activation to the social-network client, initialising the client
// first when this process has not done so yet. While the client covers the game with its own screens the
// game's time scale is 0; when it shows the game again the time scale is 1, whatever it was before.
// Writes its lines through Logger under the origin Analytics.
#pragma once

#include "quillon/core/ILogOrigin.h"

#include <memory>

namespace Quillon::Core::Internal {

class FacebookAnalyticHandler final : public ILogOrigin,
                                      public std::enable_shared_from_this<FacebookAnalyticHandler>
{
public:
    ILogOrigin& Logger() override { return *this; }
    ELogOrigin LogOrigin() const override { return ELogOrigin::Analytics; }

    // The client keeps the callbacks it is given, so they hold this handler alive: make the handler
    // through std::make_shared.
    void Setup();

private:
    void OnInitialized();
    static void OnHide(bool isGameShown);
};

} // namespace Quillon::Core::Internal
