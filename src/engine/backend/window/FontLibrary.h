// FontLibrary: the window's system font (DejaVu Sans from fonts-dejavu-core), opened at every pixel size
// that text asks for, measuring and rendering single lines of UTF-8 text.
//
// The font is found by path: MORVESSA_FONT when set, else the Debian location of DejaVuSans.ttf. Bold text
// uses DejaVuSans-Bold.ttf beside it when present and the synthetic bold style otherwise; italic text the
// synthetic italic style. A font that cannot be found or opened is a clear error from Open (the window then
// runs without text). Needs TTF_Init; every call is main-thread work.
#pragma once

#include "engine/backend/window/TextMeasurer.h"
#include "engine/base/Result.h"

#include <SDL_ttf.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Engine {

class FontLibrary final : public TextMeasurer
{
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BoldFontName = "DejaVuSans-Bold.ttf";

    // The regular font's path: MORVESSA_FONT, else DefaultFontPath; fails (saying how to get the font) when
    // that file does not exist.
    static Result<std::filesystem::path> FindFont();
    // Opens the font once to prove it loads.
    static Result<std::unique_ptr<FontLibrary>> Open(const std::filesystem::path& regular);

    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    TextMetrics Measure(std::string_view text, int pixelSize, bool bold, bool italic) override;
    // The line rendered white on transparent (null when it cannot be rendered); the caller owns it.
    SDL_Surface* Render(std::string_view text, int pixelSize, bool bold, bool italic);

    const std::filesystem::path& Path() const { return _regular; }

private:
    FontLibrary(std::filesystem::path regular, std::filesystem::path bold);
    // The font at that size with the style set for the call; null when it cannot be opened.
    TTF_Font* Font(int pixelSize, bool bold, bool italic);

    std::filesystem::path _regular;
    std::filesystem::path _bold; // empty: synthetic bold
    std::map<std::pair<int, bool>, TTF_Font*> _fonts;
    std::unordered_map<std::string, TextMetrics> _measured;
};

} // namespace Engine
