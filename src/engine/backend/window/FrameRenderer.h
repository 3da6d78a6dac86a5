// FrameRenderer: what the window shows for one frame of a world, as a draw list, read from the scene after
// the frame has run (so the canvases are placed and laid out).
//
// Order, back to front:
//  1. every enabled camera that draws to the screen (cameras with a target texture are left out), by
//     ascending depth (equal depths keep the order they were enabled in): its clear (SolidColor: its
//     background colour over its pixel rect; Skybox: the skybox material's colour fading to the background
//     colour at the bottom, or the background colour when there is no skybox; DepthOnly and Nothing clear
//     nothing), then its world (WorldPainter), then the camera and world canvases it shows, in canvas order;
//  2. the overlay canvases (and camera canvases without a camera), in canvas order.
// A camera with a target texture shows where a raw image shows that texture: its clear and its world,
// drawn into the image's rect (the first such camera, in the order they were enabled).
// Canvas order is Canvas::DrawOrder: sorting order, then hierarchy (sibling) order.
#pragma once

#include "engine/backend/window/CanvasPainter.h"
#include "engine/backend/window/DrawList.h"
#include "engine/backend/window/TextMeasurer.h"
#include "engine/backend/window/WorldPainter.h"

namespace Engine {

class World;

class FrameRenderer
{
public:
    // Keeps a reference to the measurer, which must outlive the renderer.
    explicit FrameRenderer(TextMeasurer& measurer);

    // Replaces the list's contents with the world's frame (the world is made current).
    void Build(World& world, DrawList& out);

private:
    WorldPainter _world;
    CanvasPainter _canvas;
};

} // namespace Engine
