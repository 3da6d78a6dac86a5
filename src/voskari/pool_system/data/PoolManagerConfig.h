// PoolManagerConfig: the packaged asset "PoolConfig" (assets/config/PoolConfig.json), the pools the pool
// system builds at start-up.
//
// Templates are the registered templates of the world, by name; a pool's key is its template's name. A
// component or behaviour entry also names the component on the template's root object that is pooled, by
// its C++ type name (qualified or simple: "Engine::AudioSource" or "AudioSource"). `_poolCount` instances
// are made in advance.
//
//     {"_objectPoolData":    [{"_poolCount": 3, "_template": "HealParticle"}],
//      "_componentPoolData": [{"_poolCount": 8, "_component": {"_template": "AudioSource", "_type":
//      "AudioSource"}}],
//      "_behaviorPoolData":  [{"_poolCount": 5, "_behavior": {"_template": "DamageText", "_type":
//      "DamageText"}}],
//      "_classPoolData":     []}
#pragma once

#include "engine/json/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace Voskari::PoolDomain::Data {

// A component on the root of a template object.
struct TemplateComponent
{
    std::string _template;
    std::string _type;

    MORVESSA_JSON_FIELDS(_template, _type)
};

struct ObjectPoolData
{
    int PoolCount() const { return _poolCount; }
    const std::string& Template() const { return _template; }

    int _poolCount = 0;
    std::string _template;

    MORVESSA_JSON_FIELDS(_poolCount, _template)
};

struct ComponentPoolData
{
    int PoolCount() const { return _poolCount; }
    const TemplateComponent& Component() const { return _component; }

    int _poolCount = 0;
    TemplateComponent _component;

    MORVESSA_JSON_FIELDS(_poolCount, _component)
};

struct BehaviourPoolData
{
    BehaviourPoolData() = default;
    BehaviourPoolData(int poolCount, TemplateComponent behavior)
        : _poolCount(poolCount), _behavior(std::move(behavior))
    {}
    int PoolCount() const { return _poolCount; }
    const TemplateComponent& Behavior() const { return _behavior; }

    int _poolCount = 0;
    TemplateComponent _behavior;

    MORVESSA_JSON_FIELDS(_poolCount, _behavior)
};

// Not read by the pool system.
struct ClassPoolData
{
    int PoolCount() const { return _poolCount; }
    const std::string& ClassType() const { return _classType; }

    int _poolCount = 0;
    std::string _classType;

    MORVESSA_JSON_FIELDS(_poolCount, _classType)
};

class PoolManagerConfig
{
public:
    static constexpr std::string_view ASSET_NAME = "PoolConfig";

    const std::vector<ObjectPoolData>& ObjectPool() const { return _objectPoolData; }
    const std::vector<ComponentPoolData>& ComponentPool() const { return _componentPoolData; }
    const std::vector<BehaviourPoolData>& BehaviorPool() const { return _behaviorPoolData; }
    const std::vector<ClassPoolData>& ClassPool() const { return _classPoolData; }

    void SetGameObjectPoolData(std::vector<ObjectPoolData> data) { _objectPoolData = std::move(data); }
    void SetComponentsPoolData(std::vector<ComponentPoolData> data) { _componentPoolData = std::move(data); }
    void SetBehaviorPoolData(std::vector<BehaviourPoolData> data) { _behaviorPoolData = std::move(data); }

private:
    std::vector<ObjectPoolData> _objectPoolData;
    std::vector<ComponentPoolData> _componentPoolData;
    std::vector<BehaviourPoolData> _behaviorPoolData;
    std::vector<ClassPoolData> _classPoolData;

    MORVESSA_JSON_FIELDS(_objectPoolData, _componentPoolData, _behaviorPoolData, _classPoolData)
};

} // namespace Voskari::PoolDomain::Data
