// The splash's content: "SplashHints" gives the minimum time and hints that fit the hint line.
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "game/templates/SplashTemplates.h"
#include "game/ui/splash/SplashScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SplashContentTest, SplashHintsGiveTheMinimumTimeAndShortHints)
{
    const std::string file = "data/SplashHints.json";
    Engine::Result<std::string> text = Engine::Resources::LoadText(Templates::SplashTemplates::HINTS_ASSET);
    ASSERT_TRUE(text) << file << ": " << text.ErrorMessage();
    // With exceptions off, broken JSON gives a discarded value instead of a throw, so the next
    // check can name the file.
    const Engine::Json::Value json = Engine::Json::Value::parse(*text, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << file << " is not JSON";
    // The value is const, and [] on a const object must not be used with a missing key; contains
    // therefore comes first, here and for the hints.
    ASSERT_TRUE(json.contains("_minimumLoadingDuration") && json["_minimumLoadingDuration"].is_number()) << file;
    // Compared exactly, so the file and the screen's constant have to be changed together.
    EXPECT_EQ(json["_minimumLoadingDuration"].get<float>(), UI::Splash::SplashScreen::MINIMUM_LOADING_DURATION)
        << file;
    ASSERT_TRUE(json.contains("_hints") && json["_hints"].is_array() && !json["_hints"].empty()) << file;
    for (std::size_t i = 0; i < json["_hints"].size(); ++i) {
        const auto& hint = json["_hints"][i];
        ASSERT_TRUE(hint.is_string()) << file << " hint " << i;
        const std::string line = hint.get<std::string>();
        EXPECT_FALSE(line.empty()) << file << " hint " << i;
        // Two lines of the hint label at most.
        EXPECT_LE(line.size(), 80u) << file << " hint " << i << ": " << line;
    }
}

} // namespace
