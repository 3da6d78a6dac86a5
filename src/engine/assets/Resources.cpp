/*
 * Resolves asset names to files and reads them, and forwards template calls to the current world.
 * The loading calls all end in LoadText, which goes through Find and then ReadFile. One
 * process-wide state holds the folder override and a file name index built on demand; a mutex
 * guards it because asynchronous loads run LoadText on worker threads. File contents are read
 * after the lock is released.
 */
#include "engine/assets/Resources.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/task/ThreadPool.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct AssetState
{
    std::mutex mutex;
    std::optional<fs::path> overrideFolder;
    // Bare file names (with and without extension) to the first path, in sorted order, of one folder.
    fs::path indexedFolder;
    std::map<std::string, fs::path, std::less<>> byFileName;
    bool indexed = false;
};

AssetState& State()
{
    static AssetState state;
    return state;
}

// The caller must hold the state's mutex. Without an override the environment is read on each
// call, so a changed variable takes effect at the next lookup.
fs::path FolderLocked(AssetState& state)
{
    if (state.overrideFolder) {
        return *state.overrideFolder;
    }
    if (const char* fromEnvironment = std::getenv("MORVESSA_ASSET_DIR");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fs::path(fromEnvironment);
    }
#ifdef MORVESSA_ASSET_DIR
    return fs::path(MORVESSA_ASSET_DIR);
#else
    return fs::path("assets");
#endif
}

void BuildIndexLocked(AssetState& state, const fs::path& folder)
{
    state.byFileName.clear();
    state.indexedFolder = folder;
    state.indexed = true;
    std::error_code error;
    std::vector<fs::path> files;
    // The error_code overloads keep a missing or unreadable folder from throwing; the index then
    // holds just what was found, possibly nothing.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) {
            files.push_back(it->path());
        }
    }
    // Directory order is unspecified and emplace keeps the entry already there, so sorting first
    // decides who wins: with a/Pool.json and b/Pool.json, both "Pool.json" and "Pool" lead to
    // a/Pool.json.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        state.byFileName.emplace(file.filename().string(), file);
        state.byFileName.emplace(file.stem().string(), file);
    }
}

// A name may not leave the asset folder.
bool IsSafeName(std::string_view name)
{
    if (name.empty()) {
        return false;
    }
    const fs::path path{std::string(name)};
    // The root checks go beyond is_absolute because on Windows "C:x" and "/x" are not absolute,
    // yet joining them to the folder could drop part or all of it.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    // Compared part by part, so "a..b.json" passes and "config/../x.json" does not.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

bool IsFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

Result<std::string> ReadFile(const fs::path& path, std::string_view name)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Result<std::string>::Fail(fmt::format("Asset \"{0}\" could not be opened", name));
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return Result<std::string>::Fail(fmt::format("Asset \"{0}\" could not be read", name));
    }
    return text.str();
}

} // namespace

fs::path Resources::AssetFolder()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return FolderLocked(state);
}

void Resources::SetAssetFolder(fs::path folder)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.overrideFolder = std::move(folder);
    state.indexed = false;
}

void Resources::ResetAssetFolder()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.overrideFolder.reset();
    state.indexed = false;
}

std::optional<fs::path> Resources::Find(std::string_view name)
{
    if (!IsSafeName(name)) {
        return std::nullopt;
    }
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const fs::path folder = FolderLocked(state);
    const fs::path exact = folder / fs::path(std::string(name));
    if (IsFile(exact)) {
        return exact;
    }
    fs::path withJson = exact;
    // Appended, not substituted for an extension, so "a.b" is tried as "a.b.json".
    withJson += ".json";
    if (IsFile(withJson)) {
        return withJson;
    }
    if (name.find('/') != std::string_view::npos) {
        return std::nullopt; // a path is looked up as given only
    }
    // The first pass may use an index built earlier; the second always rebuilds it, so a file
    // added or moved since then is still found. A bare name that exists nowhere costs a folder
    // walk on every call.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!state.indexed || state.indexedFolder != folder || attempt == 1) {
            BuildIndexLocked(state, folder);
        }
        auto found = state.byFileName.find(name);
        if (found != state.byFileName.end() && IsFile(found->second)) {
            return found->second;
        }
    }
    return std::nullopt;
}

Result<std::string> Resources::LoadText(std::string_view name)
{
    // Find refuses such names too; checking here gives the caller a message that differs from "was
    // not found".
    if (!IsSafeName(name)) {
        return Result<std::string>::Fail(
            fmt::format("Asset name \"{0}\" is not a name inside the asset folder", name));
    }
    auto path = Find(name);
    if (!path) {
        return Result<std::string>::Fail(fmt::format("Asset \"{0}\" was not found", name));
    }
    return ReadFile(*path, name);
}

Result<Bytes> Resources::LoadBytes(std::string_view name)
{
    auto text = LoadText(name);
    if (!text) {
        return Result<Bytes>::Fail(text.ErrorMessage());
    }
    return Bytes(text->begin(), text->end());
}

// The name is copied into the closure because the view may dangle before the worker runs.
Task<Result<std::string>> Resources::LoadTextAsync(std::string_view name)
{
    // The lookup and the read both happen on a worker; the task completes on the main thread, never in
    // the frame in which the load was asked for, and loads asked for together complete in that order.
    return ThreadPool::Shared().Run([name = std::string(name)]() { return LoadText(name); });
}

void Resources::LoadTextAsync(std::string_view name, std::function<void(Result<std::string>)> onLoaded)
{
    Task<Result<std::string>> task = LoadTextAsync(name);
    // The continuation holds the task so that the result can still be read there. An empty
    // callback is accepted: the file is loaded and nobody is told.
    task.OnCompleted([task, onLoaded = std::move(onLoaded)]() {
        if (onLoaded) {
            onLoaded(task.Result());
        }
    });
}

void Resources::RegisterTemplate(std::string name, TemplateBuilder builder)
{
    World::Current().Templates().Register(std::move(name), std::move(builder));
}

bool Resources::HasTemplate(std::string_view name)
{
    return World::Current().Templates().Has(name);
}

SceneObject* Resources::Instantiate(std::string_view name, Transform* parent)
{
    return World::Current().Templates().Instantiate(name, parent);
}

} // namespace Engine
