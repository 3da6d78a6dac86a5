/*
 * Activates the app at once when the social client is already initialised; otherwise starts the
 * client and leaves activation to a callback, which checks the client's state again first.
 */
#include "quillon/core/FacebookAnalyticHandler.h"

#include "engine/clients/SocialClient.h"
#include "engine/time/Time.h"

#include <string>

namespace Quillon::Core::Internal {

void FacebookAnalyticHandler::Setup()
{
    Engine::Clients::SocialClient& client = Engine::Clients::SocialClient::Current();
    Log(std::string("Is Facebook Initialized: ") + (client.IsInitialized() ? "True" : "False"));
    if (client.IsInitialized()) {
        client.ActivateApp();
        return;
    }
    // The captured pointer keeps this handler alive once the caller's temporary is gone.
    std::shared_ptr<FacebookAnalyticHandler> self = shared_from_this();
    client.Initialize([self] { self->OnInitialized(); }, &FacebookAnalyticHandler::OnHide);
}

void FacebookAnalyticHandler::OnInitialized()
{
    Engine::Clients::SocialClient& client = Engine::Clients::SocialClient::Current();
    if (client.IsInitialized()) {
        client.ActivateApp();
        Log("Initialized the Facebook SDK");
    } else {
        LogError("Failed to Initialize the Facebook SDK");
    }
}

// Static, so this callback needs no handler to be kept alive.
void FacebookAnalyticHandler::OnHide(bool isGameShown)
{
    Engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

} // namespace Quillon::Core::Internal
