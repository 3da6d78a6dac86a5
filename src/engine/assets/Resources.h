// Resources: the packaged resources, reached by name.
//
// Data assets are files under the asset folder (assets/: config/, data/, tables/, localization/,
// sprites/). A name is looked up as:
//   1. the exact relative path ("config/PoolConfig.json"),
//   2. that path plus ".json",
//   3. a bare file name with or without extension anywhere under the folder ("PoolConfig" finds
//      "config/PoolConfig.json"); when several files share the name, the first in sorted path order wins.
// Names that are absolute or climb out of the folder ("..") are refused. Nothing is cached: a loaded
// asset belongs to the caller and is released when it drops it.
//
// The asset folder is, in order of preference: the folder given to SetAssetFolder (tests), the
// MORVESSA_ASSET_DIR environment variable, the MORVESSA_ASSET_DIR compile definition.
//
// Asynchronous loads read the file on a worker and complete on the main thread in a later frame (the
// callback form runs its callback there).
//
// Templates ("prefabs") are builders registered by name in the current world (TemplateRegistry.h).
#pragma once

#include "engine/assets/TemplateRegistry.h"
#include "engine/base/Bytes.h"
#include "engine/base/Result.h"
#include "engine/task/Task.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;
class Transform;

class Resources
{
public:
    // ---- data assets ----
    static std::filesystem::path AssetFolder();
    static void SetAssetFolder(std::filesystem::path folder);
    // Back to the environment variable or the compile-time folder.
    static void ResetAssetFolder();

    // The file a name resolves to, or nothing.
    static std::optional<std::filesystem::path> Find(std::string_view name);
    static bool Exists(std::string_view name) { return Find(name).has_value(); }

    static Result<std::string> LoadText(std::string_view name);
    static Result<Bytes> LoadBytes(std::string_view name);
    static Task<Result<std::string>> LoadTextAsync(std::string_view name);
    static void LoadTextAsync(std::string_view name, std::function<void(Result<std::string>)> onLoaded);

    // ---- templates (current world) ----
    static void RegisterTemplate(std::string name, TemplateBuilder builder);
    static bool HasTemplate(std::string_view name);
    // Null, with an error line, for an unknown name.
    static SceneObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    // The instance's first T (searching its children too); null when the template is unknown or has no T
    // (the instance then stays).
    template <class T>
    static T* Instantiate(std::string_view name, Transform* parent = nullptr);
};

} // namespace Engine

#include "engine/scene/SceneObject.h"

template <class T>
T* Engine::Resources::Instantiate(std::string_view name, Transform* parent)
{
    SceneObject* instance = Instantiate(name, parent);
    return instance != nullptr ? instance->GetComponentInChildren<T>(true) : nullptr;
}
