// DefaultJsonHandler: the storage's serializer over the engine's JSON utility. A model's text is the
// utility's compact output of its declared fields (MORVESSA_JSON_FIELDS), in declared order; reading
// builds a new object of the requested type and fills what the text holds (a missing or mistyped field
// keeps its default). A text that is not a JSON object gives nothing, which the storage treats as a
// file that failed its check. Keeps no state; safe from any thread.
#pragma once

#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/storage_system/abstraction/IStorageSerializationHandler.h"

namespace Managements::Handlers {

class DefaultJsonHandler final : public Voskari::StorageSystem::Abstraction::IStorageSerializationHandler
{
public:
    using SerializedType = Voskari::StorageSystem::Abstraction::SerializedType;
    using IStorageSerializationHandler::Deserialize;
    using IStorageSerializationHandler::Serialize;

    DefaultJsonHandler() = default;

    std::shared_ptr<void> Deserialize(std::string_view text, const SerializedType& type) override;
    std::string Serialize(const void* object, const SerializedType& type) override;

private:
    MORVESSA_CONSTRUCT();
};

} // namespace Managements::Handlers
