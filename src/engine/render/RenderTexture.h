// RenderTexture: a picture a camera draws into instead of the screen, shown in the interface through a raw
// image (particle previews, the hero preview). The engine keeps its description and whether it is
// created; the window backend owns the pixels, keyed by the texture object, and may skip drawing it.
// Shared between the camera that fills it and the images that show it (hence std::shared_ptr), it lives
// as long as its last user.
#pragma once

#include <memory>
#include <string>

namespace Engine {

enum class TextureFormat
{
    Rgba32,
    Argb32,
    Rgb565,
    Default,
};

enum class FilterMode
{
    Point,
    Bilinear,
    Trilinear,
};

class RenderTexture
{
public:
    // Width and height below 1 are raised to 1; depthBits is 0, 16 or 24 (other values become 24).
    RenderTexture(int width, int height, int depthBits = 0, TextureFormat format = TextureFormat::Default);

    static std::shared_ptr<RenderTexture> Make(int width, int height, int depthBits = 0,
                                               TextureFormat format = TextureFormat::Default)
    {
        return std::make_shared<RenderTexture>(width, height, depthBits, format);
    }

    int Width() const { return _width; }
    int Height() const { return _height; }
    int DepthBits() const { return _depthBits; }
    TextureFormat Format() const { return _format; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    FilterMode Filter() const { return _filter; }
    void SetFilter(FilterMode filter) { _filter = filter; }

    // A texture is created on first use (or by Create) and gives its pixels back with Release.
    void Create() { _created = true; }
    void Release() { _created = false; }
    bool IsCreated() const { return _created; }

private:
    int _width;
    int _height;
    int _depthBits;
    TextureFormat _format;
    std::string _name;
    FilterMode _filter = FilterMode::Bilinear;
    bool _created = false;
};

} // namespace Engine
