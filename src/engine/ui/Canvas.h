// Canvas: the root of a tree of interface objects, and how that tree meets the screen.
//
// Render modes:
//  - ScreenOverlay: drawn over everything, in screen pixels. The canvas rect covers the screen; its world
//    space is the screen's pixel space (origin bottom-left) scaled by the scale factor.
//  - ScreenCamera: like an overlay, but placed planeDistance in front of its world camera and drawn by it
//    (depth-sorted with the 3D world); without a world camera it behaves as an overlay.
//  - WorldSpace: a rect in the world like any object (health bars, tile labels); its world camera, or the
//    main camera, is the one pointer events are seen through.
// The scale factor comes from a CanvasScaler on the same object (1 without one); interface units are
// pixels divided by it.
//
// A canvas inside another canvas draws within its parent's order unless it overrides sorting; then it
// sorts by its own sorting order like a root canvas. Draw order across canvases: camera and world
// canvases first (by their camera's depth, then sorting order), overlays last (by sorting order); equal
// orders keep the order in which the canvases were enabled. Inside one canvas, graphics draw in
// hierarchy order (a later sibling draws over an earlier one, children over their parent).
//
// Each frame, in the input phase and again before presenting, root canvases are placed on the screen and
// their layouts (aspect fitters, layout groups, content fitters) brought up to date; ForceUpdateCanvases
// does the same at once. A root canvas's layout is rebuilt only when the world's layout version (see
// World::LayoutVersion) has moved since the canvas's last rebuild that changed nothing: a rebuild that
// moves or resizes something counts as a change itself, so the canvas is rebuilt once more the next time
// and skipped only once its layout has settled. Placing on the screen runs every time (it is cheap, and a
// new screen or camera size counts as a change of the canvas rect). A renderer reads DrawOrder() for every
// visible graphic, back to front, and each graphic's canvas for how to place it.
//
// A destroy takes effect at the end of a frame, but these walks heed it at once: a canvas or graphic whose
// object (or whose own rect transform) has been destroyed is no longer placed, drawn or hit, and a
// destroyed canvas leaves the registry at the next walk.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode
{
    ScreenOverlay,
    ScreenCamera,
    WorldSpace,
};

class Canvas : public Component
{
public:
    Canvas();

    RenderMode GetRenderMode() const { return _mode; }
    void SetRenderMode(RenderMode mode) { _mode = mode; }
    // Null when none is set (or it was destroyed).
    Camera* WorldCamera() const { return _camera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    // The name of the layer it sorts on, kept for what asks; drawing goes by the sorting order alone.
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    // The sorting order this canvas draws with: its own when it is a root or overrides sorting, else its
    // parent canvas's.
    int EffectiveSortingOrder() const;

    float ScaleFactor() const;
    void SetScaleFactor(float factor);

    bool IsRootCanvas() const;
    // This canvas when it is a root, else the root above it.
    Canvas* RootCanvas();
    // The canvas that sorts this one: itself when root or overriding, else the nearest such parent.
    Canvas* SortingCanvas();
    // The mode of the root canvas, which decides how the whole tree is placed.
    RenderMode EffectiveRenderMode();
    // The camera pointer events are seen through: none for an overlay (or a camera canvas without one),
    // the world camera for a camera canvas, the world camera or the main camera for a world canvas.
    Camera* EventCamera();

    // Its rect transform, which must not have been destroyed (asserted).
    RectTransform& Rect() const;

    // Enabled canvases of the current world that are not destroyed, in the order they were enabled.
    static std::vector<Canvas*> All();
    // The canvas on the active object with that tag (or the first canvas below it), or null.
    static Canvas* FindWithTag(std::string_view tag);
    // Places every root canvas and brings every layout up to date now.
    static void ForceUpdateCanvases();
    // Every graphic to draw, back to front (enabled, active, under an enabled canvas).
    static std::vector<Graphic*> DrawOrder();

    // Places this root canvas on the screen (nothing for world canvases, nested ones, and a destroyed
    // canvas or one whose rect is gone).
    void PlaceRoot();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // PlaceRoot for a canvas known to be a live, non-world root.
    void PlaceOnScreen();

    RenderMode _mode = RenderMode::ScreenOverlay;
    Ref<Camera> _camera;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    std::string _sortingLayerName = "Default";
    float _scaleFactor = 1.0f;
    std::uint64_t _enableOrder = 0;    // breaks ties in the draw order
    std::uint64_t _settledVersion = 0; // the layout version the last rebuild found settled (0: none)
};

} // namespace Engine
