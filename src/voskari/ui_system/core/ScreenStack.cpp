/*
 * Keeps the open screens as a list from bottom to top, next to a pool with one reusable instance
 * per name. The constructor starts the configuration load, and LoadComplete builds the canvases,
 * panels and toast slots; until then ShowScreenItem returns null. A show creates or reuses a
 * screen, deals with the one on top and then adds the new one, while a close removes the entry,
 * ends the screen and shows the new top again. Entries are handles that turn null when their
 * object is destroyed, so showing, closing and back requests drop dead ones first.
 */
#include "voskari/ui_system/core/ScreenStack.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiRaycaster.h"
#include "voskari/ui_system/core/DefaultDependencyInjector.h"
#include "voskari/ui_system/core/DefaultResourseLoader.h"
#include "voskari/ui_system/data/NotFoundException.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>
#include <typeinfo>

namespace Voskari::UIDomain::Core {

using Abstraction::ECanvasType;
using Abstraction::EPreviousScreenAct;
using Abstraction::EToastPlace;
using Abstraction::IScreenItem;
using Abstraction::IToastItem;

namespace {

// An empty name means the template is not configured and gives null without a log line, leaving
// the report to the caller. A name that is set but not registered is logged here.
Engine::SceneObject* InstantiateTemplate(const std::string& name, Engine::Transform* parent, const char* what)
{
    if (name.empty()) {
        return nullptr;
    }
    if (!Engine::Resources::HasTemplate(name)) {
        Engine::Log::ErrorF("The screen configuration names the {0} template {1}, which is not registered",
                            what, name);
        return nullptr;
    }
    return Engine::Resources::Instantiate(name, parent);
}

} // namespace

ScreenStack::ScreenStack(Abstraction::IUIEventHandler* eventHandler, Abstraction::IUIResources* resources,
                         Abstraction::IDependencyInjector* dependencyInjector,
                         IServiceProvider* serviceProvider)
    : _uiEventHandler(eventHandler), _dependencyInjector(dependencyInjector),
      _self(std::make_shared<ScreenStack*>(this))
{
    // The default loader and injector belong to the stack. An injector passed in is kept as a
    // plain pointer and has to live as long as the stack.
    if (resources == nullptr) {
        _defaultResources = std::make_unique<DefaultResourseLoader>();
        resources = _defaultResources.get();
    }
    if (_dependencyInjector == nullptr) {
        _defaultInjector = std::make_unique<DefaultDependencyInjector>(serviceProvider);
        _dependencyInjector = _defaultInjector.get();
    }
    // The load can finish after the stack is gone, so the callback holds a weak handle; when the
    // lock fails, the configuration is dropped.
    std::weak_ptr<ScreenStack*> self = _self;
    resources->LoadResourceAsync(std::string(Data::UIMainConfig::ASSET_NAME),
                                 [self](std::optional<Data::UIMainConfig> config) {
                                     if (auto alive = self.lock()) {
                                         (*alive)->LoadComplete(std::move(config));
                                     }
                                 });
}

ScreenStack::~ScreenStack()
{
    // Released before the members are destroyed, so a load callback that runs from here on fails
    // its lock.
    _self.reset();
}

// ---- loading ----

Engine::RectTransform* ScreenStack::FindOrMakeCanvas(const char* tag, const std::string& templateName,
                                                     const char* missingMessage)
{
    // Tries a tagged object in the scene, then the configured template, then a bare canvas. The
    // result is therefore never null, and LoadComplete uses it unchecked.
    Engine::SceneObject* canvas = Engine::FindWithTag(tag);
    if (canvas == nullptr) {
        canvas = InstantiateTemplate(templateName, nullptr, "canvas");
    }
    if (canvas == nullptr) {
        Engine::Log::ErrorF("{0}: no object is tagged \"{1}\" and no canvas template could be made; a bare "
                            "canvas is used",
                            missingMessage, tag);
        canvas = &Engine::SceneObject::Create(tag);
        canvas->SetTag(tag);
        // Taps reach its screens; the screen canvas keeps above the main canvas.
        canvas->AddComponent<Engine::Canvas>().SetSortingOrder(
            std::string_view(tag) == SCREEN_CANVAS_TAG ? 1 : 0);
        canvas->AddComponent<Engine::CanvasScaler>();
        canvas->AddComponent<Engine::UiRaycaster>();
    }
    auto* rect = canvas->GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        rect = &canvas->AddComponent<Engine::RectTransform>();
    }
    return rect;
}

void ScreenStack::LoadComplete(std::optional<Data::UIMainConfig> config)
{
    // A second configuration is ignored; going on would build another set of panels and toast
    // slots.
    if (IsLoaded()) {
        return;
    }
    // A failed load goes on with an empty configuration, so the canvases still exist and the
    // waiting tasks are still completed.
    const Data::UIMainConfig empty;
    const Data::UIMainConfig& applied = config ? *config : empty;

    // 1. The entries and the two panels.
    _screenItems = applied.ScreenItems();
    Engine::SceneObject* panelObject =
        InstantiateTemplate(applied.BlackPanelTemplate(), nullptr, "dimming panel");
    ImageBlackPanel* panel =
        panelObject != nullptr ? panelObject->GetComponentInChildren<ImageBlackPanel>(true) : nullptr;
    if (panel == nullptr) {
        Engine::Log::Error(
            "The screen configuration has no dimming panel with an ImageBlackPanel; screens show "
            "without dimming");
        // An instance without the component is of no use and would otherwise stay behind in the
        // scene.
        if (panelObject != nullptr) {
            Engine::Destroy(panelObject);
        }
    }
    Engine::SceneObject* lockPanel = InstantiateTemplate(applied.ScreenLockPanel(), nullptr, "lock panel");
    if (lockPanel == nullptr) {
        Engine::Log::Error(
            "The screen configuration has no lock panel; locking the input only locks the back request");
    }

    // 2. and 3. The canvases.
    Engine::RectTransform* mainCanvas =
        FindOrMakeCanvas(MAIN_CANVAS_TAG, applied.MainCanvasTemplate(), "The main canvas has not found");
    Engine::RectTransform* screenCanvas = FindOrMakeCanvas(SCREEN_CANVAS_TAG, applied.ScreenCanvasTemplate(),
                                                           "The screen canvas has not found");
    _mainCanvasTransform = mainCanvas;
    _mainCanvasParent = mainCanvas;
    _screenCanvasTransform = screenCanvas;
    _screenCanvasParent = screenCanvas;

    // 4. The lock panel, inactive under the screen canvas.
    if (lockPanel != nullptr) {
        lockPanel->GetTransform().SetParent(&screenCanvas->GetTransform(), false);
        lockPanel->SetActive(false);
        _lockPanel = lockPanel;
    }

    // 5. The toast slots.
    if (applied.ToastTemplate().empty() || !Engine::Resources::HasTemplate(applied.ToastTemplate())) {
        Engine::Log::Error("ToastPrefab has no assign object");
    } else {
        // A negative count becomes 0; cast to size_t it would turn into a huge number and reserve
        // would throw.
        const int count = std::max(applied.PopupPoolCount(), 0);
        _toastPool.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject* toast =
                Engine::Resources::Instantiate(applied.ToastTemplate(), &screenCanvas->GetTransform());
            IToastItem* item = toast != nullptr ? toast->GetComponentInChildren<IToastItem>(true) : nullptr;
            if (item != nullptr) {
                item->Initialization();
            }
            // An instance without a toast item still takes a slot, as an empty handle. Slot
            // numbers therefore stay in step with the configured count, and the ShowToast forms
            // deal with the gap.
            _toastPool.emplace_back(item);
        }
    }

    // 6. The dimming panel under the screen canvas.
    if (panel != nullptr) {
        // Initialization makes the panel the first child, so it starts behind the lock panel and
        // the toasts already under this canvas.
        panel->Initialization(BLACK_PANEL_NAME, &screenCanvas->GetTransform());
        _screenBackPanel = panel;
    }

    // 7. The canvas scalers: match the height on screens wider than the reference, else the width.
    const float match = static_cast<double>(static_cast<float>(Engine::Screen::Width()) /
                                            static_cast<float>(Engine::Screen::Height())) > 0.56
                            ? 1.0f
                            : 0.0f;
    // For example, 1080 x 1920 gives 0.5625 and matches the height, while 1080 x 2400 gives 0.45
    // and matches the width. A canvas without a scaler is left alone.
    for (Engine::RectTransform* canvas : {mainCanvas, screenCanvas}) {
        if (auto* scaler = canvas->GetComponent<Engine::CanvasScaler>()) {
            scaler->SetMatchWidthOrHeight(match);
        }
    }

    // 8. Loaded.
    _screenStack.clear();
    _screenPool.emplace();
    // Waiters are released last and from a local list, so one that runs inside SetResult finds a
    // loaded stack and cannot disturb the loop.
    std::vector<Engine::TaskSource<void>> waiting = std::move(_waiting);
    _waiting.clear();
    for (const Engine::TaskSource<void>& source : waiting) {
        source.SetResult();
    }
}

Engine::Task<void> ScreenStack::LoadedTask()
{
    if (IsLoaded()) {
        return Engine::CompletedTask();
    }
    Engine::TaskSource<void> source;
    // The stored copy and the local source must share one state: LoadComplete sets the result on
    // the copy, and the caller holds the task of the local one.
    _waiting.push_back(source);
    return source.GetTask();
}

Engine::Task<void> ScreenStack::WaitForLoading()
{
    return LoadedTask();
}

// ---- showing ----

IScreenItem* ScreenStack::MissingScreenEntry(const std::string& screenName)
{
    throw Data::NotFoundException(screenName + " not found");
}

// Makes a new, inactive instance and does not pool it; that is up to the caller. It throws
// NotFoundException when the name is not listed or its template cannot be made, and std::bad_cast
// when the instance carries no IScreenItem.
IScreenItem* ScreenStack::CreateScreen(const std::string& screenName, Engine::Transform* parent)
{
    auto entry = std::find_if(
        _screenItems.begin(), _screenItems.end(),
        [&screenName](const Data::UIScreenItemData& item) { return item.ScreenKey() == screenName; });
    if (entry == _screenItems.end()) {
        return MissingScreenEntry(screenName);
    }
    Engine::SceneObject* instance = InstantiateTemplate(entry->ScreenTemplate(), parent, "screen");
    if (instance == nullptr) {
        throw Data::NotFoundException(screenName + " not found");
    }
    IScreenItem* screen = instance->GetComponentInChildren<IScreenItem>(true);
    if (screen == nullptr) {
        // Destroyed before the throw, since nothing would refer to the instance afterwards.
        Engine::Destroy(instance);
        throw std::bad_cast();
    }
    // The services go in before OnInitialized, where a screen may already use them.
    _dependencyInjector->Inject(*screen);
    screen->OnInitialized();
    screen->SetActivation(false);
    return screen;
}

IScreenItem* ScreenStack::ShowScreenItem(const std::string& screenName, ECanvasType canvasType,
                                         EPreviousScreenAct previousScreenAct, Action onClose)
{
    if (screenName.empty() || !IsLoaded()) {
        return nullptr;
    }
    DropDeadEntries();
    // The canvas type counts only when an instance is made; a pooled screen stays under the canvas
    // it was created on.
    Engine::RectTransform* parentRect =
        canvasType == ECanvasType::MainCanvas ? _mainCanvasParent.Get() : _screenCanvasParent.Get();
    Engine::Transform* parent = parentRect != nullptr ? &parentRect->GetTransform() : nullptr;

    auto& pool = *_screenPool;
    auto pooled = pool.find(screenName);
    // A pooled handle can outlive its object. The screen is then made anew, and insert_or_assign
    // replaces the dead handle where a plain insert would keep it.
    if (pooled == pool.end() || pooled->second.Get() == nullptr) {
        IScreenItem* made = CreateScreen(screenName, parent);
        if (made == nullptr) {
            return nullptr;
        }
        pooled = pool.insert_or_assign(screenName, ScreenRef(made)).first;
    }
    IScreenItem* screen = pooled->second.Get();

    // The panel comes first because ShowIn moves it to the end of its siblings and OnShow later
    // moves the screen there. In the opposite order the panel would cover a screen on the same
    // canvas.
    if (ImageBlackPanel* panel = _screenBackPanel.Get()) {
        if (screen->HasBlackScreen()) {
            panel->ShowIn();
        } else {
            panel->SetActivation(false);
        }
    }

    // The pooled instance is already open, so a second screen of that name gets an instance of its
    // own, outside the pool, which is destroyed when it closes. Showing A, B and A again gives a
    // pooled A at the bottom and a temporary A on top.
    if (IsScreenInList(screenName)) {
        screen = CreateScreen(screenName, parent);
        if (screen == nullptr) {
            return nullptr;
        }
        // Set only after CreateScreen, whose SetActivation(false) would destroy a BaseScreenItem
        // that already carried the flag.
        screen->SetIsDestroy(true);
    }

    // Has to run before the new screen is added, because it acts on whatever LastScreen returns.
    SetPreviousScreenState(previousScreenAct, *screen, 0.0f);

    _screenStack.emplace_back(screen);
    screen->OnShow(std::move(onClose), true);
    _uiEventHandler->OnOpenScreen(*screen);
    return screen;
}

void ScreenStack::SetPreviousScreenState(EPreviousScreenAct act, IScreenItem& newScreen, float delay)
{
    // LastScreen skips dead handles but pop_back does not, so the two agree only because the
    // caller has dropped dead entries beforehand.
    IScreenItem* top = LastScreen();
    if (top == nullptr) {
        return;
    }
    auto closeDelay = [&]() {
        if (delay > 0.0f) {
            return delay;
        }
        // A result of 0 does not mean at once: BaseScreenItem replaces it with the close clip's
        // length. With an open clip of 0.3 s and a close clip of 0.2 s, two dimming screens give
        // 0.3, and a dimming one followed by one that does not dim ends up with 0.2.
        return top->HasBlackScreen() && !newScreen.HasBlackScreen() ? 0.0f : top->OpenAnimationDuration();
    };
    switch (act) {
    case EPreviousScreenAct::None:
        // With false BaseScreenItem does nothing, so the old screen stays visible under the new
        // one, yet the handler is still told that it was hidden.
        top->OnHide(false, 0.0f);
        _uiEventHandler->OnHideScreen(*top);
        break;
    case EPreviousScreenAct::Close:
        // The new screen is not counted yet, so a lone screen stays open and no event is sent.
        // From [A, B], showing C closes B and leaves [A, C].
        if (_screenStack.size() >= 2) {
            _screenStack.pop_back();
            top->OnClose(closeDelay());
            _uiEventHandler->OnCloseScreen(*top);
        }
        break;
    case EPreviousScreenAct::Queue:
        // The old screen stays visible only when it does not dim and the new one does; it is then
        // seen behind the dimming. It keeps its place in the list either way, so a later close can
        // show it again.
        top->OnHide(top->HasBlackScreen() || !newScreen.HasBlackScreen(), closeDelay());
        _uiEventHandler->OnHideScreen(*top);
        break;
    case EPreviousScreenAct::ForceClose:
        _screenStack.pop_back();
        // The -1 ends the screen without its close clip. Unlike Close, this case also removes a
        // lone screen.
        top->OnClose(-1.0f);
        _uiEventHandler->OnScreenForceClose(*top);
        break;
    }
}

// ---- closing and queries ----

void ScreenStack::DropDeadEntries()
{
    std::erase_if(_screenStack, [](const ScreenRef& entry) { return entry.Get() == nullptr; });
}

IScreenItem* ScreenStack::LastScreen() const
{
    // This method is const and cannot drop dead entries, so it steps over them from the top down.
    for (auto entry = _screenStack.rbegin(); entry != _screenStack.rend(); ++entry) {
        if (IScreenItem* screen = entry->Get()) {
            return screen;
        }
    }
    return nullptr;
}

int ScreenStack::OpenScreenCount() const
{
    return static_cast<int>(std::count_if(_screenStack.begin(), _screenStack.end(),
                                          [](const ScreenRef& entry) { return entry.Get() != nullptr; }));
}

void ScreenStack::CloseScreen(const std::string& screenName, bool showOpenAnimation)
{
    DropDeadEntries();
    if (screenName.empty() || _screenStack.empty()) {
        return;
    }
    bool showOpen = showOpenAnimation;
    // Closes all entries with the name, from the top down, not just the highest. The close
    // callbacks may shorten the list, so the index is checked against the current size on each
    // turn.
    for (std::size_t i = _screenStack.size(); i-- > 0;) {
        if (i >= _screenStack.size()) {
            continue;
        }
        IScreenItem* screen = _screenStack[i].Get();
        if (screen == nullptr || screen->ScreenName() != screenName) {
            continue;
        }
        // Removed before OnClose, so a close callback that looks at the stack no longer finds this
        // screen.
        _screenStack.erase(_screenStack.begin() + static_cast<std::ptrdiff_t>(i));
        // Remembers the top before the callbacks run. If one of them opens or closes a screen, the
        // top differs below, and this turn leaves the panel and the showing to that other call.
        IScreenItem* noted = LastScreen();
        // Both values are read before OnClose, so the choices below rest on the state the screen
        // had while open.
        const bool closedDims = screen->HasBlackScreen();
        const float closedClip = screen->CloseAnimationDuration();
        screen->OnClose(0.0f);
        _uiEventHandler->OnCloseScreen(*screen);
        ImageBlackPanel* panel = _screenBackPanel.Get();
        if (LastScreen() == nullptr && _screenStack.empty()) {
            // Nothing is left to dim, so the panel goes at once instead of fading.
            if (closedDims && panel != nullptr) {
                panel->DisableScreen();
            }
            continue;
        }
        IScreenItem* top = LastScreen();
        if (top == nullptr || top != noted) {
            continue;
        }
        if (panel != nullptr) {
            // Brings the panel in line with the new top: shown if that screen dims, removed if
            // not. This comes before OnShow, which then lifts the screen above the panel.
            if (top->HasBlackScreen() && !panel->Activation()) {
                panel->ShowIn();
            } else if (!top->HasBlackScreen() && panel->Activation()) {
                // With a close clip the panel fades while the clip plays; without one the screen
                // is already gone, so the panel goes at once too.
                if (closedClip > 0.0f) {
                    panel->FadeOut({});
                } else {
                    panel->DisableScreen();
                }
            }
        }
        // The open clip plays again only if the closed screen did not dim. Once this is false it
        // stays false for the rest of the loop, so after one dimming screen has closed, further
        // closes show the top without the clip.
        const bool showAgain = showOpen && !closedDims;
        // The empty callback leaves the close callback from the top's first show in place.
        top->OnShow({}, showAgain);
        _uiEventHandler->OnShowScreen(*top);
        showOpen = showAgain;
    }
}

void ScreenStack::ClearScreens(bool isCloseLastScreen)
{
    DropDeadEntries();
    if (_screenStack.empty()) {
        return;
    }
    const ScreenRef bottom = _screenStack.front();
    // A copy, because close callbacks may change _screenStack and invalidate its iterators. With
    // [A, B, C] and isCloseLastScreen false, it holds B and C, closed in that order, and A
    // remains.
    const std::vector<ScreenRef> closing(_screenStack.begin() + (isCloseLastScreen ? 0 : 1),
                                         _screenStack.end());
    for (const ScreenRef& entry : closing) {
        // An earlier callback may have destroyed this screen, so the handle is resolved only when
        // its turn comes.
        if (IScreenItem* screen = entry.Get()) {
            screen->OnClose(-1.0f);
            _uiEventHandler->OnScreenForceClose(*screen);
        }
    }
    _screenStack.clear();
    if (!isCloseLastScreen) {
        // The bottom screen is put back only if it survived the callbacks, and is shown without
        // its open clip.
        if (IScreenItem* screen = bottom.Get()) {
            _screenStack.push_back(bottom);
            screen->OnShow({}, false);
            _uiEventHandler->OnShowScreen(*screen);
        }
    }
}

bool ScreenStack::IsScreenInList(const std::string& targetName) const
{
    return FindScreenItemInStack(targetName) != nullptr;
}

IScreenItem* ScreenStack::FindScreenItemInStack(const std::string& screenName) const
{
    // Searches from the bottom, so of two open screens with the same name the lower one is
    // returned.
    for (const ScreenRef& entry : _screenStack) {
        IScreenItem* screen = entry.Get();
        if (screen != nullptr && screen->ScreenName() == screenName) {
            return screen;
        }
    }
    return nullptr;
}

Engine::Transform* ScreenStack::ShowBlackScreen()
{
    ImageBlackPanel* panel = _screenBackPanel.Get();
    if (panel == nullptr) {
        return nullptr;
    }
    panel->ShowIn();
    return panel->TransformRef();
}

// The callback runs when the fade ends, or earlier if the panel is shown again before that.
// Without a panel it is dropped uncalled, so callers must not depend on it.
void ScreenStack::HideBlackScreen(Action hideBlackPanelDone)
{
    if (ImageBlackPanel* panel = _screenBackPanel.Get()) {
        panel->FadeOut(std::move(hideBlackPanelDone));
    }
}

void ScreenStack::RequestBack()
{
    if (_backLockState) {
        return;
    }
    DropDeadEntries();
    // LastScreen cannot be null in either branch, since the dead entries were dropped just above.
    if (_screenStack.size() >= 2) {
        LastScreen()->OnRequestCloseScreen(false, true);
    } else if (_screenStack.size() == 1) {
        // BaseScreenItem ignores the request for a last screen, so it stays open; the handler is
        // told instead and can decide what going back means there.
        LastScreen()->OnRequestCloseScreen(true, false);
        _uiEventHandler->OnCloseLastScreen();
    }
}

// ---- toasts ----

IToastItem* ScreenStack::ToastSlot(std::size_t index, const char* form)
{
    // The range check also covers an empty pool, where even slot 0 does not exist.
    IToastItem* toast = index < _toastPool.size() ? _toastPool[index].Get() : nullptr;
    if (toast == nullptr) {
        Engine::Log::ErrorF("A {0} toast has no toast slot to show in; it is skipped", form);
    }
    return toast;
}

void ScreenStack::ShowToast(const std::string& context, float lifeTime)
{
    IToastItem* toast = ToastSlot(0, "single-slot");
    if (toast == nullptr) {
        return;
    }
    // Only the text changes; the toast appears wherever its slot was last placed, as this form
    // sets no position.
    toast->SetData(context);
    _uiEventHandler->OnToastRises(lifeTime, *toast);
}

void ScreenStack::ShowToast(const std::string& context, EToastPlace typeMessage, float lifeTime)
{
    // A slot whose instance has no toast item (or has gone) is passed over, so the placed toasts keep
    // cycling through the slots that work instead of stopping at the broken one.
    const std::size_t count = _toastPool.size();
    // At most count - 1 steps, so the loop ends even when all slots are broken, and with an empty
    // pool the index is not read at all.
    for (std::size_t tried = 0;
         tried + 1 < count && _toastPool[static_cast<std::size_t>(_positionIndex)].Get() == nullptr;
         ++tried) {
        _positionIndex = (_positionIndex + 1) % static_cast<int>(count);
    }
    IToastItem* toast = ToastSlot(static_cast<std::size_t>(_positionIndex), "placed");
    if (toast == nullptr) {
        return;
    }
    // The slot number sets the height, so neighbouring toasts do not overlap by position. Slot 2
    // has an offset of 140: Up gives 690, Mid 140, and the remaining place -410.
    const float offset = static_cast<float>(_positionIndex) * 70.0f;
    float y = offset - 550.0f;
    if (typeMessage == EToastPlace::Up) {
        y = offset + 550.0f;
    } else if (typeMessage == EToastPlace::Mid) {
        y = offset;
    }
    toast->SetData(context);
    toast->SetPosition(Engine::Vector2(0.0f, y));
    // A slot was found, so the pool is not empty and the modulo cannot divide by zero.
    _positionIndex = (_positionIndex + 1) % static_cast<int>(_toastPool.size());
    _uiEventHandler->OnToastRises(lifeTime, *toast);
}

// ---- aspect, input lock, camera ----

float ScreenStack::TopSideSafeAreaOffset() const
{
    // Halves the height outside the safe area, however it is split between top and bottom: 2400
    // high with a safe height of 2280 gives 60.
    return (static_cast<float>(Engine::Screen::Height()) - Engine::Screen::SafeArea().height) * 0.5f;
}

float ScreenStack::CurrentAspect() const
{
    // Cast before dividing; in integers a portrait screen such as 1080 x 1920 would give 0 instead
    // of 0.5625.
    return static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
}

void ScreenStack::AdjustAspect(Engine::AspectRatioFitter& fitter)
{
    const float aspect = CurrentAspect();
    if (aspect >= BaseAspect()) {
        return;
    }
    // At half of BASE_ASPECT, a fitter ratio of 1 becomes 0.5 - 0.015 = 0.485. The result replaces
    // the ratio it was computed from, so another call on a narrow screen shrinks it again; call
    // this once per fitter.
    fitter.SetAspectRatio(aspect * fitter.AspectRatio() / BASE_ASPECT - 0.015f);
}

void ScreenStack::LockAllInputs(bool isLockBack)
{
    // False leaves an existing back lock as it is. Locks are not counted: one matching unlock ends
    // any number of them.
    if (isLockBack) {
        _backLockState = true;
    }
    if (Engine::SceneObject* lock = _lockPanel.Get()) {
        // Raised on each lock, because screens shown since the last one have moved above the
        // panel.
        lock->GetTransform().SetAsLastSibling();
        lock->SetActive(true);
    }
}

void ScreenStack::UnlockAllInputs(bool isUnlockBack)
{
    // Without isUnlockBack the panel goes but a back lock stays in force.
    if (isUnlockBack) {
        _backLockState = false;
    }
    if (Engine::SceneObject* lock = _lockPanel.Get()) {
        lock->SetActive(false);
    }
}

void ScreenStack::ChangeCanvasCamera(Engine::Camera* newCamera)
{
    // A canvas that is gone or has no Canvas component is skipped; the handler is told of the new
    // camera in any case.
    for (const auto& canvasRect : {_mainCanvasTransform, _screenCanvasTransform}) {
        if (Engine::RectTransform* rect = canvasRect.Get()) {
            if (auto* canvas = rect->GetComponent<Engine::Canvas>()) {
                canvas->SetWorldCamera(newCamera);
            }
        }
    }
    _uiEventHandler->OnCanvasCameraChange(newCamera);
}

} // namespace Voskari::UIDomain::Core
