/*
 * Forces size and depth into accepted values: a 0 by 64 request with depth 8 becomes 1 by 64 with
 * depth 24.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)),
      _depthBits(depthBits == 0 || depthBits == 16 ? depthBits : 24), _format(format)
{}

} // namespace Engine
