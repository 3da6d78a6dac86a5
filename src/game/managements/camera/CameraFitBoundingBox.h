// CameraFitBoundingBox: places a camera so that a world box fits the screen. The box's bounding sphere
// (half the diagonal plus the padding) must fit both the vertical and the horizontal field of view; the
// camera keeps its direction and moves back along it from the box's centre by that distance, 1.2 times
// further on a tablet (a screen whose larger side is at least 2048 pixels and smaller side at least 1536,
// in either orientation). It fits once, when the component wakes; FitCamera runs it again.
//
// The battle's box depends on the board: AddBattleCameraFit takes it from the data object "CameraFitData"
// for the chosen stage's board size.
#pragma once

#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace Engine {
class World;
} // namespace Engine

namespace Managements::CameraSystems {

class CameraFitBoundingBox final : public Engine::Component
{
public:
    static constexpr float DEFAULT_PADDING = 1.0f;
    static constexpr float COMMON_FOV = 60.0f;
    static constexpr float TABLET_DISTANCE_MULTIPLIER = 1.2f;
    static constexpr int MIN_TABLET_WIDTH = 1536;
    static constexpr int MIN_TABLET_HEIGHT = 2048;

    // Scene set-up (before the component wakes, or followed by FitCamera).
    void SetBox(Engine::Vector3 boxMin, Engine::Vector3 boxMax);
    void SetPadding(float padding) { _padding = padding; }
    void SetCamera(Engine::Camera* camera) { _camera = Engine::Ref<Engine::Camera>(camera); }

    Engine::Vector3 BoxMin() const { return _boxMin; }
    Engine::Vector3 BoxMax() const { return _boxMax; }

    static bool IsTablet(int screenWidth, int screenHeight);
    // How far from the box's centre the camera stands for that field of view (degrees) and aspect.
    static float FitDistance(Engine::Vector3 boxMin, Engine::Vector3 boxMax, float padding, float fieldOfView,
                             float aspect, bool tablet);

    // Nothing without a camera.
    void FitCamera();

protected:
    void Awake() override;

private:
    Engine::Vector3 _boxMin{-1.0f};
    Engine::Vector3 _boxMax{1.0f};
    float _padding = DEFAULT_PADDING;
    Engine::Ref<Engine::Camera> _camera;
    float _commonFov = COMMON_FOV;
    float _tabletDistanceMultiplier = TABLET_DISTANCE_MULTIPLIER;
    int _minTabletWidth = MIN_TABLET_WIDTH;
    int _minTabletHeight = MIN_TABLET_HEIGHT;
};

// Adds the battle camera's fit (its own object "CameraFit") with the box of the chosen stage's board, read
// through the main manager's provider; without a provider, a board size or an entry for it, the largest
// board's entry, and without any entry the camera is left as placed.
void AddBattleCameraFit(Engine::World& world, Engine::Camera& camera);

} // namespace Managements::CameraSystems
