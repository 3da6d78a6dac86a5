// SerializedType: the run-time face of a type whose serialised fields are declared for the JSON utility
// (MORVESSA_JSON_FIELDS). It stands in for the reflection the storage needs: making a fresh object of a
// type known only at run time, and turning an object into JSON and back without knowing its static type.
//
// There is exactly one SerializedType per C++ type (`Of<T>()` returns the same object every time), so two
// are equal when their addresses are. Objects are passed untyped as the address of the T itself; for a
// saved model seen through IStorageItem, `ObjectOf` finds that address (a model class may have several
// bases). Everything here is safe to call from any thread.
#pragma once

#include "engine/json/Json.h"
#include "engine/json/JsonCheck.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Voskari::StorageSystem::Abstraction {

class IStorageItem;

class SerializedType
{
public:
    template <class T>
    static const SerializedType& Of();

    SerializedType(const SerializedType&) = delete;
    SerializedType& operator=(const SerializedType&) = delete;

    std::type_index Id() const { return *_info; }
    // The compiler's name of the type, for messages.
    const char* Name() const { return _info->name(); }

    // A new, default-constructed object of the type.
    std::shared_ptr<void> Create() const { return _create(); }
    Engine::Json::Value ToValue(const void* object) const { return _toValue(object); }
    // Reads the fields of `value` into the object; false when `value` is not an object of this shape.
    bool FromValue(const Engine::Json::Value& value, void* object) const { return _fromValue(value, object); }
    // Where `value` does not fit the type's fields exactly (a field missing or of the wrong type); nothing
    // when it fits (Engine::Json::Mismatch).
    std::optional<std::string> Mismatch(const Engine::Json::Value& value) const { return _mismatch(value); }

    bool IsStorageItem() const { return _asItem != nullptr; }
    // The new object seen as a storage item; nullptr for a type that is not one.
    std::shared_ptr<IStorageItem> AsItem(const std::shared_ptr<void>& object) const
    {
        return _asItem != nullptr ? _asItem(object) : nullptr;
    }
    // The address of the T behind `item`; nullptr when the item is not a T (or the type is no item type).
    const void* ObjectOf(const IStorageItem& item) const
    {
        return _objectOf != nullptr ? _objectOf(&item) : nullptr;
    }
    void* ObjectOf(IStorageItem& item) const
    {
        return const_cast<void*>(ObjectOf(static_cast<const IStorageItem&>(item)));
    }

    friend bool operator==(const SerializedType& a, const SerializedType& b) { return &a == &b; }

private:
    using AsItemFunction = std::shared_ptr<IStorageItem> (*)(const std::shared_ptr<void>&);
    using ObjectOfFunction = const void* (*)(const IStorageItem*);

    struct Functions
    {
        const std::type_info* info;
        std::shared_ptr<void> (*create)();
        Engine::Json::Value (*toValue)(const void*);
        bool (*fromValue)(const Engine::Json::Value&, void*);
        std::optional<std::string> (*mismatch)(const Engine::Json::Value&);
        AsItemFunction asItem;
        ObjectOfFunction objectOf;
    };

    // The item conversions exist only for types that are storage items.
    template <class T>
    struct ItemFunctions
    {
        static AsItemFunction AsItem()
        {
            if constexpr (std::is_base_of_v<IStorageItem, T>) {
                return [](const std::shared_ptr<void>& object) {
                    return std::shared_ptr<IStorageItem>(std::static_pointer_cast<T>(object));
                };
            } else {
                return nullptr;
            }
        }
        static ObjectOfFunction ObjectOf()
        {
            if constexpr (std::is_base_of_v<IStorageItem, T>) {
                return [](const IStorageItem* item) {
                    return static_cast<const void*>(dynamic_cast<const T*>(item));
                };
            } else {
                return nullptr;
            }
        }
    };

    explicit SerializedType(const Functions& functions)
        : _info(functions.info), _create(functions.create), _toValue(functions.toValue),
          _fromValue(functions.fromValue), _mismatch(functions.mismatch), _asItem(functions.asItem),
          _objectOf(functions.objectOf)
    {}

    const std::type_info* _info;
    std::shared_ptr<void> (*_create)();
    Engine::Json::Value (*_toValue)(const void*);
    bool (*_fromValue)(const Engine::Json::Value&, void*);
    std::optional<std::string> (*_mismatch)(const Engine::Json::Value&);
    AsItemFunction _asItem;
    ObjectOfFunction _objectOf;
};

template <class T>
const SerializedType& SerializedType::Of()
{
    static_assert(std::is_default_constructible_v<T>, "a serialised type needs a parameterless constructor");
    static const SerializedType type(Functions{
        &typeid(T),
        [] { return std::shared_ptr<void>(std::make_shared<T>()); },
        [](const void* object) { return Engine::Json::ToValue(*static_cast<const T*>(object)); },
        [](const Engine::Json::Value& value, void* object) {
            return Engine::Json::FromValue(value, *static_cast<T*>(object));
        },
        [](const Engine::Json::Value& value) { return Engine::Json::Mismatch<T>(value); },
        ItemFunctions<T>::AsItem(),
        ItemFunctions<T>::ObjectOf(),
    });
    return type;
}

} // namespace Voskari::StorageSystem::Abstraction
