/*
 * Converts points between world, viewport and pixel coordinates, builds the matching matrices, and
 * keeps a list of enabled cameras per world. A world point is moved into camera space, divided by
 * the view's half extents to reach -1..1, shifted to 0..1 and then scaled into the pixel rect;
 * ScreenToWorldPoint runs the same steps backwards. The pixel rect and aspect are worked out on
 * every call, so a resized target or changed viewport takes effect at once.
 */
#include "engine/camera/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

struct CameraRegistry
{
    // Non-owning pointers in enable order; a camera left here after its destruction would be
    // handed out by Main and All.
    std::vector<Camera*> cameras;
};

} // namespace

Camera* Camera::Main()
{
    World* world = World::CurrentOrNull();
    if (world == nullptr) {
        return nullptr;
    }
    for (Camera* camera : world->Subsystem<CameraRegistry>().cameras) {
        if (camera->Owner().CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::All()
{
    World* world = World::CurrentOrNull();
    // The result is a copy, so a caller can enable or disable cameras while looping over it.
    return world != nullptr ? world->Subsystem<CameraRegistry>().cameras : std::vector<Camera*>{};
}

void Camera::OnEnable()
{
    auto& cameras = GetWorld().Subsystem<CameraRegistry>().cameras;
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) {
        cameras.push_back(this);
    }
}

void Camera::OnDisable()
{
    std::erase(GetWorld().Subsystem<CameraRegistry>().cameras, this);
}

void Camera::SetFieldOfView(float degrees)
{
    // NaN and infinity fall back to 60. The limits keep the tangent of the half angle above zero
    // and finite for the divisions below: 200 becomes 179 and -5 becomes 0.0001.
    _fieldOfView = std::isfinite(degrees) ? std::clamp(degrees, 0.0001f, 179.0f) : 60.0f;
}

void Camera::SetClipPlanes(float nearClip, float farClip)
{
    // Near is settled first because the far limit builds on it: (0, 0) gives 0.0001 and 0.0002.
    _near = std::max(nearClip, 0.0001f);
    _far = std::max(farClip, _near + 0.0001f);
}

Rect Camera::PixelRect() const
{
    const float width = _target ? static_cast<float>(_target->Width()) : static_cast<float>(Screen::Width());
    const float height =
        _target ? static_cast<float>(_target->Height()) : static_cast<float>(Screen::Height());
    // A viewport of (0.5, 0, 0.5, 1) on a 1920x1080 target gives (960, 0, 960, 1080).
    return Rect{_viewport.x * width, _viewport.y * height, _viewport.width * width,
                _viewport.height * height};
}

float Camera::Aspect() const
{
    if (_aspect && *_aspect > 0.0f) {
        return *_aspect;
    }
    const Rect pixels = PixelRect();
    // A rect without height has no ratio, so 1 stands in and the projections avoid dividing by
    // zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Vector3 Camera::ToCameraSpace(Vector3 world) const
{
    const Transform& transform = GetTransform();
    return glm::inverse(transform.Rotation()) * (world - transform.Position());
}

Vector3 Camera::FromCameraSpace(Vector3 local) const
{
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 v = ToCameraSpace(world);
    const float aspect = Aspect();
    float x = 0.0f;
    float y = 0.0f;
    if (IsOrthographic()) {
        x = v.x / (_orthographicSize * aspect);
        y = v.y / _orthographicSize;
    } else {
        const float tanHalf = std::tan(glm::radians(_fieldOfView) / 2.0f);
        // A depth of almost zero is replaced to avoid dividing by zero, while the returned z stays
        // the real depth. With a 60 degree view, y = 5.77 at depth 10 gives 5.77 / (10 * 0.577) =
        // 1, the top edge.
        const float depth = std::abs(v.z) < 1e-12f ? 1e-12f : v.z;
        x = v.x / (depth * tanHalf * aspect);
        y = v.y / (depth * tanHalf);
    }
    return Vector3(x * 0.5f + 0.5f, y * 0.5f + 0.5f, v.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector3 viewport = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return Vector3(pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const Rect pixels = PixelRect();
    // For a rect starting at 960 and 960 wide, pixel 1440 gives 0, the centre; an empty rect also
    // answers the centre.
    const float nx = pixels.width > 0.0f ? ((screen.x - pixels.x) / pixels.width) * 2.0f - 1.0f : 0.0f;
    const float ny = pixels.height > 0.0f ? ((screen.y - pixels.y) / pixels.height) * 2.0f - 1.0f : 0.0f;
    const float aspect = Aspect();
    if (IsOrthographic()) {
        return FromCameraSpace(Vector3(nx * _orthographicSize * aspect, ny * _orthographicSize, screen.z));
    }
    const float tanHalf = std::tan(glm::radians(_fieldOfView) / 2.0f);
    // The perspective view widens with depth, so x and y are scaled by screen.z too.
    return FromCameraSpace(Vector3(nx * tanHalf * aspect * screen.z, ny * tanHalf * screen.z, screen.z));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    const Vector3 start = ScreenToWorldPoint(Vector3(screen, _near));
    if (IsOrthographic()) {
        return Ray(start, GetTransform().Forward());
    }
    // The direction runs from the eye through the near-plane point; it has length because
    // SetClipPlanes keeps near above zero.
    return Ray(start, start - GetTransform().Position());
}

Matrix4 Camera::ViewMatrix() const
{
    const Transform& transform = GetTransform();
    // The object's scale is left out, so the matrix agrees with ToCameraSpace.
    const Matrix4 pose =
        glm::translate(Matrix4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::inverse(pose);
}

Matrix4 Camera::ProjectionMatrix() const
{
    const float aspect = Aspect();
    if (IsOrthographic()) {
        return glm::orthoLH_NO(-_orthographicSize * aspect, _orthographicSize * aspect, -_orthographicSize,
                               _orthographicSize, _near, _far);
    }
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect, _near, _far);
}

} // namespace Engine
