// Test doubles for the top bar's coin flights: a pool that makes "HUDCoinItem" coins from the template and
// counts what is taken and given back, and a sound player that records the interface sounds asked for.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "game/systems/audio/EUIAudio.h"
#include "game/systems/audio/IAudioEffect.h"
#include "game/ui/screen/topbar/HUDRewardItem.h"
#include "voskari/pool_system/abstraction/IPool.h"

#include <string>
#include <vector>

namespace TopBarDoubles {

// Hands out coins by switching on the first inactive one in its queue, and instantiates another
// only when none is free. The active flag is the only mark of a free coin, so a coin switched off
// elsewhere can be handed out again too. Both give-back overloads for behaviours end in one
// private step, while the sound double appends to a public list that a test reads afterwards.
class FakeCoinPool final : public Voskari::PoolDomain::Abstraction::IPool
{
public:
    void SetupBehaviorInitialization() override {}
    Engine::Component* GetGameComponent(const std::string&) override { return nullptr; }
    Engine::SceneObject* GetGameObject(const std::string&) override { return nullptr; }
    Engine::Component* GetGameBehavior(const std::string& key) override
    {
        // Another key returns before the count, so taken holds only the requests for coins.
        if (key != UI::Screen::TopBar::HUDRewardItem::POOL_NAME) {
            return nullptr;
        }
        ++taken;
        for (Engine::Ref<UI::Screen::TopBar::HUDRewardItem>& queued : _queue) {
            // Coins stay in the queue while in use, and a reference that yields null is passed
            // over. With three coins out and the first given back, the fourth request gets that
            // first coin again: taken is 4 and the queue still holds 3.
            if (UI::Screen::TopBar::HUDRewardItem* coin = queued.Get(); coin != nullptr && !coin->Owner().ActiveSelf()) {
                coin->Owner().SetActive(true);
                return coin;
            }
        }
        auto* coin = Engine::Resources::Instantiate<UI::Screen::TopBar::HUDRewardItem>(key);
        _queue.emplace_back(coin);
        return coin;
    }
    void AddGameObject(Engine::SceneObject&, const std::string&) override {}
    void AddGameBehavior(Engine::Component& item, const std::string&) override { GiveBack(item); }
    void AddGameBehavior(Voskari::PoolDomain::Abstraction::IPoolable& poolable) override
    {
        // A poolable that is not also an Engine::Component makes this reference cast throw
        // std::bad_cast.
        GiveBack(dynamic_cast<Engine::Component&>(poolable));
    }
    void AddGameComponent(Engine::Component&, const std::string&) override {}

    int taken = 0;
    int givenBack = 0;

private:
    void GiveBack(Engine::Component& item)
    {
        ++givenBack;
        // Switched off before OnPushBack, so the hook runs on an object already marked as free.
        item.Owner().SetActive(false);
        if (auto* poolable = dynamic_cast<Voskari::PoolDomain::Abstraction::IPoolable*>(&item)) {
            poolable->OnPushBack();
        }
    }

    std::vector<Engine::Ref<UI::Screen::TopBar::HUDRewardItem>> _queue;
};

class FakeSounds final : public System::Audio::IAudioEffect
{
public:
    Engine::AudioSource* PlaySound(const std::vector<System::Audio::EGameplayAudio>&) override { return nullptr; }
    Engine::AudioSource* PlaySound(const std::vector<System::Audio::EUIAudio>& audioEffects) override
    {
        // Keeps the order of the calls and of the sounds within each: a call with two sounds adds
        // two entries, an empty one adds none.
        ui.insert(ui.end(), audioEffects.begin(), audioEffects.end());
        return nullptr;
    }
    Engine::AudioSource* PlayEnemyDamageSound(std::string_view) override { return nullptr; }

    std::vector<System::Audio::EUIAudio> ui;
};

} // namespace TopBarDoubles
