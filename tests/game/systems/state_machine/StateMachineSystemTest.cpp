/*
 * Steps a state machine frame by frame and compares the order of its calls with a journal that the
 * states write. The fixture owns the world, the journal and the machine; each step first advances
 * the world's time and then updates the machine. The cases cover ticking, the choice between
 * transitions, removal of states, also from inside a running step, and clearing. A missing state
 * is written as a dash both in the journal and in the lists of changes.
 */
#include "game/systems/state_machine/core/StateMachineSystem.h"

#include "game/systems/state_machine/core/BaseState.h"
#include "game/systems/state_machine/core/ConditionalTransition.h"
#include "game/systems/state_machine/core/DelayTransition.h"
#include "support/CoreTestWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Systems::StateMachine;
using Core::ConditionalTransition;
using Core::DelayTransition;
using Core::StateMachineSystem;

// A state that writes what happens to it into a shared journal.
class JournalState final : public Core::BaseState
{
public:
    // Keeps a reference to the journal, so the journal must outlive the state.
    JournalState(std::string id, std::vector<std::string>& journal)
        : BaseState(std::move(id), nullptr), _journal(journal)
    {}

    void OnEnterState(Abstraction::IState* past) override
    {
        _journal.push_back("enter " + Id() + " from " + (past ? past->Id() : "-"));
    }
    void OnExitState(Abstraction::IState* next) override
    {
        _journal.push_back("exit " + Id() + " to " + (next ? next->Id() : "-"));
        if (onExit)
            onExit();
    }
    void Tik() override { _journal.push_back("tik " + Id()); }
    // Leaves no entry in the journal, so what a test compares is made up of enters, exits and
    // ticks alone.
    void Update() override
    {
        if (onUpdate)
            onUpdate();
    }

    std::function<void()> onExit;
    // Lets a test act from inside the machine's own update, for example to remove the state that
    // is running.
    std::function<void()> onUpdate;

private:
    std::vector<std::string>& _journal;
};

class StateMachineTest : public ::testing::Test
{
protected:
    std::shared_ptr<JournalState> State(const std::string& id)
    {
        return std::make_shared<JournalState>(id, journal);
    }
    static std::shared_ptr<ConditionalTransition> When(const std::string& target,
                                                       std::function<bool()> condition)
    {
        return std::make_shared<ConditionalTransition>(target, std::move(condition));
    }
    // The world goes first so that the machine sees the time of the new frame.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            world.Step();
            machine.UpdateMachine();
        }
    }
    std::string Current() const { return machine.CurrentState() ? machine.CurrentState()->Id() : "-"; }

    Engine::Testing::CoreTestWorld world;
    // Declared before the machine, so that the states the machine holds are destroyed before the
    // journal they write to.
    std::vector<std::string> journal;
    // A tick interval of three frames at 0.02 s each.
    StateMachineSystem machine{0.06f};
};

TEST_F(StateMachineTest, TheFirstStateBecomesCurrentAndTicksRestartWithoutCarryingTheSurplus)
{
    std::vector<std::string> changes;
    machine.AddOnStateChanged(StateMachineSystem::StateChanged([&changes](auto* from, auto* to) {
        changes.push_back((from ? from->Id() : "-") + ">" + (to ? to->Id() : "-"));
    }));
    machine.AddState(State("idle"), {});
    machine.AddState(State("run"), {});
    EXPECT_EQ(Current(), "idle");
    EXPECT_EQ(changes, (std::vector<std::string>{"->idle"}));
    // Ids are unique: a second state with a known id is refused with an exception, even though it
    // is another object.
    EXPECT_THROW(machine.AddState(State("run"), {}), std::invalid_argument);
    journal.clear();
    std::vector<int> tiks;
    for (int frame = 1; frame <= 9; ++frame) {
        Step();
        // Neither state has a transition, so an entry in the journal can only be a tick.
        if (!journal.empty())
            tiks.push_back(frame);
        journal.clear();
    }
    // Three 0.02 s frames reach 0.06 s; the timer then restarts at 0.
    EXPECT_EQ(tiks, (std::vector<int>{3, 6, 9}));
}

TEST_F(StateMachineTest, OnlyTheFirstFiringTransitionIsTakenInListOrder)
{
    // All three conditions hold, but the first transition leads to no state. The one to b is
    // therefore the first that can be taken, and c is never entered.
    machine.AddState(State("a"), {When("", [] { return true; }), When("b", [] { return true; }),
                                  When("c", [] { return true; })});
    machine.AddState(State("b"), {});
    machine.AddState(State("c"), {});
    journal.clear();
    Step();
    EXPECT_EQ(Current(), "b");
    EXPECT_EQ(journal, (std::vector<std::string>{"exit a to b", "enter b from a"}));
    // Forcing the current state exits and enters it again; an unknown id does nothing.
    journal.clear();
    machine.ForceChangeState("b");
    machine.ForceChangeState("nowhere");
    EXPECT_EQ(journal, (std::vector<std::string>{"exit b to b", "enter b from b"}));
}

TEST_F(StateMachineTest, ADelayTransitionCountsScaledTimeFromItsActivation)
{
    machine.AddState(State("wait"), {std::make_shared<DelayTransition>("go", 0.1f)});
    machine.AddState(State("go"), {});
    // With the scale at 0 the twenty frames add nothing to the delay.
    Engine::Time::SetTimeScale(0.0f);
    Step(20);
    EXPECT_EQ(Current(), "wait");
    Engine::Time::SetTimeScale(1.0f);
    // Four frames make 0.08 s, still short of 0.1 s; two more make 0.12 s. The fifth would land on
    // the limit itself, where float rounding could decide.
    Step(4);
    EXPECT_EQ(Current(), "wait");
    Step(2);
    EXPECT_EQ(Current(), "go");
}

TEST_F(StateMachineTest, RemovingAStateTakesTheTransitionsIntoItAndFallsBackInInsertionOrder)
{
    bool leave = false;
    auto a = State("a");
    auto b = State("b");
    auto z = State("z");
    machine.AddState(z, {When("b", [&leave] { return leave; })});
    machine.AddState(b, {When("z", [] { return false; })});
    machine.AddState(a, {});
    EXPECT_THROW(machine.RemoveState(nullptr), std::invalid_argument);
    // The temporary state lives until the end of this statement, so the pointer is valid during
    // the call. Null throws, while a state the machine does not know only gives false.
    EXPECT_FALSE(machine.RemoveState(State("unknown").get()));
    EXPECT_TRUE(machine.RemoveState(b.get()));
    // Now the condition of the transition to b would hold. Had it stayed behind, the step would
    // try to enter a state that no longer exists.
    leave = true;
    Step();
    EXPECT_EQ(Current(), "z"); // its way to b is gone; it still steps
    EXPECT_TRUE(machine.CurrentStateTransitions().empty());
    // Adding b again puts it behind a. With its former place it would have taken over from z
    // below.
    machine.AddState(b, {});
    journal.clear();
    EXPECT_TRUE(machine.RemoveState(z.get()));
    EXPECT_EQ(Current(), "a"); // added before b
    EXPECT_EQ(journal, (std::vector<std::string>{"exit z to a", "enter a from z"}));
}

TEST_F(StateMachineTest, RemovingTheLastStateExitsItAndTheNextAddedStateBecomesCurrent)
{
    std::vector<std::string> changes;
    machine.AddOnStateChanged(StateMachineSystem::StateChanged([&changes](auto* from, auto* to) {
        changes.push_back((from ? from->Id() : "-") + ">" + (to ? to->Id() : "-"));
    }));
    auto only = State("only");
    machine.AddState(only, {});
    EXPECT_TRUE(machine.RemoveState(only.get()));
    EXPECT_EQ(Current(), "-");
    // A step without a current state must do nothing.
    Step();
    machine.AddState(State("next"), {});
    EXPECT_EQ(Current(), "next");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter only from -", "exit only to -", "enter next from -"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"->only", "only>-", "->next"}));
}

TEST_F(StateMachineTest, AStepNeverTakesATransitionMadeStaleByARemovalDuringIt)
{
    // The test keeps its own shared pointer, so the state object stays alive while its update
    // removes it from the machine.
    auto start = State("start");
    auto target = State("target");
    auto other = State("other");
    // The first transition's check removes the second one's target; the second must not run.
    bool secondAsked = false;
    machine.AddState(start, {When("",
                                  [&] {
                                      machine.RemoveState(target.get());
                                      return false;
                                  }),
                             When("target", [&secondAsked] {
                                 secondAsked = true;
                                 return true;
                             })});
    machine.AddState(target, {});
    machine.AddState(other, {});
    Step();
    // The transition was in the list when the step began, but its target was removed before its
    // turn came, so even its condition must not be asked.
    EXPECT_FALSE(secondAsked);
    EXPECT_EQ(Current(), "start");
    // A state that removes itself while it is updated hands over to the first remaining state at once.
    start->onUpdate = [&] { machine.RemoveState(start.get()); };
    Step();
    // The target state is gone since the first step, which leaves this one as the first that
    // remains.
    EXPECT_EQ(Current(), "other");
}

TEST_F(StateMachineTest, ATransitionToAStateNeverAddedFailsAndClearingForgetsEverything)
{
    // An unknown target is accepted when the state is added and fails only when the transition
    // fires. This lets states be added before the ones they lead to.
    machine.AddState(State("a"), {When("ghost", [] { return true; })});
    EXPECT_THROW(Step(), std::out_of_range);
    // Clearing also works right after a step that threw, and the emptied machine can be stepped
    // and filled again.
    machine.ClearStateMachine();
    EXPECT_EQ(Current(), "-");
    EXPECT_FALSE(machine.HasState("a"));
    Step();
    machine.AddState(State("fresh"), {});
    EXPECT_EQ(Current(), "fresh");
}

} // namespace
