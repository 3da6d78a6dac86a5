// ColorCollection: a data object listing colours in order, read by index. Its asset gives each colour as
// its four components, red, green, blue and alpha:
//     {"_colorItems": [[1, 0, 0, 1], [0.2, 0.6, 1, 0.5]]}
#pragma once

#include "engine/base/Result.h"
#include "engine/scene/Math.h"
#include "voskari/resource_system/data/DataAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Voskari::ResourceDomain::Data {

class ColorCollection final : public DataAsset
{
public:
    ColorCollection() = default;
    ColorCollection(std::string name, std::vector<Engine::Color> colors)
        : _name(std::move(name)), _colorItems(std::move(colors))
    {}

    int ItemCount() const { return static_cast<int>(_colorItems.size()); }
    // Transparent black (0, 0, 0, 0), with "Index Out of range in <name> color collection", for an index
    // outside 0 .. count - 1.
    Engine::Color operator[](int index) const;

    const std::string& ObjectName() const { return _name; }
    void SetObjectName(std::string name) { _name = std::move(name); }
    // Fails when the text is not an object or a colour does not have four components.
    Engine::Status ReadJson(std::string_view text);

    // The colour of four components; fails for any other count.
    static Engine::Result<Engine::Color> ColorFrom(const std::vector<float>& components);

private:
    std::string _name;
    std::vector<Engine::Color> _colorItems;
};

} // namespace Voskari::ResourceDomain::Data
