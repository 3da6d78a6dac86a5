// LevelConfig and LevelConfigData: the lighting of each level scene, fetched by the key "LevelConfigData"
// from the variable database (assets/data/LevelConfigData.json). Entry 0 names the gameplay scene.
//
// Colours are RGBA in four single-precision floats. AmbientMode is Color 0 (flat ambient light), Trilight 1
// (sky, equator and ground colours) or Skybox 2 (ambient from the skybox, scaled by IntensityMultiplier);
// any other value leaves the ambient mode as it is. SkyBoxMaterial describes the skybox material by name
// and colour; an empty name means no skybox.
#pragma once

#include "engine/json/Json.h"
#include "engine/scene/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Managements::Core {

enum class AmbientMode : std::int32_t
{
    Color = 0,
    Trilight = 1,
    Skybox = 2,
};

struct LevelColor
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    Engine::Color ToColor() const { return Engine::Color(r, g, b, a); }

    MORVESSA_JSON_FIELDS(r, g, b, a)
};

struct SkyBoxMaterialData
{
    std::string Name;
    LevelColor Color;

    MORVESSA_JSON_FIELDS(Name, Color)
};

struct LevelConfig
{
    std::string LevelName;
    ::Managements::Core::AmbientMode AmbientMode = ::Managements::Core::AmbientMode::Color;
    LevelColor AmbientColor;
    LevelColor SkyColor;
    LevelColor EquatorColor;
    LevelColor GroundColor;
    SkyBoxMaterialData SkyBoxMaterial;
    float IntensityMultiplier = 1.0f;

    MORVESSA_JSON_FIELDS(LevelName, AmbientMode, AmbientColor, SkyColor, EquatorColor, GroundColor, SkyBoxMaterial,
                         IntensityMultiplier)
};

class ILevelsConfig
{
public:
    virtual ~ILevelsConfig() = default;
    virtual const std::vector<LevelConfig>& LevelsData() const = 0;
};

class LevelConfigData final : public ILevelsConfig
{
public:
    const std::vector<LevelConfig>& LevelsData() const override { return _levelsData; }
    void SetLevelsData(std::vector<LevelConfig> levels) { _levelsData = std::move(levels); }

private:
    std::vector<LevelConfig> _levelsData;

    MORVESSA_JSON_FIELDS(_levelsData)
};

} // namespace Managements::Core
