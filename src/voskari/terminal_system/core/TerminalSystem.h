// TerminalSystem: the developer terminal. Commands live in two tables (one-argument and no-argument
// actions, by lower-cased name). On construction it starts loading the template "Terminal" from the
// packaged resources; in a later frame it instantiates it (the root named "Terminal") and initialises the
// view's TerminalUI with itself and InvokeMethod, or logs "Terminal System Initialize failed!" when there is
// no such template or it holds no TerminalUI. WaitForLoading completes when the view exists, and fails when
// the load failed.
//
// Register: a name already in that table logs "Method <name> has been registered before!" and keeps the
// first; then an empty action logs "Method is null!", an empty name "MethodName is null!" (warnings).
//
// InvokeMethod runs typed input: it is lower-cased and split into words at blanks (runs of blanks count
// as one; leading and trailing ones are ignored).
//   - no word: "<color=red>Input is Invalid!</color>";
//   - one word naming a no-argument command: the event handler hears it, the action runs, and the answer is
//     "<color=green>Method <name> has been invoked!</color>";
//   - two or more words whose first names a one-argument command: the event handler hears it, the action
//     runs with the second word (further words are ignored), and the answer is
//     "<color=green>Method <name> : <argument> has been invoked!</color>";
//   - anything else: "<color=red>Method <name> has not been registered yet!</color>" (two words are never
//     looked up among the no-argument commands).
// An action that throws does not escape: the answer is "<color=red>Method <name> failed: <reason></color>"
// and the reason is logged as a warning. Commands report bad arguments by throwing std::invalid_argument.
//
// The view and the commands it registers die with the view's object; a command whose target has been
// destroyed answers as failed. An owner that goes before the template has loaded cancels the load. Main
// thread only.
#pragma once

#include "engine/task/Task.h"
#include "engine/task/TaskSource.h"
#include "voskari/terminal_system/abstraction/ITerminal.h"
#include "voskari/terminal_system/abstraction/ITerminalEventHandler.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {
class SceneObject;
}

namespace Voskari::TerminalDomain::Core {

class TerminalUI;

class TerminalSystem final : public Abstraction::ITerminal
{
public:
    static constexpr std::string_view TEMPLATE_NAME = "Terminal";
    static constexpr std::size_t TABLE_CAPACITY = 20;

    // eventHandler may be null; it is not owned and must outlive the terminal.
    explicit TerminalSystem(Abstraction::ITerminalEventHandler* eventHandler);
    ~TerminalSystem() override;
    TerminalSystem(const TerminalSystem&) = delete;
    TerminalSystem& operator=(const TerminalSystem&) = delete;

    void Register(OneArgMethod method, std::string_view methodName) override;
    void Register(ZeroArgMethod method, std::string_view methodName) override;

    std::string InvokeMethod(const std::string& input);
    Engine::Task<void> WaitForLoading() const { return _loaded.GetTask(); }

    // The view once loaded; null before, after a failed load and once it is destroyed.
    TerminalUI* View() const;
    Engine::SceneObject* ViewObject() const;

private:
    void OnTemplateLoaded();

    Abstraction::ITerminalEventHandler* _eventHandler;
    std::unordered_map<std::string, OneArgMethod> _oneArgMethods;
    std::unordered_map<std::string, ZeroArgMethod> _zeroArgMethods;
    struct ViewRefs;
    std::unique_ptr<ViewRefs> _view;
    Engine::TaskSource<void> _loaded;
    std::shared_ptr<TerminalSystem*> _self; // the pending load holds it weakly
};

} // namespace Voskari::TerminalDomain::Core
