// ClassPool<T>: a queue of plain objects (not scene objects) made in advance and reused.
//
// It is made with a count and an optional creation callback: that many objects are made with T's
// parameterless constructor, handed to the callback and queued. Taking hands out the oldest queued object
// only while three or more are queued; with two or fewer it makes a new one (and hands it to the callback)
// instead, so a few objects always stay in reserve. Giving back queues the object again. The pool owns what
// is queued; whoever takes an object owns it until it is given back.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Voskari::PoolDomain::Core {

template <class T>
class ClassPool
{
public:
    using OnCreate = std::function<void(T&)>;

    // A negative count makes none.
    explicit ClassPool(int count, OnCreate onCreate = {}) : _onCreate(std::move(onCreate))
    {
        for (int i = 0; i < count; ++i) {
            _queue.push_back(Make());
        }
    }

    std::unique_ptr<T> Take()
    {
        if (_queue.size() >= kReserve) {
            std::unique_ptr<T> item = std::move(_queue.front());
            _queue.pop_front();
            return item;
        }
        return Make();
    }

    // Null is ignored.
    void Give(std::unique_ptr<T> item)
    {
        if (item != nullptr) {
            _queue.push_back(std::move(item));
        }
    }

    // The queued objects, oldest first; the pointers stay valid until the objects are taken.
    std::vector<T*> ToArray() const
    {
        std::vector<T*> items;
        items.reserve(_queue.size());
        for (const std::unique_ptr<T>& item : _queue) {
            items.push_back(item.get());
        }
        return items;
    }

    std::size_t Count() const { return _queue.size(); }

private:
    static constexpr std::size_t kReserve = 3;

    std::unique_ptr<T> Make() const
    {
        auto item = std::make_unique<T>();
        if (_onCreate) {
            _onCreate(*item);
        }
        return item;
    }

    OnCreate _onCreate;
    std::deque<std::unique_ptr<T>> _queue;
};

} // namespace Voskari::PoolDomain::Core
