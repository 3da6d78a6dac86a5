// SdlPainter: turns a draw list into pixels with an SDL renderer. Flat items go out as coloured triangles
// (runs of them in one call); text items as triangles textured with their text, rendered white by the font
// library and kept in a cache until they go unused for a few frames. Without a font library text is
// skipped. Alpha blends. The draw list's y-up screen pixels are flipped to SDL's y-down ones.
#pragma once

#include "engine/backend/window/DrawList.h"

#include <SDL.h>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class FontLibrary;

class SdlPainter
{
public:
    // Keeps the renderer and the font library (which may be null), both of which must outlive it.
    SdlPainter(SDL_Renderer& renderer, FontLibrary* fonts) : _renderer(renderer), _fonts(fonts) {}
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Draws the list over what the target holds; outputHeight is the target's height in pixels.
    void Draw(const DrawList& list, int outputHeight);
    // Releases the text textures no frame has used for a while.
    void EndFrame();

    std::size_t CachedTextures() const { return _textures.size(); }

private:
    struct CachedText
    {
        SDL_Texture* texture = nullptr; // null: could not be made (not tried again while cached)
        std::uint64_t lastUsed = 0;
    };
    SDL_Texture* TextTexture(const TextKey& key);
    void Flush(SDL_Texture* texture);
    void Append(const std::vector<DrawVertex>& triangles, int outputHeight);

    SDL_Renderer& _renderer;
    FontLibrary* _fonts;
    std::unordered_map<std::string, CachedText> _textures;
    std::vector<SDL_Vertex> _batch;
    std::uint64_t _frame = 0;
};

} // namespace Engine
