/*
 * Turns pop, peek and nope requests into one timed call on the device's vibrator. The API level is
 * read once, at construction, and decides in Vibrate between a one-shot effect and a plain
 * vibration; cancelling and the presence check go straight to the device.
 */
#include "game/services/core/haptic/AndroidVibration.h"

#include "engine/device/OsVersion.h"
#include "engine/device/Vibrator.h"

#include <cctype>
#include <numeric>

namespace Services::Core::Haptic {

AndroidVibration::AndroidVibration()
{
    const Engine::Device::OsVersion& os = Engine::Device::OsVersion::Current();
    _apiLevel = ApiLevel(os.IsAndroid(), os.Description());
}

int AndroidVibration::ApiLevel(bool isAndroid, std::string_view description)
{
    if (!isAndroid) {
        return 0;
    }
    const std::size_t marker = description.find("API-");
    if (marker == std::string_view::npos) {
        return 0;
    }
    int level = 0;
    // Starts just past the marker and stops at the first character that is no digit: "API-26)"
    // gives 26, "API-9 " gives 9.
    for (std::size_t at = marker + 4, read = 0; at < description.size() && read < 2; ++at, ++read) {
        const char c = description[at];
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            break;
        }
        level = level * 10 + (c - '0');
    }
    return level;
}

void AndroidVibration::Vibrate(int milliseconds)
{
    Engine::Device::Vibrator& vibrator = Engine::Device::Vibrator::Current();
    // Level 26 is the first to get the one-shot effect; level 0, from another system or an
    // unreadable description, takes the plain branch.
    if (_apiLevel > 25) {
        vibrator.VibrateOneShot(milliseconds, Engine::Device::Vibrator::DefaultAmplitude);
    } else {
        vibrator.Vibrate(milliseconds);
    }
}

void AndroidVibration::VibrateNope()
{
    // 0 + 50 + 50 + 50 becomes a single vibration of 150 ms, pauses included.
    const std::int64_t total = std::accumulate(NOPE_PATTERN.begin(), NOPE_PATTERN.end(), std::int64_t{0});
    Vibrate(static_cast<int>(total));
}

void AndroidVibration::Cancel()
{
    Engine::Device::Vibrator::Current().Cancel();
}

bool AndroidVibration::HasVibrator() const
{
    return Engine::Device::Vibrator::Current().HasVibrator();
}

} // namespace Services::Core::Haptic
