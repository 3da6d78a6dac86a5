/*
 * Opens fonts through SDL_ttf and uses them to measure and render single lines of text. Measure
 * and Render both get their font from Font, which opens each size and file once and sets the style
 * before handing it out. The library owns the open fonts until its destructor closes them, so
 * SDL_ttf must be initialised before Open and shut down only after the library is gone.
 */
#include "engine/backend/window/FontLibrary.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <fmt/format.h>
#include <string>
#include <system_error>

namespace Engine {
namespace {

constexpr std::size_t kMeasureCacheLimit = 20000;

} // namespace

Result<std::filesystem::path> FontLibrary::FindFont()
{
    const char* chosen = std::getenv("MORVESSA_FONT");
    const bool fromEnvironment = chosen != nullptr && *chosen != '\0';
    const std::filesystem::path path = fromEnvironment ? std::filesystem::path(chosen) : DefaultFontPath;
    std::error_code error;
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    if (std::filesystem::is_regular_file(path, error)) {
        return path;
    }
    if (fromEnvironment) {
        return Result<std::filesystem::path>::Fail(
            fmt::format("The font {0} named by MORVESSA_FONT does not exist", path.string()));
    }
    return Result<std::filesystem::path>::Fail(fmt::format(
        "The font {0} is missing: install fonts-dejavu-core (or set MORVESSA_FONT to a .ttf file)",
        path.string()));
}

Result<std::unique_ptr<FontLibrary>> FontLibrary::Open(const std::filesystem::path& regular)
{
    // Opened only to report an unusable file early; Font opens its own handle for each size.
    TTF_Font* probe = TTF_OpenFont(regular.string().c_str(), 16);
    if (probe == nullptr) {
        return Result<std::unique_ptr<FontLibrary>>::Fail(
            fmt::format("The font {0} could not be opened: {1}", regular.string(), TTF_GetError()));
    }
    TTF_CloseFont(probe);
    std::filesystem::path bold = regular.parent_path() / BoldFontName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(bold, error)) {
        // An empty path tells Font to embolden the regular face instead.
        bold.clear();
    }
    return std::unique_ptr<FontLibrary>(new FontLibrary(regular, std::move(bold)));
}

FontLibrary::FontLibrary(std::filesystem::path regular, std::filesystem::path bold)
    : _regular(std::move(regular)), _bold(std::move(bold))
{}

FontLibrary::~FontLibrary()
{
    for (auto& [key, font] : _fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
}

TTF_Font* FontLibrary::Font(int pixelSize, bool bold, bool italic)
{
    const bool boldFile = bold && !_bold.empty();
    // The null entry stays when opening fails, so a bad size is warned about once and not tried
    // again on each call.
    auto [found, inserted] = _fonts.try_emplace({pixelSize, boldFile}, nullptr);
    if (inserted) {
        const std::filesystem::path& file = boldFile ? _bold : _regular;
        found->second = TTF_OpenFont(file.string().c_str(), pixelSize);
        if (found->second == nullptr) {
            Log::WarningF("The font {0} could not be opened at size {1}: {2}", file.string(), pixelSize,
                          TTF_GetError());
        }
    }
    TTF_Font* font = found->second;
    if (font != nullptr) {
        int style = TTF_STYLE_NORMAL;
        if (bold && !boldFile) {
            style |= TTF_STYLE_BOLD;
        }
        if (italic) {
            style |= TTF_STYLE_ITALIC;
        }
        // Upright and italic text share a handle, so the style is checked on each call. It is set
        // only when it differs, because a change makes SDL_ttf drop its cached glyphs.
        if (TTF_GetFontStyle(font) != style) {
            TTF_SetFontStyle(font, style);
        }
    }
    return font;
}

TextMetrics FontLibrary::Measure(std::string_view text, int pixelSize, bool bold, bool italic)
{
    // The size and flags come first in a fixed form, as in 24|b-|Play, so bars inside the text
    // cannot make two keys equal.
    std::string key = fmt::format("{0}|{1}{2}|", pixelSize, bold ? 'b' : '-', italic ? 'i' : '-');
    key.append(text);
    if (auto found = _measured.find(key); found != _measured.end()) {
        return found->second;
    }
    TextMetrics metrics;
    if (TTF_Font* font = Font(pixelSize, bold, italic)) {
        int width = 0;
        int height = 0;
        const std::string line(text);
        // Empty text keeps a width of 0 but still gets the font's height and ascent.
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &width, &height) == 0) {
            metrics.width = static_cast<float>(width);
        }
        metrics.height = static_cast<float>(TTF_FontHeight(font));
        metrics.ascent = static_cast<float>(TTF_FontAscent(font));
    }
    // Emptied as a whole before the insert, which keeps the cache at or below the limit.
    if (_measured.size() >= kMeasureCacheLimit) {
        _measured.clear();
    }
    _measured.emplace(std::move(key), metrics);
    return metrics;
}

// Returns null for empty text or a failed font; otherwise the caller owns the surface and must
// free it. The text is white so that vertex colours can tint it.
SDL_Surface* FontLibrary::Render(std::string_view text, int pixelSize, bool bold, bool italic)
{
    TTF_Font* font = Font(pixelSize, bold, italic);
    if (font == nullptr || text.empty()) {
        return nullptr;
    }
    // The view may lack a terminating zero, which SDL_ttf needs.
    const std::string line(text);
    return TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
}

} // namespace Engine
