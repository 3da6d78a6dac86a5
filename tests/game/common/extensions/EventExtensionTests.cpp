/*
 * Checks the typed wrappers that EventExtension puts around the event bus. Static assertions
 * settle at compile time which payloads and handler signatures an event takes; the tests then send
 * events through a real EventSystem to a Hud that writes down what it hears. The wrappers pass the
 * enumeration value to the bus as a plain integer id, so typed and raw calls meet at the same
 * listeners. Each test that sends events has its own bus and Huds, so nothing carries over.
 */
#include "game/common/extensions/EventExtension.h"
#include "voskari/event_system/core/EventSystem.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Common::Extensions::HandlerMethodFor;
using Common::Extensions::PayloadFor;
using Common::Extensions::TypedEvent;
using Voskari::EventDomain::Core::EventSystem;

// Writes every call as text into one list, so a single comparison checks the arguments and the
// order across different events. OnWrongLevel and OnMutableText are never called; they only lend
// their signatures to the static assertions.
struct Hud
{
    std::vector<std::string> heard;

    void OnLevelStarted(const std::string& level) { heard.push_back("level " + level); }
    void OnCurrencyChanged(ECurrencyType type, std::int32_t change)
    {
        heard.push_back("currency " + std::to_string(static_cast<int>(type)) + " " + std::to_string(change));
    }
    void OnEnemyDie() { heard.push_back("enemy died"); }
    void OnMultiplied(float multiplier)
    {
        // The cast drops the fraction, so the tests use whole multipliers: 2.0f is heard as "x2".
        heard.push_back("x" + std::to_string(static_cast<int>(multiplier)));
    }
    void OnWrongLevel(int) {}
    void OnMutableText(std::string&) {}
};

// A wrong payload does not compile: the wrappers refuse it by their constraints.
static_assert(PayloadFor<EEventType::OnAttackMultiplied, float>);
// An int or a double would convert to float silently in a plain call; the constraint wants the
// float itself.
static_assert(!PayloadFor<EEventType::OnAttackMultiplied, int>);
static_assert(!PayloadFor<EEventType::OnAttackMultiplied, double>);
// A string literal is taken for a text payload: "L1" has this type, two letters and the closing
// null.
static_assert(PayloadFor<EEventType::OnLevelStarted, const char (&)[3]>);
// A payload can be neither left out, as here, nor added to an event that has none, as in the next
// line.
static_assert(!PayloadFor<EEventType::OnLevelStarted>);
static_assert(!PayloadFor<EEventType::OnEnemyDie, int>);
// A plain int does not stand in for the currency type, so the two arguments cannot be swapped
// unnoticed.
static_assert(!PayloadFor<EEventType::OnCurrencyValueChanged, int, int>);
static_assert(HandlerMethodFor<EEventType::OnLevelStarted, decltype(&Hud::OnLevelStarted)>);
static_assert(!HandlerMethodFor<EEventType::OnLevelStarted, decltype(&Hud::OnWrongLevel)>);
// A handler may take the text by const reference but not by a reference through which it could
// change it.
static_assert(!HandlerMethodFor<EEventType::OnLevelStarted, decltype(&Hud::OnMutableText)>);
static_assert(!TypedEvent<EEventType::OnAdAvailable>); // not used: no payload is defined

// The bus knows events only by number, and the raw calls below use 28 and 6. An enumerator
// inserted in the middle shifts all implicit values after it, which these samples along the range
// bring to light.
TEST(EventExtensionTest, IdsAreTheEnumerationValues)
{
    EXPECT_EQ(static_cast<int>(EEventType::OnApplicationStateChange), 0);
    EXPECT_EQ(static_cast<int>(EEventType::OnEnemyDie), 28);
    EXPECT_EQ(static_cast<int>(EEventType::OnTilesHighlighted), 63);
    EXPECT_EQ(static_cast<int>(EEventType::OnStatIncreased), 77);
}

TEST(EventExtensionTest, TypedCallsReachTheBusUnderTheIdsIntegerValue)
{
    EventSystem bus;
    Hud hud;
    EventExtension::ListenToEvent<EEventType::OnLevelStarted>(bus, &hud, &Hud::OnLevelStarted);
    EventExtension::ListenToEvent<EEventType::OnCurrencyValueChanged>(bus, &hud, &Hud::OnCurrencyChanged);
    EventExtension::ListenToEvent<EEventType::OnAttackMultiplied>(bus, &hud, &Hud::OnMultiplied);
    // Listens by number while the broadcast below is typed; the raw broadcast of 6 is the reverse,
    // with a typed listener.
    bus.ListenToEvent(28, Engine::Delegate<void()>(&hud, &Hud::OnEnemyDie)); // raw id of OnEnemyDie

    EventExtension::BroadcastEvent<EEventType::OnLevelStarted>(bus, "L1");
    EventExtension::BroadcastEvent<EEventType::OnCurrencyValueChanged>(bus, static_cast<ECurrencyType>(2),
                                                                       -5);
    EventExtension::BroadcastEvent<EEventType::OnAttackMultiplied>(bus, 2.0f);
    EventExtension::BroadcastEvent<EEventType::OnEnemyDie>(bus);
    bus.BroadcastEvent(6, std::string("L2")); // raw id of OnLevelStarted

    // The list is complete and in sending order right after the last call, so the handlers must
    // run inside each broadcast; delivery at a later time would fail here.
    EXPECT_EQ(hud.heard,
              (std::vector<std::string>{"level L1", "currency 2 -5", "x2", "enemy died", "level L2"}));
}

TEST(EventExtensionTest, RemovingThroughTheWrapperIsByEqualityAndDropsTheResult)
{
    EventSystem bus;
    Hud hud;
    // Removing a handler before anything listens must do no harm, nor keep the later registration
    // from working.
    EventExtension::RemoveEventListener<EEventType::OnLevelStarted>(bus, &hud, &Hud::OnLevelStarted);
    EventExtension::ListenToEvent<EEventType::OnLevelStarted>(bus, &hud, &Hud::OnLevelStarted);
    // The object and the method are named afresh here, so the removal has to find the listener by
    // equality and not by a kept handle.
    EventExtension::RemoveEventListener<EEventType::OnLevelStarted>(bus, &hud, &Hud::OnLevelStarted);
    EventExtension::BroadcastEvent<EEventType::OnLevelStarted>(bus, std::string("L1"));
    EventExtension::BroadcastEvent<EEventType::OnSplashEnd>(bus); // nobody hears it: nothing happens
    EXPECT_TRUE(hud.heard.empty());
    // Once its last listener is gone, the id itself must leave the messenger; an empty entry left
    // behind would fail.
    EXPECT_FALSE(bus.EventMessenger().HasEntry(static_cast<int>(EEventType::OnLevelStarted)));
}

// Crosses the two forms: first is added with the method as a template argument and removed with it
// as a call argument, second the other way round. Removal works only if both forms build equal
// handlers.
TEST(EventExtensionTest, AMemberNamedAtCompileTimeMakesAHandlerEqualToTheRunTimeForm)
{
    EventSystem bus;
    Hud first, second;
    EventExtension::ListenToEvent<EEventType::OnAttackMultiplied, &Hud::OnMultiplied>(bus, &first);
    EventExtension::ListenToEvent<EEventType::OnAttackMultiplied>(bus, &second, &Hud::OnMultiplied);
    EventExtension::BroadcastEvent<EEventType::OnAttackMultiplied>(bus, 2.0f);

    EventExtension::RemoveEventListener<EEventType::OnAttackMultiplied>(bus, &first, &Hud::OnMultiplied);
    EventExtension::RemoveEventListener<EEventType::OnAttackMultiplied, &Hud::OnMultiplied>(bus, &second);
    // Sent after both removals: a listener still in place would add "x3" to its list.
    EventExtension::BroadcastEvent<EEventType::OnAttackMultiplied>(bus, 3.0f);

    EXPECT_EQ(first.heard, (std::vector<std::string>{"x2"}));
    EXPECT_EQ(second.heard, (std::vector<std::string>{"x2"}));
    EXPECT_FALSE(bus.EventMessenger().HasEntry(static_cast<int>(EEventType::OnAttackMultiplied)));
}

} // namespace
