/*
 * Walks the cameras back to front and then the overlay graphics, appending everything to one draw
 * list. Build picks and sorts the screen cameras, while IsOverlay and CameraOf decide which pass a
 * graphic belongs to. Cameras with a target texture are reached only through the callback given to
 * the canvas painter, which reuses PaintClear and the world painter.
 */
#include "engine/backend/window/FrameRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Engine {
namespace {

// The camera a graphic is seen through, or null for the overlay.
const Camera* CameraOf(const Graphic& graphic)
{
    Canvas* canvas = graphic.GetCanvas();
    if (canvas == nullptr) {
        return nullptr;
    }
    Canvas* root = canvas->RootCanvas();
    switch (root->GetRenderMode()) {
    case RenderMode::ScreenOverlay:
        return nullptr;
    case RenderMode::ScreenCamera:
        return root->WorldCamera();
    case RenderMode::WorldSpace:
        return root->EventCamera();
    }
    return nullptr;
}

bool IsOverlay(const Graphic& graphic)
{
    Canvas* canvas = graphic.GetCanvas();
    // Such a graphic is not overlay, and CameraOf gives null for it, which matches no camera in
    // Build, so neither pass draws it.
    if (canvas == nullptr) {
        return false;
    }
    Canvas* root = canvas->RootCanvas();
    // Without the second case a camera canvas lacking its camera would be lost, since CameraOf
    // returns null for it.
    return root->GetRenderMode() == RenderMode::ScreenOverlay ||
           (root->GetRenderMode() == RenderMode::ScreenCamera && root->WorldCamera() == nullptr);
}

void PaintClear(const Camera& camera, DrawList& out)
{
    const Rect pixels = camera.PixelRect();
    const Color background = camera.BackgroundColor();
    switch (camera.Clear()) {
    case ClearMode::SolidColor:
        out.AddRect(pixels.x, pixels.y, pixels.width, pixels.height, background);
        break;
    case ClearMode::Skybox: {
        const std::shared_ptr<Material> sky = RenderSettings::Skybox();
        if (sky == nullptr) {
            out.AddRect(pixels.x, pixels.y, pixels.width, pixels.height, background);
            break;
        }
        // Both ends of the gradient are made opaque so that nothing drawn by an earlier camera
        // shows through.
        Color top = sky->GetColor();
        top.a = 1.0f;
        Color bottom = background;
        bottom.a = 1.0f;
        const DrawVertex bl{{pixels.XMin(), pixels.YMin()}, bottom, {}};
        const DrawVertex br{{pixels.XMax(), pixels.YMin()}, bottom, {}};
        const DrawVertex tr{{pixels.XMax(), pixels.YMax()}, top, {}};
        const DrawVertex tl{{pixels.XMin(), pixels.YMax()}, top, {}};
        out.AddTriangles({bl, br, tr, bl, tr, tl});
        break;
    }
    case ClearMode::DepthOnly:
    case ClearMode::Nothing:
        break;
    }
}

} // namespace

FrameRenderer::FrameRenderer(TextMeasurer& measurer) : _world(measurer), _canvas(measurer)
{
    // The callback captures this, so it holds only while the renderer stays at the same address.
    _canvas.SetTexturePainter([this](const RenderTexture& texture, DrawList& out) {
        for (const Camera* camera : Camera::All()) {
            if (camera->IsActiveAndEnabled() && camera->TargetTexture().get() == &texture) {
                PaintClear(*camera, out);
                _world.Paint(*camera, out);
                return true;
            }
        }
        return false;
    });
}

void FrameRenderer::Build(World& world, DrawList& out)
{
    // Camera::All and Canvas::DrawOrder take no world argument, so the world must be current
    // before either is read.
    world.MakeCurrent();
    out.Clear();
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::All()) {
        if (camera->IsActiveAndEnabled() && camera->TargetTexture() == nullptr) {
            cameras.push_back(camera);
        }
    }
    // Cameras A, B and C with depths 1, 0 and 0 come out as B, C, A.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });

    const std::vector<Graphic*> graphics = Canvas::DrawOrder();
    for (const Camera* camera : cameras) {
        PaintClear(*camera, out);
        _world.Paint(*camera, out);
        for (const Graphic* graphic : graphics) {
            // A canvas whose camera draws to a texture matches nothing here, and the texture
            // callback paints no canvases either.
            if (!IsOverlay(*graphic) && CameraOf(*graphic) == camera) {
                _canvas.Paint(*graphic, out);
            }
        }
    }
    for (const Graphic* graphic : graphics) {
        if (IsOverlay(*graphic)) {
            _canvas.Paint(*graphic, out);
        }
    }
}

} // namespace Engine
