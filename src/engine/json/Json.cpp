/*
 * Wraps the JSON library's parser and writer, turning its exceptions on parsing into a failed
 * Result that carries the message.
 */
#include "engine/json/Json.h"

namespace Engine::Json {

Result<Value> Parse(std::string_view text)
{
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const Value::exception& error) {
        return Result<Value>::Fail(std::string("malformed JSON: ") + error.what());
    }
}

std::string Dump(const Value& value)
{
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

} // namespace Engine::Json
