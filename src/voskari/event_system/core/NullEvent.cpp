// The event bus's null object: subscriptions are dropped and broadcasts reach no one.
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"

namespace Voskari::EventDomain::Abstraction {

namespace {

class NullEvent final : public IEvent
{
public:
    void ListenToStartupEvent(StartupHandler) override { _note.Say(); }
    void BroadcastStartupEvent(IServiceProvider*) override { _note.Say(); }
    // The chain comes by value, so this reference to it ends with the call and keeps no handler
    // alive.
    void ListenToEventErased(int, std::shared_ptr<const Data::HandlerChain>) override { _note.Say(); }
    void BroadcastEventErased(int, const Data::EventArguments&) override { _note.Say(); }
    // No handler is ever kept, so there is none to remove: false for every id, without a note.
    bool RemoveEventListenerErased(int, const Data::HandlerChain&) override { return false; }

private:
    DependencyInjection::NullObjectNote _note{"The event bus", "events are neither delivered nor kept"};
};

} // namespace

IEvent& IEvent::Null()
{
    // Made on the first call and shared by all callers, who therefore share one _note.
    static NullEvent bus;
    return bus;
}

} // namespace Voskari::EventDomain::Abstraction
