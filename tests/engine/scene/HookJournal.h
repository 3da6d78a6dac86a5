// Test helpers for the scene tests: a journal of lines and a component that writes every lifecycle hook
// into it as "<label>.<Hook>", with optional extra actions.
#pragma once

#include "engine/scene/World.h"

#include <functional>
#include <string>
#include <vector>

namespace EngineTests {

// Collects lines in the order they were written; tests clear it after their setup so that only the
// part of interest is compared.
struct Journal
{
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    void Clear() { lines.clear(); }
};

// The optional actions let a test do something from inside a hook, such as destroying an object.
// They are plain members, so one has to be assigned before its hook runs to have an effect.
class HookRecorder : public Engine::Component
{
public:
    // Keeps a reference to the journal, which must therefore outlive the component, including its
    // last OnDestroy.
    HookRecorder(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}

    std::function<void()> onAwake;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onDisable;
    std::function<void()> onDestroy;

protected:
    void Awake() override
    {
        // The line goes in before the action, here and in the other hooks with actions, so
        // whatever the action writes follows its hook.
        Write("Awake");
        if (onAwake) {
            onAwake();
        }
    }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override
    {
        Write("Start");
        if (onStart) {
            onStart();
        }
    }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void Update() override
    {
        Write("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override
    {
        Write("OnDisable");
        if (onDisable) {
            onDisable();
        }
    }
    void OnDestroy() override
    {
        Write("OnDestroy");
        if (onDestroy) {
            onDestroy();
        }
    }
    void OnApplicationFocus(bool focus) override { Write(focus ? "Focus(true)" : "Focus(false)"); }
    // Written as "Quit", not under the hook's full name; expected lines must match that.
    void OnApplicationQuit() override { Write("Quit"); }

private:
    void Write(const char* hook) { _journal.Add(_label + "." + hook); }

    Journal& _journal;
    std::string _label;
};

} // namespace EngineTests
