// Camera: a view of the world from its object's pose (+Z is where it looks, +Y is up on screen).
//
// Projection is perspective (vertical field of view in degrees) or orthographic (half the view's height
// in world units). The camera draws into its target texture when it has one, else into the screen; the
// viewport rect (normalised, origin bottom-left) picks the part of that target it covers, and the pixel
// rect and aspect follow from it unless an aspect is set explicitly.
//
// Screen points are in pixels of the target, origin bottom-left, y up. WorldToScreenPoint answers
// (x, y, depth): depth is the distance in front of the camera along its view axis and is negative for a
// point behind it (whose x and y are then mirrored and meaningless). ScreenPointToRay starts on the near
// plane.
//
// The culling mask selects the layers the camera draws (bit n for layer n; all by default). Cameras that
// are enabled and active register with their world: Main() is the first of them tagged "MainCamera";
// All() lists them in the order they were enabled. A renderer draws the cameras by ascending depth.
#pragma once

#include "engine/physics/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

enum class Projection
{
    Perspective,
    Orthographic,
};

enum class ClearMode
{
    Skybox,
    SolidColor,
    DepthOnly,
    Nothing,
};

class Camera : public Component
{
public:
    static Camera* Main();
    static std::vector<Camera*> All();

    Projection GetProjection() const { return _projection; }
    void SetProjection(Projection projection) { _projection = projection; }
    bool IsOrthographic() const { return _projection == Projection::Orthographic; }
    // Vertical, in degrees; kept within (0, 179].
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearClip() const { return _near; }
    float FarClip() const { return _far; }
    void SetClipPlanes(float nearClip, float farClip);

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask >> layer & 1u) != 0; }
    ClearMode Clear() const { return _clear; }
    void SetClear(ClearMode mode) { _clear = mode; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }

    // Null draws to the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _target = std::move(texture); }
    int TargetDisplay() const { return _display; }
    void SetTargetDisplay(int display) { _display = display; }

    Rect Viewport() const { return _viewport; }
    void SetViewport(Rect normalised) { _viewport = normalised; }
    Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    // (x, y) in pixels and the depth in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    // Camera-space (+Z forward) view matrix without scale, and the left-handed projection (depth 0..1 is
    // not implied: z maps to -1..1).
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 ToCameraSpace(Vector3 world) const;
    Vector3 FromCameraSpace(Vector3 local) const;

    Projection _projection = Projection::Perspective;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    float _depth = 0.0f;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    ClearMode _clear = ClearMode::Skybox;
    Color _background{0.19f, 0.30f, 0.47f, 1.0f};
    std::shared_ptr<RenderTexture> _target;
    int _display = 0;
    Rect _viewport{0.0f, 0.0f, 1.0f, 1.0f};
    std::optional<float> _aspect;
};

} // namespace Engine
