// WavesProgressBar: the strip of wave cells over the battle, one WaveInfo per wave of the chosen stage, with
// "Stage {0}" and "Enemy {0}/{1}". It sits in the first scene beside the start-up object; start-up
// initialises it once with the provider, and from then on it follows the battle through events alone:
//   OnLevelStarted       shows the panel, counts the stage's rows, writes the texts and builds the cells
//                        (portraits from the data object "EnemySpriteCollection"); cell 1 is current.
//   OnEnemyDie           (the wave is already recorded, so CurrentWave is the next wave's number) moves the
//                        bar to the end anchor at 1.5 times its size over 1 s, rewrites the texts, fills the
//                        finished cell and then, with more than one enemy left, scrolls to the next cell,
//                        and makes the next cell current. Both cell indices are clamped to the cells.
//   OnChoosedCardShowed  after a kill only: the bar's parent is drawn in front (last sibling), once.
//   OnPerkChosen         back to the start anchor at its own size over 0.5 s.
// The bar's depth scale stays 1 while it grows (the interface is flat; a zero depth scale would make its
// transform impossible to invert, and the scroll into view reads positions through it).
// Listeners are bound to this component and the bus skips them once it is destroyed; nothing is removed at
// destruction, when the container (and its bus) may already be gone.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/managements/gameplay/enemy/EnemySpriteCollection.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/ui/screen/gameplay/WaveInfo.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/pool_system/abstraction/IInitializable.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace UI::Screen {
class PerkScreen;
} // namespace UI::Screen

namespace Managements::Core {

class WavesProgressBar final : public Engine::Component, public Voskari::PoolDomain::Abstraction::IInitializable
{
public:
    static constexpr std::string_view SCREEN_NAME = "GameplayScreen";
    static constexpr float KILL_SCALE = 1.5f;
    static constexpr float KILL_MOVE_SECONDS = 1.0f;
    static constexpr float BACK_MOVE_SECONDS = 0.5f;
    static constexpr float SCROLL_SECONDS = 1.0f;

    struct Parts
    {
        Engine::SceneObject* progressPanel = nullptr;
        Engine::SceneObject* parent = nullptr;
        std::string waveInfo; // the cell template
        Engine::SceneObject* waveContainer = nullptr;
        Engine::ScrollView* scrollRect = nullptr;
        Engine::SceneObject* startTarget = nullptr;
        Engine::SceneObject* endTarget = nullptr;
        Engine::Label* waveProgressText = nullptr; // optional
        Engine::Label* stageText = nullptr;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider) override;

    // The wave service's CurrentWave (0 without one).
    std::int32_t CurrentWave() const;

    const std::vector<Engine::Ref<UI::Screen::Gameplay::WaveInfo>>& WaveInfos() const { return _waveInfos; }
    std::int32_t TotalWaves() const { return _totalWaves; }
    Engine::SceneObject* ProgressPanel() const { return _progressPanel.Get(); }

private:
    void OnLevelStarted(const std::string& levelName);
    void OnEnemyDie();
    void OnPerkChosen();
    void OnOpenPerkScreen(UI::Screen::PerkScreen* screen);
    void LoadData(Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase);
    void UpdateWaveProgress();
    void MoveToTarget(Engine::SceneObject* target, float scaleX, float scaleY, float seconds);
    void ScrollToItem(Engine::RectTransform* item);
    UI::Screen::Gameplay::WaveInfo* CellAt(std::int32_t index) const;

    Engine::Ref<Engine::SceneObject> _progressPanel;
    Engine::Ref<Engine::SceneObject> _parent;
    std::string _waveInfo;
    Engine::Ref<Engine::SceneObject> _waveContainer;
    Engine::Ref<Engine::ScrollView> _scrollRect;
    Engine::Ref<Engine::SceneObject> _startTarget;
    Engine::Ref<Engine::SceneObject> _endTarget;
    Engine::Ref<Engine::Label> _waveProgressText;
    Engine::Ref<Engine::Label> _stageText;

    std::vector<Engine::Ref<UI::Screen::Gameplay::WaveInfo>> _waveInfos;
    Services::Abstraction::IWaveService* _waveService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Voskari::ResourceDomain::Abstraction::IVariableDatabase* _variableDataBase = nullptr;
    const Managements::Gameplay::Enemy::EnemySpriteCollection* _enemySpriteCollection = nullptr;
    std::int32_t _totalWaves = 0;
    bool _isEnemyDie = false;
};

} // namespace Managements::Core
