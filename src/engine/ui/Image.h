// Image: a sprite (or plain colour when it has none) drawn into its rect, tinted by its colour.
//
// Filled images show only a part of themselves: fillAmount (0 to 1) of the rect along the fill method
// (horizontal from the origin edge, vertical, or radial around the centre); health bars and progress
// bars are filled images. Sliced and tiled images keep the sprite's look at any size (for our drawn
// sprites that means: drawn at the rect's size without stretching the glyph). The pixels-per-unit
// multiplier scales how large a sliced sprite's border and glyph look (a hole widening in the tutorial
// overlay tweens it). preserveAspect letterboxes the sprite inside the rect.
//
// What a renderer reads: GetSprite (null: a plain rect), Tint, Type, the fill settings, PreserveAspect
// and PixelsPerUnitMultiplier, with the rect of Graphic.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <string_view>

namespace Engine {

enum class ImageType
{
    Simple,
    Sliced,
    Tiled,
    Filled,
};

enum class FillMethod
{
    Horizontal,
    Vertical,
    Radial90,
    Radial180,
    Radial360,
};

class Image : public Graphic
{
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    // By library name; an unknown name leaves no sprite and returns false.
    bool SetSprite(std::string_view name);

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // 0: left, bottom or the first radial edge.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    // Kept within [0, 1].
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier) { _pixelsPerUnitMultiplier = multiplier; }

    // Sizes the rect to the sprite's native size (nothing without a sprite).
    void SetNativeSize();

private:
    const Sprite* _sprite = nullptr;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1.0f;
};

} // namespace Engine
