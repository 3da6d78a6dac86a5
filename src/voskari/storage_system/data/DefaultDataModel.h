// DefaultDataModel<T>: a saved model that is a list of items of one type, with events for each change.
//
// The items live in an array whose capacity grows in steps of 10; places 0 to DataCount() - 1 are in use,
// places beyond may hold stale copies or default items. Items are found by IStorageDataItem::Equals among
// the places in use. Removing an item moves the last one in use into its place (order is not kept).
//
// A model without an array (fresh, or read from a text without items) reports IsInvalid, so the storage
// calls Initialization before anyone uses it. A counter that does not fit the array read from a damaged
// file also reports IsInvalid, so no operation ever indexes past the array.
//
// Serialised fields: the encrypt flag, the file name (set at run time, so it must come back with the
// model), the counter and the array. T must declare its own serialised fields.
//
// Events receive the model's DataType and the item; listeners may be added and removed from any thread.
// The model itself is not locked: it is used by one thread at a time (loaded on a worker, then used on
// the main thread).
#pragma once

#include "voskari/storage_system/abstraction/IDefaultDataModel.h"
#include "voskari/storage_system/abstraction/IStorageDataItem.h"
#include "voskari/storage_system/core/ListenerList.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Voskari::StorageSystem::Data {

template <class T>
class DefaultDataModel : public Abstraction::IDefaultDataModel
{
    static_assert(std::is_base_of_v<Abstraction::IStorageDataItem, T>, "items must be IStorageDataItem");

public:
    static constexpr int CapacityStep = 10;
    using ItemEvent = Core::ListenerList<const Abstraction::SerializedType&, const T&>;

    ItemEvent OnItemAdd;
    ItemEvent OnItemUpdate;
    ItemEvent OnItemDelete;

    int DataCount() const override { return _itemCounter; }
    void SetFileName(std::string fileName) override { _modelName = std::move(fileName); }
    bool IsEncrypt() const override { return _isEncrypt; }
    void SetIsEncrypt(bool isEncrypt) { _isEncrypt = isEncrypt; }
    std::string ModelName() const override { return _modelName; }
    // The model's own type; a derived model overrides it with its own.
    const Abstraction::SerializedType& DataType() const override
    {
        return Abstraction::SerializedType::Of<DefaultDataModel<T>>();
    }
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override
    {
        return _items.empty() || _itemCounter < 0 || _itemCounter > static_cast<int>(_items.size());
    }
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override
    {
        _items.assign(CapacityStep, T{});
        _itemCounter = 0;
    }

    // Raises OnItemDelete for every place of the array, in use or not, then marks the model changed. The
    // array and the counter stay as they are.
    void ClearData() override
    {
        if (!OnItemDelete.Empty()) {
            for (const T& item : _items) {
                OnItemDelete.Raise(DataType(), item);
            }
        }
        _isChanged = true;
    }

    // Replaces an equal item, or adds the item when none is held and `isAdd` is set.
    void UpdateItem(const T& item, bool isAdd)
    {
        if (_itemCounter >= static_cast<int>(_items.size())) {
            _items.resize(static_cast<std::size_t>(_itemCounter) + CapacityStep, T{});
        }
        const int place = FindItem(item);
        if (place < 0) {
            if (!isAdd) {
                return;
            }
            _items[static_cast<std::size_t>(_itemCounter)] = item;
            ++_itemCounter;
            _isChanged = true;
            OnItemAdd.Raise(DataType(), item);
            return;
        }
        _items[static_cast<std::size_t>(place)] = item;
        _isChanged = true;
        OnItemUpdate.Raise(DataType(), item);
    }

    // False when no equal item is in use.
    bool RemoveItem(const T& item)
    {
        if (_itemCounter <= 0) {
            return false;
        }
        const int place = FindItem(item);
        if (place < 0) {
            return false;
        }
        T removed = _items[static_cast<std::size_t>(place)];
        --_itemCounter;
        if (place == _itemCounter) {
            _items[static_cast<std::size_t>(place)] = T{};
        } else {
            _items[static_cast<std::size_t>(place)] = _items[static_cast<std::size_t>(_itemCounter)];
        }
        _isChanged = true;
        OnItemDelete.Raise(DataType(), removed);
        return true;
    }

    bool IsItemExist(const T& item) const { return FindItem(item) >= 0; }

    // Copies of the items in use, in place order.
    std::vector<T> GetAllItems() const
    {
        const int count = _itemCounter;
        return std::vector<T>(_items.begin(), _items.begin() + count);
    }

    // The place of the first equal item in use, else -1.
    int FindItem(const T& item) const
    {
        for (int i = 0; i < _itemCounter; ++i) {
            if (_items[static_cast<std::size_t>(i)].Equals(item)) {
                return i;
            }
        }
        return -1;
    }

    // The first item in use that passes the test, else a default T (also for an empty test).
    T FindItem(const std::function<bool(const T&)>& test) const
    {
        if (test) {
            for (int i = 0; i < _itemCounter; ++i) {
                if (test(_items[static_cast<std::size_t>(i)])) {
                    return _items[static_cast<std::size_t>(i)];
                }
            }
        }
        return T{};
    }

    void SetAsChange() { _isChanged = true; }

    // The array's current capacity (0 before Initialization).
    int Capacity() const { return static_cast<int>(_items.size()); }

private:
    bool _isEncrypt = false;
    std::string _modelName;
    bool _isChanged = false;
    int _itemCounter = 0;
    std::vector<T> _items;

    MORVESSA_JSON_FIELDS(_isEncrypt, _modelName, _itemCounter, _items)
};

} // namespace Voskari::StorageSystem::Data
