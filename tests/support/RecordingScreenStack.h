// RecordingScreenStack: a screen stack that shows nothing and records what it is asked to show and close,
// in order. A test that keeps a journal of its own hands in a writer, called with each call as it is made.
// The stack stays empty: LastScreen is null, no screen is in it, the typed show gives null.
#pragma once

#include "voskari/ui_system/abstraction/IScreenStack.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace GameTest {

class RecordingScreenStack final : public Voskari::UIDomain::Abstraction::IScreenStack
{
public:
    using IScreenItem = Voskari::UIDomain::Abstraction::IScreenItem;
    using ECanvasType = Voskari::UIDomain::Abstraction::ECanvasType;
    using EPreviousScreenAct = Voskari::UIDomain::Abstraction::EPreviousScreenAct;

    enum class Kind
    {
        Show,     // ShowScreen
        ShowItem, // ShowScreenItem (the typed show)
        Close,
    };
    struct Call
    {
        Kind kind;
        std::string name;
        ECanvasType canvas = ECanvasType::MainCanvas;
        EPreviousScreenAct act = EPreviousScreenAct::None;
        bool showOpenAnimation = false; // Close
    };

    RecordingScreenStack() = default;
    explicit RecordingScreenStack(std::function<void(const Call&)> writer) : _writer(std::move(writer)) {}

    // The names asked for by calls of that kind, in order.
    std::vector<std::string> Names(Kind kind) const
    {
        std::vector<std::string> names;
        for (const Call& call : calls) {
            if (call.kind == kind)
                names.push_back(call.name);
        }
        return names;
    }
    // The last call of that kind; null when there was none.
    const Call* Last(Kind kind) const
    {
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->kind == kind)
                return &*call;
        }
        return nullptr;
    }

    IScreenItem* LastScreen() const override { return nullptr; }
    int OpenScreenCount() const override { return 0; }
    void ShowScreen(const std::string& name, ECanvasType canvas, EPreviousScreenAct act, Action) override
    {
        Record(Call{Kind::Show, name, canvas, act});
    }
    IScreenItem* ShowScreenItem(const std::string& name, ECanvasType canvas, EPreviousScreenAct act,
                                Action) override
    {
        Record(Call{Kind::ShowItem, name, canvas, act});
        return nullptr;
    }
    void CloseScreen(const std::string& name, bool showOpenAnimation) override
    {
        Record(Call{Kind::Close, name, ECanvasType::MainCanvas, EPreviousScreenAct::None, showOpenAnimation});
    }
    Engine::Transform* ShowBlackScreen() override { return nullptr; }
    void HideBlackScreen(Action) override {}
    void ClearScreens(bool) override {}
    bool IsScreenInList(const std::string&) const override { return false; }
    IScreenItem* FindScreenItemInStack(const std::string&) const override { return nullptr; }
    void SetBackLockState(bool) override {}

    std::vector<Call> calls;

private:
    void Record(Call call)
    {
        calls.push_back(std::move(call));
        if (_writer)
            _writer(calls.back());
    }

    std::function<void(const Call&)> _writer;
};

} // namespace GameTest
