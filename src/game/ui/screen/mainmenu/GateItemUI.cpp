/*
 * Dresses a pooled row for one wave and passes its click on. Initialize fetches the services and
 * binds the button, then SetupUI compares the gate's number with the count of passed waves to
 * choose the look, and OnClick uses the level service and the callback those two stored.
 */
#include "game/ui/screen/mainmenu/GateItemUI.h"

#include "game/services/abstraction/ILevelService.h"
#include "game/services/abstraction/IWaveService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/pool_system/core/BehaviorTypes.h"

namespace UI::Screen::MainMenu {

using Voskari::DependencyInjection::Extensions::GetService;

void GateItemUI::SetParts(const Parts& parts)
{
    _gateName = Engine::Ref<Engine::Label>(parts.gateName);
    _gateImage = Engine::Ref<Engine::Image>(parts.gateImage);
    _eventsCountText = Engine::Ref<Engine::Label>(parts.eventsCountText);
    _rewardText = Engine::Ref<Engine::Label>(parts.rewardText);
    _button = Engine::Ref<Engine::Button>(parts.button);
    _activeMode = Engine::Ref<Engine::SceneObject>(parts.activeMode);
    _doneMode = Engine::Ref<Engine::SceneObject>(parts.doneMode);
    _unreachedMode = Engine::Ref<Engine::SceneObject>(parts.unreachedMode);
}

void GateItemUI::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    if (serviceProvider != nullptr) {
        _waveService = GetService<Services::Abstraction::IWaveService>(serviceProvider);
    }
    // A listener per call, as the rows are made anew for each fill (rows of an earlier fill are destroyed).
    if (Engine::Button* button = _button.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &GateItemUI::OnClick));
    }
    if (serviceProvider != nullptr) {
        _levelService = GetService<Services::Abstraction::ILevelService>(serviceProvider);
    }
}

void GateItemUI::SetupUI(const Tabulor::Generated::StagedataRow& row, std::int32_t gateNumber,
                         std::function<void()> onClick)
{
    // Replaces the callback of an earlier set-up, so a click runs the latest one only.
    _onClick = std::move(onClick);
    _gateNumber = gateNumber;
    // With 2 waves passed, gates 0 and 1 show done and active, gate 2 shows active alone, and gate
    // 3 shows unreached alone. Without a wave service the count is 0, so gate 0 is active and the
    // rest are unreached.
    const std::int32_t cleared = _waveService != nullptr ? _waveService->PassedWavesCount() : 0;
    if (Engine::SceneObject* done = _doneMode.Get()) {
        done->SetActive(gateNumber < cleared);
    }
    if (Engine::SceneObject* active = _activeMode.Get()) {
        active->SetActive(gateNumber <= cleared);
    }
    if (Engine::SceneObject* unreached = _unreachedMode.Get()) {
        unreached->SetActive(gateNumber > cleared);
    }
    if (Engine::Label* reward = _rewardText.Get()) {
        reward->SetText(std::to_string(row.coinreward));
    }
}

void GateItemUI::OnClick()
{
    if (_levelService != nullptr) {
        _levelService->LoadGamePlayScene();
    }
    // The scene load is requested before the callback runs. The test is needed because calling an
    // empty std::function throws.
    if (_onClick) {
        _onClick();
    }
}

} // namespace UI::Screen::MainMenu

MORVESSA_POOLED_BEHAVIOR(UI::Screen::MainMenu::GateItemUI);
