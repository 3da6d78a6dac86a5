/*
 * Keeps the enabled canvases in a registry held by the world, fits root canvases to the screen or
 * camera view, and lists graphics in draw order. OnEnable registers a canvas and OnDisable takes
 * it out; All() drops destroyed ones first and feeds both ForceUpdateCanvases and DrawOrder.
 * ForceUpdateCanvases places each live root that is not a world canvas and then rebuilds its
 * layout unless it has settled, in that order because layouts depend on the canvas size. DrawOrder
 * sorts the canvases that head a batch and walks the hierarchy below each.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <tuple>

namespace Engine {

namespace {

// The pointers do not own their canvases. nextOrder only grows, so a canvas that is disabled and
// enabled again goes behind the others in a tie.
struct CanvasRegistry
{
    std::vector<Canvas*> canvases;
    std::uint64_t nextOrder = 1;
    // The live root canvases as they were at a layout version: which canvases are live roots changes only
    // with what the version counts (enabling, activation, parenting, destroys, attached components).
    std::vector<Canvas*> roots;
    std::uint64_t rootsVersion = 0;
};

CanvasRegistry* Registry()
{
    World* world = World::CurrentOrNull();
    return world != nullptr ? &world->Subsystem<CanvasRegistry>() : nullptr;
}

// Live and still holding its rect: a destroy asked for this frame, of the object or of the rect alone,
// takes the canvas (or graphic) out of placing, drawing and hits at once, not at the end of the frame.
bool HasLiveRect(const Component& component)
{
    return component.IsActiveAndEnabled() && component.Owner().GetComponent<RectTransform>() != nullptr;
}

// Walks depth first, parent before children and siblings by index, which yields the back-to-front
// order within one batch. An inactive object cuts off its whole branch.
void CollectGraphics(Transform& transform, const Canvas& batch, std::vector<Graphic*>& out)
{
    SceneObject& object = transform.Owner();
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // The test against batch lets an overriding canvas collect its own graphics; without it the
    // walk would end at its first object. A nested canvas that is disabled or does not override is
    // walked through, so its graphics join this batch.
    if (auto* canvas = object.GetComponent<Canvas>();
        canvas != nullptr && canvas != &batch && canvas->IsEnabled() && canvas->OverrideSorting()) {
        return; // draws in its own batch
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (HasLiveRect(*graphic)) {
            out.push_back(graphic);
        }
    }
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        CollectGraphics(transform.Child(i), batch, out);
    }
}

} // namespace

Canvas::Canvas()
{
    if (Owner().GetComponent<RectTransform>() == nullptr) {
        Owner().AddComponent<RectTransform>();
    }
}

void Canvas::SetWorldCamera(Camera* camera)
{
    _camera = camera;
}

void Canvas::OnEnable()
{
    Presentation::Install(GetWorld());
    CanvasRegistry& registry = GetWorld().Subsystem<CanvasRegistry>();
    // Guards against a second entry, which would make DrawOrder list the canvas's graphics twice.
    if (std::find(registry.canvases.begin(), registry.canvases.end(), this) == registry.canvases.end()) {
        registry.canvases.push_back(this);
        _enableOrder = registry.nextOrder++;
    }
    PlaceRoot();
}

void Canvas::OnDisable()
{
    std::erase(GetWorld().Subsystem<CanvasRegistry>().canvases, this);
}

float Canvas::ScaleFactor() const
{
    return _scaleFactor;
}

void Canvas::SetScaleFactor(float factor)
{
    if (std::isfinite(factor) && factor > 0.0f) {
        _scaleFactor = factor;
    }
}

bool Canvas::IsRootCanvas() const
{
    // Only enabled canvases above count, so disabling an outer canvas can turn a nested one into a
    // root.
    for (const Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent()) {
        if (const auto* canvas = at->Owner().GetComponent<Canvas>();
            canvas != nullptr && canvas->IsEnabled()) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::RootCanvas()
{
    Canvas* root = this;
    for (const Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent()) {
        if (auto* canvas = at->Owner().GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) {
            // Overwritten at each enabled canvas on the way up, so the topmost one wins.
            root = canvas;
        }
    }
    return root;
}

Canvas* Canvas::SortingCanvas()
{
    if (_overrideSorting) {
        return this;
    }
    for (const Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent()) {
        if (auto* canvas = at->Owner().GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) {
            // A plain nested canvas in between is passed over: for a root A holding B holding C,
            // none overriding, C sorts with A and not with B.
            if (canvas->_overrideSorting || canvas->IsRootCanvas()) {
                return canvas;
            }
        }
    }
    return this;
}

int Canvas::EffectiveSortingOrder() const
{
    // SortingCanvas is non-const because it hands out a mutable pointer; the call changes nothing,
    // so the cast is only for access.
    return const_cast<Canvas*>(this)->SortingCanvas()->_sortingOrder;
}

RenderMode Canvas::EffectiveRenderMode()
{
    return RootCanvas()->_mode;
}

Camera* Canvas::EventCamera()
{
    Canvas* root = RootCanvas();
    // The root's mode and camera decide here; a nested canvas's own are ignored.
    switch (root->_mode) {
    case RenderMode::ScreenOverlay:
        return nullptr;
    case RenderMode::ScreenCamera:
        return root->WorldCamera();
    case RenderMode::WorldSpace:
        return root->WorldCamera() != nullptr ? root->WorldCamera() : Camera::Main();
    }
    return nullptr;
}

RectTransform& Canvas::Rect() const
{
    auto* rect = Owner().GetComponent<RectTransform>();
    assert(rect != nullptr && "Canvas::Rect: the canvas's rect transform has been destroyed");
    return *rect;
}

std::vector<Canvas*> Canvas::All()
{
    CanvasRegistry* registry = Registry();
    if (registry == nullptr) {
        return {};
    }
    // A canvas destroyed this frame leaves now; its memory lasts until its OnDisable at the end of the
    // frame, which finds it already gone.
    std::erase_if(registry->canvases, [](const Canvas* canvas) { return canvas->IsDestroyed(); });
    return registry->canvases;
}

Canvas* Canvas::FindWithTag(std::string_view tag)
{
    World* world = World::CurrentOrNull();
    SceneObject* object = world != nullptr ? world->FindWithTag(tag) : nullptr;
    if (object == nullptr) {
        return nullptr;
    }
    if (auto* canvas = object->GetComponent<Canvas>()) {
        return canvas;
    }
    return object->GetComponentInChildren<Canvas>();
}

void Canvas::PlaceRoot()
{
    // The rect is tested here because PlaceOnScreen reaches it through Rect(), which asserts that
    // it exists.
    if (IsDestroyed() || _mode == RenderMode::WorldSpace ||
        Owner().GetComponent<RectTransform>() == nullptr || !IsRootCanvas()) {
        return;
    }
    PlaceOnScreen();
}

void Canvas::PlaceOnScreen()
{
    RectTransform& rect = Rect();
    Transform& transform = GetTransform();
    // Null for an overlay and also for a camera canvas without a camera, so both take the
    // screen-pixel path below.
    Camera* camera = _mode == RenderMode::ScreenCamera ? WorldCamera() : nullptr;
    const Vector2 pixels = camera != nullptr ? Vector2(camera->PixelWidth(), camera->PixelHeight())
                                             : Vector2(static_cast<float>(Screen::Width()),
                                                       static_cast<float>(Screen::Height()));
    // The factor must be set before the size, which is divided by it. On a 540x960 screen with a
    // 1080x1920 reference it is 0.5, so the rect becomes 1080x1920 units and the scale below
    // brings it back to 540x960 pixels.
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->IsEnabled()) {
        SetScaleFactor(scaler->ScaleFactorFor(pixels));
    }
    const Vector2 size = pixels / _scaleFactor;
    // Pivot and size are written only when they differ, so an unchanged screen leaves alone the
    // rect that the layouts depend on.
    if (rect.Pivot() != Vector2(0.5f)) {
        rect.SetPivot(Vector2(0.5f));
    }
    if (rect.Size() != size) {
        rect.SetSize(size);
    }
    float worldPerUnit = _scaleFactor;
    if (camera == nullptr) {
        // With the pivot at the centre, half the pixel size puts the bottom-left corner at the
        // origin.
        transform.SetPosition(Vector3(pixels.x / 2.0f, pixels.y / 2.0f, 0.0f));
        transform.SetRotation(Math::Identity());
    } else {
        const Transform& view = camera->GetTransform();
        const float distance = _planeDistance;
        transform.SetPosition(view.Position() + view.Forward() * distance);
        transform.SetRotation(view.Rotation());
        // The height the camera sees at the plane's distance. With a 60 degree field of view at
        // distance 100 it is 2 * 100 * tan(30°), about 115.5; spread over 1920 units, that makes
        // one unit about 0.06 in the world.
        const float visibleHeight =
            camera->IsOrthographic() ? 2.0f * camera->OrthographicSize()
                                     : 2.0f * distance * std::tan(glm::radians(camera->FieldOfView()) / 2.0f);
        worldPerUnit = size.y > 0.0f ? visibleHeight / size.y : 1.0f;
    }
    Vector3 scale(worldPerUnit);
    // Cancels the parent's scale so that the canvas ends up at worldPerUnit: under a parent scaled
    // by 2, a wanted 1 becomes a local 0.5. An axis scaled to zero is left undivided.
    if (const Transform* parent = transform.Parent()) {
        const Vector3 parentScale = parent->LossyScale();
        scale = Vector3(parentScale.x != 0.0f ? worldPerUnit / parentScale.x : worldPerUnit,
                        parentScale.y != 0.0f ? worldPerUnit / parentScale.y : worldPerUnit,
                        parentScale.z != 0.0f ? worldPerUnit / parentScale.z : worldPerUnit);
    }
    transform.SetLocalScale(scale);
}

void Canvas::ForceUpdateCanvases()
{
    CanvasRegistry* registry = Registry();
    if (registry == nullptr) {
        return;
    }
    World& world = World::Current();
    if (registry->rootsVersion != world.LayoutVersion()) {
        registry->roots.clear();
        for (Canvas* canvas : All()) {
            if (HasLiveRect(*canvas) && canvas->IsRootCanvas()) {
                registry->roots.push_back(canvas);
            }
        }
        registry->rootsVersion = world.LayoutVersion();
    }
    // Placing and laying out neither enable, destroy nor re-parent canvases, so the list holds for the walk
    // (it is rebuilt only above, at the start of a call).
    for (Canvas* canvas : registry->roots) {
        if (canvas->_mode != RenderMode::WorldSpace) {
            canvas->PlaceOnScreen();
        }
        // Read after placing, so a resize made just above already counts and leads to a rebuild.
        // The version belongs to the whole world, so a change under one canvas makes the others
        // rebuild too.
        const std::uint64_t before = world.LayoutVersion();
        if (canvas->_settledVersion == before) {
            continue;
        }
        LayoutPass::Rebuild(canvas->Rect());
        // If a rebuild moves the version from 7 to 9, 0 is stored and the next call rebuilds
        // again; if the version then stays at 9, 9 is stored and later calls skip until it moves.
        canvas->_settledVersion = world.LayoutVersion() == before ? before : 0;
    }
}

std::vector<Graphic*> Canvas::DrawOrder()
{
    std::vector<Canvas*> batches;
    for (Canvas* canvas : All()) {
        if (HasLiveRect(*canvas) && (canvas->IsRootCanvas() || canvas->_overrideSorting)) {
            batches.push_back(canvas);
        }
    }
    // Compared from left to right, so a world canvas with sorting order 50 still comes before an
    // overlay with order 0. An overriding nested canvas takes the overlay flag and camera depth
    // from its root but uses its own sorting and enable order.
    auto key = [](Canvas* canvas) {
        Canvas* root = canvas->RootCanvas();
        const bool overlay = root->_mode == RenderMode::ScreenOverlay ||
                             (root->_mode == RenderMode::ScreenCamera && root->WorldCamera() == nullptr);
        const Camera* camera = overlay ? nullptr : root->EventCamera();
        const float depth = camera != nullptr ? camera->Depth() : 0.0f;
        return std::make_tuple(overlay ? 1 : 0, depth, canvas->_sortingOrder, canvas->_enableOrder);
    };
    std::stable_sort(batches.begin(), batches.end(),
                     [&key](Canvas* a, Canvas* b) { return key(a) < key(b); });
    std::vector<Graphic*> graphics;
    for (Canvas* batch : batches) {
        CollectGraphics(batch->GetTransform(), *batch, graphics);
    }
    return graphics;
}

} // namespace Engine
