/*
 * Keeps the command tables, runs typed lines against them and brings up the view that supplies
 * those lines. The constructor only posts the load; OnTemplateLoaded later creates the view, hands
 * it InvokeMethod as its way back in, and completes the task that waiters hold. Register fills the
 * tables and does not need the view, so commands can be added before it exists. Lookup relies on
 * names and input both being lower-cased by Lower.
 */
#include "voskari/terminal_system/core/TerminalSystem.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/task/MainThreadQueue.h"
#include "voskari/terminal_system/core/TerminalUI.h"

#include <cctype>
#include <exception>
#include <fmt/format.h>
#include <vector>

namespace Voskari::TerminalDomain::Core {

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        // The cast to unsigned char matters: std::tolower is undefined for negative values other
        // than EOF, which a plain char may hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        // Nothing is added when only trailing blanks were left. For "  fps  " the first round
        // takes positions 2 to 4 as "fps"; the second skips to the end, where start equals at.
        if (at > start) {
            words.push_back(text.substr(start, at - start));
        }
    }
    return words;
}

template <class Table, class Method>
void AddTo(Table& table, Method method, std::string_view methodName)
{
    std::string name = Lower(methodName);
    // An empty name is never stored, so it always passes this check and can reach its own warning
    // below.
    if (table.contains(name)) {
        Engine::Log::Warning("Method " + name + " has been registered before!");
        return;
    }
    if (method.IsEmpty()) {
        Engine::Log::Warning("Method is null!");
        return;
    }
    if (name.empty()) {
        Engine::Log::Warning("MethodName is null!");
        return;
    }
    // The name is moved only here, since the warnings above still read it.
    table.emplace(std::move(name), std::move(method));
}

// Logs the failure and returns the answer for the view, so the failing paths of InvokeMethod
// report alike.
std::string Failed(const std::string& name, const std::string& reason)
{
    Engine::Log::WarningF("Terminal: the command {0} failed: {1}", name, reason);
    return "<color=red>Method " + name + " failed: " + reason + "</color>";
}

} // namespace

// Defined here so that the header needs only forward declarations of the view's types. The
// references do not own the view and read as null once it is destroyed.
struct TerminalSystem::ViewRefs
{
    Engine::Ref<Engine::SceneObject> object;
    Engine::Ref<TerminalUI> ui;
};

TerminalSystem::TerminalSystem(Abstraction::ITerminalEventHandler* eventHandler)
    : _eventHandler(eventHandler), _view(std::make_unique<ViewRefs>()),
      _self(std::make_shared<TerminalSystem*>(this))
{
    _oneArgMethods.reserve(TABLE_CAPACITY);
    _zeroArgMethods.reserve(TABLE_CAPACITY);
    // The callback holds only a weak pointer to the shared cell that contains this. The terminal
    // owns that cell, so if it is destroyed first the lock fails and the callback does nothing.
    Engine::World::Current().MainThread().Post([self = std::weak_ptr<TerminalSystem*>(_self)] {
        if (const auto alive = self.lock()) {
            (*alive)->OnTemplateLoaded();
        }
    });
}

TerminalSystem::~TerminalSystem()
{
    // Settles the task for anyone still waiting; a load that already succeeded or failed is left
    // as it is.
    if (!_loaded.IsCompleted()) {
        _loaded.SetError("The terminal went before its view was loaded");
    }
}

void TerminalSystem::OnTemplateLoaded()
{
    Engine::SceneObject* instance = Engine::Resources::HasTemplate(TEMPLATE_NAME)
                                        ? Engine::Resources::Instantiate(TEMPLATE_NAME)
                                        : nullptr;
    TerminalUI* ui = instance != nullptr ? instance->GetComponentInChildren<TerminalUI>(true) : nullptr;
    if (ui == nullptr) {
        Engine::Log::Warning("Terminal System Initialize failed!");
        // A template without a TerminalUI has still produced an object, which must not stay in the
        // world.
        if (instance != nullptr) {
            Engine::Destroy(instance);
        }
        _loaded.SetError("Terminal System Initialize failed!");
        return;
    }
    instance->SetName(std::string(TEMPLATE_NAME));
    // The references are set before Initialization, so View already answers while the view
    // registers its commands. The result is set last, so a waiter finds the view fully wired.
    _view->object = instance;
    _view->ui = ui;
    ui->Initialization(*this, [this](const std::string& input) { return InvokeMethod(input); });
    _loaded.SetResult();
}

TerminalUI* TerminalSystem::View() const
{
    return _view->ui.Get();
}

Engine::SceneObject* TerminalSystem::ViewObject() const
{
    return _view->object.Get();
}

void TerminalSystem::Register(OneArgMethod method, std::string_view methodName)
{
    AddTo(_oneArgMethods, std::move(method), methodName);
}

// The tables are separate, so one name may stand in both: one word then runs this form, and two or
// more words run the other.
void TerminalSystem::Register(ZeroArgMethod method, std::string_view methodName)
{
    AddTo(_zeroArgMethods, std::move(method), methodName);
}

std::string TerminalSystem::InvokeMethod(const std::string& input)
{
    // The argument is lower-cased too: "Load Boss 3" becomes "load", "boss" and "3", so the name
    // is "load", the argument "boss", and "3" is dropped.
    const std::vector<std::string> parts = Words(Lower(input));
    if (parts.empty()) {
        return "<color=red>Input is Invalid!</color>";
    }
    const std::string& name = parts[0];
    try {
        if (parts.size() == 1) {
            if (const auto found = _zeroArgMethods.find(name); found != _zeroArgMethods.end()) {
                // A copy, so the call does not depend on the table entry while the action runs.
                const ZeroArgMethod method = found->second;
                if (!method.IsAlive()) {
                    return Failed(name, "its owner is gone");
                }
                // The handler is called inside the try block: if it throws, the action does not
                // run and the answer is a failure.
                if (_eventHandler != nullptr) {
                    _eventHandler->OnZeroArgInvoke(name);
                }
                method();
                return "<color=green>Method " + name + " has been invoked!</color>";
            }
        } else if (const auto found = _oneArgMethods.find(name); found != _oneArgMethods.end()) {
            const OneArgMethod method = found->second;
            const std::string& argument = parts[1];
            if (!method.IsAlive()) {
                return Failed(name, "its owner is gone");
            }
            if (_eventHandler != nullptr) {
                _eventHandler->OnOneArgInvoke(name, argument);
            }
            method(argument);
            return "<color=green>Method " + name + " : " + argument + " has been invoked!</color>";
        }
    } catch (const std::exception& error) {
        return Failed(name, error.what());
    } catch (...) {
        return Failed(name, "unknown error");
    }
    // Reached when the table chosen by the word count lacks the name. "fps on" ends here unless a
    // one-argument "fps" exists, even though "fps" alone works.
    return "<color=red>Method " + name + " has not been registered yet!</color>";
}

} // namespace Voskari::TerminalDomain::Core
