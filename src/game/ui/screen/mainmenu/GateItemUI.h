// GateItemUI: one gate row of the area menu (pooled under "GateItemUI"): a wave of a stage with its coin
// reward and one of three looks by the waves cleared in the current stage (w): done for gates below w,
// active for gates up to w (a cleared gate shows both), unreached above it. A click loads the gameplay
// scene and then runs the row's callback; the chosen stage and the wave count are left as they are.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Fwd.h"
#include "morvessa/stagedata/generated/StagedataRow.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/pool_system/abstraction/IPoolable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace UI::Screen::MainMenu {

class GateItemUI final : public Engine::Component, public Voskari::PoolDomain::Abstraction::IPoolable
{
public:
    static constexpr std::string_view POOL_NAME = "GateItemUI";

    struct Parts
    {
        Engine::Label* gateName = nullptr;
        Engine::Image* gateImage = nullptr;
        Engine::Label* eventsCountText = nullptr;
        Engine::Label* rewardText = nullptr;
        Engine::Button* button = nullptr;
        Engine::SceneObject* activeMode = nullptr;
        Engine::SceneObject* doneMode = nullptr;
        Engine::SceneObject* unreachedMode = nullptr;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider);
    void SetupUI(const Tabulor::Generated::StagedataRow& row, std::int32_t gateNumber, std::function<void()> onClick);
    void OnClick();

    std::string PoolName() const override { return std::string(POOL_NAME); }
    void OnPopOut() override {}
    void OnPushBack() override {}

    std::int32_t GateNumber() const { return _gateNumber; }
    Engine::Label* RewardText() const { return _rewardText.Get(); }
    Engine::SceneObject* ActiveMode() const { return _activeMode.Get(); }
    Engine::SceneObject* DoneMode() const { return _doneMode.Get(); }
    Engine::SceneObject* UnreachedMode() const { return _unreachedMode.Get(); }

private:
    Engine::Ref<Engine::Label> _gateName;
    Engine::Ref<Engine::Image> _gateImage;
    Engine::Ref<Engine::Label> _eventsCountText;
    Engine::Ref<Engine::Label> _rewardText;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::SceneObject> _activeMode;
    Engine::Ref<Engine::SceneObject> _doneMode;
    Engine::Ref<Engine::SceneObject> _unreachedMode;
    std::int32_t _gateNumber = 0;
    Services::Abstraction::IWaveService* _waveService = nullptr;
    Services::Abstraction::ILevelService* _levelService = nullptr;
    std::function<void()> _onClick;
};

} // namespace UI::Screen::MainMenu
