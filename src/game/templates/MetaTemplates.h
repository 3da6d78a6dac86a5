// MetaTemplates: the templates of the settings pieces and the sound sources:
//   "SettingScreen"     the settings panel: a title, the music, sound and vibration switches, the language
//                       buttons (English, Français, Deutsch), a close button (top right), Continue (closes
//                       it) and Menu (opens the exit confirmation);
//   "ExitToMenuScreen"  the exit confirmation: a question with Stay and Exit;
//   "AudioSource"       a pooled sound source (a bare object with an AudioSource).
// Both screens stretch over their canvas at the portrait 1080 x 1920 reference and open with a short
// scale-in clip. Texts are localized (they follow a change of language).
#pragma once

#include <string_view>

namespace Engine {
class World;
}

namespace Templates {

class MetaTemplates
{
public:
    static constexpr std::string_view SETTING_SCREEN = "SettingScreen";
    static constexpr std::string_view EXIT_TO_MENU_SCREEN = "ExitToMenuScreen";
    static constexpr std::string_view AUDIO_SOURCE = "AudioSource";

    // Registers (or replaces) the templates in the world.
    static void Register(Engine::World& world);
};

} // namespace Templates
