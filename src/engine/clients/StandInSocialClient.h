// A social-network client that talks to no one: Initialize succeeds (or fails, when made to) and calls
// the completion callback at once; activations are counted and logged at debug level. SetGameShown plays
// the client covering or uncovering the game, so the hide path can be tested.
#pragma once

#include "engine/clients/SocialClient.h"

namespace Engine::Clients {

class StandInSocialClient final : public SocialClient
{
public:
    explicit StandInSocialClient(bool initializationSucceeds = true) : _succeeds(initializationSucceeds) {}

    bool IsInitialized() const override { return _initialized; }
    void Initialize(InitializedCallback onInitialized, HideCallback onHide) override;
    void ActivateApp() override;

    // Calls the hide callback (when one is kept) with the flag.
    void SetGameShown(bool isGameShown);
    int ActivationCount() const { return _activations; }

private:
    bool _succeeds;
    bool _initialized = false;
    int _activations = 0;
    HideCallback _onHide;
};

} // namespace Engine::Clients
