/*
 * Shows a number that grows from nothing, holds, then slides to a target rectangle in one tween
 * sequence. Play restarts everything on the same object, so it can be reused while an earlier
 * flight is unfinished. Despawn stops the motion and gives the object back, and disabling the
 * component reports to the dice manager.
 */
#include "game/managements/gameplay/dice/DiceSumFlyText.h"

#include "engine/anim/InstancePool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/managements/gameplay/dice/DiceManager.h"

#include <string>

namespace Managements::Gameplay {

void DiceSumFlyText::SetSceneReferences(Engine::Label* text, Engine::RectTransform* rootRect)
{
    _text = text;
    _rootRect = rootRect;
}

void DiceSumFlyText::SetDiceManager(DiceManager* manager)
{
    _diceManager = manager;
}

void DiceSumFlyText::Play(int sum, Engine::RectTransform* parent, Engine::RectTransform* target,
                          Engine::Vector2 start, Voskari::EventDomain::Abstraction::IEvent* eventBus)
{
    _event = eventBus;
    _sum = sum;
    Engine::Transform& transform = GetTransform();
    if (parent != nullptr) {
        transform.SetParent(&parent->GetTransform(), false);
    }
    transform.SetLocalPosition(Engine::Vector3(start.x, start.y, 0.0f));
    // Zero scale hides the text until the first tween grows it to the end scale.
    transform.SetLocalScale(Engine::Vector3(0.0f));
    if (Engine::Label* text = _text.Get()) {
        text->SetText(std::to_string(sum));
    }
    // A reused object may still carry an earlier flight, which would fight the new one over scale
    // and position.
    _sequence.Kill();
    Engine::Tweens::Kill(transform);
    Engine::Vector3 end(start.x, start.y, 0.0f);
    if (parent != nullptr && target != nullptr) {
        // LocalMove works in the parent's space, so the target's world centre is converted first.
        end = parent->GetTransform().InverseTransformPoint(target->WorldCenter());
    }
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(Engine::Tweens::Scale(transform, _endScale, _appearDuration).SetEase(_appearEase))
        .AppendInterval(_holdDuration)
        .Append(Engine::Tweens::LocalMove(transform, end, _moveDuration).SetEase(_moveEase))
        .SetUnscaled(true)
        .SetLink(*this);
}

void DiceSumFlyText::Despawn()
{
    _sequence.Kill();
    Engine::Tweens::Kill(GetTransform());
    // An object that is not currently spawned from the pool is just switched off.
    if (Engine::InstancePool::IsSpawned(Owner())) {
        Engine::InstancePool::Despawn(Owner());
    } else {
        Owner().SetActive(false);
    }
}

void DiceSumFlyText::OnEnable()
{
    // Searches the world when no manager was set, so that OnDisable has one to notify.
    if (_diceManager.Get() == nullptr) {
        _diceManager = GetWorld().FindObjectOfType<DiceManager>();
    }
    _sequence.Kill();
}

void DiceSumFlyText::OnDisable()
{
    _sequence.Kill();
    if (DiceManager* manager = _diceManager.Get()) {
        manager->NotifyDiceSumFlyTextDisabled(*this);
    }
}

void DiceSumFlyText::Update()
{
    // The text stays under its own root.
    if (Engine::Label* text = _text.Get()) {
        Engine::RectTransform* root = _rootRect.Get();
        if (root != nullptr && text->GetTransform().Parent() != &root->GetTransform()) {
            text->GetTransform().SetParent(&root->GetTransform(), false);
        }
    }
}

} // namespace Managements::Gameplay
