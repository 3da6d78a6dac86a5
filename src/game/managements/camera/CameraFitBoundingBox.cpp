/*
 * Moves a camera back along its view direction until a box, chosen by the size of the current
 * board, fits in view. AddBattleCameraFit gets the entry from ChosenBoardFit, hands camera and box
 * to a new component and activates it; Awake then runs FitCamera, which takes the distance from
 * FitDistance. Without an entry no object is created and the camera stays as it was.
 */
#include "game/managements/camera/CameraFitBoundingBox.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/managements/camera/CameraFitData.h"
#include "game/managements/core/MainManager.h"
#include "game/services/abstraction/IWaveService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

namespace Managements::CameraSystems {

void CameraFitBoundingBox::SetBox(Engine::Vector3 boxMin, Engine::Vector3 boxMax)
{
    _boxMin = boxMin;
    _boxMax = boxMax;
}

// Compares the longer and the shorter side, so the answer is the same in portrait and landscape.
bool CameraFitBoundingBox::IsTablet(int screenWidth, int screenHeight)
{
    const int larger = std::max(screenWidth, screenHeight);
    const int smaller = std::min(screenWidth, screenHeight);
    return larger >= MIN_TABLET_HEIGHT && smaller >= MIN_TABLET_WIDTH;
}

float CameraFitBoundingBox::FitDistance(Engine::Vector3 boxMin, Engine::Vector3 boxMax, float padding,
                                        float fieldOfView, float aspect, bool tablet)
{
    const float vertical = glm::radians(fieldOfView * 0.5f);
    const float horizontal = std::atan(aspect * std::tan(vertical));
    // The box is treated as its enclosing sphere, so the fit holds from every viewing angle. The
    // sphere touches the edge of view at radius / sin(half angle), and the narrower angle decides:
    // radius 5, field of view 60 and aspect 0.5 give 10 vertically and about 18 horizontally, so
    // 18 is used.
    const float radius = glm::length(boxMax - boxMin) * 0.5f + padding;
    float distance = std::max(radius / std::sin(vertical), radius / std::sin(horizontal));
    if (tablet) {
        distance *= TABLET_DISTANCE_MULTIPLIER;
    }
    return distance;
}

void CameraFitBoundingBox::Awake()
{
    FitCamera();
}

void CameraFitBoundingBox::FitCamera()
{
    Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return;
    }
    const bool tablet = IsTablet(Engine::Screen::Width(), Engine::Screen::Height());
    // Passes false for tablet because this component applies its own multiplier below; passing the
    // real value would scale the distance twice.
    float distance = FitDistance(_boxMin, _boxMax, _padding, _commonFov, camera->Aspect(), false);
    if (tablet) {
        distance *= _tabletDistanceMultiplier;
    }
    // The distance was computed for this angle, so the camera must use it too.
    camera->SetFieldOfView(_commonFov);
    Engine::Transform& transform = camera->GetTransform();
    const Engine::Vector3 centre = (_boxMin + _boxMax) * 0.5f;
    transform.SetPosition(centre - distance * transform.Forward());
}

// Falls back to the largest entry when the board size is unknown or has no entry of its own. Null
// without a provider or fit data, so callers must check.
const BoardCameraFit* ChosenBoardFit()
{
    using Voskari::DependencyInjection::Extensions::GetService;
    auto* provider = Managements::Core::MainManager::ServiceProvider();
    if (provider == nullptr) {
        return nullptr;
    }
    auto* variables = GetService<Voskari::ResourceDomain::Abstraction::IVariableDatabase>(provider);
    const CameraFitData* data =
        variables != nullptr ? variables->GetDataObject<CameraFitData>(std::string(CameraFitData::ASSET_NAME)) : nullptr;
    if (data == nullptr) {
        return nullptr;
    }
    auto* waves = GetService<Services::Abstraction::IWaveService>(provider);
    const auto size = waves != nullptr ? waves->GetSizeOfBoard() : std::nullopt;
    const BoardCameraFit* entry = size ? data->ForBoard(size->x, size->y) : nullptr;
    return entry != nullptr ? entry : data->Largest();
}

void AddBattleCameraFit(Engine::World& world, Engine::Camera& camera)
{
    const BoardCameraFit* entry = ChosenBoardFit();
    if (entry == nullptr) {
        return;
    }
    // Made inactive so that the box is in place before the component wakes.
    Engine::SceneObject& object = world.CreateObject("CameraFit");
    object.SetActive(false);
    auto& fit = object.AddComponent<CameraFitBoundingBox>();
    fit.SetCamera(&camera);
    fit.SetBox(entry->_boxMin.ToVector(), entry->_boxMax.ToVector());
    object.SetActive(true);
}

} // namespace Managements::CameraSystems
