/*
 * Turns the JSON text of a colour list into engine colours and serves them by index. ReadJson
 * parses into a plain holder, passes each entry through ColorFrom, and replaces the stored list
 * only at the end; operator[] then reads that list.
 */
#include "voskari/resource_system/data/ColorCollection.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "voskari/resource_system/data/DataObjectType.h"

#include <fmt/format.h>

namespace Voskari::ResourceDomain::Data {

namespace {

struct ColorItems
{
    std::vector<std::vector<float>> _colorItems;
    MORVESSA_JSON_FIELDS(_colorItems)
};

} // namespace

Engine::Color ColorCollection::operator[](int index) const
{
    // With three colours, 0 to 2 pass; -1 and 3 are logged, and the caller still gets a usable
    // colour.
    if (index < 0 || index >= ItemCount()) {
        Engine::Log::Error("Index Out of range in " + _name + " color collection");
        return Engine::Color::Clear();
    }
    return _colorItems[static_cast<std::size_t>(index)];
}

Engine::Result<Engine::Color> ColorCollection::ColorFrom(const std::vector<float>& components)
{
    // Only the count is checked; component values pass through unclamped.
    if (components.size() != 4) {
        return Engine::Result<Engine::Color>::Fail(fmt::format(
            "a colour has four components (red, green, blue, alpha), not {0}", components.size()));
    }
    return Engine::Color(components[0], components[1], components[2], components[3]);
}

Engine::Status ColorCollection::ReadJson(std::string_view text)
{
    ColorItems read;
    if (Engine::Status status = Engine::Json::ReadInto(text, read); !status) {
        return status;
    }
    // Built aside so that a failure at any entry leaves the previous colours untouched.
    std::vector<Engine::Color> colors;
    colors.reserve(read._colorItems.size());
    for (std::size_t i = 0; i < read._colorItems.size(); ++i) {
        Engine::Result<Engine::Color> color = ColorFrom(read._colorItems[i]);
        if (!color) {
            // The position counts from 0: a second entry with three components reports "colour 1:
            // ... not 3".
            return Engine::Status::Fail(fmt::format("colour {0}: {1}", i, color.ErrorMessage()));
        }
        colors.push_back(*color);
    }
    _colorItems = std::move(colors);
    return Engine::Status::Success();
}

} // namespace Voskari::ResourceDomain::Data

// Known by name from the start, so a collection can list it before anyone has asked for one.
MORVESSA_DATA_OBJECT(Voskari::ResourceDomain::Data::ColorCollection);
