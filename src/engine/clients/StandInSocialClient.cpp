/*
 * Simulates a social-network client in memory and holds the process's current one. Initialize
 * stores the hide callback and reports completion before it returns; SetGameShown later replays
 * that callback.
 */
#include "engine/clients/StandInSocialClient.h"

#include "engine/log/Log.h"

namespace Engine::Clients {

namespace {

std::unique_ptr<SocialClient>& Slot()
{
    static std::unique_ptr<SocialClient> current = std::make_unique<StandInSocialClient>();
    return current;
}

} // namespace

SocialClient& SocialClient::Current()
{
    return *Slot();
}

void SocialClient::SetCurrent(std::unique_ptr<SocialClient> client)
{
    Slot() = client ? std::move(client) : std::make_unique<StandInSocialClient>();
}

void StandInSocialClient::Initialize(InitializedCallback onInitialized, HideCallback onHide)
{
    _onHide = std::move(onHide);
    // Once initialised it stays so. The state is set before the completion callback runs, because
    // that callback may ask IsInitialized.
    _initialized = _initialized || _succeeds;
    Log::DebugF("Social client: initialisation {}", _initialized ? "done" : "failed");
    if (onInitialized)
        onInitialized();
}

void StandInSocialClient::ActivateApp()
{
    ++_activations;
    Log::Debug("Social client: app activated");
}

void StandInSocialClient::SetGameShown(bool isGameShown)
{
    if (_onHide)
        _onHide(isGameShown);
}

} // namespace Engine::Clients
