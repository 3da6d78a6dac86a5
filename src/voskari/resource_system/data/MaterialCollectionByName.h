// MaterialCollectionByName: a data object that pairs names with materials, in order, read by index or by
// name. Its asset describes each material by its shader and colour:
//     {"_materialItems": [{"_materialName": "Frozen", "_material": {"_shader": "Default",
//                                                                   "_color": [0.6, 0.8, 1.0, 1.0]}}]}
// A shader that is not defined is reported as a warning and the default shader used; a material without a
// colour keeps its shader's. Each material is named after its item and shared by everyone who takes it
// (a renderer that must change it alone makes its own copy).
#pragma once

#include "engine/base/Result.h"
#include "engine/render/Material.h"
#include "voskari/resource_system/data/DataAsset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Voskari::ResourceDomain::Data {

struct MaterialData
{
    const std::string& MaterialName() const { return _materialName; }
    const std::shared_ptr<Engine::Material>& Material() const { return _material; }

    std::string _materialName;
    std::shared_ptr<Engine::Material> _material;
};

class MaterialCollectionByName final : public DataAsset
{
public:
    MaterialCollectionByName() = default;
    MaterialCollectionByName(std::string name, std::vector<MaterialData> items)
        : _name(std::move(name)), _materialItems(std::move(items))
    {}

    int ItemCount() const { return static_cast<int>(_materialItems.size()); }
    // Null, with "Index Out of range in <name> material collection", for an index outside 0 .. count - 1.
    std::shared_ptr<Engine::Material> operator[](int index) const;
    // The material of the first item of exactly that name; null, with "material <name> not in material
    // collection" (the collection's own name), when there is none.
    std::shared_ptr<Engine::Material> operator[](std::string_view materialName) const;

    const std::string& ObjectName() const { return _name; }
    void SetObjectName(std::string name) { _name = std::move(name); }
    // Fails when the text is not an object or a colour does not have four components.
    Engine::Status ReadJson(std::string_view text);

private:
    std::string _name;
    std::vector<MaterialData> _materialItems;
};

} // namespace Voskari::ResourceDomain::Data
