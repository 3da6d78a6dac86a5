/*
 * Converts models to JSON text and back, leaving the mapping of fields to the SerializedType
 * passed in.
 */
#include "game/managements/handlers/DefaultJsonHandler.h"

#include "engine/json/Json.h"

namespace Managements::Handlers {

std::shared_ptr<void> DefaultJsonHandler::Deserialize(std::string_view text, const SerializedType& type)
{
    Engine::Result<Engine::Json::Value> parsed = Engine::Json::Parse(text);
    // The result is tested before it is dereferenced; text such as [1] parses, yet is turned down
    // as no object.
    if (!parsed || !parsed->is_object()) {
        return nullptr;
    }
    std::shared_ptr<void> object = type.Create();
    type.FromValue(*parsed, object.get());
    return object;
}

std::string DefaultJsonHandler::Serialize(const void* object, const SerializedType& type)
{
    return Engine::Json::Dump(type.ToValue(object));
}

} // namespace Managements::Handlers
