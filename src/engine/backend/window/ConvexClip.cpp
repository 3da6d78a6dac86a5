/*
 * Cuts triangles against half-planes, one plane after another. ClipTriangles sends each triangle
 * through ClipPolygon for the planes it crosses, and Fan splits what survives, still convex, into
 * triangles again. Polygon and Box build the regions, with normals that point inward.
 */
#include "engine/backend/window/ConvexClip.h"

#include <cmath>

namespace Engine::ConvexClip {
namespace {

DrawVertex Mix(const DrawVertex& a, const DrawVertex& b, float t)
{
    DrawVertex v;
    v.position = a.position + (b.position - a.position) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    v.color = Math::Lerp(a.color, b.color, t);
    return v;
}

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace

ConvexRegion Polygon(const std::vector<Vector2>& corners)
{
    // A region that holds nothing: one half-plane no point satisfies.
    const ConvexRegion nothing{HalfPlane{Vector2(0.0f), -1.0f}};
    if (corners.size() < 3) {
        return nothing;
    }
    // Sums to twice the signed area: a counter-clockwise unit square gives 2, a clockwise one -2.
    float area = 0.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        area += Cross(corners[i], corners[(i + 1) % corners.size()]);
    }
    if (!(std::fabs(area) > 1e-9f)) {
        return nothing;
    }
    // Counter-clockwise corners have the inside on the left of every edge.
    const float side = area > 0.0f ? 1.0f : -1.0f;
    ConvexRegion region;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i];
        const Vector2 b = corners[(i + 1) % corners.size()];
        const Vector2 edge = b - a;
        // A repeated corner has no direction, and its zero normal would make a plane that every
        // point satisfies.
        if (edge.x == 0.0f && edge.y == 0.0f) {
            continue;
        }
        // The normal keeps the edge's length, so Distance is scaled by it. Clipping uses only
        // signs and ratios, which that does not change.
        const Vector2 normal = Vector2(-edge.y, edge.x) * side;
        region.push_back(HalfPlane{normal, -(normal.x * a.x + normal.y * a.y)});
    }
    return region;
}

ConvexRegion Box(float x, float y, float width, float height)
{
    return ConvexRegion{
        HalfPlane{{1.0f, 0.0f}, -x},
        HalfPlane{{-1.0f, 0.0f}, x + width},
        HalfPlane{{0.0f, 1.0f}, -y},
        HalfPlane{{0.0f, -1.0f}, y + height},
    };
}

std::vector<DrawVertex> ClipPolygon(const std::vector<DrawVertex>& polygon, const HalfPlane& plane)
{
    std::vector<DrawVertex> out;
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const DrawVertex& current = polygon[i];
        const DrawVertex& next = polygon[(i + 1) % count];
        const float dc = plane.Distance(current.position);
        const float dn = plane.Distance(next.position);
        if (dc >= 0.0f) {
            out.push_back(current);
        }
        if ((dc >= 0.0f) != (dn >= 0.0f)) {
            // The distances have different signs here, so the divisor is not zero. With dc 3 and
            // dn -1 the cut lies at 3 / 4 of the way to the next corner.
            out.push_back(Mix(current, next, dc / (dc - dn)));
        }
    }
    return out;
}

void Fan(const std::vector<DrawVertex>& polygon, std::vector<DrawVertex>& out)
{
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        out.push_back(polygon[0]);
        out.push_back(polygon[i]);
        out.push_back(polygon[i + 1]);
    }
}

std::vector<DrawVertex> ClipTriangles(const std::vector<DrawVertex>& triangles, const ConvexRegion& region)
{
    if (region.empty()) {
        return triangles;
    }
    std::vector<DrawVertex> out;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::vector<DrawVertex> polygon{triangles[i], triangles[i + 1], triangles[i + 2]};
        bool inside = true;
        for (const HalfPlane& plane : region) {
            // A polygon wholly inside this plane is left as it is, which saves building a copy.
            // Points exactly on the edge count as inside.
            bool allIn = true;
            for (const DrawVertex& v : polygon) {
                allIn = allIn && plane.Distance(v.position) >= 0.0f;
            }
            if (!allIn) {
                polygon = ClipPolygon(polygon, plane);
            }
            if (polygon.size() < 3) {
                inside = false;
                break;
            }
        }
        if (inside) {
            Fan(polygon, out);
        }
    }
    return out;
}

} // namespace Engine::ConvexClip
