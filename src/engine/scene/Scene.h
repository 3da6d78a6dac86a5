// Scene: a named set of root scene objects that were built together by a scene builder and are unloaded
// together. The world owns its scenes; a scene owns its root objects (and through them everything below).
// Root objects keep their order: the order they were created in, or set with SetSiblingIndex.
//
// The world also keeps one special scene for objects kept across scene loads (World::KeepAcrossLoads);
// it is never the active scene and is never unloaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class World;

class Scene
{
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    // A number unique among the scenes of one world.
    int Handle() const { return _handle; }
    // The builder's position in the world's scene list, or -1 (the kept-across-loads scene).
    int BuildIndex() const { return _buildIndex; }
    // True once the builder has run and the scene is in the world (its loaded callbacks have it so).
    bool IsLoaded() const { return _loaded; }

    std::vector<SceneObject*> RootObjects() const;
    std::size_t RootCount() const { return _roots.size(); }

    World& GetWorld() const { return _world; }

private:
    friend class World;
    friend class Transform;
    friend class SceneObject;
    Scene(World& world, std::string name, int handle, int buildIndex);

    World& _world;
    std::string _name;
    int _handle = 0;
    int _buildIndex = -1;
    bool _loaded = false;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

} // namespace Engine
