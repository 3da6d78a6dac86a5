/*
 * Builds named materials from JSON and finds them again by index or by name. ReadJson parses into
 * plain structs first, then makes each material from its shader and colour, and replaces the
 * stored items only when the whole list has been built. Both lookups log an error and return null
 * when nothing matches; a hit returns shared ownership of the stored material, so a change made
 * through it is seen by every holder.
 */
#include "voskari/resource_system/data/MaterialCollectionByName.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "voskari/resource_system/data/ColorCollection.h"
#include "voskari/resource_system/data/DataObjectType.h"

namespace Voskari::ResourceDomain::Data {

namespace {

// The member names match the keys in the asset's JSON, so the two must change together.
struct MaterialForm
{
    std::string _shader;
    std::vector<float> _color;
    MORVESSA_JSON_FIELDS(_shader, _color)
};

struct NamedMaterial
{
    std::string _materialName;
    MaterialForm _material;
    MORVESSA_JSON_FIELDS(_materialName, _material)
};

struct NamedMaterials
{
    std::vector<NamedMaterial> _materialItems;
    MORVESSA_JSON_FIELDS(_materialItems)
};

} // namespace

std::shared_ptr<Engine::Material> MaterialCollectionByName::operator[](int index) const
{
    if (index < 0 || index >= ItemCount()) {
        Engine::Log::Error("Index Out of range in " + _name + " material collection");
        return nullptr;
    }
    return _materialItems[static_cast<std::size_t>(index)].Material();
}

std::shared_ptr<Engine::Material> MaterialCollectionByName::operator[](std::string_view materialName) const
{
    // The scan runs in list order, so with duplicate names a later item can be reached only by
    // index.
    for (const MaterialData& item : _materialItems) {
        if (item.MaterialName() == materialName) {
            return item.Material();
        }
    }
    Engine::Log::Error("material " + _name + " not in material collection");
    return nullptr;
}

Engine::Status MaterialCollectionByName::ReadJson(std::string_view text)
{
    NamedMaterials read;
    if (Engine::Status status = Engine::Json::ReadInto(text, read); !status) {
        return status;
    }
    std::vector<MaterialData> items;
    items.reserve(read._materialItems.size());
    for (const NamedMaterial& named : read._materialItems) {
        // An empty shader name takes the default silently; only a name that Find does not know is
        // logged.
        const Engine::Shader* shader = &Engine::Shader::Default();
        if (!named._material._shader.empty()) {
            if (const Engine::Shader* found = Engine::Shader::Find(named._material._shader)) {
                shader = found;
            } else {
                Engine::Log::WarningF("The material collection {0} gives {1} the unknown shader {2}; the "
                                      "default shader is used",
                                      _name, named._materialName, named._material._shader);
            }
        }
        auto material = Engine::Material::Make(*shader);
        material->SetName(named._materialName);
        if (!named._material._color.empty()) {
            Engine::Result<Engine::Color> color = ColorCollection::ColorFrom(named._material._color);
            if (!color) {
                // Unlike an unknown shader, a bad colour rejects the whole collection: if the
                // second of three materials has one, none of the three is stored and the previous
                // items stay.
                return Engine::Status::Fail("the material " + named._materialName + ": " +
                                            color.ErrorMessage());
            }
            material->SetColor(*color);
        }
        items.push_back(MaterialData{named._materialName, std::move(material)});
    }
    _materialItems = std::move(items);
    return Engine::Status::Success();
}

} // namespace Voskari::ResourceDomain::Data

// Known by name from the start, so a collection can list it before anyone has asked for one.
MORVESSA_DATA_OBJECT(Voskari::ResourceDomain::Data::MaterialCollectionByName);
