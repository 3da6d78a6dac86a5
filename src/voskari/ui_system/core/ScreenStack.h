// ScreenStack: the screen stack both screen-stack services are made of (the game's NewUISystem and the
// framework's UISystem), one object behind IUIOperation, IScreenStack, IToast and IAspectRatio. The two
// differ only in what a derived class decides: the untyped show, what a name without a configuration entry
// does (MissingScreenEntry) and the per-frame SystemUpdate with its back key.
//
// Loading: the constructor asks the UI resources (DefaultResourseLoader unless another is given) for
// "UIMainConfig"; when it arrives, in a later frame, LoadComplete makes the dimming panel and the lock
// panel, takes the objects tagged "MainCanvas" and "ScreenCanvas" (or makes them from the configured
// canvas templates), makes the toast slots under the screen canvas, sets each canvas scaler's match (1 on
// screens wider than 0.56 of their height, else 0) and only then counts as loaded. What is missing is
// reported and worked around, so the stack always becomes loaded: a canvas that is neither tagged nor
// configured is made bare (an overlay canvas with a scaler and a raycaster, the screen canvas sorted above
// the main one), a missing panel or toast template leaves that piece out, and a missing configuration
// gives a stack with no screens to show.
//
// Showing (ShowScreenItem, the typed form): a screen is made from its configuration entry the first time
// its name is shown, under the canvas of that first show, initialised, and then kept by name (reused, with
// its state, on every later show). Showing a name that is already stacked makes a second instance, flagged
// IsDestroy. The dimming panel fades in for a screen that dims and is switched off at once for one that does
// not; the previous-screen rule is applied to the top; then the screen is pushed, shown with its open clip
// and reported to the UI event handler. Before loading the typed show shows nothing.
//
// Closing (CloseScreen): every stacked entry of that name is closed, topmost first; when a close leaves a
// new top that its close callback did not replace, the panel follows that top and the top is shown again
// (with its open clip only when asked and the closed screen did not dim).
//
// The back request (RequestBack): nothing while the back lock is set; with two or more screens the top is
// asked to close, with one it is told it is the last and the handler hears OnCloseLastScreen.
//
// Toasts with no slot to show in are reported and skipped; a placed toast passes over slots whose instance
// has no toast item and shows in the next one that has. Main thread only.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/TaskSource.h"
#include "engine/ui/RectTransform.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/ui_system/abstraction/IAspectRatio.h"
#include "voskari/ui_system/abstraction/IDependencyInjector.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"
#include "voskari/ui_system/abstraction/IToast.h"
#include "voskari/ui_system/abstraction/IToastItem.h"
#include "voskari/ui_system/abstraction/IUIEventHandler.h"
#include "voskari/ui_system/abstraction/IUIOperation.h"
#include "voskari/ui_system/abstraction/IUIResources.h"
#include "voskari/ui_system/core/ImageBlackPanel.h"
#include "voskari/ui_system/data/UIMainConfig.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Voskari::UIDomain::Core {

class ScreenStack : public Abstraction::IUIOperation,
                    public Abstraction::IScreenStack,
                    public Abstraction::IToast,
                    public Abstraction::IAspectRatio
{
public:
    using IServiceProvider = DependencyInjection::Abstraction::IServiceProvider;
    using IScreenStack::FindScreenInStack;
    using IScreenStack::ShowScreen;

    static constexpr float BASE_ASPECT = 0.5624049f;
    static constexpr const char* BLACK_PANEL_NAME = "ScreensBlackScreen";
    static constexpr const char* MAIN_CANVAS_TAG = "MainCanvas";
    static constexpr const char* SCREEN_CANVAS_TAG = "ScreenCanvas";

    // resources and dependencyInjector may be null (the defaults are used); so may eventHandler (no one is
    // told of the changes then).
    ScreenStack(Abstraction::IUIEventHandler* eventHandler, Abstraction::IUIResources* resources,
                Abstraction::IDependencyInjector* dependencyInjector, IServiceProvider* serviceProvider);
    ~ScreenStack() override;

    bool IsLoaded() const { return _screenPool.has_value(); }
    // Completes in a later frame once the configuration has been applied.
    Engine::Task<void> WaitForLoading();
    bool BackLockState() const { return _backLockState; }

    // The dimming panel, the lock panel and the canvases, for inspection (null before loading).
    ImageBlackPanel* BlackPanel() const { return _screenBackPanel.Get(); }
    Engine::SceneObject* LockPanel() const { return _lockPanel.Get(); }
    Engine::RectTransform* MainCanvas() const { return _mainCanvasTransform.Get(); }
    Engine::RectTransform* ScreenCanvas() const { return _screenCanvasTransform.Get(); }
    std::size_t ToastSlotCount() const { return _toastPool.size(); }

    // IScreenStack
    Abstraction::IScreenItem* LastScreen() const override;
    int OpenScreenCount() const override;
    Abstraction::IScreenItem* ShowScreenItem(const std::string& screenName,
                                             Abstraction::ECanvasType canvasType,
                                             Abstraction::EPreviousScreenAct previousScreenAct,
                                             Action onClose = {}) override;
    void CloseScreen(const std::string& screenName, bool showOpenAnimation) override;
    Engine::Transform* ShowBlackScreen() override;
    void HideBlackScreen(Action hideBlackPanelDone) override;
    void ClearScreens(bool isCloseLastScreen) override;
    bool IsScreenInList(const std::string& targetName) const override;
    Abstraction::IScreenItem* FindScreenItemInStack(const std::string& screenName) const override;
    void SetBackLockState(bool state) override { _backLockState = state; }

    // IToast
    void ShowToast(const std::string& context, float lifeTime) override;
    void ShowToast(const std::string& context, Abstraction::EToastPlace typeMessage, float lifeTime) override;

    // IAspectRatio
    float BaseAspect() const override { return BASE_ASPECT; }
    float TopSideSafeAreaOffset() const override;
    float CurrentAspect() const override;
    void AdjustAspect(Engine::AspectRatioFitter& fitter) override;

    // IUIOperation
    void LockAllInputs(bool isLockBack) override;
    void UnlockAllInputs(bool isUnlockBack) override;
    void ChangeCanvasCamera(Engine::Camera* newCamera) override;

protected:
    void RequestBack();
    // A name the configuration has no entry for: the screen to show instead (none here: it throws the
    // not-found error "<name> not found").
    virtual Abstraction::IScreenItem* MissingScreenEntry(const std::string& screenName);
    // Completes in a later frame once loaded (at once when it already is).
    Engine::Task<void> LoadedTask();
    // Expires when the stack goes; for callbacks and waits that may outlive it.
    std::weak_ptr<ScreenStack*> AliveToken() const { return _self; }

private:
    using ScreenRef = Engine::Ref<Abstraction::IScreenItem>;

    void LoadComplete(std::optional<Data::UIMainConfig> config);
    Engine::RectTransform* FindOrMakeCanvas(const char* tag, const std::string& templateName,
                                            const char* missingMessage);
    Abstraction::IScreenItem* CreateScreen(const std::string& screenName, Engine::Transform* parent);
    void SetPreviousScreenState(Abstraction::EPreviousScreenAct act, Abstraction::IScreenItem& newScreen,
                                float delay);
    // The live stacked screens, bottom first (entries whose object was destroyed are dropped).
    void DropDeadEntries();
    Abstraction::IToastItem* ToastSlot(std::size_t index, const char* form);

    DependencyInjection::OptionalService<Abstraction::IUIEventHandler> _uiEventHandler;
    Abstraction::IDependencyInjector* _dependencyInjector;
    std::unique_ptr<Abstraction::IUIResources> _defaultResources;
    std::unique_ptr<Abstraction::IDependencyInjector> _defaultInjector;
    std::optional<std::unordered_map<std::string, ScreenRef>> _screenPool;
    std::vector<Data::UIScreenItemData> _screenItems;
    std::vector<ScreenRef> _screenStack;
    Engine::Ref<ImageBlackPanel> _screenBackPanel;
    Engine::Ref<Engine::SceneObject> _lockPanel;
    Engine::Ref<Engine::RectTransform> _screenCanvasTransform;
    Engine::Ref<Engine::RectTransform> _mainCanvasTransform;
    Engine::Ref<Engine::RectTransform> _mainCanvasParent;
    Engine::Ref<Engine::RectTransform> _screenCanvasParent;
    bool _backLockState = false;
    std::vector<Engine::Ref<Abstraction::IToastItem>> _toastPool;
    int _positionIndex = 0;
    std::vector<Engine::TaskSource<void>> _waiting;
    // Callbacks and waits that may outlive the stack check it through this token.
    std::shared_ptr<ScreenStack*> _self;
};

} // namespace Voskari::UIDomain::Core
