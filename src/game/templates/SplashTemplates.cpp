/*
 * Builds the loading splash in code, object by object, and hands it to the SplashScreen component.
 * AddSplash makes the canvas and its widgets, collects pointers to the changing pieces in a Parts
 * value, and lets ReadHints replace the defaults in it from a data asset. The asset has to be read
 * before the bar's tween starts, since the tween takes its length from it.
 */
#include "game/templates/SplashTemplates.h"

#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "game/templates/WidgetLayout.h"
#include "game/ui/splash/SplashScreen.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace Templates {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;

using Layout::Widget;

// Adds the label to the given object itself, which already has its place and size from Widget, and
// keeps it out of tap handling.
Engine::Label& AddLabel(SceneObject& object, std::string text, float fontSize, Color color)
{
    auto& label = object.AddComponent<Engine::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::TextAlignment::MiddleCenter);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

// Fills parts in place and returns nothing, so the caller goes on the same way whether or not the
// asset could be used. A field that is absent leaves the default in parts.
void ReadHints(std::string_view assetName, UI::Splash::SplashScreen::Parts& parts)
{
    Engine::Result<std::string> text = Engine::Resources::LoadText(assetName);
    if (!text) {
        Engine::Log::WarningF("The splash hints {0} could not be loaded: {1}", assetName, text.ErrorMessage());
        return;
    }
    try {
        const Engine::Json::Value json = Engine::Json::Value::parse(*text);
        if (const auto time = json.find("_minimumLoadingDuration"); time != json.end()) {
            // A value that is not a number becomes -1 and so meets the same refusal as zero,
            // negatives and infinities. For example 3 sets 3 s, while "3" or 0 is logged and the
            // default stays.
            const float seconds = time->is_number() ? time->get<float>() : -1.0f;
            if (std::isfinite(seconds) && seconds > 0.0f) {
                parts.minimumLoadingDuration = seconds;
            } else {
                Engine::Log::WarningF("The splash hints {0} give no positive _minimumLoadingDuration; {1} s is kept",
                                      assetName, parts.minimumLoadingDuration);
            }
        }
        if (const auto hints = json.find("_hints"); hints != json.end() && hints->is_array()) {
            for (const auto& hint : *hints) {
                // Entries of another type and empty strings are skipped one by one, so ["a", 5,
                // ""] yields one hint.
                if (hint.is_string() && !hint.get<std::string>().empty()) {
                    parts.hints.push_back(hint.get<std::string>());
                }
            }
        }
    } catch (const std::exception& exception) {
        Engine::Log::WarningF("The splash hints {0} are damaged: {1}", assetName, exception.what());
        // Hints collected before the exception are dropped, so a half-read list is not shown. The
        // check below then logs the empty list as well.
        parts.hints.clear();
    }
    if (parts.hints.empty()) {
        Engine::Log::WarningF("The splash hints {0} hold no hint", assetName);
    }
}

} // namespace

UI::Splash::SplashScreen& SplashTemplates::AddSplash(Engine::World& world, std::string_view hintsAsset)
{
    SceneObject& root = world.CreateObject(std::string(SPLASH_OBJECT));
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::ScreenOverlay);
    canvas.SetSortingOrder(SORTING_ORDER);
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetMode(Engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(Vector2(1080.0f, 1920.0f));
    root.AddComponent<Engine::UiRaycaster>();

    SceneObject& backdrop = SceneObject::Create("Backdrop", &root.GetTransform());
    auto& backdropRect = backdrop.AddComponent<Engine::RectTransform>();
    // Anchors at both corners with no size delta make the backdrop cover the whole canvas at any
    // aspect ratio. It is opaque and comes before the other children, which lie over it.
    backdropRect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    backdropRect.SetSizeDelta(Vector2(0.0f));
    auto& backdropImage = backdrop.AddComponent<Engine::Image>();
    backdropImage.SetSprite("White");
    backdropImage.SetColor(Color(0.07f, 0.08f, 0.13f, 1.0f));
    backdropImage.SetRaycastTarget(true); // the menu under it takes no taps while the splash shows

    SceneObject& title = Widget(root, "Title", Vector2(0.5f), Vector2(0.0f, 380.0f), Vector2(900.0f, 200.0f));
    AddLabel(title, "MORVESSA", 130.0f, Color(1.0f, 0.82f, 0.3f, 1.0f));
    SceneObject& subtitle = Widget(root, "Subtitle", Vector2(0.5f), Vector2(0.0f, 250.0f), Vector2(900.0f, 80.0f));
    AddLabel(subtitle, "roll, fight, grow", 52.0f, Color(0.8f, 0.82f, 0.9f, 1.0f));

    SceneObject& hint = Widget(root, "Hint", Vector2(0.5f, 0.0f), Vector2(0.0f, 520.0f), Vector2(900.0f, 180.0f));
    auto& hintText = AddLabel(hint, "", 46.0f, Color::White());

    SceneObject& barBack = Widget(root, "LoadingBarBackground", Vector2(0.5f, 0.0f), Vector2(0.0f, 330.0f),
                                  Vector2(820.0f, 70.0f));
    auto& barBackImage = barBack.AddComponent<Engine::Image>();
    barBackImage.SetSprite("BarBackground");
    barBackImage.SetColor(Color(0.2f, 0.2f, 0.24f, 1.0f));
    barBackImage.SetRaycastTarget(false);
    // The bar is 20 narrower and 16 lower than its background, which leaves a rim of 10 at the
    // sides and 8 above and below.
    SceneObject& bar = Widget(barBack, "LoadingBar", Vector2(0.5f), Vector2(0.0f), Vector2(800.0f, 54.0f));
    auto& fill = bar.AddComponent<Engine::Image>();
    fill.SetSprite("FillYellow");
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    fill.SetRaycastTarget(false);

    SceneObject& percent = Widget(root, "Percent", Vector2(0.5f, 0.0f), Vector2(0.0f, 240.0f), Vector2(400.0f, 90.0f));
    auto& percentText = AddLabel(percent, "0%", 56.0f, Color::White());

    UI::Splash::SplashScreen::Parts parts;
    parts.percentText = &percentText;
    parts.progressBarUI = &fill;
    parts.hintText = &hintText;
    ReadHints(hintsAsset, parts);
    // The bar fills over the minimum time (scaled, like the splash's wait).
    Engine::Tweens::FillAmount(fill, 1.0f, parts.minimumLoadingDuration).SetLink(fill);
    auto& splash = root.AddComponent<UI::Splash::SplashScreen>();
    // Moved in last, after the tween has read the minimum time from parts; parts is not to be used
    // below this line.
    splash.SetParts(std::move(parts));
    return splash;
}

} // namespace Templates
