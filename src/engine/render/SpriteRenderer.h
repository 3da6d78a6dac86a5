// SpriteRenderer: a sprite drawn in the world, facing -Z in its object's XY plane, sized from the
// sprite's pixels and pixels-per-unit (1x1 without a sprite), tinted by its colour and flipped on request.
// What the window reads: GetSprite (null: a plain tinted square), GetColor, FlipX/FlipY, WorldSize and the
// Renderer state.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

#include <string_view>

namespace Engine {

class SpriteRenderer : public Renderer
{
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    // By library name; an unknown name leaves no sprite and returns false.
    bool SetSprite(std::string_view name);
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetFlip(bool x, bool y)
    {
        _flipX = x;
        _flipY = y;
    }
    // Width and height in local units.
    Vector2 LocalSize() const;

protected:
    Bounds LocalBounds() const override;

private:
    const Sprite* _sprite = nullptr;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace Engine
