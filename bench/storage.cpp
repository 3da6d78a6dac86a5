// Storage: a forced save of eleven changed models of realistic size, and loading them back with a new
// storage service, each beside its limit: writing (and reading) the same eleven files' bytes with the same
// temporary-file-and-rename, without the storage's serialisation, hashing and bookkeeping.
#include "game/managements/handlers/DefaultJsonHandler.h"
#include "voskari/storage_system/core/FileHandler.h"
#include "voskari/storage_system/core/FileReplacement.h"
#include "voskari/storage_system/core/StorageSystem.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace Voskari::StorageSystem;

// One record mixing integers of two widths, a float, a bool and a string, so the serializer meets
// each kind in every list element.
struct UpgradeEntry
{
    int ItemId = 0;
    int Level = 0;
    std::int64_t Price = 0;
    float Bonus = 0.0f;
    bool IsMaxed = false;
    std::string Key;
    MORVESSA_JSON_FIELDS(ItemId, Level, Price, Bonus, IsMaxed, Key)
};

// A model shaped like the game's: a list of records and a few scalars. Model N holds 4 + 3N records,
// so the eleven range from a few hundred bytes to a few kilobytes of JSON.
template <int N>
class BenchModel final : public Abstraction::IStorageItem
{
public:
    bool IsEncrypt() const override { return false; }
    std::string ModelName() const override { return "Model" + std::to_string(N) + ".bin"; }
    // Inside the template, BenchModel names the current instantiation, so each N reports a type of
    // its own.
    const Abstraction::SerializedType& DataType() const override
    {
        return Abstraction::SerializedType::Of<BenchModel>();
    }
    bool IsChanged() const override { return _isChanged; }
    // True from construction until Initialization or a load fills the list, and again after
    // ClearData.
    bool IsInvalid() const override { return _entries.empty(); }
    void SetAsSaved() override { _isChanged = false; }
    // Clears first, so a second call does not double the list, and leaves _isChanged alone: a
    // freshly initialised model does not count as changed.
    void Initialization() override
    {
        _entries.clear();
        for (int i = 0; i < 4 + 3 * N; ++i) {
            // For N = 2 and i = 5 this gives level 5, price 3155378976004999, bonus 1.25, IsMaxed
            // true and key "item_2_5". The LL suffixes keep the price in 64 bits, which it needs.
            _entries.push_back({i, i % 7, 1000LL * i + 3155378975999999LL, 0.25f * i, i % 5 == 0,
                                "item_" + std::to_string(N) + "_" + std::to_string(i)});
        }
        _stage = N;
        _lastClaim = 638400000000000000LL + N;
    }
    void ClearData() override { _entries.clear(); }
    // Alters a saved field as well as raising the flag, so the JSON really differs from one save
    // to the next.
    void Touch()
    {
        ++_stage;
        _isChanged = true;
    }

private:
    std::vector<UpgradeEntry> _entries;
    int _stage = 0;
    std::int64_t _lastClaim = 0;
    bool _isChanged = false;
    // _isChanged stays off this list because it is run-time state, not part of the saved model.
    MORVESSA_JSON_FIELDS(_entries, _stage, _lastClaim)
};

class BenchConfig final : public Abstraction::IStorageConfig
{
public:
    explicit BenchConfig(std::string path) : _path(std::move(path)) {}
    int SavingInterval() const override { return 15; }
    // Key and IV hand out references to members, so the config must outlive whoever keeps them.
    const Engine::Bytes& Key() const override { return _key; }
    const Engine::Bytes& IV() const override { return _iv; }
    std::string PersistStorageName() const override { return "0"; }
    std::string StorageDataPath() const override { return _path; }

private:
    std::string _path;
    Engine::Bytes _key = Engine::Bytes(24, 'k');
    Engine::Bytes _iv = Engine::Bytes(16, 'v');
};

// Owns a storage service and its own folder. Members point at one another (files at json, storage
// at files and config), so those must be declared before their users and a fixture must stay where
// it was built.
struct Fixture
{
    std::filesystem::path folder;
    BenchConfig config;
    Managements::Handlers::DefaultJsonHandler json;
    Core::FileHandler files{&json, nullptr};
    std::unique_ptr<Core::StorageSystem> storage;
    // One closure per model: the eleven BenchModel types share only IStorageItem, which the
    // closures need not know has no Touch.
    std::vector<std::function<void()>> touch;

    explicit Fixture(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / ("morvessa-bench-" + name)), config(folder.string())
    {
        std::filesystem::remove_all(folder);
        storage = std::make_unique<Core::StorageSystem>(&files, &config);
        LoadAll();
    }
    ~Fixture()
    {
        // The service goes before its folder, so nothing it does while closing can leave files
        // behind.
        storage.reset();
        std::filesystem::remove_all(folder);
    }

    // Asks for every model first, as the services do in their constructors, then waits for them all.
    template <int... N>
    void LoadEach(std::integer_sequence<int, N...>)
    {
        // N also serves as the tuple index below, which works because the sequence runs from 0 to
        // 10 without gaps.
        auto loads =
            std::make_tuple(storage->LoadingModelAsync<BenchModel<N>>(BenchModel<N>().ModelName(), false)...);
        // Element by element rather than through std::apply and a generic lambda, which crashes clang 14.
        (Keep(std::get<N>(loads)), ...);
    }
    template <class Load>
    void Keep(Load& load)
    {
        touch.push_back([model = load.Result().Value()] { model->Touch(); });
    }
    void LoadAll()
    {
        // Drops the closures over the previous service's models; otherwise a reload would leave 22
        // entries.
        touch.clear();
        LoadEach(std::make_integer_sequence<int, 11>());
    }
    void TouchAll()
    {
        for (auto& each : touch) {
            each();
        }
    }
    std::vector<std::filesystem::path> Files() const
    {
        std::vector<std::filesystem::path> paths;
        for (int n = 0; n < 11; ++n) {
            // The leading 0 must match PersistStorageName and the file name ModelName, or the
            // limits look for files that the storage never wrote.
            paths.push_back(folder / "0_Storage" / ("Model" + std::to_string(n) + ".bin"));
        }
        return paths;
    }
};

void ForcedSaveOfElevenModels(benchmark::State& state)
{
    Fixture fixture("save");
    for (auto _ : state) {
        // Saving clears the changed flags, so every iteration has to raise them again; the eleven
        // small calls are timed too.
        fixture.TouchAll();
        fixture.storage->ForceSave();
    }
    state.SetItemsProcessed(state.iterations() * 11);
}

void WriteElevenFilesLimit(benchmark::State& state)
{
    Fixture fixture("write-limit");
    fixture.TouchAll();
    fixture.storage->ForceSave();
    std::vector<std::pair<std::filesystem::path, Engine::Bytes>> files;
    for (const auto& path : fixture.Files()) {
        // Read before the timed loop, so only the writing is measured; the forced save above must
        // have produced each file.
        files.emplace_back(path, *Core::FileHandler::ReadAllBytes(path));
    }
    for (auto _ : state) {
        for (const auto& [path, bytes] : files) {
            benchmark::DoNotOptimize(Core::FileReplacement::Write(path, bytes));
        }
    }
    state.SetItemsProcessed(state.iterations() * 11);
}

void LoadElevenModels(benchmark::State& state)
{
    Fixture fixture("load");
    fixture.TouchAll();
    fixture.storage->ForceSave();
    for (auto _ : state) {
        // The new service is built before the assignment destroys the old one, so that destruction
        // falls within the measured time.
        fixture.storage = std::make_unique<Core::StorageSystem>(&fixture.files, &fixture.config);
        fixture.LoadAll();
    }
    state.SetItemsProcessed(state.iterations() * 11);
}

void ReadElevenFilesLimit(benchmark::State& state)
{
    Fixture fixture("read-limit");
    fixture.TouchAll();
    fixture.storage->ForceSave();
    const auto paths = fixture.Files();
    for (auto _ : state) {
        for (const auto& path : paths) {
            benchmark::DoNotOptimize(Core::FileHandler::ReadAllBytes(path));
        }
    }
    state.SetItemsProcessed(state.iterations() * 11);
}

} // namespace

// Each operation is registered next to its limit in the same unit, so the storage's own cost can
// be read as the difference.
BENCHMARK(ForcedSaveOfElevenModels)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteElevenFilesLimit)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadElevenModels)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadElevenFilesLimit)->Unit(benchmark::kMicrosecond);
