// Connection: one subscription (an event handler, a scheduled action, a pending delay) that ends when the
// Connection is told to (Disconnect) or when it goes, whichever comes first: a scoped subscription. A plain
// object that subscribes (a service, a factory) keeps its Connections as members, so its subscriptions end
// with it. Components need none: what they subscribe is tied to their object and ends with it (see
// Object::TieToLife).
//
// The source of a subscription (a bus, a scheduler) owns a Lifeline and hands each Connection a watch on
// it; once the source is gone, ending its connections does nothing, so the order in which a source and its
// subscribers go never matters.
//
// Moves, never copies; a moved-from or default Connection holds nothing. Main thread, like the sources.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// What a source of subscriptions owns, so that its connections can tell whether it still lives.
class Lifeline
{
public:
    Lifeline() : _token(std::make_shared<char>(0)) {}
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;

    std::weak_ptr<const void> Watch() const { return _token; }

private:
    std::shared_ptr<char> _token;
};

class Connection
{
public:
    Connection() = default;
    // end runs at most once, and only while source lives.
    Connection(std::weak_ptr<const void> source, std::function<void()> end)
        : _source(std::move(source)), _end(std::move(end))
    {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept
        : _source(std::move(other._source)), _end(std::exchange(other._end, nullptr))
    {}
    // Ends the subscription held so far, then takes other's.
    Connection& operator=(Connection&& other) noexcept
    {
        if (this != &other) {
            Disconnect();
            _source = std::move(other._source);
            _end = std::exchange(other._end, nullptr);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    // Ends the subscription now; nothing happens when it has ended already or its source is gone.
    void Disconnect()
    {
        std::function<void()> end = std::exchange(_end, nullptr);
        if (end && !_source.expired())
            end();
        _source.reset();
    }
    // Forgets the subscription without ending it.
    void Release()
    {
        _end = nullptr;
        _source.reset();
    }
    // Whether it still has a subscription to end at a source that lives.
    bool IsConnected() const { return _end != nullptr && !_source.expired(); }

private:
    std::weak_ptr<const void> _source;
    std::function<void()> _end;
};

} // namespace Engine
