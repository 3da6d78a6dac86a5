// WorldPainter: paints what one camera sees of the 3D world into a draw list, back to front. It only reads
// the scene: every drawn renderer (enabled, active, on a layer in the camera's culling mask) each frame.
//
//   ShapeRenderer   boxes and spheres (closed: faces turned away are culled), quads and discs (seen from
//                   either side), flat-shaded: its fill colour x (ambient + one fixed sun); billboards face
//                   the camera and are not shaded. With "_OutlineWidth" above 0 a closed shape gets an
//                   outline in "_OutlineColor" (or "_OutlineColorVertex"): its back faces grown by that
//                   width in world units, which only show around the silhouette.
//   SpriteRenderer  the sprite's shape in the object's XY plane (flips mirror it), sprite colour x colour x
//                   material colour, with its glyph; unlit.
//   LineRenderer    a strip of the line's width (in world units at each point's depth) facing the screen,
//                   its colour running from start to end; unlit.
//
// There is no depth buffer: what is nearer is drawn later (the painter's algorithm), decided object by
// object. Of two objects whose world boxes lie on either side of an axis-aligned plane (a box standing on
// the ground, two tiles side by side), the one on the camera's side of that plane is drawn later, since
// the other cannot hide it. Objects with no such plane between them (one inside the other) draw by
// ascending renderer sorting order, then the farther centre first; so do objects that do not overlap on
// screen, and objects caught in a cycle of those rules. Within one object its faces draw farthest first
// (our shapes are convex, so its front faces never hide each other). Everything is cut at the camera's near
// and far planes and to its pixel rect. Ambient light follows RenderSettings (flat colour, the trilight
// by the face's normal, or the sky colour times the intensity).
#pragma once

#include "engine/backend/window/CameraView.h"
#include "engine/backend/window/DrawList.h"
#include "engine/backend/window/TextMeasurer.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace Engine {

class Camera;
class LineRenderer;
class ShapeRenderer;
class SpriteRenderer;

class WorldPainter
{
public:
    // Towards the sun, in world space: from above, a little to the left and in front of a camera that
    // looks along +Z.
    static Vector3 LightDirection();
    // The shading of a face whose world normal is given, per channel.
    static Color Shade(Vector3 normal);

    // Keeps a reference to the measurer (for sprite glyphs), which must outlive the painter.
    explicit WorldPainter(TextMeasurer& measurer) : _measurer(measurer) {}

    // Appends what the camera sees (without its clear).
    void Paint(const Camera& camera, DrawList& out);

    // Whether a must be drawn before b (-1), after it (+1), or either (0), by the plane rule above, for
    // world boxes given as their lowest and highest corners.
    static int CompareBoxes(Vector3 aMin, Vector3 aMax, Vector3 bMin, Vector3 bMax, const CameraView& view);

private:
    struct Piece
    {
        float depth = 0.0f;
        DrawItem item;
    };
    // One renderer's pieces and the world box of its geometry.
    struct Body
    {
        Vector3 low{std::numeric_limits<float>::infinity()};
        Vector3 high{-std::numeric_limits<float>::infinity()};
        Vector2 screenLow{std::numeric_limits<float>::infinity()};
        Vector2 screenHigh{-std::numeric_limits<float>::infinity()};
        float depth = 0.0f; // of the box's centre, in camera space
        int order = 0;
        std::vector<Piece> pieces;
    };

    void AddShape(const ShapeRenderer& shape, const CameraView& view);
    void AddSprite(const SpriteRenderer& sprite, const CameraView& view);
    void AddLine(const LineRenderer& line, const CameraView& view);
    // A flat polygon in world space (convex, in order). Closed faces turned away from the camera are
    // dropped; open ones are shaded from the side that shows.
    void AddFace(const std::vector<Vector3>& polygon, Vector3 normal, Color color, bool shaded, bool closed,
                 const CameraView& view);
    // Counts world points into the current body's box.
    void Cover(const std::vector<Vector3>& points);
    // Camera-space polygon cut at the near and far planes; empty when nothing is left.
    std::vector<Vector3> ClipDepth(std::vector<Vector3> polygon, const CameraView& view) const;
    void Push(float depth, DrawItem item);
    void BeginBody(int order);
    // The bodies' drawing order (indices), back to front.
    std::vector<std::size_t> Order(const CameraView& view) const;

    TextMeasurer& _measurer;
    std::vector<Body> _bodies;
    bool _backFacesOnly = false; // drawing an outline hull
};

} // namespace Engine
