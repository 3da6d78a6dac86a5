// RawImage: shows a texture a camera renders into (a render texture) in its rect, with a UV rect picking
// the part of the texture shown. What a renderer reads: Texture (null: nothing drawn but the colour),
// UvRect, Tint and the rect.
#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

#include <memory>

namespace Engine {

class RawImage : public Graphic
{
public:
    const std::shared_ptr<RenderTexture>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) { _texture = std::move(texture); }
    Engine::Rect UvRect() const { return _uv; }
    void SetUvRect(Engine::Rect uv) { _uv = uv; }

private:
    std::shared_ptr<RenderTexture> _texture;
    Engine::Rect _uv{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
