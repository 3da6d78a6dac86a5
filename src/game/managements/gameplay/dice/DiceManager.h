// DiceManager: owns the two rigged dice of the battle. On the roll button it draws two faces (uniform 1 to
// 6 through the game's seeded generator; in the first stage the second face is drawn again until it
// differs from the first) and throws the dice onto them, die 2 0.05 s after die 1. When both have landed
// it announces the throw (OnShowHighlight: the turn loop answers by outlining the hero's target through
// HighlightPath), outlines both dice, plays the double effect when both show the same face (OnDicePaired
// 0.4 s later, which doubles the action tiles), flies the sum to the interface and hands the sum to the
// turn loop (_onDiceClicked), all in the call of the second landing.
//
// Each throw tells the perk service (when there is one) that the dice are rolled, once, before the faces
// are drawn: that spends a use of the one-time extra-dice perk. The battle throws two dice whatever the
// perk service's dice count says; the count is only shown by the perk indicators.
//
// Order within one throw: OnDiceStopped once per die, then OnShowHighlight once, then the double effect,
// the fly text and the hand-over. A roll pressed while the throw routine runs is ignored, and so is one
// the turn loop's selection test refuses (the enemy's turn, or an enemy dying or not yet arrived). A tap on the
// outlined tile after the dice have landed plays the click sound and stops the hints, nothing else.
//
// The manager is initialised and set up once per level, by the turn loop (it is not on the level's list):
// Setup makes the two dice, once. Listeners are bound to this component and end with it.
#pragma once

#include "engine/delegate/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/Fwd.h"
#include "game/common/enums/EStatType.h"
#include "game/managements/core/ISetuppable.h"
#include "game/managements/gameplay/dice/ThrowedInformationStruct.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
class SceneObject;
} // namespace Engine

namespace Managements::Gameplay {

class DiceSumFlyText;
class RiggedDice;
class TileBase;

class DiceManager final : public Engine::Component, public Managements::Core::ISetuppable
{
public:
    static constexpr int MAX_REROLL = 3;
    static constexpr float DICE_DELAY = 0.05f;
    // How long the double banner stays after the pair is announced.
    static constexpr float DOUBLE_BANNER_SECONDS = 1.2f;

    using DiceClicked = Engine::Delegate<void(std::int32_t, bool)>;
    using CanSelectDice = Engine::Delegate<bool()>;

    struct SceneReferences
    {
        std::string diceTemplate;
        Engine::SceneObject* dice1Point = nullptr;
        Engine::SceneObject* dice2Point = nullptr;
        std::vector<Engine::SceneObject*> dicePoints;
        Engine::SceneObject* numberCanvas = nullptr;
        std::string doubleParticleTemplate;
        Engine::SceneObject* doubleEffectUI = nullptr;
        std::string diceSumFlyTextTemplate;
        Engine::RectTransform* diceSumFlyTextParent = nullptr;
        Engine::RectTransform* diceSumFlyTarget = nullptr;
        std::vector<Engine::Color> highlightColors;
    };
    void SetSceneReferences(SceneReferences references);

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override;
    // Installs the turn loop's callbacks (what the turn loop does right after Setup).
    void SetData(DiceClicked onDiceClicked, CanSelectDice canSelectDice);

    void HighlightPath(const std::vector<TileBase*>& path, RiggedDice* dice);
    void ClearHighlights();
    void Click(std::int32_t distance);
    void NotifyDiceSumFlyTextDisabled(DiceSumFlyText& flyText);
    void ResetRollState() { _hasSelectedThisRoll = false; }
    // The sum once every expected die has a value in this throw.
    bool TryGetDiceSum(std::int32_t& sum) const;
    void ActivateDiceCollider() {}
    // Floats the number over the last tile of the path (from the pooled "DamageText"); nothing for an empty path.
    void ShowSumOnTile(const std::vector<TileBase*>& path, std::int32_t number);
    Engine::Vector3 GetSpawnPosition() const;
    int MaxReroll() const { return MAX_REROLL; }
    int RerollRemaining() const { return _rerollRemaining; }
    void ResetStageRerolls() { _rerollRemaining = MAX_REROLL; }

    // State the battle interface and tests read.
    bool IsRolling() const { return _isRolling; }
    RiggedDice* Dice1() const { return _dice1.Get(); }
    RiggedDice* Dice2() const { return _dice2.Get(); }
    std::int32_t DiceSum() const { return _diceSum; }
    const std::vector<ThrowedInformationStruct>& ThorwedInformation() const { return _thorwedInformation; }
    DiceSumFlyText* ActiveDiceSumFlyText() const { return _activeDiceSumFlyText.Get(); }

private:
    void OnRollButtonClicked();
    Engine::Routine ThrowRoutine();
    void OnDiceStoped(RiggedDice& dice, int value);
    void InitializePermanentDice();
    void ResetColors();
    void ShowDoubleDiceParticle();
    void ShowDiceSumFlyText(std::int32_t sum);
    void ShowEffectText(std::int32_t number);
    void FloatNumber(std::int32_t number, Engine::Vector3 localPosition, float rise, float scale, float duration);
    void RemoveActiveFlyText();
    void OnClicked(std::int32_t distance, RiggedDice& dice);
    void RemoveSelectedDice();
    void RemoveDices(Common::Enums::EStatType stat);
    void OnPlayerDied() {}
    void OnPaidForRevive() {}
    void PlayGameplaySound(int which);
    std::vector<RiggedDice*> CurrentDices() const;

    // Scene references.
    std::string _diceTemplate;
    Engine::Ref<Engine::SceneObject> dice1Point;
    Engine::Ref<Engine::SceneObject> dice2Point;
    std::vector<Engine::Ref<Engine::SceneObject>> _dicePoints;
    Engine::Ref<Engine::SceneObject> _numberCanvas;
    std::string _doubleParticle;
    Engine::Ref<Engine::SceneObject> _doubleEffectUI;
    std::string _diceSumFlyText;
    Engine::Ref<Engine::RectTransform> _diceSumFlyTextParent;
    Engine::Ref<Engine::RectTransform> _diceSumFlyTarget;
    std::vector<Engine::Color> _highlightColors;

    // Roll tuning handed to both dice before each throw.
    float _rollLiftHeight = 2.0f;
    float _rollDuration = 0.8f;
    int _spinTurnsX = 3;
    int _spinTurnsY = 2;
    int _spinTurnsZ = 3;
    float _spinSpeedMultiplier = 1.0f;
    Engine::Vector3 _spawnOffset{0.0f, 2.0f, -10.0f};

    // Services (borrowed from the container for the level's life).
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Services::Abstraction::ILocationService* _locationService = nullptr;
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    Voskari::TaskDomain::Abstraction::ITaskRunner* _taskRunner = nullptr;
    Voskari::PoolDomain::Abstraction::IPool* _pool = nullptr;
    Services::Abstraction::IWaveService* _waveService = nullptr;
    Services::Abstraction::IPerkService* _perkService = nullptr; // null: a battle without perks

    DiceClicked _onDiceClicked;
    CanSelectDice _canSelectDice;

    Engine::Ref<RiggedDice> _dice1;
    Engine::Ref<RiggedDice> _dice2;
    bool _diceInitialized = false;
    std::vector<Engine::Ref<RiggedDice>> _currentDices;
    bool _isRolling = false;
    int _stoppedDiceCount = 0;
    int _expectedDiceCount = 0;
    std::int32_t _diceSum = 0;
    std::map<const RiggedDice*, int> _diceValues;
    std::vector<ThrowedInformationStruct> _thorwedInformation;
    std::vector<Engine::Color> colors;
    bool _hasSelectedThisRoll = false;
    Engine::Ref<RiggedDice> _selectedDice;
    Engine::Sequence _doubleDiceSequence;
    Engine::Ref<DiceSumFlyText> _activeDiceSumFlyText;
    bool _enemyAttackDespawnHooked = false;
    Engine::Ref<TileBase> _lastSumHighlightedTile;
    int _rerollRemaining = MAX_REROLL;
};

} // namespace Managements::Gameplay
