// The social-network client: an is-initialised test, initialisation with a completion callback and a
// hide callback, and app activation.
//
// The completion callback runs once initialisation has finished (successfully or not: ask IsInitialized).
// The hide callback runs whenever the client covers the game with its own screens or uncovers it again;
// its flag is true when the game is shown. Both run on the main thread; the client keeps them until the
// next Initialize. `Current()` is a StandInSocialClient on the desktop and in tests (replaceable through
// SetCurrent by a phone port). Main thread only.
#pragma once

#include <functional>
#include <memory>

namespace Engine::Clients {

class SocialClient
{
public:
    using InitializedCallback = std::function<void()>;
    using HideCallback = std::function<void(bool isGameShown)>;

    virtual ~SocialClient() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(InitializedCallback onInitialized, HideCallback onHide) = 0;
    virtual void ActivateApp() = 0;

    static SocialClient& Current();
    // Installs the process's client; nullptr puts a fresh stand-in back.
    static void SetCurrent(std::unique_ptr<SocialClient> client);
};

} // namespace Engine::Clients
