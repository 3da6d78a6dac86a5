// Feeds arbitrary text to the JSON utility's reader, then checks that what it read writes out and reads
// back to the same text.
#include "engine/json/Json.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class Kind : std::int8_t
{
    A = 0,
    B = 3,
};

struct Item
{
    MORVESSA_JSON_FIELDS(kind, amount, ratio)
    Kind kind = Kind::A;
    std::int32_t amount = 0;
    float ratio = 0.0f;
};

struct Model
{
    MORVESSA_JSON_FIELDS(_name, _items, _big, _unsigned, _flag, _scale, _numbers)
    std::string _name;
    std::vector<Item> _items;
    std::int64_t _big = 0;
    std::uint16_t _unsigned = 0;
    bool _flag = false;
    double _scale = 0.0;
    std::vector<std::vector<int>> _numbers;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Model model;
    if (!Engine::Json::ReadInto(text, model).Ok())
        return 0;
    const std::string written = Engine::Json::Write(model);
    auto again = Engine::Json::Read<Model>(written);
    if (!again.Ok() || Engine::Json::Write(*again) != written)
        std::abort();
    return 0;
}
