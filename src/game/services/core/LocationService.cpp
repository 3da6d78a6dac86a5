/*
 * Keeps handles to the player, the camera, the mission UI and the rigged dice, and gives them out
 * as plain pointers. Transforms are stored through their owning scene object and looked up again
 * on each read, so a destroyed object reads as null instead of a dangling pointer.
 */
#include "game/services/core/LocationService.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/managements/gameplay/dice/RiggedDice.h"

namespace Services::Core {

// A null transform gives an empty handle, so passing null to a setter that calls this directly
// clears the stored object.
Engine::Ref<Engine::SceneObject> LocationService::Keep(Engine::Transform* transform)
{
    return transform != nullptr ? Engine::Ref<Engine::SceneObject>(transform->Owner()) : nullptr;
}

Engine::Transform* LocationService::Read(const Engine::Ref<Engine::SceneObject>& object)
{
    Engine::SceneObject* alive = object.Get();
    return alive != nullptr ? &alive->GetTransform() : nullptr;
}

// Builds a new list on each call and leaves out destroyed dice: of three registered with one
// destroyed, two are returned.
std::vector<Managements::Gameplay::RiggedDice*> LocationService::RiggedDice() const
{
    std::vector<Managements::Gameplay::RiggedDice*> dice;
    for (const auto& handle : _riggedDice) {
        if (auto* die = handle.Get()) {
            dice.push_back(die);
        }
    }
    return dice;
}

// Replaces the whole list and drops null entries.
void LocationService::SetRiggedDice(std::vector<Managements::Gameplay::RiggedDice*> dice)
{
    _riggedDice.clear();
    for (auto* die : dice) {
        if (die != nullptr) {
            _riggedDice.emplace_back(die);
        }
    }
}

// Appends without looking for duplicates, so a die added twice is listed twice.
void LocationService::AddRiggedDice(Managements::Gameplay::RiggedDice& dice)
{
    _riggedDice.emplace_back(&dice);
}

Engine::Transform* LocationService::PlayerTransform() const
{
    return Read(_playerTransform);
}

Engine::Transform* LocationService::MissionUITransform() const
{
    return Read(_missionUITransform);
}

void LocationService::SetMissionUITransform(Engine::Transform* transform)
{
    _missionUITransform = Keep(transform);
}

Engine::Transform* LocationService::CameraTransform() const
{
    return Read(_cameraTransform);
}

void LocationService::SetCameraTransform(Engine::Transform* transform)
{
    _cameraTransform = Keep(transform);
}

// A null is ignored and the earlier player stays, unlike RegisterCamera, where null clears the
// camera.
void LocationService::RegisterPlayer(Engine::Transform* transform)
{
    if (transform != nullptr) {
        _playerTransform = Keep(transform);
    }
}

void LocationService::RegisterCamera(Engine::Transform* transform)
{
    _cameraTransform = Keep(transform);
}

} // namespace Services::Core
