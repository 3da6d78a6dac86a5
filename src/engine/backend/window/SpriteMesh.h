// SpriteMesh: the flat geometry of a drawn sprite. Our sprites are descriptions (a shape, a colour, a
// glyph), so an image is painted as its shape's triangles inside its rect, cut to what its fill amount
// shows, with the glyph on top.
//
// Shapes fill the rect they are given: a circle becomes the inscribed ellipse, a ring the same with a hole
// (inner radius RingInner of the outer), a triangle points up, a star has five points, a diamond touches
// the middle of each edge. Round rects use the corner radius given (clamped to half the shorter side).
//
// Fills follow the image's fill settings:
//   Horizontal  origin 0 left, 1 right          Vertical   origin 0 bottom, 1 top
//   Radial90    around a corner: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right
//   Radial180   around an edge's middle: 0 bottom, 1 left, 2 top, 3 right
//   Radial360   around the centre, starting towards an edge: 0 bottom, 1 right, 2 top, 3 left
// A radial fill sweeps amount x its full angle from the starting edge, clockwise or counter-clockwise as
// asked. Amount 0 shows nothing and 1 shows all; out-of-range origins wrap.
#pragma once

#include "engine/backend/window/ConvexClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace Engine::SpriteMesh {

inline constexpr float RingInner = 0.72f;
inline constexpr float StarInner = 0.45f;

// Triangle corners (three per triangle) covering the shape in the rect's space.
std::vector<Vector2> Shape(SpriteShape shape, Rect rect, float cornerRadius);

// The convex pieces of the rect a fill shows (empty when nothing shows; one piece, the whole rect, at
// amount 1 or for non-filled images).
std::vector<ConvexRegion> FillPieces(Rect rect, FillMethod method, int origin, float amount, bool clockwise);

// The largest rect of the given width-to-height aspect centred in rect (rect itself for aspects <= 0).
Rect FitAspect(Rect rect, float aspect);

} // namespace Engine::SpriteMesh
