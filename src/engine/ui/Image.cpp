/*
 * Implements sprite lookup by name, fill clamping and native sizing for images.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool Image::SetSprite(std::string_view name)
{
    // A failed lookup also drops the sprite shown before.
    _sprite = SpriteLibrary::Shared().Find(name);
    return _sprite != nullptr;
}

void Image::SetFillAmount(float amount)
{
    // Clamp would let NaN through, so non-finite input, such as 0 / 0 from an empty bar, becomes
    // 0; infinity does too.
    _fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

void Image::SetNativeSize()
{
    if (_sprite != nullptr) {
        Rect().SetSize(Vector2(_sprite->width, _sprite->height));
    }
}

} // namespace Engine
