/*
 * Shows stage progress by reading the wave number and stage table from the wave service at each
 * event and passing them on to labels, cells and tweens. SetParts must come before Initialize,
 * which hides the panel through the stored reference. OnLevelStarted then sets the wave total that
 * the texts, the cell building and the kill handling all depend on.
 */
#include "game/managements/core/WavesProgressBar.h"

#include "engine/assets/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/common/extensions/EventExtension.h"
#include "game/systems/localization/LocalizeText.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <algorithm>
#include <fmt/format.h>

namespace Managements::Core {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using UI::Screen::Gameplay::WaveInfo;
using Voskari::DependencyInjection::Extensions::GetService;

void WavesProgressBar::SetParts(const Parts& parts)
{
    // The plain pointers become references that are looked up at each use, so the handlers check
    // for a part that is absent.
    _progressPanel = Engine::Ref<Engine::SceneObject>(parts.progressPanel);
    _parent = Engine::Ref<Engine::SceneObject>(parts.parent);
    _waveInfo = parts.waveInfo;
    _waveContainer = Engine::Ref<Engine::SceneObject>(parts.waveContainer);
    _scrollRect = Engine::Ref<Engine::ScrollView>(parts.scrollRect);
    _startTarget = Engine::Ref<Engine::SceneObject>(parts.startTarget);
    _endTarget = Engine::Ref<Engine::SceneObject>(parts.endTarget);
    _waveProgressText = Engine::Ref<Engine::Label>(parts.waveProgressText);
    _stageText = Engine::Ref<Engine::Label>(parts.stageText);
}

void WavesProgressBar::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    _waveService = GetService<Services::Abstraction::IWaveService>(serviceProvider);
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    _variableDataBase = GetService<Voskari::ResourceDomain::Abstraction::IVariableDatabase>(serviceProvider);
    EventExtension::ListenToEvent<EEventType::OnPerkChosen, &WavesProgressBar::OnPerkChosen>(*_event, this);
    EventExtension::ListenToEvent<EEventType::OnEnemyDie, &WavesProgressBar::OnEnemyDie>(*_event, this);
    EventExtension::ListenToEvent<EEventType::OnLevelStarted, &WavesProgressBar::OnLevelStarted>(*_event,
                                                                                                 this);
    EventExtension::ListenToEvent<EEventType::OnChoosedCardShowed, &WavesProgressBar::OnOpenPerkScreen>(
        *_event, this);
    if (Engine::SceneObject* panel = _progressPanel.Get()) {
        panel->SetActive(false);
    }
}

std::int32_t WavesProgressBar::CurrentWave() const
{
    return _waveService != nullptr ? _waveService->CurrentWave() : 0;
}

void WavesProgressBar::OnLevelStarted(const std::string& /*levelName*/)
{
    if (Engine::SceneObject* panel = _progressPanel.Get()) {
        panel->SetActive(true);
    }
    // The total is reset first, so a stage missing from the table gives 0 waves and no new cells
    // instead of the previous stage's count.
    _totalWaves = 0;
    if (_waveService != nullptr) {
        const auto& table = _waveService->StageData();
        if (const auto found = table.find(_waveService->ChoosedStage()); found != table.end()) {
            _totalWaves = static_cast<std::int32_t>(found->second.size());
        }
    }
    // Both calls read _totalWaves, so they have to follow the count above.
    UpdateWaveProgress();
    LoadData(_variableDataBase);
}

void WavesProgressBar::LoadData(Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase)
{
    if (variableDatabase != nullptr) {
        _enemySpriteCollection = variableDatabase->GetDataObject<Managements::Gameplay::Enemy::EnemySpriteCollection>(
            std::string(Managements::Gameplay::Enemy::EnemySpriteCollection::ASSET_NAME));
    }
    Engine::SceneObject* container = _waveContainer.Get();
    if (container == nullptr || _waveService == nullptr) {
        return;
    }
    for (std::int32_t index = 0; index < _totalWaves; ++index) {
        auto* cell = Engine::Resources::Instantiate<WaveInfo>(_waveInfo, &container->GetTransform());
        if (cell == nullptr) {
            // Ending at the first failed cell keeps the list without gaps: entry i belongs to wave
            // index i, which CellAt relies on.
            return;
        }
        // The portrait stays null when there is no sprite collection or no enemy id for this wave;
        // the cell is still created and numbered.
        const Engine::Sprite* portrait = nullptr;
        if (_enemySpriteCollection != nullptr) {
            if (const std::optional<std::string> enemy = _waveService->GetEnemyId(index)) {
                portrait = _enemySpriteCollection->GetEnemySprite(*enemy);
            }
        }
        cell->SetData(portrait, index);
        _waveInfos.emplace_back(cell);
    }
}

void WavesProgressBar::UpdateWaveProgress()
{
    if (_waveService == nullptr) {
        return;
    }
    if (Engine::Label* text = _stageText.Get()) {
        // The stage index counts from 0 and the text from 1, so index 0 is shown as 1.
        Systems::Localization::LocalizeText::Show(text, "wave.stage",
                                                  {std::to_string(_waveService->ChoosedStage() + 1)});
    }
    if (Engine::Label* text = _waveProgressText.Get()) {
        // The wave number can pass the total after the last kill: wave 6 of 5 is shown as 5 of 5.
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires.
        const std::int32_t wave = std::clamp(CurrentWave(), 0, std::max(_totalWaves, 0));
        Systems::Localization::LocalizeText::Show(text, "wave.enemy",
                                                  {std::to_string(wave), std::to_string(_totalWaves)});
    }
}

WaveInfo* WavesProgressBar::CellAt(std::int32_t index) const
{
    // With no cells, last would be -1 and the clamp below would have its bounds reversed, so the
    // empty list is answered first.
    if (_waveInfos.empty()) {
        return nullptr;
    }
    const auto last = static_cast<std::int32_t>(_waveInfos.size()) - 1;
    return _waveInfos[static_cast<std::size_t>(std::clamp(index, 0, last))].Get();
}

void WavesProgressBar::OnEnemyDie()
{
    MoveToTarget(_endTarget.Get(), KILL_SCALE, KILL_SCALE, KILL_MOVE_SECONDS);
    UpdateWaveProgress();
    const std::int32_t wave = CurrentWave();
    // The wave number counts from 1 and is already one ahead. After the first kill of five it is
    // 2, so the finished cell is index 0, the next is index 1 and 3 waves remain. At wave 6, index
    // 4 is finished and the next index, 5, is clamped to 4 as well.
    WaveInfo* finished = CellAt(wave - 2);
    WaveInfo* next = CellAt(wave - 1);
    const std::int32_t remaining = _totalWaves - wave;
    // Set before the early return, so OnOpenPerkScreen still brings the parent forward when there
    // are no cells.
    _isEnemyDie = true;
    if (finished == nullptr) {
        return;
    }
    // The callback may run after the bar or the cell is destroyed, so it captures references and
    // looks both up again instead of holding raw pointers.
    const Engine::Ref<WavesProgressBar> self(this);
    const Engine::Ref<WaveInfo> nextCell(next);
    finished->Done([self, nextCell, remaining] {
        WavesProgressBar* bar = self.Get();
        if (bar == nullptr) {
            return;
        }
        WaveInfo* cell = nextCell.Get();
        // With five waves the strip scrolls at waves 2 and 3, where 3 and 2 remain, and stays put
        // from wave 4 on. The cell is scaled up in either case.
        if (remaining > 1 && cell != nullptr) {
            bar->ScrollToItem(cell->RectTransform());
        }
        if (cell != nullptr) {
            cell->ScaleUp();
        }
    });
}

void WavesProgressBar::OnPerkChosen()
{
    MoveToTarget(_startTarget.Get(), 1.0f, 1.0f, BACK_MOVE_SECONDS);
}

void WavesProgressBar::OnOpenPerkScreen(UI::Screen::PerkScreen* /*screen*/)
{
    // The flag lets a perk screen change the drawing order only after a kill; clearing it below
    // makes a second opening do nothing until the next one.
    if (!_isEnemyDie) {
        return;
    }
    if (Engine::SceneObject* parent = _parent.Get()) {
        parent->GetTransform().SetAsLastSibling();
    }
    _isEnemyDie = false;
}

void WavesProgressBar::MoveToTarget(Engine::SceneObject* target, float scaleX, float scaleY, float seconds)
{
    if (target == nullptr) {
        return;
    }
    Engine::Transform& bar = GetTransform();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // Move and scale are joined so that they run side by side over the same time. The target's
    // position is read now, so a target that moves later is not followed.
    sequence.Join(Engine::Tweens::Move(bar, target->GetTransform().Position(), seconds));
    sequence.Join(Engine::Tweens::Scale(bar, Engine::Vector3(scaleX, scaleY, 1.0f), seconds));
    sequence.SetEase(Engine::Ease::Linear).SetLink(Owner());
}

void WavesProgressBar::ScrollToItem(Engine::RectTransform* item)
{
    Engine::ScrollView* scroll = _scrollRect.Get();
    if (scroll == nullptr || item == nullptr || scroll->Content() == nullptr) {
        return;
    }
    // Positions are read just below, so pending layout changes have to be applied first.
    Engine::Canvas::ForceUpdateCanvases();
    Engine::RectTransform& content = *scroll->Content();
    const Engine::Transform& view = scroll->GetTransform();
    // Both points are taken in the view's local space, which removes the bar's own scale. Their
    // difference does not depend on how far the strip is already scrolled: content at -100 with
    // the item at 250 gives -350, and so does content at 0 with the item at 350.
    const float contentX = view.InverseTransformPoint(content.GetTransform().Position()).x;
    const float itemX = view.InverseTransformPoint(item->GetTransform().Position()).x;
    Engine::Tweens::AnchoredPosition(content, Engine::Vector2(contentX - itemX, 0.0f), SCROLL_SECONDS)
        .SetEase(Engine::Ease::OutCubic);
}

} // namespace Managements::Core
