/*
 * Writes JSON files into a temporary asset folder, builds a ResourceSystem over them and compares
 * its lookups with what was written. The table config/ResourceData.json names the data objects
 * with their types, the variables and the persistent sprites, so a test changes the scene by
 * rewriting that table. The files must be on disk before the system is made, and frames must be
 * stepped before it counts as loaded. Log captures tell the misses that are reported from those
 * that stay silent. The last test joins the system with a real downloader and a loopback server.
 */
#include "voskari/resource_system/core/ResourceSystem.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/device/DataFolder.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/Preferences.h"
#include "support/CoreTestWorld.h"
#include "support/NetLoopbackHttpServer.h"
#include "support/UtilTempFolder.h"
#include "voskari/resource_system/core/DefaultContentDownloader.h"
#include "voskari/resource_system/data/ColorCollection.h"
#include "voskari/resource_system/data/DataCollection.h"
#include "voskari/resource_system/data/MaterialCollectionByName.h"
#include "voskari/resource_system/data/SpriteCollection.h"
#include "voskari/resource_system/data/SpriteCollectionByName.h"
#include "voskari/resource_system/extension/ResourceSystemExtensions.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <variant>
#include <zlib.h>

namespace ResourceTests {

// The field names are also the JSON keys, as in {"_levelCount": 12, "_title": "Jungle"}. The
// struct lives in a named namespace because the resource tables spell its type out as
// "ResourceTests::LevelConfig".
struct LevelConfig
{
    int _levelCount = 0;
    std::string _title;
    MORVESSA_JSON_FIELDS(_levelCount, _title)
};

// Asked for under keys that belong to a LevelConfig, to show that a lookup with another type gives
// nothing.
struct OtherConfig
{
    int _value = 0;
    MORVESSA_JSON_FIELDS(_value)
};

// A table that reads its own form, like the generated tables.
struct StageTable
{
    std::vector<int> stages;
    // Takes the place of the field macro for a form that is a bare array, such as [1, 2, 3].
    // Anything but an array fails before stages is touched.
    Engine::Status ReadJson(std::string_view text)
    {
        auto parsed = Engine::Json::Parse(text);
        if (!parsed || !parsed->is_array()) {
            return Engine::Status::Fail("a stage table is an array");
        }
        stages = parsed->get<std::vector<int>>();
        return Engine::Status::Success();
    }
};

// Missions share an abstract base and are only ever asked for as it.
class BaseMission : public Voskari::ResourceDomain::Data::DataAsset
{
public:
    // Pure, so no BaseMission can be built from JSON directly. The type listed for the entry has
    // to decide which class is read, even when the caller asks for this one.
    virtual int Target() const = 0;
};

class KillMission final : public BaseMission
{
public:
    int Target() const override { return _target; }
    int _target = 0;
    MORVESSA_JSON_FIELDS(_target)
};

// A load of some other kind.
class SceneLoad final : public Voskari::ResourceDomain::Data::ContentOperation
{
public:
    // Done from the start, so a lookup that gives nothing for it does so because of its kind and
    // not because it is unfinished.
    bool IsDone() const override { return true; }
};

class FixedShift final : public Voskari::ResourceDomain::Abstraction::IResourceConfig
{
public:
    // A shift by 3 multiplies by 8, which is where the 40 and -24 in the first test come from.
    int ShiftCount() const override { return 3; }
    // Bundles stay unloaded until asked for, and the local bundle test relies on that.
    bool IsPreloadBundles() const override { return false; }
};

class RemoteValues final : public Voskari::ResourceDomain::Abstraction::IRemoteDataHandler
{
public:
    // Keeps only the address of the system's table, so registered may be read only while that
    // system is alive.
    void RegisterData(const VariableTable& table) override { registered = &table; }
    bool TryGetValue(const std::string& key, Voskari::ResourceDomain::Data::EVariableType,
                     Voskari::ResourceDomain::Data::VariableValue& value) const override
    {
        // A key not found here leaves value untouched and returns false, and the system then falls
        // back on its stored variable.
        auto found = values.find(key);
        if (found == values.end()) {
            return false;
        }
        value = found->second;
        return true;
    }
    // Finished on return, so remote setup adds no frames to the loading.
    Engine::Task<void> SetupRemoteDataAsync() override { return Engine::CompletedTask(); }

    std::map<std::string, Voskari::ResourceDomain::Data::VariableValue> values;
    const VariableTable* registered = nullptr;
};

} // namespace ResourceTests

// Stands outside the namespace and gives the qualified name, the same spelling that "_type" uses
// in the tables.
MORVESSA_DATA_OBJECT(ResourceTests::KillMission);

namespace {

using namespace ResourceTests;
using Voskari::ResourceDomain::Core::ResourceSystem;
using Voskari::ResourceDomain::Data::DataObjectType;

// An object's key is its file name without folder and ending: "data/LevelConfig.json" is fetched
// as "LevelConfig". "Broken" is listed like the others although its file is not JSON, so the
// damage can only show once the file is read.
constexpr const char* kResourceData = R"({
  "_androidMainServerAddress": "https://example.invalid/bundles/",
  "_assetObjects": [
    {"_asset": "data/LevelConfig.json", "_type": "ResourceTests::LevelConfig"},
    {"_asset": "tables/StageTable.json", "_type": "ResourceTests::StageTable"},
    {"_asset": "data/Broken.json", "_type": "ResourceTests::LevelConfig"},
    {"_asset": "data/Enemies.json", "_type": "Voskari::ResourceDomain::Data::SpriteCollection"}
  ],
  "_stringVars": [{"_name": "Greeting", "_variable": "hello"}],
  "_floatVars": [{"_name": "Speed", "_variable": 1.5}],
  "_intVars": [{"_name": "Lives", "_variable": 5}, {"_name": "Debt", "_variable": -3}],
  "_persistSprites": ["ResTestCoin"]
})";

// The same names twice over, and a sprite the library does not know.
constexpr const char* kRepeatedNames = R"({
  "_assetObjects": [
    {"_asset": "data/LevelConfig.json", "_type": "ResourceTests::LevelConfig"},
    {"_asset": "other/LevelConfig.json", "_type": "ResourceTests::OtherConfig"}
  ],
  "_stringVars": [{"_name": "Greeting", "_variable": "hello"}],
  "_floatVars": [{"_name": "Greeting", "_variable": 2.0}],
  "_persistSprites": ["ResTestCoin", "ResTestNowhere", "ResTestCoin"]
})";

// Data objects of the collection kinds and the mission chain.
constexpr const char* kCollectionsData = R"({
  "_assetObjects": [
    {"_asset": "data/LevelConfig.json", "_type": "ResourceTests::LevelConfig"},
    {"_asset": "data/KillTen.json", "_type": "ResourceTests::KillMission"},
    {"_asset": "data/MissionDataCollection.json", "_type": "Voskari::ResourceDomain::Data::DataCollection"},
    {"_asset": "data/Icons.json", "_type": "Voskari::ResourceDomain::Data::SpriteCollectionByName"},
    {"_asset": "data/Looks.json", "_type": "Voskari::ResourceDomain::Data::MaterialCollectionByName"},
    {"_asset": "data/Tints.json", "_type": "Voskari::ResourceDomain::Data::ColorCollection"},
    {"_asset": "data/BadTints.json", "_type": "Voskari::ResourceDomain::Data::ColorCollection"}
  ]
})";

class ResourceSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shared sprite library reads the real asset folder once; do that before pointing elsewhere.
        Engine::SpriteLibrary& library = Engine::SpriteLibrary::Shared();
        // The library is shared and the sprites stay in it after the test, so their names carry a
        // prefix of their own.
        library.Add(Engine::Sprite{.name = "ResTestCoin"});
        library.Add(Engine::Sprite{.name = "ResTestBear"});
        Engine::Resources::SetAssetFolder(_assets.Path());
        ResourceSystem::SetStreamingAssetsPath(_assets / "StreamingAssets");
    }
    void TearDown() override
    {
        // Both paths are static state, so they are reset for tests that run later in the same
        // process.
        ResourceSystem::SetStreamingAssetsPath(std::nullopt);
        Engine::Resources::ResetAssetFolder();
    }

    void Write(const std::filesystem::path& relative, std::string_view text)
    {
        const auto path = _assets / relative;
        // Creates the parent folders first, because an ofstream would not open a file in a folder
        // that is missing.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    void WriteStandardAssets()
    {
        // A test that needs another table writes the same path again afterwards. What counts is
        // the last text written before the system is made.
        Write("config/ResourceData.json", kResourceData);
        Write("data/LevelConfig.json", R"({"_levelCount": 12, "_title": "Jungle"})");
        Write("tables/StageTable.json", "[1, 2, 3]");
        Write("data/Broken.json", "{ not json");
        Write("data/Enemies.json", R"({"_spriteitems": ["ResTestBear", "ResTestCoin"]})");
    }

    // Makes the system and steps until "ResourceData" is indexed.
    std::unique_ptr<ResourceSystem>
    MakeLoaded(Voskari::ResourceDomain::Abstraction::IRemoteDataHandler* remote = nullptr)
    {
        auto system = std::make_unique<ResourceSystem>(remote, nullptr, &_config);
        // Taken before any frame is stepped, so it covers the indexing itself. Asking after the
        // indexing is a case of its own, tested further down.
        Engine::Task<void> loading = system->WaitForLoading();
        _world.Step(2);
        // An EXPECT and not an ASSERT, because an ASSERT returns without a value and so does not
        // compile in a function that returns one.
        EXPECT_TRUE(loading.IsSucceeded());
        return system;
    }

    TestSupport::TempFolder _assets;
    Engine::Testing::CoreTestWorld _world;
    // The system gets this by address. It is a member of the fixture and so outlives the system,
    // which is a local of the test body.
    FixedShift _config;
};

TEST_F(ResourceSystemTest, IntegersAreHeldShiftedAndComeBackWithTheirSign)
{
    WriteStandardAssets();
    // Declared before the system that uses it, so it is destroyed after it.
    RemoteValues remote;
    auto system = MakeLoaded(&remote);

    ASSERT_NE(remote.registered, nullptr);
    // The registered table holds the shifted form: 5 becomes 40 and -3 becomes -24. GetVariable
    // undoes the shift and must keep the sign.
    EXPECT_EQ(std::get<int>(remote.registered->at("Lives")), 40);
    EXPECT_EQ(std::get<int>(remote.registered->at("Debt")), -24);
    EXPECT_EQ(system->GetVariable<int>("Lives"), 5);
    EXPECT_EQ(system->GetVariable<int>("Debt"), -3);
    EXPECT_EQ(system->GetVariable<std::string>("Greeting"), "hello");
    EXPECT_FLOAT_EQ(system->GetVariable<float>("Speed"), 1.5f);
    // An unknown name gives the type's zero value, while a known name asked for as the wrong type
    // throws.
    EXPECT_EQ(system->GetVariable<int>("Missing"), 0);
    EXPECT_THROW(system->GetVariable<int>("Greeting"), std::bad_variant_access);

    // A remote value replaces the stored one as it is, without the shift.
    remote.values["Lives"] = 9;
    // The remote source is asked again on this call, so a value set after loading takes effect.
    // Had the shift been undone on it, 9 would have come back as 1.
    EXPECT_EQ(system->GetVariable<int>("Lives"), 9);
}

TEST_F(ResourceSystemTest, DataObjectsAreFetchedByKeyAsTheirListedType)
{
    WriteStandardAssets();
    auto system = MakeLoaded();
    // Starts after loading, so only the lookups below can add lines.
    Engine::LogCapture log;

    const LevelConfig* config = system->GetDataObject<LevelConfig>("LevelConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->_levelCount, 12);
    EXPECT_EQ(config->_title, "Jungle");
    // The same address comes back, so a caller can keep the pointer while the system lives, and
    // the file is not parsed again.
    EXPECT_EQ(system->GetDataObject<LevelConfig>("LevelConfig"), config) << "read once, then shared";

    const StageTable* table = system->GetDataObject<StageTable>("StageTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->stages, (std::vector<int>{1, 2, 3}));

    // Another type than the listed one: nothing, and nothing logged.
    EXPECT_EQ(system->GetDataObject<OtherConfig>("LevelConfig"), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    // Unlike a type that does not match, a key that is not in the table is logged as an error.
    EXPECT_EQ(system->GetDataObject<LevelConfig>("Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Missing , Data Collection not found", Engine::LogLevel::Error));
    EXPECT_TRUE(system->IsContentLoaded("LevelConfig"));
}

TEST_F(ResourceSystemTest, ADamagedDataObjectIsReportedOnceAndGivesNothing)
{
    WriteStandardAssets();
    auto system = MakeLoaded();
    Engine::LogCapture log;

    EXPECT_EQ(system->GetDataObject<LevelConfig>("Broken"), nullptr);
    // The first failure is remembered. Without that the second call would read the file again and
    // report it a second time.
    EXPECT_EQ(system->GetDataObject<LevelConfig>("Broken"), nullptr);
    std::size_t reports = 0;
    for (const Engine::LogLine& line : log.Lines()) {
        reports += line.text.find("Broken") != std::string::npos ? 1 : 0;
    }
    // The capture began after loading, so the one report belongs to the first fetch and not to the
    // indexing.
    EXPECT_EQ(reports, 1u);
}

TEST_F(ResourceSystemTest, RepeatedNamesAndUnknownSpritesAreReportedAndTheFirstEntryIsKept)
{
    WriteStandardAssets();
    // Replaces the table that WriteStandardAssets has just written.
    Write("config/ResourceData.json", kRepeatedNames);
    // Starts before the system is made, because the repeats are found while the table is indexed.
    Engine::LogCapture log;
    auto system = MakeLoaded();

    EXPECT_TRUE(log.Contains("data object LevelConfig twice", Engine::LogLevel::Error));
    // The first Greeting is a string and the second a float, yet they clash: variables of all
    // kinds share one set of names.
    EXPECT_TRUE(log.Contains("variable Greeting twice", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("persistent sprite ResTestCoin twice", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("ResTestNowhere", Engine::LogLevel::Error));
    EXPECT_EQ(system->GetVariable<std::string>("Greeting"), "hello");
    EXPECT_NE(system->GetDataObject<LevelConfig>("LevelConfig"), nullptr);
    // The second entry under this key listed OtherConfig. Getting nothing here shows that it did
    // not replace the first.
    EXPECT_EQ(system->GetDataObject<OtherConfig>("LevelConfig"), nullptr);
    EXPECT_NE(system->GetPersistSprite("ResTestCoin"), nullptr);
    EXPECT_EQ(system->GetPersistSprite("ResTestNowhere"), nullptr);
}

TEST_F(ResourceSystemTest, SpritesByCollectionAndPersistentSpritesByName)
{
    WriteStandardAssets();
    auto system = MakeLoaded();
    Engine::LogCapture log;

    ASSERT_NE(system->GetPersistSprite("ResTestCoin"), nullptr);
    EXPECT_EQ(system->GetPersistSprite("ResTestCoin")->name, "ResTestCoin");
    // A persistent sprite that is not known gives null without a log line, as the empty log below
    // confirms.
    EXPECT_EQ(system->GetPersistSprite("Nowhere"), nullptr);
    EXPECT_EQ(system->SpriteCollectionItemCount("Enemies"), 2);
    ASSERT_NE(system->GetSpriteFromCollection("Enemies", 0), nullptr);
    EXPECT_EQ(system->GetSpriteFromCollection("Enemies", 0)->name, "ResTestBear");
    ASSERT_NE(system->FindSpriteCollection("Enemies"), nullptr);
    EXPECT_EQ(system->FindSpriteCollection("Enemies")->FindSprite("ResTestCoin")->name, "ResTestCoin");
    // The key exists but is no sprite collection, so the answer is null and nothing is logged.
    EXPECT_EQ(system->FindSpriteCollection("LevelConfig"), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    // Two items have the indexes 0 and 1, so 2 is the first one out of range.
    EXPECT_EQ(system->GetSpriteFromCollection("Enemies", 2), nullptr);
    EXPECT_TRUE(log.Contains("Index Out of range in Enemies sprite collection", Engine::LogLevel::Error));
    // -1 tells an unknown collection from one that is merely empty.
    EXPECT_EQ(system->SpriteCollectionItemCount("Nowhere"), -1);
    EXPECT_TRUE(log.Contains("Nowhere , SpriteCollection not found", Engine::LogLevel::Error));
}

TEST_F(ResourceSystemTest, AMissingOrDamagedResourceTableLeavesEmptyTablesAndLoadingCompletes)
{
    // The cast gives the three entries one common type, which the list in the loop needs. Null
    // stands for no file, "[1, 2]" is valid JSON of the wrong shape, and the last text does not
    // parse.
    for (const char* content : {static_cast<const char*>(nullptr), "[1, 2]", "{ broken"}) {
        SCOPED_TRACE(content == nullptr ? "missing" : content);
        // Clears the table of the previous turn, so the first case really has none.
        std::filesystem::remove_all(_assets / "config");
        if (content != nullptr) {
            Write("config/ResourceData.json", content);
        }
        Engine::LogCapture log;
        auto system = MakeLoaded();
        // A failure still has to end the loading, or whoever waits for it would wait for ever.
        EXPECT_TRUE(system->IsLoad());
        EXPECT_TRUE(log.Contains("\"ResourceData\"", Engine::LogLevel::Error));
        EXPECT_EQ(system->GetVariable<int>("Lives"), 0);
        EXPECT_EQ(system->GetDataObject<LevelConfig>("LevelConfig"), nullptr);
    }
}

TEST_F(ResourceSystemTest, WaitForLoadingAfterIndexingCompletesInTheNextFrame)
{
    WriteStandardAssets();
    // Built by hand, because MakeLoaded would already have waited and the state before the first
    // frame could not be seen.
    auto system = std::make_unique<ResourceSystem>(nullptr, nullptr, &_config);
    EXPECT_FALSE(system->IsLoad());
    _world.Step(2);
    ASSERT_TRUE(system->IsLoad());
    // Asked for when nothing is left to load. The task must still complete, and one frame is
    // enough for it.
    Engine::Task<void> late = system->WaitForLoading();
    _world.Step(1);
    EXPECT_TRUE(late.IsSucceeded());
}

TEST_F(ResourceSystemTest, WithoutAManifestBundlesAreUnknownAndContentComesFromThePackage)
{
    WriteStandardAssets();
    auto system = MakeLoaded();

    EXPECT_FALSE(system->IsBundleExist("enemies"));
    EXPECT_FALSE(system->IsBundleLoaded("enemies"));
    // The outer optional tells whether the callback ran and the inner one what it was given: an
    // unknown bundle is answered with no name, which differs from no answer.
    std::optional<std::optional<std::string>> answer;
    system->LoadBundleAsync("enemies", [&answer](std::optional<std::string> name) { answer = name; });
    // No frame was stepped, so the answer for an unknown bundle comes within the call.
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->has_value());

    // The path is given without its ending and is still found in the package folder.
    std::shared_ptr<LevelConfig> content = system->GetContent<LevelConfig>("data/LevelConfig");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->_levelCount, 12);
    // The system was made without a downloader, so progress is that of a bundle never seen and
    // nothing counts as downloading.
    EXPECT_EQ(system->DownloadProgress("enemies"), -1.0f);
    EXPECT_EQ(system->DownloadingCount(), 0);
}

TEST_F(ResourceSystemTest, ALocalBundleLoadsOnDemandAndServesItsAssets)
{
    WriteStandardAssets();
    // The system knows a bundle only if this manifest lists it. "extra" is listed and its file
    // lies beside the manifest, so no download is needed.
    Write("StreamingAssets/android/Android",
          R"({"name": "Android", "assets": {"AssetBundleManifest": {"bundles": ["extra"]}}})");
    Write("StreamingAssets/android/extra",
          R"({"name": "extra", "assets": {"Assets/Bundles/Bonus.json": {"_levelCount": 99}}})");
    auto system = MakeLoaded();

    ASSERT_TRUE(system->IsBundleExist("extra"));
    // Known but not loaded, since preloading is off in the config.
    EXPECT_FALSE(system->IsBundleLoaded("extra"));
    std::optional<std::string> loaded;
    system->LoadBundleAsync("extra", [&loaded](std::optional<std::string> name) { loaded = name; });
    // Asked for while the bundle is being loaded, so it must complete only once that load is done.
    Engine::Task<void> loading = system->WaitForLoading();
    _world.Step(2);
    EXPECT_TRUE(loading.IsSucceeded());
    EXPECT_EQ(loaded, std::optional<std::string>("extra"));
    EXPECT_TRUE(system->IsBundleLoaded("extra"));
    // The asset is stored as "Assets/Bundles/Bonus.json". It is found by file name alone and in
    // lower case, so neither folder nor case matters.
    EXPECT_TRUE(system->IsContentLoaded("bonus.json"));

    std::shared_ptr<LevelConfig> bonus = system->GetContent<LevelConfig>("Bonus.json");
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->_levelCount, 99);

    // Loaded already: the answer comes at once.
    std::optional<std::string> again;
    system->LoadBundleAsync("extra", [&again](std::optional<std::string> name) { again = name; });
    EXPECT_EQ(again, std::optional<std::string>("extra"));

    // Names an asset and not the bundle: the bundle that holds the asset is the one unloaded.
    system->UnloadContent("Bonus.json", true);
    EXPECT_FALSE(system->IsBundleLoaded("extra"));
}

TEST_F(ResourceSystemTest, ADataObjectIsHandedOutAsAnyOfItsBasesWhenItIsADataAsset)
{
    WriteStandardAssets();
    Write("config/ResourceData.json", kCollectionsData);
    Write("data/KillTen.json", R"({"_target": 10})");
    auto system = MakeLoaded();
    Engine::LogCapture log;

    // Asked for as its base first: it is read as the type it is listed with.
    const BaseMission* mission = system->GetDataObject<BaseMission>("KillTen");
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->Target(), 10);
    // Compares addresses, so asking by another type must not read the file a second time.
    EXPECT_EQ(system->GetDataObject<KillMission>("KillTen"), mission)
        << "one object, whatever it is asked as";
    EXPECT_EQ(system->GetDataObject<Voskari::ResourceDomain::Data::DataAsset>("KillTen"), mission);

    // Not a T: nothing, and nothing logged.
    EXPECT_EQ(system->GetDataObject<LevelConfig>("KillTen"), nullptr);
    // LevelConfig does not derive from DataAsset, so it can only be fetched as exactly its listed
    // type.
    EXPECT_EQ(system->GetDataObject<BaseMission>("LevelConfig"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourceSystemTest, ADataCollectionReadsEachEntryAsItsTypeAndKeepsTheSlotsOfBadOnes)
{
    WriteStandardAssets();
    Write("config/ResourceData.json", kCollectionsData);
    Write("data/KillTen.json", R"({"_target": 10})");
    Write("data/KillTwo.json", R"({"_target": 2})");
    // Only the first and last of the six entries are usable missions. Entry 1 is of a type that is
    // no DataAsset, entry 2 has no file, entry 3 an unknown type, and entry 4 is the collection
    // itself.
    Write("data/MissionDataCollection.json", R"({"_collection": [
        {"_asset": "data/KillTen.json", "_type": "ResourceTests::KillMission"},
        {"_asset": "data/LevelConfig.json", "_type": "ResourceTests::LevelConfig"},
        {"_asset": "data/Nowhere.json", "_type": "ResourceTests::KillMission"},
        {"_asset": "data/KillTwo.json", "_type": "ResourceTests::Unheard"},
        {"_asset": "data/MissionDataCollection.json", "_type": "Voskari::ResourceDomain::Data::DataCollection"},
        {"_asset": "data/KillTwo.json", "_type": "ResourceTests::KillMission"}]})");
    auto system = MakeLoaded();
    Engine::LogCapture log;

    const auto* collection =
        system->GetDataObject<Voskari::ResourceDomain::Data::DataCollection>("MissionDataCollection");
    ASSERT_NE(collection, nullptr);
    // Bad entries keep their place, so the indexes of the good ones match the file.
    ASSERT_EQ(collection->DataCount(), 6);
    for (const char* reported :
         {"LevelConfig.json", "Nowhere.json", "ResourceTests::Unheard", "contains it"}) {
        EXPECT_TRUE(log.Contains(reported, Engine::LogLevel::Warning)) << reported;
    }

    std::vector<int> targets;
    for (int i = 0; i < collection->DataCount(); ++i) {
        // The cast gives null for an empty slot and also for the nested collection, so both are
        // passed over. The second mission sits at index 5 but comes second in targets.
        if (const auto* entry = dynamic_cast<const BaseMission*>((*collection)[i])) {
            targets.push_back(entry->Target());
        }
    }
    EXPECT_EQ(targets, (std::vector<int>{10, 2})) << "in list order, the entries that are missions";
    EXPECT_EQ((*collection)[1], nullptr);
    EXPECT_NE((*collection)[4], nullptr) << "a collection listing itself stops one level down";

    // Drops the warnings from reading the entries, so the lines counted below come from the
    // indexes alone.
    log.Clear();
    // One below the first index and one past the last of six. Each gives null and exactly one log
    // line.
    for (int index : {-1, 6}) {
        EXPECT_EQ((*collection)[index], nullptr);
    }
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Index out of range", Engine::LogLevel::Error));
}

TEST_F(ResourceSystemTest, CollectionsByNameAndColoursAnswerByIndexAndByName)
{
    using namespace Voskari::ResourceDomain::Data;
    WriteStandardAssets();
    Write("config/ResourceData.json", kCollectionsData);
    // "Ghost" names a sprite the library does not have. Its entry stays and still counts, which
    // makes three items, but it has no sprite to give.
    Write("data/Icons.json", R"({"_spriteItems": [{"_spriteName": "Bear", "_iconSprite": "ResTestBear"},
        {"_spriteName": "Coin", "_iconSprite": "ResTestCoin"}, {"_spriteName": "Ghost", "_iconSprite": "Gone"}]})");
    Write("data/Looks.json", R"({"_materialItems": [
        {"_materialName": "Frozen", "_material": {"_shader": "Default", "_color": [0.5, 0.75, 1, 1]}},
        {"_materialName": "Odd", "_material": {"_shader": "NoSuchShader"}}]})");
    Write("data/Tints.json", R"({"_colorItems": [[1, 0, 0, 1], [0, 0.5, 1, 0.25]]})");
    // Three components where a colour needs four. One bad colour makes the whole collection
    // unavailable.
    Write("data/BadTints.json", R"({"_colorItems": [[1, 0, 0]]})");
    // Starts before loading, so the warnings are caught whether the collections are read while
    // indexing or on first use.
    Engine::LogCapture log;
    auto system = MakeLoaded();

    const auto* icons = system->GetDataObject<SpriteCollectionByName>("Icons");
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->ItemCount(), 3);
    EXPECT_TRUE(log.Contains("Gone", Engine::LogLevel::Warning));
    ASSERT_NE((*icons)["Coin"], nullptr);
    EXPECT_EQ((*icons)["Coin"]->name, "ResTestCoin");
    EXPECT_EQ((*icons)[0]->name, "ResTestBear");
    EXPECT_EQ((*icons)["Ghost"], nullptr) << "a known name whose sprite is unknown";

    const auto* looks = system->GetDataObject<MaterialCollectionByName>("Looks");
    ASSERT_NE(looks, nullptr);
    ASSERT_NE((*looks)["Frozen"], nullptr);
    // These fractions are exact in binary floating point, so comparing for equality is sound.
    EXPECT_EQ((*looks)["Frozen"]->GetColor(), Engine::Color(0.5f, 0.75f, 1.0f, 1.0f));
    EXPECT_EQ((*looks)["Frozen"]->Name(), "Frozen");
    // An unknown shader is replaced by the default one with a warning, so the material stays
    // usable.
    EXPECT_EQ((*looks)[1]->GetShader().Name(), Engine::Shader::Default().Name());
    EXPECT_TRUE(log.Contains("NoSuchShader", Engine::LogLevel::Warning));

    const auto* tints = system->GetDataObject<ColorCollection>("Tints");
    ASSERT_NE(tints, nullptr);
    EXPECT_EQ((*tints)[1], Engine::Color(0.0f, 0.5f, 1.0f, 0.25f));
    EXPECT_EQ(system->GetDataObject<ColorCollection>("BadTints"), nullptr);
    EXPECT_TRUE(log.Contains("four components", Engine::LogLevel::Error));

    // The logged misses, each with its collection's own name.
    struct Miss
    {
        // The lookup is wrapped in a function so that it runs only after the log has been cleared
        // for it.
        std::function<bool()> empty;
        const char* line;
    };
    // "bear" misses although "Bear" exists, so names are matched by case. The pointer collections
    // answer a miss with null, while colours are returned as values and answer with the clear
    // colour.
    const std::vector<Miss> misses = {
        {[&] { return (*icons)[3] == nullptr; }, "Index Out of range in Icons sprite collection"},
        {[&] { return (*icons)[-1] == nullptr; }, "Index Out of range in Icons sprite collection"},
        {[&] { return (*icons)["bear"] == nullptr; }, "sprite Icons not in sprite collection"},
        {[&] { return (*looks)[2] == nullptr; }, "Index Out of range in Looks material collection"},
        {[&] { return (*looks)["Molten"] == nullptr; }, "material Looks not in material collection"},
        {[&] { return (*tints)[2] == Engine::Color::Clear(); },
         "Index Out of range in Tints color collection"},
        {[&] { return (*tints)[-1] == Engine::Color::Clear(); },
         "Index Out of range in Tints color collection"},
    };
    for (const Miss& miss : misses) {
        SCOPED_TRACE(miss.line);
        // Two neighbouring cases expect the same line. Without clearing, the line from the first
        // would satisfy the second.
        log.Clear();
        EXPECT_TRUE(miss.empty());
        EXPECT_TRUE(log.Contains(miss.line, Engine::LogLevel::Error));
    }
}

TEST_F(ResourceSystemTest, TheConfigDataOfAFinishedAssetRequest)
{
    using Voskari::ResourceDomain::Data::BundleAssetRequest;
    using Voskari::ResourceDomain::Data::ResourceRequest;
    using Voskari::ResourceDomain::Extension::ResourceSystemExtensions;
    WriteStandardAssets();
    Write("data/Damaged.json", "{ no");

    ResourceRequest request("data/LevelConfig.json");
    // The request exists but no frame has passed, so it is not done and gives nothing yet.
    EXPECT_EQ(ResourceSystemExtensions::GetOperationConfigData<LevelConfig>(&request), nullptr)
        << "not done yet";
    // Both are made before the frames are stepped, so the same two steps finish them together with
    // the good request.
    ResourceRequest missing("data/Nowhere.json");
    ResourceRequest damaged("data/Damaged.json");
    _world.Step(2);
    ASSERT_TRUE(request.IsDone());
    std::shared_ptr<LevelConfig> config =
        ResourceSystemExtensions::GetOperationConfigData<LevelConfig>(&request);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->_levelCount, 12);
    // Finished without finding a file, which gives nothing, just like a request that is not done.
    EXPECT_EQ(ResourceSystemExtensions::GetOperationConfigData<LevelConfig>(&missing), nullptr);
    // Starts only now, when the requests are finished. The warning checked below therefore comes
    // from turning the text into a config, not from loading it.
    Engine::LogCapture log;
    EXPECT_EQ(ResourceSystemExtensions::GetOperationConfigData<LevelConfig>(&damaged), nullptr);
    EXPECT_TRUE(log.Contains("data/Damaged.json", Engine::LogLevel::Warning));

    auto bundle = Voskari::ResourceDomain::Data::ContentBundle::Read(
        R"({"name": "extra", "assets": {"assets/levels/Bonus.json": {"_levelCount": 99}}})");
    ASSERT_TRUE(bundle);
    // The first star opens the result and the second the pointer in it. The bundle stays alive in
    // this scope while the requests on it are used.
    BundleAssetRequest fromBundle(**bundle, "Bonus.json");
    // No frame is stepped first: a request on a bundle already in memory can be used at once.
    config = ResourceSystemExtensions::GetOperationConfigData<LevelConfig>(&fromBundle);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->_levelCount, 99);
    BundleAssetRequest notInBundle(**bundle, "Other.json");
    EXPECT_EQ(ResourceSystemExtensions::GetOperationConfigData<LevelConfig>(&notInBundle), nullptr);

    SceneLoad otherKind;
    EXPECT_EQ(ResourceSystemExtensions::GetOperationConfigData<LevelConfig>(&otherKind), nullptr);
    EXPECT_EQ(ResourceSystemExtensions::GetOperationConfigData<LevelConfig>(nullptr), nullptr);
}

} // namespace

namespace {

// A bundle that is not on the device comes through the downloader from a loopback server, and every
// request that will complete keeps the loading count up until it does: the count neither waits for
// ever nor runs below zero.
TEST_F(ResourceSystemTest, ARemoteBundleIsDownloadedLoadedAndCountedUntilItArrives)
{
    // The server's handler captures this text by reference. It is declared first, so it outlives
    // the server.
    const std::string remote = R"({"name": "remote", "assets": {"Assets/Bundles/Far.json": {"_levelCount": 7}}})";
    TestSupport::LoopbackHttpServer server([&remote](const TestSupport::HttpReceived&) {
        TestSupport::HttpReply reply;
        reply.body = remote;
        return reply;
    });
    TestSupport::TempFolder data;
    // The downloader needs the data folder, the preferences and a reachable network. The fixture
    // provides none of these, so this test sets them and puts them back at its end.
    Engine::DataFolder::SetPath(data.Path());
    ASSERT_TRUE(Engine::Preferences::Shared().Open(data / "preferences.json").Ok());
    Engine::Net::Reachability::SetOverride(true);

    WriteStandardAssets();
    // This table holds the server address and nothing else, as the port of the loopback server is
    // known only now.
    Write("config/ResourceData.json", R"({"_androidMainServerAddress": ")" + server.Url("/bundles/") + R"("})");
    // "remote" is listed here, but only its .manifest file is written and no bundle file, so it
    // has to come from the server. "extra" lies on the device.
    Write("StreamingAssets/android/Android",
          R"({"name": "Android", "assets": {"AssetBundleManifest": {"bundles": ["extra", "remote"]}}})");
    Write("StreamingAssets/android/extra", R"({"name": "extra", "assets": {"Near.json": {"_levelCount": 1}}})");
    // Computed over the very text the server sends, so the checksum in the manifest matches and
    // the download is accepted.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(remote.data()),
                            static_cast<uInt>(remote.size()));
    Write("StreamingAssets/android/remote.manifest", "ManifestFileVersion: 0\nCRC: " + std::to_string(crc) + "\n");
    {
        // The enclosing block destroys the system first and the downloader after it, both before
        // the preferences are closed and the data folder is reset below.
        Voskari::ResourceDomain::Core::DefaultContentDownloader downloader;
        ResourceSystem system(nullptr, &downloader, &_config);
        _world.Step(2);
        ASSERT_TRUE(system.IsLoad());

        std::optional<std::string> answered;
        // The bundle is not on the device, so this call only queues it. Counting it as loading
        // would leave the system waiting for a download nobody has started.
        system.LoadBundleAsync("remote", [&answered](std::optional<std::string> name) { answered = name; });
        EXPECT_TRUE(system.IsLoad()) << "only queued: nothing will complete for it";
        std::optional<bool> countedAfterDownload;
        // Reads the loading state from inside the completion callback. It is registered after the
        // system was built, so by then the system should have asked for the load again and counted
        // it.
        downloader.RegisterForCallbacks([&](const std::string&) { countedAfterDownload = !system.IsLoad(); },
                                        nullptr);
        std::vector<std::string> arrived;
        system.AddOnContentDownloadComplete([&arrived](const std::string& name) { arrived.push_back(name); });
        // Starts the queued download. Once it completes, the system loads the bundle from disk and
        // only then reports the arrival, a few frames later.
        system.ForceStartDownload("remote", nullptr);

        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Bounded by real time, because the transfer runs outside the stepped frames. After a
        // timeout arrived is still empty and the next check fails.
        while (arrived.empty() && std::chrono::steady_clock::now() < until) {
            _world.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(arrived, std::vector<std::string>{"remote"});
        EXPECT_EQ(countedAfterDownload, true) << "the load asked again after the download is counted";
        // The count is back at zero once the load has arrived, so nothing was counted twice.
        EXPECT_TRUE(system.IsLoad());
        EXPECT_TRUE(system.IsBundleLoaded("remote"));
        EXPECT_TRUE(system.IsBundleDownloaded("remote"));
        std::shared_ptr<LevelConfig> far = system.GetContent<LevelConfig>("Far.json");
        ASSERT_NE(far, nullptr);
        EXPECT_EQ(far->_levelCount, 7);

        // Shows that the count did not fall below zero: starting from -1, this load would bring it
        // only to 0 and the system would wrongly seem loaded.
        system.LoadBundleAsync("extra", nullptr);
        EXPECT_FALSE(system.IsLoad()) << "a local load after it is waited for";
        _world.Step(2);
        EXPECT_TRUE(system.IsLoad());
    }
    Engine::Net::Reachability::SetOverride(std::nullopt);
    Engine::Preferences::Shared().Close();
    Engine::DataFolder::SetPath({});
}

} // namespace
