// PoolTable<TKey, TPool>: the pools of one group by key, walked in the order they were added.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Voskari::PoolDomain::Core {

template <class TKey, class TPool>
class PoolTable
{
public:
    // False, adding nothing, when the key is already there.
    bool Add(const TKey& key, TPool pool)
    {
        if (_index.contains(key)) {
            return false;
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(pool));
        return true;
    }

    TPool* Find(const TKey& key)
    {
        auto found = _index.find(key);
        return found != _index.end() ? &_entries[found->second].second : nullptr;
    }
    const TPool* Find(const TKey& key) const
    {
        auto found = _index.find(key);
        return found != _index.end() ? &_entries[found->second].second : nullptr;
    }

    std::size_t Count() const { return _entries.size(); }
    std::vector<std::pair<TKey, TPool>>& Entries() { return _entries; }
    const std::vector<std::pair<TKey, TPool>>& Entries() const { return _entries; }

private:
    std::vector<std::pair<TKey, TPool>> _entries;
    std::unordered_map<TKey, std::size_t> _index;
};

} // namespace Voskari::PoolDomain::Core
