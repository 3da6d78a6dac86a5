/*
 * Finds sprites by name and derives local size and flat bounds from a sprite's pixels.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/ui/SpriteLibrary.h"

namespace Engine {

bool SpriteRenderer::SetSprite(std::string_view name)
{
    _sprite = SpriteLibrary::Shared().Find(name);
    return _sprite != nullptr;
}

// A 200x100 sprite at 100 pixels per unit measures 2 by 1; a density of zero or less falls back to
// 1x1.
Vector2 SpriteRenderer::LocalSize() const
{
    if (_sprite == nullptr || _sprite->pixelsPerUnit <= 0.0f) {
        return Vector2(1.0f);
    }
    return Vector2(_sprite->width, _sprite->height) / _sprite->pixelsPerUnit;
}

Bounds SpriteRenderer::LocalBounds() const
{
    const Vector2 size = LocalSize();
    return Bounds{Vector3(0.0f), Vector3(size.x / 2.0f, size.y / 2.0f, 0.0f)};
}

} // namespace Engine
