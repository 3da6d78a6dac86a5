/*
 * Runs a service collection's build as a coroutine that hands control back to the engine between
 * slices of work, so a long build does not hold up a single frame. The collection does the
 * preparing, creating, injecting and initialising by index, while this code decides the order and
 * where to pause. Loading routines are kept beside the collection and matched to its records by
 * implementation type. A guard object living in the coroutine frame undoes the injection if the
 * build does not reach its end.
 */
#include "voskari/dependency_injection/core/ServiceCollectionEnumerator.h"

#include <stdexcept>
#include <utility>

namespace Voskari::DependencyInjection::Core {

ServiceCollectionEnumerator::ServiceCollectionEnumerator(std::string initMethodName)
    : _collection(std::move(initMethodName))
{}

ServiceCollectionEnumerator::ServiceCollectionEnumerator(std::shared_ptr<ServiceProvider> serviceProvider,
                                                         std::string initMethodName)
    : _collection(std::move(serviceProvider), std::move(initMethodName))
{}

// Linear search by exact type. The list keeps ownership of the returned item, and null means that
// no loading routine was kept for that implementation.
IMiniServiceItem* ServiceCollectionEnumerator::MiniItemOf(std::type_index implementation) const
{
    for (const auto& item : _miniItems) {
        if (item->Implementation() == implementation) {
            return item.get();
        }
    }
    return nullptr;
}

// Puts the injected properties back and notes a failure when the build ends before it is complete: by an
// error of its own, by one escaping a loading routine (which ends the whole routine chain at once), or by
// the routine being stopped.
class ServiceCollectionEnumerator::Unfinished
{
public:
    explicit Unfinished(ServiceCollectionEnumerator& enumerator) : _enumerator(enumerator) {}
    ~Unfinished()
    {
        if (_complete) {
            return;
        }
        _enumerator._collection.RestoreProperties();
        // An error caught in Build is already stored by now, so the generic one is only a
        // fallback.
        if (!_enumerator._failure) {
            _enumerator._failure = std::make_exception_ptr(
                std::runtime_error("The frame-stepped build ended before it was complete"));
        }
    }
    Unfinished(const Unfinished&) = delete;
    Unfinished& operator=(const Unfinished&) = delete;
    void Complete() { _complete = true; }

private:
    ServiceCollectionEnumerator& _enumerator;
    bool _complete = false;
};

Engine::Routine ServiceCollectionEnumerator::Build(OnDone onDone)
{
    _failure = nullptr;
    _loadingCount = 0;
    // Declared outside the try block so that the catch handler stores its error before this
    // destructor runs. Destroying the suspended coroutine runs no handler, but still destroys this
    // local.
    Unfinished unfinished(*this);
    try {
        // 1. Prepare the records.
        const std::size_t records = _collection.RecordCount();
        for (std::size_t record = 0; record < records; ++record) {
            const bool hasTask = _collection.PrepareRecord(record);
            // A record with both a task and a routine counts once.
            if (hasTask || MiniItemOf(_collection.RecordType(record)) != nullptr) {
                ++_loadingCount;
            }
            // With 120 records this pauses after the 51st and the 102nd.
            if ((record + 1) % RECORDS_PER_FRAME == 0) {
                co_await Engine::NextFrame{};
            }
        }
        co_await Engine::NextFrame{};

        // 2. The singletons, one creation per frame.
        _collection.PrepareTransients();
        for (std::size_t registration = 0; registration < _collection.RegistrationCount(); ++registration) {
            if (_collection.CreateRegistration(registration)) {
                co_await Engine::NextFrame{};
            }
        }

        // 3. Property injection.
        for (std::size_t record = 0; record < records; ++record) {
            _collection.InjectRecord(record);
            if ((record + 1) % RECORDS_PER_FRAME == 0) {
                co_await Engine::NextFrame{};
            }
        }

        // 4. The loadings, the implementation registered last first, one after another.
        for (std::size_t place = records; place-- > 0;) {
            // A kept routine takes precedence: the record's task is then not started.
            if (IMiniServiceItem* mini = MiniItemOf(_collection.RecordType(place))) {
                if (std::optional<Engine::Routine> loading = mini->InvokeLoading(_collection)) {
                    co_await std::move(*loading);
                }
            } else if (std::optional<Engine::Task<void>> task = _collection.StartLoading(place)) {
                while (!task->IsCompleted()) {
                    co_await Engine::NextFrame{};
                }
                task->Result();
            }
        }

        // 5. Initialisation, then done.
        if (!_collection.InitializeMethodName().empty()) {
            // No pause here: all initialisation methods and onDone run in the same frame.
            for (std::size_t record = 0; record < records; ++record) {
                _collection.InitializeRecord(record);
            }
        }
        if (onDone) {
            onDone(_collection.Provider().get());
        }
        // Comes after onDone, so an exception thrown there still counts as a failed build.
        unfinished.Complete();
    } catch (...) {
        _failure = std::current_exception();
        throw;
    }
}

} // namespace Voskari::DependencyInjection::Core
