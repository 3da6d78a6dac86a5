// IStorageSerializationHandler: turns objects into JSON text and back for the storage's files.
//
// Serialize gives the compact JSON of an object's serialised fields; Deserialize builds a new object of a
// type from a text and gives nothing when the text is not a JSON object (a missing or mistyped field keeps
// its default). The untyped forms take the object as the address of the type's own object (see
// SerializedType); the typed forms find that address themselves.
//
// The exact text matters: the saved-model hash is computed over it, so a replacement must produce the
// same texts for the same models. Implementations keep no state and may be used from any thread.
#pragma once

#include "voskari/storage_system/abstraction/IStorageItem.h"
#include "voskari/storage_system/abstraction/SerializedType.h"

#include <memory>
#include <string>
#include <string_view>

namespace Voskari::StorageSystem::Abstraction {

class IStorageSerializationHandler
{
public:
    virtual ~IStorageSerializationHandler() = default;

    template <class T>
    std::shared_ptr<T> Deserialize(std::string_view text)
    {
        return std::static_pointer_cast<T>(Deserialize(text, SerializedType::Of<T>()));
    }

    // A new object of `type` read from the text; nullptr when the text is not a JSON object.
    virtual std::shared_ptr<void> Deserialize(std::string_view text, const SerializedType& type) = 0;

    // `object` is the address of an object of `type`.
    virtual std::string Serialize(const void* object, const SerializedType& type) = 0;

    template <class T>
    std::string Serialize(const T& object)
    {
        return Serialize(&object, SerializedType::Of<T>());
    }
};

} // namespace Voskari::StorageSystem::Abstraction
