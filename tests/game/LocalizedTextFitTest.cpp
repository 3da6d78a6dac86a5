// Every localized label of the game's screens, in every language, keeps its text inside its own box, by
// the labels' own size estimate: each character 0.55 of the font size wide, lines 1.2 of it tall. A label
// that wraps breaks its text between words; no word may be wider than the box, and the lines must fit its
// height.
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/managements/core/MainManager.h"
#include "game/systems/localization/LocalizationSystem.h"
#include "game/systems/localization/LocalizeText.h"
#include "game/templates/BattleEndTemplates.h"
#include "game/templates/BattleTemplates.h"
#include "game/templates/DailyRewardTemplates.h"
#include "game/templates/HeroTemplates.h"
#include "game/templates/MenuTemplates.h"
#include "game/templates/MetaTemplates.h"
#include "game/templates/TopBarTemplates.h"
#include "game/templates/UiTemplates.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "voskari/event_system/core/EventSystem.h"
#include "voskari/ui_system/data/UIMainConfig.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utf8.h>
#include <vector>

namespace {

using Common::Enums::ELanguage;
using Systems::Localization::LocalizationSystem;
using Systems::Localization::LocalizeText;

constexpr float GLYPH_WIDTH = 0.55f;
constexpr float LINE_HEIGHT = 1.2f;

// Counts code points, not bytes, so an accented letter is one character: "für" has four bytes but
// three characters, and at size 20 is 3 * 0.55 * 20 = 33 wide.
float Width(const std::string& text, float fontSize)
{
    return static_cast<float>(utf8::distance(text.begin(), text.end())) * GLYPH_WIDTH * fontSize;
}

// The lines a text takes in a box that wide (the widest word when one does not fit on its own).
struct Fit
{
    // Starts at one, so an empty text still takes the height of one line.
    int lines = 1;
    float widest = 0.0f;
};

// Fills each line with as many words as fit. At size 10 a character is 5.5 wide, so in a box of 40
// "one two three" puts "one two" (38.5) on the first line and "three" (27.5) on a second: two
// lines, widest 38.5.
Fit Wrap(const std::string& text, float fontSize, float boxWidth, bool wordWrap)
{
    Fit fit;
    // Without wrapping the whole text is measured as a single line, whatever the box.
    if (!wordWrap) {
        fit.widest = Width(text, fontSize);
        return fit;
    }
    float line = 0.0f;
    std::string word;
    auto place = [&](const std::string& next) {
        // Doubled spaces, a space next to a line break and a text that ends in a separator all
        // hand over an empty word, which must add neither width nor a line.
        if (next.empty()) {
            return;
        }
        const float wordWidth = Width(next, fontSize);
        // The space is counted only between two words, so the first word of a line takes just its
        // own width.
        const float withSpace = line > 0.0f ? line + Width(" ", fontSize) + wordWidth : wordWidth;
        // A word too wide for the box is never split. At the start of a line it is placed without
        // adding a line, and after other words it moves to a new one; either way its width goes
        // into widest, which then exceeds the box.
        if (line > 0.0f && withSpace > boxWidth) {
            ++fit.lines;
            line = wordWidth;
        } else {
            line = withSpace;
        }
        // Taken after every word, because line starts over at each wrap and the longest line may
        // be an earlier one.
        fit.widest = std::max(fit.widest, line);
    };
    for (const char c : text) {
        // Going byte by byte is fine in UTF-8: the bytes of a multi-byte character are never equal
        // to a space or a line break.
        if (c == ' ' || c == '\n') {
            place(word);
            word.clear();
            // The word before the break was placed first, so it counts on the old line. A break at
            // the very end of the text adds one more, empty line.
            if (c == '\n') {
                ++fit.lines;
                line = 0.0f;
            }
        } else {
            word += c;
        }
    }
    // The last word has no separator after it, so the loop leaves it unplaced.
    place(word);
    return fit;
}

// Appends without clearing found, so the calls for several templates add up in one list.
void CollectLocalized(Engine::SceneObject& object, std::vector<LocalizeText*>& found)
{
    for (LocalizeText* text : object.GetComponentsInChildren<LocalizeText>(true)) {
        found.push_back(text);
    }
}

// Builds the screens once, then switches the language under the same labels and measures what each
// one shows. The templates must be registered and the services provided before anything is
// instantiated.
TEST(LocalizedTextFitTest, EveryLocalizedLabelFitsItsBoxInEveryLanguage)
{
    // Cleared before the LocalizationSystem is built and again at the end, so that no stored
    // language is carried into this test or out of it.
    Engine::Preferences::Shared().DeleteKey(LocalizationSystem::LANGUAGE_PREFERENCE);
    Engine::Testing::CoreTestWorld world;
    Templates::UiTemplates::Register(world.GetWorld());
    Templates::MetaTemplates::Register(world.GetWorld());
    Templates::BattleTemplates::Register(world.GetWorld());
    Templates::BattleEndTemplates::Register(world.GetWorld());
    Templates::HeroTemplates::Register(world.GetWorld());
    Templates::MenuTemplates::Register(world.GetWorld());
    Templates::TopBarTemplates::Register(world.GetWorld());
    Templates::DailyRewardTemplates::Register(world.GetWorld());
    // Declared before localization, which is given its address, so it is destroyed after it.
    Voskari::EventDomain::Core::EventSystem events;
    LocalizationSystem localization(&events);
    auto provider = GameTest::GivenServices::Make();
    provider->Add<Systems::Localization::ILocalization>(&localization);
    provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
    // The provider holds the addresses of locals of this test, which is why it is taken out again
    // at the end, while they still exist.
    Managements::Core::MainManager::SetServiceProvider(provider);

    auto text = Engine::Resources::LoadText(std::string(Voskari::UIDomain::Data::UIMainConfig::ASSET_NAME));
    ASSERT_TRUE(text) << text.ErrorMessage();
    Voskari::UIDomain::Data::UIMainConfig config;
    ASSERT_TRUE(Engine::Json::ReadInto(*text, config));
    // The reward item is named by hand; the other templates come from the screen config, so a
    // screen added there is measured without a change here.
    std::vector<std::string> templates{std::string(Templates::DailyRewardTemplates::REWARD_ITEM)};
    for (const auto& item : config.ScreenItems()) {
        templates.push_back(item.ScreenTemplate());
    }
    std::vector<LocalizeText*> labels;
    for (const std::string& name : templates) {
        if (Engine::SceneObject* instance = Engine::Resources::Instantiate(name)) {
            CollectLocalized(*instance, labels);
        }
    }
    world.Step();
    // An empty list would let the loops below pass without measuring a label.
    ASSERT_FALSE(labels.empty());

    // The arguments the screens fill in at their widest.
    for (LocalizeText* label : labels) {
        if (!label->Arguments().empty()) {
            // Keeps the number of arguments and widens each: a label with two is set again with
            // "88" and "88", so every place is measured with two digits.
            std::vector<std::string> wide(label->Arguments().size(), "88");
            label->SetKey(label->Key(), wide);
        }
    }
    for (const ELanguage language : {ELanguage::English, ELanguage::German, ELanguage::French}) {
        SCOPED_TRACE(std::string(Common::Enums::LanguageName(language)));
        localization.ChangeLanguage(language);
        for (LocalizeText* localize : labels) {
            const Engine::Label* label = localize->Owner().GetComponent<Engine::Label>();
            const auto* rect = localize->Owner().GetComponent<Engine::RectTransform>();
            // Without a label, a box or a key there is nothing to measure.
            if (label == nullptr || rect == nullptr || localize->Key().empty()) {
                continue;
            }
            // Read after the language change, and from the label rather than the table, so the
            // filled-in arguments count too.
            const std::string shown = label->PlainText();
            const Engine::Rect box = rect->GetRect();
            const Fit fit = Wrap(shown, label->FontSize(), box.width, label->WordWrap());
            const float height = static_cast<float>(fit.lines) * LINE_HEIGHT * label->FontSize();
            // Half a unit of tolerance on both sides: two lines at size 20 need 2 * 1.2 * 20 = 48,
            // and a box 47.6 tall still passes. EXPECT lets one run list every label that does not
            // fit, in all languages.
            EXPECT_TRUE(fit.widest <= box.width + 0.5f && height <= box.height + 0.5f)
                << "\"" << localize->Key() << "\" (" << shown << ") on " << localize->Owner().Name()
                << " needs " << fit.widest << " x " << height << " (" << fit.lines << " lines) of "
                << box.width << " x " << box.height;
        }
    }
    Managements::Core::MainManager::SetServiceProvider(nullptr);
    Engine::Preferences::Shared().DeleteKey(LocalizationSystem::LANGUAGE_PREFERENCE);
}

} // namespace
