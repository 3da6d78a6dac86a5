// ILocationService: where guides, tutorials and effects find the battle's dice, the hero, the mission
// widget and the camera. The dice manager adds its two dice when it makes them; start-up registers the
// first camera found each time a level starts loading; the mission widget sets its own transform.
//
// Everything is kept by handle: a die or transform whose object has gone reads as null (a gone die is
// left out of RiggedDice). Main thread only.
#pragma once

#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Managements::Gameplay {
class RiggedDice;
} // namespace Managements::Gameplay

namespace Services::Abstraction {

class ILocationService
{
public:
    virtual ~ILocationService() = default;

    // The live dice, in the order they were added.
    virtual std::vector<Managements::Gameplay::RiggedDice*> RiggedDice() const = 0;
    virtual void SetRiggedDice(std::vector<Managements::Gameplay::RiggedDice*> dice) = 0;
    virtual Engine::Transform* PlayerTransform() const = 0;
    virtual Engine::Transform* MissionUITransform() const = 0;
    virtual void SetMissionUITransform(Engine::Transform* transform) = 0;
    virtual Engine::Transform* CameraTransform() const = 0;
    virtual void SetCameraTransform(Engine::Transform* transform) = 0;
    // Stored only when not null.
    virtual void RegisterPlayer(Engine::Transform* transform) = 0;
    // Stored null or not.
    virtual void RegisterCamera(Engine::Transform* transform) = 0;

    // Appends one die (the dice manager's way of adding to the list).
    virtual void AddRiggedDice(Managements::Gameplay::RiggedDice& dice) = 0;

protected:
    ILocationService() = default;
    ILocationService(const ILocationService&) = delete;
    ILocationService& operator=(const ILocationService&) = delete;
};

} // namespace Services::Abstraction
