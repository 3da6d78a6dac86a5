/*
 * Collects vertices in one batch and sends it to SDL whenever the texture has to change, which
 * keeps the list's back-to-front order. Draw leaves the batch empty when it returns. TextTexture
 * stamps each cached text with the frame counter that EndFrame advances, so EndFrame should run
 * once per frame, after the drawing.
 */
#include "engine/backend/window/SdlPainter.h"

#include "engine/backend/window/FontLibrary.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::uint64_t kUnusedFrames = 120;

Uint8 Channel(float value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

std::string CacheKey(const TextKey& key)
{
    // Bold "Hi" at 16 pixels becomes "16|b-|Hi". The text comes last, so a bar inside it cannot
    // make two keys equal.
    std::string out = fmt::format("{0}|{1}{2}|", key.pixelSize, key.bold ? 'b' : '-', key.italic ? 'i' : '-');
    out += key.text;
    return out;
}

} // namespace

SdlPainter::~SdlPainter()
{
    for (auto& [key, cached] : _textures) {
        if (cached.texture != nullptr) {
            SDL_DestroyTexture(cached.texture);
        }
    }
}

void SdlPainter::Append(const std::vector<DrawVertex>& triangles, int outputHeight)
{
    const float height = static_cast<float>(outputHeight);
    for (const DrawVertex& v : triangles) {
        SDL_Vertex out;
        // In an output 600 pixels high, y = 10 becomes 590.
        out.position = SDL_FPoint{v.position.x, height - v.position.y};
        out.color = SDL_Color{Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
        out.tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
        _batch.push_back(out);
    }
}

void SdlPainter::Flush(SDL_Texture* texture)
{
    if (_batch.empty()) {
        return;
    }
    if (SDL_RenderGeometry(&_renderer, texture, _batch.data(), static_cast<int>(_batch.size()), nullptr, 0) !=
        0) {
        static bool told = false;
        if (!told) {
            told = true;
            Log::WarningF("The window could not draw triangles: {0}", SDL_GetError());
        }
    }
    // Cleared after a failed call too, or these triangles would be drawn again with the next
    // texture.
    _batch.clear();
}

void SdlPainter::Draw(const DrawList& list, int outputHeight)
{
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
    for (const DrawItem& item : list.Items()) {
        if (!item.text) {
            Append(item.triangles, outputHeight);
            continue;
        }
        // Flat triangles gathered so far lie behind this text, so they must go out before it.
        Flush(nullptr);
        if (SDL_Texture* texture = TextTexture(*item.text)) {
            Append(item.triangles, outputHeight);
            Flush(texture);
        }
    }
    Flush(nullptr);
}

SDL_Texture* SdlPainter::TextTexture(const TextKey& key)
{
    if (_fonts == nullptr) {
        return nullptr;
    }
    // Only a new entry is rendered. A failed one keeps its null texture, and each request renews
    // its stamp, so it is not retried while still in use.
    auto [found, inserted] = _textures.try_emplace(CacheKey(key));
    CachedText& cached = found->second;
    cached.lastUsed = _frame;
    if (inserted) {
        if (SDL_Surface* surface = _fonts->Render(key.text, key.pixelSize, key.bold, key.italic)) {
            cached.texture = SDL_CreateTextureFromSurface(&_renderer, surface);
            // The texture has its own copy of the pixels, so the surface can go.
            SDL_FreeSurface(surface);
            if (cached.texture != nullptr) {
                SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            }
        }
    }
    return cached.texture;
}

void SdlPainter::EndFrame()
{
    ++_frame;
    std::erase_if(_textures, [this](auto& entry) {
        // A text last used in frame 10 survives while the counter is at most 130 and is released
        // at 131.
        if (_frame - entry.second.lastUsed <= kUnusedFrames) {
            return false;
        }
        if (entry.second.texture != nullptr) {
            SDL_DestroyTexture(entry.second.texture);
        }
        return true;
    });
}

} // namespace Engine
