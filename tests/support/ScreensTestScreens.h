// Test screens and a recording UI event handler for the screen stack's tests.
//
// TestScreen is a BaseScreenItem whose name and dimming are set per instance; WithClips gives it open and
// close clips of the given lengths. RegisterTestScreen makes a template of that name. RecordingHandler
// writes each notification as "open:Name", "show:Name", "hide:Name", "close:Name", "force:Name", "last",
// "toast:<seconds>". StackConfig is the game's canvases and panels with the given screens.
#pragma once

#include "engine/anim/ClipAnimation.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/templates/UiTemplates.h"
#include "voskari/ui_system/abstraction/IUIEventHandler.h"
#include "voskari/ui_system/abstraction/IUIResources.h"
#include "voskari/ui_system/core/BaseScreenItem.h"
#include "voskari/ui_system/data/UIMainConfig.h"

#include <fmt/format.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ScreensTest {

class TestScreen : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    std::string ScreenName() const override { return name; }
    bool HasBlackScreen() const override { return dims; }
    bool CanCloseByBack() const override { return closableByBack; }
    void OnInitialized() override
    {
        BaseScreenItem::OnInitialized();
        ++initialized;
    }

    std::string name = "Screen";
    bool dims = true;
    bool closableByBack = true;
    int initialized = 0;
};

class OtherScreen final : public TestScreen
{};

inline void WithClips(Engine::SceneObject& object, float openLength, float closeLength)
{
    auto& animation = object.AddComponent<Engine::ClipAnimation>();
    animation.AddClip(Engine::AnimationClip{.name = "PanelAnimationOpen", .length = openLength});
    animation.AddClip(Engine::AnimationClip{.name = "PanelAnimationClose", .length = closeLength});
}

// A template named name whose root carries a TestScreen (an OtherScreen when other is set).
inline void RegisterTestScreen(const std::string& name, bool dims, float openClip = 0.0f,
                               float closeClip = 0.0f, bool other = false)
{
    Engine::Resources::RegisterTemplate(name, [=](Engine::SceneObject& root) {
        TestScreen& screen = other ? static_cast<TestScreen&>(root.AddComponent<OtherScreen>())
                                   : root.AddComponent<TestScreen>();
        screen.name = name;
        screen.dims = dims;
        if (openClip > 0.0f || closeClip > 0.0f) {
            WithClips(root, openClip, closeClip);
        }
    });
}

class RecordingHandler final : public Voskari::UIDomain::Abstraction::IUIEventHandler
{
public:
    using IScreenItem = Voskari::UIDomain::Abstraction::IScreenItem;

    void OnToastRises(float showTimeLength, Voskari::UIDomain::Abstraction::IToastItem& toast) override
    {
        calls.push_back(fmt::format("toast:{0}", showTimeLength));
        lastToast = &toast;
    }
    void OnCloseLastScreen() override { calls.push_back("last"); }
    void OnShowScreen(IScreenItem& screen) override { calls.push_back("show:" + screen.ScreenName()); }
    void OnCloseScreen(IScreenItem& screen) override { calls.push_back("close:" + screen.ScreenName()); }
    void OnOpenScreen(IScreenItem& screen) override { calls.push_back("open:" + screen.ScreenName()); }
    void OnHideScreen(IScreenItem& screen) override { calls.push_back("hide:" + screen.ScreenName()); }
    void OnScreenForceClose(IScreenItem& screen) override { calls.push_back("force:" + screen.ScreenName()); }
    void OnCanvasCameraChange(Engine::Camera*) override { calls.push_back("camera"); }

    std::vector<std::string> calls;
    Voskari::UIDomain::Abstraction::IToastItem* lastToast = nullptr;
};

// Hands over a configuration made in code, in a later frame (nothing when config is empty).
// A screen stack's configuration with the given screens (name and template) on the game's main and screen
// canvases, dimmed by its black panel and locked by its lock panel.
inline Voskari::UIDomain::Data::UIMainConfig
StackConfig(const std::vector<Voskari::UIDomain::Data::UIScreenItemData>& screens)
{
    Voskari::UIDomain::Data::UIMainConfig config;
    config.SetScreensData(screens);
    config.SetCanvasData(std::string(Templates::UiTemplates::MAIN_CANVAS),
                         std::string(Templates::UiTemplates::SCREEN_CANVAS));
    config.SetPanelData(std::string(Templates::UiTemplates::BLACK_PANEL),
                        std::string(Templates::UiTemplates::LOCK_PANEL));
    return config;
}

class GivenUIConfig final : public Voskari::UIDomain::Abstraction::IUIResources
{
public:
    explicit GivenUIConfig(std::optional<Voskari::UIDomain::Data::UIMainConfig> config)
        : _config(std::move(config))
    {}
    void
    LoadResourceAsync(const std::string&,
                      std::function<void(std::optional<Voskari::UIDomain::Data::UIMainConfig>)> done) override
    {
        Engine::World::Current().MainThread().Post([done, config = _config]() { done(config); });
    }

private:
    std::optional<Voskari::UIDomain::Data::UIMainConfig> _config;
};

} // namespace ScreensTest
