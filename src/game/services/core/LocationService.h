// LocationService: the location registry (ILocationService). Created empty with the container; it keeps
// scene objects by handle only, so nothing it holds outlives its scene.
#pragma once

#include "game/services/abstraction/ILocationService.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"

namespace Services::Core {

// Gives the rest of the game one place to hand over and look up the player, camera and mission UI
// transforms and the rigged dice. They come in as plain pointers or references and are stored as
// Engine::Ref handles.
class LocationService final : public Abstraction::ILocationService
{
public:
    LocationService() = default;

    // The list comes back by value, so editing it leaves the registry as it is; SetRiggedDice and
    // AddRiggedDice are the ways to change it.
    std::vector<Managements::Gameplay::RiggedDice*> RiggedDice() const override;
    void SetRiggedDice(std::vector<Managements::Gameplay::RiggedDice*> dice) override;
    Engine::Transform* PlayerTransform() const override;
    Engine::Transform* MissionUITransform() const override;
    void SetMissionUITransform(Engine::Transform* transform) override;
    Engine::Transform* CameraTransform() const override;
    void SetCameraTransform(Engine::Transform* transform) override;
    void RegisterPlayer(Engine::Transform* transform) override;
    void RegisterCamera(Engine::Transform* transform) override;
    void AddRiggedDice(Managements::Gameplay::RiggedDice& dice) override;

private:
    static Engine::Ref<Engine::SceneObject> Keep(Engine::Transform* transform);
    static Engine::Transform* Read(const Engine::Ref<Engine::SceneObject>& object);

    std::vector<Engine::Ref<Managements::Gameplay::RiggedDice>> _riggedDice;
    // These three fields refer to a SceneObject and not to the Transform itself, hence the Keep
    // and Read pair.
    Engine::Ref<Engine::SceneObject> _playerTransform;
    Engine::Ref<Engine::SceneObject> _missionUITransform;
    Engine::Ref<Engine::SceneObject> _cameraTransform;

    MORVESSA_CONSTRUCT();
};

} // namespace Services::Core
