/*
 * Checks connections, which run an ending action once, and ties, which hand a connection to an
 * object so that it ends with that object. A tie is found by owner id, source address and a
 * number. The ending action writes a line into a journal, so a missing line shows that a
 * connection was released or its source had gone. Destroying an object ends its ties at once,
 * while its lifecycle hooks wait for the next step.
 */
#include "engine/delegate/Connection.h"
#include "engine/scene/HookJournal.h"
#include "engine/scene/World.h"
#include "support/CoreTestWorld.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace Engine;
using EngineTests::HookRecorder;
using EngineTests::Journal;
using ::testing::ElementsAre;

namespace {

int gSource = 0; // any address names a source

Connection Writing(const Lifeline& source, Journal& journal, std::string line)
{
    // The connection watches the source and does not run its action once that is gone. The line is
    // copied into the action, but the journal is only referenced and must outlive the connection.
    return Connection(source.Watch(), [&journal, line] { journal.Add(line); });
}

TEST(LifeTie, EndsWhenTheDestroyIsAskedBeforeAnyHookAndOnlyOnce)
{
    Journal journal;
    Lifeline source;
    Testing::CoreTestWorld test;
    auto& recorder = test.GetWorld().CreateObject("a").AddComponent<HookRecorder>(journal, "a");
    test.GetWorld().Step(0.02);
    // Removes the lines from creation and the first frame, so only the end of the object is
    // compared.
    journal.Clear();

    EXPECT_TRUE(Object::TieToLife(recorder.Id(), &gSource, 1, Writing(source, journal, "end 1")));
    EXPECT_TRUE(Object::TieToLife(recorder.Id(), &gSource, 2, Writing(source, journal, "end 2")));
    // The same pair again: the first tie stays, the new connection is released without ending.
    EXPECT_TRUE(Object::TieToLife(recorder.Id(), &gSource, 1, Writing(source, journal, "twice")));
    EXPECT_TRUE(Object::IsTied(recorder.Id(), &gSource, 1));

    // The id is taken beforehand, since the component itself must not be used after it is
    // destroyed.
    const ObjectId id = recorder.Id();
    Destroy(&recorder);
    journal.Add("asked");
    EXPECT_FALSE(Object::IsTied(id, &gSource, 1));
    test.GetWorld().Step(0.02);
    // Both ties ended before "asked" was written, in the order they were made, and the hooks
    // followed in the step. "twice" is absent because the repeated pair did not replace the first
    // tie.
    EXPECT_THAT(journal.lines, ElementsAre("end 1", "end 2", "asked", "a.OnDisable", "a.OnDestroy"));
}

TEST(LifeTie, UntiedDeadOwnerAndGoneSourceEndNothing)
{
    Journal journal;
    Testing::CoreTestWorld test;
    auto& object = test.GetWorld().CreateObject("a");
    auto source = std::make_unique<Lifeline>();

    Object::TieToLife(object.Id(), &gSource, 1, Writing(*source, journal, "untied"));
    Object::Untie(object.Id(), &gSource, 1);
    Object::TieToLife(object.Id(), &gSource, 2, Writing(*source, journal, "source gone"));
    // The tie is still held by the object, but with its source gone it has nothing left to end.
    source.reset();
    const ObjectId id = object.Id();
    Destroy(&object);
    Lifeline later;
    // The object counts as dead as soon as its destruction is asked, before any step. This source
    // is alive, so only the dead owner can be why the tie is refused.
    EXPECT_FALSE(Object::TieToLife(id, &gSource, 3, Writing(later, journal, "dead owner")));
    test.GetWorld().Step(0.02);
    EXPECT_TRUE(journal.lines.empty());
}

TEST(LifeTie, ASourceMadeAnewAtTheSameAddressIsTiedAfresh)
{
    Journal journal;
    Testing::CoreTestWorld test;
    auto& object = test.GetWorld().CreateObject("a");
    auto first = std::make_unique<Lifeline>();
    Object::TieToLife(object.Id(), &gSource, 1, Writing(*first, journal, "first"));
    first.reset();
    EXPECT_FALSE(Object::IsTied(object.Id(), &gSource, 1)) << "its source has gone";
    Lifeline second;
    // Uses the same address and number as before. A living tie would win over this one, but the
    // first source is gone, so the new connection must take its place.
    Object::TieToLife(object.Id(), &gSource, 1, Writing(second, journal, "second"));
    EXPECT_TRUE(Object::IsTied(object.Id(), &gSource, 1));
    Destroy(&object);
    // No step is needed: asking for the destruction has already ended the tie.
    EXPECT_THAT(journal.lines, ElementsAre("second"));
}

TEST(LifeTie, SceneUnloadEndsTheTiesOfEveryObjectInIt)
{
    Journal journal;
    Lifeline source;
    Testing::CoreTestWorld test;
    World& world = test.GetWorld();
    world.RegisterScene("s", [&](Scene&) {
        auto& parent = world.CreateObject("parent");
        auto& child = world.CreateObject("child", &parent.GetTransform());
        // The tie belongs to a component on a child object, so unloading has to reach below the
        // scene's top objects.
        Object::TieToLife(child.AddComponent<HookRecorder>(journal, "child").Id(), &gSource, 1,
                          Writing(source, journal, "child's end"));
    });
    world.LoadScene("s");
    world.Step(0.02);
    world.Step(0.02);
    journal.Clear();
    // Loading the scene again replaces the first one, and the unloading of the old objects is what
    // this test looks at.
    world.LoadScene("s");
    world.Step(0.02);
    world.Step(0.02);
    const auto at = [&](const std::string& line) {
        // A line that was not written gives the journal's size, one past the last index.
        return std::find(journal.lines.begin(), journal.lines.end(), line) - journal.lines.begin();
    };
    // Without this check a missing OnDisable would count as the last position and let the next
    // comparison pass for the wrong reason.
    ASSERT_LT(at("child.OnDisable"), std::ssize(journal.lines));
    EXPECT_LT(at("child's end"), at("child.OnDisable"));
}

TEST(Connection, EndsOnceWhenDisconnectedReassignedOrGone)
{
    Journal journal;
    Lifeline source;
    {
        Connection scoped = Writing(source, journal, "scoped");
        // Moving hands over the ending action, so of the two objects leaving this block only the
        // new holder writes the line.
        Connection moved = std::move(scoped);
        EXPECT_FALSE(scoped.IsConnected());
        EXPECT_TRUE(moved.IsConnected());
    }
    Connection reassigned = Writing(source, journal, "first");
    // Assigning over a live connection ends the old one first, which writes "first".
    reassigned = Writing(source, journal, "second");
    reassigned.Disconnect();
    reassigned.Disconnect();
    Connection released = Writing(source, journal, "released");
    // Release gives the connection up without running its action, so "released" must not appear.
    released.Release();
    EXPECT_THAT(journal.lines, ElementsAre("scoped", "first", "second"));
}

TEST(Connection, SceneLoadedListenerEndsWithItsConnectionAndOutlivesNoWorld)
{
    Journal journal;
    // Declared outside the world's block so that it is still there after the world has been
    // destroyed.
    Connection outlives;
    {
        Testing::CoreTestWorld test;
        World& world = test.GetWorld();
        world.RegisterScene("s", [](Scene&) {});
        {
            Connection scoped = world.ConnectSceneLoaded(
                Delegate<void(Scene&)>([&journal](Scene& scene) { journal.Add("scoped " + scene.Name()); }));
            outlives = world.ConnectSceneLoaded(Delegate<void(Scene&)>(
                [&journal](Scene& scene) { journal.Add("outlives " + scene.Name()); }));
            world.LoadScene("s");
            world.Step(0.02);
            world.Step(0.02);
        }
        // The scoped connection ended with its block, so this second load reaches only the other
        // listener.
        world.LoadScene("s");
        world.Step(0.02);
        world.Step(0.02);
    }
    outlives.Disconnect(); // the world has gone: nothing to end
    EXPECT_THAT(journal.lines, ElementsAre("scoped s", "outlives s", "outlives s"));
}

} // namespace
