// The update pass lists: which components a pass calls when hooks disable, enable, destroy or fail.
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "support/CoreTestWorld.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAreArray;

namespace {

// Writes its name on every Update, then runs its action once.
class Ticker : public Component
{
public:
    // Keeps a reference to the journal, which must therefore outlive the world that owns the
    // ticker.
    Ticker(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    std::function<void()> once;

protected:
    void Update() override
    {
        // Written before the action runs, so a ticker whose action throws still leaves its name.
        _journal.push_back(_name);
        if (once) {
            // Empties the member before the call. An action that throws is then not repeated in
            // the next frame, and one that sets a new action does not overwrite the function being
            // run.
            auto action = std::exchange(once, {});
            action();
        }
    }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

// One scenario for three running tickers: act sets it up, then the test body steps the given
// number of frames and compares the journal.
struct PassCase
{
    const char* name;
    // Given the world and the tickers a, b, c (attached in that order, already started), between the
    // first frame and the frames the case steps.
    std::function<void(World&, Ticker&, Ticker&, Ticker&, std::vector<std::string>&)> act;
    // Counts only the frames stepped by the test body; an act that steps the world itself has to
    // clear the journal afterwards.
    int frames;
    std::vector<std::string> expected; // "|" ends each frame

    friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

class UpdatePassTable : public ::testing::TestWithParam<PassCase>
{};

TEST_P(UpdatePassTable, CallsTheComponentsDueInAttachOrder)
{
    std::vector<std::string> journal;
    Testing::CoreTestWorld test;
    World& world = test.GetWorld();
    Ticker& a = world.CreateObject("a").AddComponent<Ticker>(journal, "a");
    Ticker& b = world.CreateObject("b").AddComponent<Ticker>(journal, "b");
    Ticker& c = world.CreateObject("c").AddComponent<Ticker>(journal, "c");
    // Gets Start out of the way, so the cases see plain update passes; the names written in this
    // frame are dropped.
    test.Step();
    journal.clear();
    GetParam().act(world, a, b, c, journal);
    for (int i = 0; i < GetParam().frames; ++i) {
        test.Step();
        journal.push_back("|");
    }
    EXPECT_THAT(journal, ElementsAreArray(GetParam().expected));
}

const PassCase kPassCases[] = {
    {"ALaterComponentDisabledByAnEarlierOneIsSkippedAtOnce",
     [](World&, Ticker& a, Ticker&, Ticker& c, std::vector<std::string>&) {
         // Runs while the pass is on a, with c still ahead. It must be left out of this pass as
         // well as the next one.
         a.once = [&c]() { c.SetEnabled(false); };
     },
     2,
     {"a", "b", "|", "a", "b", "|"}},
    {"DisabledAndEnabledAgainWithinThePassStillRunsInIt",
     [](World&, Ticker& a, Ticker&, Ticker& c, std::vector<std::string>&) {
         // The net state is unchanged, so c must neither lose its turn nor be called twice.
         a.once = [&c]() {
             c.SetEnabled(false);
             c.SetEnabled(true);
         };
     },
     1,
     {"a", "b", "c", "|"}},
    {"ALaterComponentDestroyedByAnEarlierOneIsSkippedAtOnce",
     [](World&, Ticker& a, Ticker& b, Ticker&, std::vector<std::string>&) {
         // The object's memory lasts to the end of the frame, but b is already marked and must not
         // be called in the rest of the pass.
         a.once = [&b]() { Destroy(&b.Owner()); };
     },
     2,
     {"a", "c", "|", "a", "c", "|"}},
    {"EnabledAgainLaterRunsInAttachOrder",
     [](World& world, Ticker& a, Ticker&, Ticker& c, std::vector<std::string>& journal) {
         a.SetEnabled(false);
         for (int i = 0; i < 3; ++i) {
             world.Step(0.02); // the lists are compacted meanwhile
         }
         journal.clear();
         // The pass is past a's place by now, so the first frame stays b, c. In the second, a is
         // back ahead of b and not appended at the end.
         c.once = [&a]() { a.SetEnabled(true); }; // while the pass runs: due from the next pass on
     },
     2,
     {"b", "c", "|", "a", "b", "c", "|"}},
    {"ADeactivatedObjectsComponentLeavesAndComesBackInOrder",
     [](World& world, Ticker&, Ticker& b, Ticker&, std::vector<std::string>& journal) {
         b.Owner().SetActive(false);
         world.Step(0.02);
         world.Step(0.02);
         // Enabled between frames, unlike the case above, so b is due in the very next pass and
         // takes its old place between a and c.
         b.Owner().SetActive(true);
         journal.clear();
     },
     1,
     {"a", "b", "c", "|"}},
};

INSTANTIATE_TEST_SUITE_P(UpdatePass, UpdatePassTable, ::testing::ValuesIn(kPassCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpdatePass, EachFailingComponentIsLoggedAndTheNextOneRuns)
{
    std::vector<std::string> journal;
    Testing::CoreTestWorld test;
    World& world = test.GetWorld();
    Ticker& a = world.CreateObject("first").AddComponent<Ticker>(journal, "a");
    Ticker& b = world.CreateObject("second").AddComponent<Ticker>(journal, "b");
    world.CreateObject("third").AddComponent<Ticker>(journal, "c");
    test.Step();
    journal.clear();
    a.once = []() { throw std::runtime_error("first broke"); };
    // A different exception type from the one in a; both derive from std::exception, which
    // supplies the text checked below.
    b.once = []() { throw std::logic_error("second broke"); };

    LogCapture capture;
    test.Step(2);
    // The first frame shows that c runs after two failures in a row, the second that a failing
    // component stays in the list.
    EXPECT_THAT(journal, ElementsAreArray({"a", "b", "c", "a", "b", "c"}));
    // The message names the hook, the object rather than the ticker, and the exception's own text.
    EXPECT_TRUE(capture.Contains("Update on \"first\" failed: first broke", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("Update on \"second\" failed: second broke", LogLevel::Error));
}

} // namespace
