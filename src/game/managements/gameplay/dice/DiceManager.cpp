/*
 * Runs a throw of two dice from the roll button to the reported sum. Initialize fetches the
 * services, Setup hooks the events and spawns two dice that are reused for each throw, and
 * ThrowRoutine throws them one after the other. Each die reports back to OnDiceStoped, which adds
 * up the values and, after the last one, shows the effects and passes the sum to the callback
 * given in SetData. Scene references must be set before Setup, since the dice are spawned from
 * them. Dice, tiles and texts are held by handles that are checked before use, as they can go away
 * between steps.
 */
#include "game/managements/gameplay/dice/DiceManager.h"

#include "engine/anim/InstancePool.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/common/extensions/EventExtension.h"
#include "engine/ui/Label.h"
#include "game/managements/gameplay/DamageText.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/managements/gameplay/dice/DiceSumFlyText.h"
#include "game/managements/gameplay/dice/RiggedDice.h"
#include "game/services/abstraction/ILocationService.h"
#include "game/services/abstraction/IPerkService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/pool_system/abstraction/IPool.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"

#include <algorithm>
#include <utility>

namespace Managements::Gameplay {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using System::Audio::EGameplayAudio;
using Voskari::DependencyInjection::Extensions::GetService;

void DiceManager::SetSceneReferences(SceneReferences references)
{
    _diceTemplate = std::move(references.diceTemplate);
    dice1Point = references.dice1Point;
    dice2Point = references.dice2Point;
    // Cleared first so that a second call replaces the points instead of adding to them.
    _dicePoints.clear();
    for (Engine::SceneObject* point : references.dicePoints) {
        _dicePoints.emplace_back(point);
    }
    _numberCanvas = references.numberCanvas;
    _doubleParticle = std::move(references.doubleParticleTemplate);
    _doubleEffectUI = references.doubleEffectUI;
    _diceSumFlyText = std::move(references.diceSumFlyTextTemplate);
    _diceSumFlyTextParent = references.diceSumFlyTextParent;
    _diceSumFlyTarget = references.diceSumFlyTarget;
    _highlightColors = std::move(references.highlightColors);
}

void DiceManager::Initialize(IServiceProvider* serviceProvider)
{
    _thorwedInformation.clear();
    if (serviceProvider != nullptr) {
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
        _locationService = GetService<Services::Abstraction::ILocationService>(serviceProvider);
        _audioEffect = GetService<System::Audio::IAudioEffect>(serviceProvider);
        _taskRunner = GetService<Voskari::TaskDomain::Abstraction::ITaskRunner>(serviceProvider);
        _pool = GetService<Voskari::PoolDomain::Abstraction::IPool>(serviceProvider);
        _waveService = GetService<Services::Abstraction::IWaveService>(serviceProvider);
        _perkService = GetService<Services::Abstraction::IPerkService>(serviceProvider);
    }
    colors = _highlightColors;
    _rerollRemaining = MAX_REROLL;
    EventExtension::ListenToEvent<EEventType::OnChooseRewardFromPairTas, &DiceManager::RemoveDices>(*_event,
                                                                                                    this);
}

void DiceManager::Setup()
{
    EventExtension::ListenToEvent<EEventType::OnRollButtonClicked, &DiceManager::OnRollButtonClicked>(*_event,
                                                                                                      this);
    EventExtension::ListenToEvent<EEventType::OnPlayerDied, &DiceManager::OnPlayerDied>(*_event, this);
    EventExtension::ListenToEvent<EEventType::OnPaidForRevive, &DiceManager::OnPaidForRevive>(*_event, this);
    EventExtension::ListenToEvent<EEventType::OnPlayerMoveDone, &DiceManager::RemoveSelectedDice>(*_event,
                                                                                                  this);
    // The flag limits these two hooks to the first Setup. The end of an enemy attack or a new
    // enemy takes away a sum text that is still showing.
    if (!_enemyAttackDespawnHooked) {
        EventExtension::ListenToEvent<EEventType::EnemyAttackCompleted, &DiceManager::RemoveActiveFlyText>(
            *_event, this);
        EventExtension::ListenToEvent<EEventType::OnEnemySpawned, &DiceManager::RemoveActiveFlyText>(*_event,
                                                                                                     this);
        _enemyAttackDespawnHooked = true;
    }
    InitializePermanentDice();
}

// A _canSelectDice that is unset or no longer alive counts as permission: the roll and click
// checks only refuse when it is alive and answers false.
void DiceManager::SetData(DiceClicked onDiceClicked, CanSelectDice canSelectDice)
{
    _onDiceClicked = std::move(onDiceClicked);
    _canSelectDice = std::move(canSelectDice);
}

void DiceManager::InitializePermanentDice()
{
    // Later calls change nothing, so a repeated Setup neither spawns more dice nor registers them
    // with the location service again.
    if (_diceInitialized) {
        return;
    }
    const auto make = [this](const Engine::Ref<Engine::SceneObject>& point) -> RiggedDice* {
        Engine::SceneObject* rest = point.Get();
        // A missing rest point falls back to the manager's own position, so the die is still
        // created.
        const Engine::Vector3 position = rest != nullptr ? rest->GetTransform().Position() : GetTransform().Position();
        // Under the manager, so the dice go with the level.
        auto* die = Engine::InstancePool::Spawn<RiggedDice>(_diceTemplate, position, Engine::Math::Identity(),
                                                            &GetTransform());
        if (die != nullptr) {
            die->Initialize(_audioEffect.Pointer(), _taskRunner);
            die->SetHomePosition(position);
        }
        return die;
    };
    _dice1 = make(dice1Point);
    _dice2 = make(dice2Point);
    if (_dice1.Get() == nullptr || _dice2.Get() == nullptr) {
        Engine::Log::ErrorF("The dice template {0} gives no die; the battle has no dice", _diceTemplate);
    }
    // This list always gets two slots, even if a spawn gave nothing; CurrentDices leaves out the
    // empty ones.
    _currentDices = {_dice1, _dice2};
    if (_locationService != nullptr) {
        for (RiggedDice* die : CurrentDices()) {
            _locationService->AddRiggedDice(*die);
        }
    }
    _diceInitialized = true;
    for (RiggedDice* die : CurrentDices()) {
        die->Owner().SetActive(true);
    }
}

// The result can be shorter than _currentDices, so an index here is not a slot number. If the
// first die is gone, the second is at index 0 here but still in slot 1 there, which is why
// HighlightPath searches the handles.
std::vector<RiggedDice*> DiceManager::CurrentDices() const
{
    std::vector<RiggedDice*> dice;
    for (const auto& handle : _currentDices) {
        if (RiggedDice* die = handle.Get()) {
            dice.push_back(die);
        }
    }
    return dice;
}

void DiceManager::OnRollButtonClicked()
{
    if (_isRolling || (_canSelectDice.IsAlive() && !_canSelectDice())) {
        return; // a throw while the enemy acts or dies would walk on through its turn or its wave's end
    }
    // This has to run before ThrowRoutine, which empties the list of coloured tiles; once the list
    // is empty, their colours could no longer be reset.
    ResetColors();
    RemoveActiveFlyText();
    _hasSelectedThisRoll = false;
    // Set before the routine starts, so another press is refused until the routine has thrown both
    // dice and waited out the last delay.
    _isRolling = true;
    StartRoutine(ThrowRoutine());
}

// Starts a fresh count and throws the dice DICE_DELAY apart. The routine's end and OnDiceThrowed
// mean that the throws are under way, not that the dice have landed; landing is reported
// separately through OnDiceStoped.
Engine::Routine DiceManager::ThrowRoutine()
{
    _diceSum = 0;
    _stoppedDiceCount = 0;
    _expectedDiceCount = 2;
    _diceValues.clear();
    _thorwedInformation.clear();
    _hasSelectedThisRoll = false;
    if (_perkService != nullptr) {
        _perkService->OnDiceRolled();
    }
    const bool firstStage = _waveService != nullptr && _waveService->ChoosedStage() == 0;
    // Filled again for each throw, because a finished selection in OnClicked leaves the list
    // empty.
    _currentDices = {_dice1, _dice2};

    std::vector<int> drawn;
    // The stop callback may come after the manager is gone, so it holds a handle and not a plain
    // pointer.
    const Engine::Ref<DiceManager> self(this);
    // The loop walks its own copy of the handles, because the routine pauses inside it and members
    // may change meanwhile. Each handle is looked up again just before its die is thrown.
    for (const Engine::Ref<RiggedDice>& handle : std::vector<Engine::Ref<RiggedDice>>{_dice1, _dice2}) {
        if (RiggedDice* die = handle.Get()) {
            // The home is read from the rest point at each throw, so a point that has moved is
            // followed; without a point the die keeps its former home.
            die->SetHomePosition(die == _dice1.Get() && dice1Point.Get() != nullptr
                                     ? dice1Point->GetTransform().Position()
                                 : die == _dice2.Get() && dice2Point.Get() != nullptr
                                     ? dice2Point->GetTransform().Position()
                                     : die->HomePosition());
            die->SetInPlaceRollTuning(_rollLiftHeight, _rollDuration, _spinTurnsX, _spinTurnsY, _spinTurnsZ);
            die->SetInPlaceSpinSpeedMultiplier(_spinSpeedMultiplier);
            int face = Engine::Random::Shared().Range(1, 7);
            // In the first stage no face may repeat, so a pair can't be drawn: after a 4, another
            // 4 is drawn again, while a 2 is kept. In later stages equal faces are allowed.
            if (firstStage) {
                while (std::find(drawn.begin(), drawn.end(), face) != drawn.end()) {
                    face = Engine::Random::Shared().Range(1, 7);
                }
            }
            drawn.push_back(face);
            // The face is settled before the die moves, but the sum is built from the value that
            // the callback reports.
            die->ThrowDice(die->GetTransform().Position(), die->GetTransform().Position(), face,
                           [self](RiggedDice& stopped, int value) {
                               if (DiceManager* manager = self.Get()) {
                                   manager->OnDiceStoped(stopped, value);
                               }
                           },
                           nullptr);
        }
        if (_taskRunner != nullptr) {
            _taskRunner->StartDelayTask(DICE_DELAY, Voskari::TaskDomain::Abstraction::ITaskRunner::Action::Bound(
                                                        this, [this] { PlayGameplaySound(0); }));
        }
        co_await Engine::WaitSeconds{DICE_DELAY};
    }
    _isRolling = false;
    EventExtension::BroadcastEvent<EEventType::OnDiceThrowed>(*_event);
}

// Called once per die. With a 3 and then a 5, the first call leaves the sum at 3 and returns, as 1
// is below 2; the second brings it to 8 and goes on to the highlight, effects and callback.
void DiceManager::OnDiceStoped(RiggedDice& dice, int value)
{
    EventExtension::BroadcastEvent<EEventType::OnDiceStopped>(*_event, &dice, std::int32_t{value});
    _diceSum += value;
    _diceValues[&dice] = value;
    ++_stoppedDiceCount;
    if (_stoppedDiceCount < _expectedDiceCount) {
        return;
    }
    EventExtension::BroadcastEvent<EEventType::OnShowHighlight>(*_event, _dice1.Get(), _diceSum);
    // The sum counts as the selection, so OnClicked refuses further choices until the next throw
    // clears this flag.
    _hasSelectedThisRoll = true;
    const std::vector<RiggedDice*> current = CurrentDices();
    for (RiggedDice* die : current) {
        die->Highlight(Engine::Color::Green(), true);
    }
    // Both sizes are checked because the second counts live dice only; without that check, reading
    // current[1] could run past the end.
    if (_currentDices.size() == 2 && current.size() == 2 &&
        current[0]->GetVisibleNumber() == current[1]->GetVisibleNumber()) {
        ShowDoubleDiceParticle();
    }
    ShowDiceSumFlyText(_diceSum);
    if (_onDiceClicked.IsAlive()) {
        // The callback is copied before the call, so it stays intact if the receiver sets a new
        // one through SetData while it runs. The false tells it that this is the sum of both dice;
        // a choice made through OnClicked passes true.
        DiceClicked onDiceClicked = _onDiceClicked;
        onDiceClicked(_diceSum, false);
    }
}

// Colours only the last tile of the path and records it, so that ResetColors can find it later.
void DiceManager::HighlightPath(const std::vector<TileBase*>& path, RiggedDice* dice)
{
    if (_highlightColors.empty() || path.empty() || dice == nullptr || path.back() == nullptr) {
        return;
    }
    TileBase* target = path.back();
    const auto entry = std::find_if(_thorwedInformation.begin(), _thorwedInformation.end(),
                                    [dice](const ThrowedInformationStruct& item) { return item.Dice.Get() == dice; });
    // A die has at most one entry: a new target overwrites its old one.
    if (entry != _thorwedInformation.end()) {
        entry->TileBase = target;
    } else {
        _thorwedInformation.push_back(ThrowedInformationStruct{target, dice});
    }
    // The die's slot picks the colour. A die not in the list counts as slot 0, and a slot beyond
    // the colours takes the last one: with a single colour, slot 1 uses colour 0. The empty check
    // at the top keeps size() - 1 from wrapping round.
    std::size_t k = 0;
    for (std::size_t i = 0; i < _currentDices.size(); ++i) {
        if (_currentDices[i].Get() == dice) {
            k = i;
            break;
        }
    }
    k = std::min(k, _highlightColors.size() - 1);
    target->Highlight(_highlightColors[k], true);
    _lastSumHighlightedTile = target;
}

// Undoes the colours on the live dice and on each recorded tile that still exists, then forgets
// the tiles. The list must be cleared last, as it is the only record of which tiles to reset.
void DiceManager::ResetColors()
{
    colors = _highlightColors;
    for (RiggedDice* die : CurrentDices()) {
        die->ResetColor();
    }
    for (const ThrowedInformationStruct& item : _thorwedInformation) {
        if (TileBase* tile = item.TileBase.Get()) {
            tile->ResetColor();
        }
    }
    _thorwedInformation.clear();
}

void DiceManager::ClearHighlights()
{
    ResetColors();
    _lastSumHighlightedTile.Reset();
}

void DiceManager::ShowDoubleDiceParticle()
{
    // The banner is hidden and the old sequence stopped first, so a new pair starts from the
    // beginning even if the last one was still showing.
    if (Engine::SceneObject* effect = _doubleEffectUI.Get()) {
        effect->SetActive(false);
    }
    _doubleDiceSequence.Kill();
    _doubleDiceSequence = Engine::Tweens::NewSequence();
    for (const auto& handle : _dicePoints) {
        Engine::SceneObject* point = handle.Get();
        if (point == nullptr || _doubleParticle.empty()) {
            continue;
        }
        if (Engine::SceneObject* particle = Engine::InstancePool::Spawn(
                _doubleParticle, point->GetTransform().Position(), Engine::Math::Identity(), &GetTransform())) {
            // The sound goes with each spawned particle, so without points or a particle template
            // the pair is silent.
            PlayGameplaySound(1);
            Engine::InstancePool::Despawn(*particle, 1.0f, true);
        }
    }
    for (RiggedDice* die : CurrentDices()) {
        // Two loops of 0.1 s take the die up to 1.2 and back again, ending at 0.2 s, just as the
        // banner is due.
        Engine::Tweens::Scale(die->GetTransform(), 1.2f, 0.1f).SetLoops(2, Engine::LoopType::Yoyo).SetLink(*die);
    }
    // The banner appears after 0.2 s and OnDicePaired goes out after 0.4 s, so listeners act when
    // the pair has been seen. The callbacks use the plain this pointer, so the sequence is linked
    // to the manager.
    _doubleDiceSequence.AppendInterval(0.2f)
        .AppendCallback([this] {
            if (Engine::SceneObject* effect = _doubleEffectUI.Get()) {
                effect->SetActive(true);
            }
        })
        .AppendInterval(0.2f)
        .AppendCallback([this] { EventExtension::BroadcastEvent<EEventType::OnDicePaired>(*_event); })
        // The banner shows for the pair, then goes.
        .AppendInterval(DOUBLE_BANNER_SECONDS)
        .AppendCallback([this] {
            if (Engine::SceneObject* effect = _doubleEffectUI.Get()) {
                effect->SetActive(false);
            }
        })
        .SetLink(*this);
}

void DiceManager::ShowDiceSumFlyText(std::int32_t sum)
{
    Engine::RectTransform* parent = _diceSumFlyTextParent.Get();
    // Without a template or a parent to hold it, the sum is shown as a plain floating number
    // instead.
    if (_diceSumFlyText.empty() || parent == nullptr) {
        ShowEffectText(sum);
        return;
    }
    // Only one sum text is tracked at a time, so the former one has to go before its handle is
    // overwritten.
    RemoveActiveFlyText();
    auto* flyText = Engine::InstancePool::Spawn<DiceSumFlyText>(_diceSumFlyText, parent->GetTransform().Position(),
                                                                Engine::Math::Identity(), &parent->GetTransform());
    if (flyText == nullptr) {
        return;
    }
    flyText->SetDiceManager(this);
    _activeDiceSumFlyText = flyText;
    const Engine::Rect rect = parent->GetRect();
    flyText->Play(sum, parent, _diceSumFlyTarget.Get(), Engine::Vector2(rect.CenterX(), rect.CenterY()),
                  _event.Pointer());
}

void DiceManager::ShowEffectText(std::int32_t number)
{
    const Engine::Vector3 at = GetTransform().Position();
    FloatNumber(number, at, at.y + 50.0f, 2.0f, 1.0f);
}

void DiceManager::ShowSumOnTile(const std::vector<TileBase*>& path, std::int32_t number)
{
    if (path.empty() || path.back() == nullptr) {
        return;
    }
    const Engine::Vector3 at = path.back()->GetTransform().Position();
    FloatNumber(number, at, at.y + 0.75f, 1.5f, 0.75f);
}

void DiceManager::FloatNumber(std::int32_t number, Engine::Vector3 localPosition, float rise, float scale,
                              float duration)
{
    if (_pool == nullptr) {
        return;
    }
    DamageText* text = _pool->GetGameBehavior<DamageText>(std::string(DamageText::POOL_NAME));
    if (text == nullptr) {
        return;
    }
    Engine::Transform& transform = text->GetTransform();
    // The parent is set before position and scale, because both are local and are read relative to
    // it.
    if (Engine::SceneObject* canvas = _numberCanvas.Get()) {
        transform.SetParent(&canvas->GetTransform(), false);
    }
    transform.SetLocalPosition(localPosition);
    transform.SetLocalScale(Engine::Vector3(1.0f));
    if (Engine::Label* label = text->Text()) {
        label->SetColor(Engine::Color::White());
        label->SetText(std::to_string(number));
    }
    // The text is reused, so tweens left from its last showing would pull against the new ones.
    Engine::Tweens::Kill(transform);
    Engine::Tweens::LocalMoveY(transform, rise, duration).SetEase(Engine::Ease::OutCubic);
    Engine::Tweens::Scale(transform, scale, duration).SetEase(Engine::Ease::OutCubic);
    if (_taskRunner != nullptr) {
        Voskari::PoolDomain::Abstraction::IPool* pool = _pool;
        const Engine::Ref<DamageText> handle(text);
        // The 1.1 s outlast the longest float used here, 1.0 s, so the text is not returned in
        // mid-flight. The handle covers a text destroyed in the meantime.
        _taskRunner->StartDelayTask(1.1f, Voskari::TaskDomain::Abstraction::ITaskRunner::Action::Bound(
                                              text, [pool, handle] {
                                                  if (DamageText* alive = handle.Get()) {
                                                      pool->AddGameBehavior(*alive);
                                                  }
                                              }));
    }
}

void DiceManager::RemoveActiveFlyText()
{
    if (DiceSumFlyText* flyText = _activeDiceSumFlyText.Get()) {
        // The handle is dropped before Despawn, so a NotifyDiceSumFlyTextDisabled call arising
        // from it finds nothing left to clear.
        _activeDiceSumFlyText.Reset();
        flyText->Despawn();
    }
}

void DiceManager::NotifyDiceSumFlyTextDisabled(DiceSumFlyText& flyText)
{
    // The comparison keeps an older text that is disabled late from clearing the handle of the one
    // now showing.
    if (_activeDiceSumFlyText.Get() == &flyText) {
        _activeDiceSumFlyText.Reset();
    }
}

void DiceManager::Click(std::int32_t distance)
{
    const std::vector<RiggedDice*> current = CurrentDices();
    if (current.empty()) {
        return;
    }
    // The fallback when no die shows the distance. With dice showing 2 and 5, a distance of 5
    // picks the second die, while 7 matches neither and goes with _dice1; the distance is passed
    // on unchanged either way.
    RiggedDice* chosen = _dice1.Get() != nullptr ? _dice1.Get() : current.front();
    for (RiggedDice* die : current) {
        if (die->GetVisibleNumber() == distance) {
            chosen = die;
            break;
        }
    }
    OnClicked(distance, *chosen);
}

// Handles the choice of a single die. The click sound and the end of the hint come first, so they
// happen even when the choice is refused below.
void DiceManager::OnClicked(std::int32_t distance, RiggedDice& dice)
{
    _audioEffect->PlaySound(std::vector<EGameplayAudio>{EGameplayAudio::ClickOnRollButton});
    for (RiggedDice* die : CurrentDices()) {
        die->StopHintAnimation();
    }
    if (_hasSelectedThisRoll || (_canSelectDice.IsAlive() && !_canSelectDice())) {
        return;
    }
    _selectedDice = &dice;
    EventExtension::BroadcastEvent<EEventType::OnClickDice>(*_event);
    // Set before the 0.35 s scaling starts, so a second click during it can't choose again.
    _hasSelectedThisRoll = true;
    ResetColors();
    const Engine::Ref<DiceManager> self(this);
    const Engine::Ref<RiggedDice> chosen(&dice);
    Engine::Tweens::Scale(dice.GetTransform(), 1.25f, 0.35f)
        .SetEase(Engine::Ease::OutBack)
        .SetLink(*this)
        .OnComplete([self, chosen, distance] {
            DiceManager* manager = self.Get();
            if (manager == nullptr) {
                return;
            }
            // The other dice go now, while the chosen one stays until OnPlayerMoveDone calls
            // RemoveSelectedDice.
            for (RiggedDice* die : manager->CurrentDices()) {
                if (die != chosen.Get()) {
                    die->DoRemove();
                }
            }
            if (manager->_onDiceClicked.IsAlive()) {
                DiceClicked onDiceClicked = manager->_onDiceClicked;
                onDiceClicked(distance, true);
            }
            // Emptied last, as the loop above still needs the list. From here CurrentDices gives
            // nothing until the next throw fills it.
            manager->_currentDices.clear();
        });
}

void DiceManager::RemoveSelectedDice()
{
    if (RiggedDice* selected = _selectedDice.Get()) {
        selected->DoRemove();
    }
}

// Runs when the reward for a pair is chosen: it shows the sum again and passes it to the callback
// once more. The dice stay, and the chosen stat plays no part.
void DiceManager::RemoveDices(Common::Enums::EStatType /*stat*/)
{
    ShowDiceSumFlyText(_diceSum);
    if (_onDiceClicked.IsAlive()) {
        DiceClicked onDiceClicked = _onDiceClicked;
        onDiceClicked(_diceSum, false);
    }
}

bool DiceManager::TryGetDiceSum(std::int32_t& sum) const
{
    // Values are kept per die, so the size tells how many different dice have stopped. With only
    // one of two down, the answer is false and sum is 0, never a partial total. The zero test is
    // needed because 0 < 0 is false and would let an empty throw pass.
    if (static_cast<int>(_diceValues.size()) < _expectedDiceCount || _expectedDiceCount == 0) {
        sum = 0;
        return false;
    }
    sum = _diceSum;
    return true;
}

Engine::Vector3 DiceManager::GetSpawnPosition() const
{
    return GetTransform().Position() + _spawnOffset;
}

// 0 plays the roll sound; any other number plays the one for a pair.
void DiceManager::PlayGameplaySound(int which)
{
    _audioEffect->PlaySound(
        std::vector<EGameplayAudio>{which == 0 ? EGameplayAudio::RollDice : EGameplayAudio::DoubleDice});
}

} // namespace Managements::Gameplay
