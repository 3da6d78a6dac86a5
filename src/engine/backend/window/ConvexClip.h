// Clipping of flat geometry against convex regions, for fill amounts (an image shows only a part of its
// shape), rect masks (a scroll view shows only its viewport) and the edges of the screen.
//
// A convex region is a list of half-planes; a point is inside when it is inside every one. Clipping keeps
// the part of each triangle inside the region and cuts it back into triangles; colours and uv
// coordinates are interpolated along the cut edges, so textured text clips cleanly too. A region with no
// half-planes keeps everything. The triangles may be non-convex as a whole (a ring, a star): each triangle
// is clipped on its own.
#pragma once

#include "engine/backend/window/DrawList.h"
#include "engine/scene/Math.h"

#include <vector>

namespace Engine {

// Inside when dot(normal, p) + offset >= 0.
struct HalfPlane
{
    Vector2 normal{0.0f};
    float offset = 0.0f;

    float Distance(Vector2 p) const { return normal.x * p.x + normal.y * p.y + offset; }
};

using ConvexRegion = std::vector<HalfPlane>;

namespace ConvexClip {

// The region inside a convex polygon given by its corners in either winding. Fewer than three corners, or
// corners that enclose no area, give a region that contains nothing.
ConvexRegion Polygon(const std::vector<Vector2>& corners);
// The axis-aligned rect (x, y is its lower-left corner).
ConvexRegion Box(float x, float y, float width, float height);

// The part of a convex polygon (in order) inside the half-plane.
std::vector<DrawVertex> ClipPolygon(const std::vector<DrawVertex>& polygon, const HalfPlane& plane);
// Triangles (three vertices each) cut to the region, as triangles again.
std::vector<DrawVertex> ClipTriangles(const std::vector<DrawVertex>& triangles, const ConvexRegion& region);
// A convex polygon fanned into triangles (nothing for fewer than three corners).
void Fan(const std::vector<DrawVertex>& polygon, std::vector<DrawVertex>& out);

} // namespace ConvexClip
} // namespace Engine
