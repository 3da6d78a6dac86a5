/*
 * Checks how a holder of an optional event bus behaves with and without a bus, and that a null
 * object logs its missing service once. The first test sends the same calls through a real bus and
 * the null bus, and one shared counter shows what was delivered.
 */
#include "engine/delegate/Delegate.h"
#include "engine/log/Log.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/core/EventSystem.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Voskari::DependencyInjection::NullObjectNote;
using Voskari::DependencyInjection::OptionalService;
using Voskari::EventDomain::Abstraction::IEvent;

struct Counter
{
    int calls = 0;
    void OnInt(int) { ++calls; }
};

std::size_t LinesWith(const Engine::LogCapture& log, std::string_view text)
{
    std::size_t count = 0;
    for (const Engine::LogLine& line : log.Lines()) {
        count += line.text.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST(NullEvent, HolderUsesTheGivenBusElseTheNullBusWhichDeliversNothing)
{
    Voskari::EventDomain::Core::EventSystem bus;
    Counter counter;
    OptionalService<IEvent> given(&bus);
    OptionalService<IEvent> missing;
    EXPECT_TRUE(given.IsGiven());
    EXPECT_FALSE(missing.IsGiven());
    EXPECT_EQ(missing.Pointer(), &IEvent::Null());

    // Both targets get a handler on the same counter, so the total tells the result: 1 from the
    // real bus plus 0 from the null bus. A total of 2 would mean the null bus delivers as well.
    for (IEvent* target : {given.Pointer(), missing.Pointer()}) {
        target->ListenToEvent(7, Engine::Delegate<void(int)>(&counter, &Counter::OnInt));
        target->BroadcastEvent(7, 1);
    }
    EXPECT_EQ(counter.calls, 1); // only the real bus delivered

    // A connection from the null bus ends without effect, before or after the holder forgets it.
    {
        Engine::Connection connection =
            missing->Connect(8, Engine::Delegate<void(int)>(&counter, &Counter::OnInt));
        missing->BroadcastEvent(8, 2);
    }
    EXPECT_EQ(counter.calls, 1);

    // The holder now points at the real bus, whose handler for id 7 was registered in the loop.
    // The count goes from 1 to 2, so nothing given to the null bus earlier has been carried over.
    missing = &bus;
    missing->BroadcastEvent(7, 3);
    EXPECT_EQ(counter.calls, 2);
}

TEST(NullEvent, ANullObjectSaysOnceThatItsServiceIsMissing)
{
    Engine::LogCapture log;
    NullObjectNote note("The widget", "nothing is drawn");
    note.Say();
    note.Say();
    ASSERT_EQ(LinesWith(log, "The widget is missing: nothing is drawn"), 1u);
    EXPECT_TRUE(log.Contains("The widget is missing", Engine::LogLevel::Warning));
}

} // namespace
