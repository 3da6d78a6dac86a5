#include "voskari/resource_system/core/ResourceSystem.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/SpriteLibrary.h"
#include "support/CoreTestWorld.h"
#include "support/UtilTempFolder.h"
#include "voskari/resource_system/data/SpriteCollection.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <variant>

namespace ResourceTests {

struct LevelConfig
{
    int _levelCount = 0;
    std::string _title;
    MORVESSA_JSON_FIELDS(_levelCount, _title)
};

struct OtherConfig
{
    int _value = 0;
    MORVESSA_JSON_FIELDS(_value)
};

// A table that reads its own form, like the generated tables.
struct StageTable
{
    std::vector<int> stages;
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

class FixedShift final : public Voskari::ResourceDomain::Abstraction::IResourceConfig
{
public:
    int ShiftCount() const override { return 3; }
    bool IsPreloadBundles() const override { return false; }
};

class RemoteValues final : public Voskari::ResourceDomain::Abstraction::IRemoteDataHandler
{
public:
    void RegisterData(const VariableTable& table) override { registered = &table; }
    bool TryGetValue(const std::string& key, Voskari::ResourceDomain::Data::EVariableType,
                     Voskari::ResourceDomain::Data::VariableValue& value) const override
    {
        auto found = values.find(key);
        if (found == values.end()) {
            return false;
        }
        value = found->second;
        return true;
    }
    Engine::Task<void> SetupRemoteDataAsync() override { return Engine::CompletedTask(); }

    std::map<std::string, Voskari::ResourceDomain::Data::VariableValue> values;
    const VariableTable* registered = nullptr;
};

} // namespace ResourceTests

namespace {

using namespace ResourceTests;
using Voskari::ResourceDomain::Core::ResourceSystem;
using Voskari::ResourceDomain::Data::DataObjectType;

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

class ResourceSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shared sprite library reads the real asset folder once; do that before pointing elsewhere.
        Engine::SpriteLibrary& library = Engine::SpriteLibrary::Shared();
        library.Add(Engine::Sprite{.name = "ResTestCoin"});
        library.Add(Engine::Sprite{.name = "ResTestBear"});
        Engine::Resources::SetAssetFolder(_assets.Path());
        ResourceSystem::SetStreamingAssetsPath(_assets / "StreamingAssets");
    }
    void TearDown() override
    {
        ResourceSystem::SetStreamingAssetsPath(std::nullopt);
        Engine::Resources::ResetAssetFolder();
    }

    void Write(const std::filesystem::path& relative, std::string_view text)
    {
        const auto path = _assets / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    void WriteStandardAssets()
    {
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
        Engine::Task<void> loading = system->WaitForLoading();
        _world.Step(2);
        EXPECT_TRUE(loading.IsSucceeded());
        return system;
    }

    TestSupport::TempFolder _assets;
    Engine::Testing::CoreTestWorld _world;
    FixedShift _config;
};

TEST_F(ResourceSystemTest, IntegersAreHeldShiftedAndComeBackWithTheirSign)
{
    WriteStandardAssets();
    RemoteValues remote;
    auto system = MakeLoaded(&remote);

    ASSERT_NE(remote.registered, nullptr);
    EXPECT_EQ(std::get<int>(remote.registered->at("Lives")), 40);
    EXPECT_EQ(std::get<int>(remote.registered->at("Debt")), -24);
    EXPECT_EQ(system->GetVariable<int>("Lives"), 5);
    EXPECT_EQ(system->GetVariable<int>("Debt"), -3);
    EXPECT_EQ(system->GetVariable<std::string>("Greeting"), "hello");
    EXPECT_FLOAT_EQ(system->GetVariable<float>("Speed"), 1.5f);
    EXPECT_EQ(system->GetVariable<int>("Missing"), 0);
    EXPECT_THROW(system->GetVariable<int>("Greeting"), std::bad_variant_access);

    // A remote value replaces the stored one as it is, without the shift.
    remote.values["Lives"] = 9;
    EXPECT_EQ(system->GetVariable<int>("Lives"), 9);
}

TEST_F(ResourceSystemTest, DataObjectsAreFetchedByKeyAsTheirListedType)
{
    WriteStandardAssets();
    auto system = MakeLoaded();
    Engine::LogCapture log;

    const LevelConfig* config = system->GetDataObject<LevelConfig>("LevelConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->_levelCount, 12);
    EXPECT_EQ(config->_title, "Jungle");
    EXPECT_EQ(system->GetDataObject<LevelConfig>("LevelConfig"), config) << "read once, then shared";

    const StageTable* table = system->GetDataObject<StageTable>("StageTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->stages, (std::vector<int>{1, 2, 3}));

    // Another type than the listed one: nothing, and nothing logged.
    EXPECT_EQ(system->GetDataObject<OtherConfig>("LevelConfig"), nullptr);
    EXPECT_TRUE(log.Lines().empty());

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
    EXPECT_EQ(system->GetDataObject<LevelConfig>("Broken"), nullptr);
    std::size_t reports = 0;
    for (const Engine::LogLine& line : log.Lines()) {
        reports += line.text.find("Broken") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1u);
}

TEST_F(ResourceSystemTest, RepeatedNamesAndUnknownSpritesAreReportedAndTheFirstEntryIsKept)
{
    WriteStandardAssets();
    Write("config/ResourceData.json", kRepeatedNames);
    Engine::LogCapture log;
    auto system = MakeLoaded();

    EXPECT_TRUE(log.Contains("data object LevelConfig twice", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("variable Greeting twice", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("persistent sprite ResTestCoin twice", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("ResTestNowhere", Engine::LogLevel::Error));
    EXPECT_EQ(system->GetVariable<std::string>("Greeting"), "hello");
    EXPECT_NE(system->GetDataObject<LevelConfig>("LevelConfig"), nullptr);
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
    EXPECT_EQ(system->GetPersistSprite("Nowhere"), nullptr);
    EXPECT_EQ(system->SpriteCollectionItemCount("Enemies"), 2);
    ASSERT_NE(system->GetSpriteFromCollection("Enemies", 0), nullptr);
    EXPECT_EQ(system->GetSpriteFromCollection("Enemies", 0)->name, "ResTestBear");
    ASSERT_NE(system->FindSpriteCollection("Enemies"), nullptr);
    EXPECT_EQ(system->FindSpriteCollection("Enemies")->FindSprite("ResTestCoin")->name, "ResTestCoin");
    EXPECT_EQ(system->FindSpriteCollection("LevelConfig"), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(system->GetSpriteFromCollection("Enemies", 2), nullptr);
    EXPECT_TRUE(log.Contains("Index Out of range in Enemies sprite collection", Engine::LogLevel::Error));
    EXPECT_EQ(system->SpriteCollectionItemCount("Nowhere"), -1);
    EXPECT_TRUE(log.Contains("Nowhere , SpriteCollection not found", Engine::LogLevel::Error));
}

TEST_F(ResourceSystemTest, AMissingOrDamagedResourceTableLeavesEmptyTablesAndLoadingCompletes)
{
    for (const char* content : {static_cast<const char*>(nullptr), "[1, 2]", "{ broken"}) {
        SCOPED_TRACE(content == nullptr ? "missing" : content);
        std::filesystem::remove_all(_assets / "config");
        if (content != nullptr) {
            Write("config/ResourceData.json", content);
        }
        Engine::LogCapture log;
        auto system = MakeLoaded();
        EXPECT_TRUE(system->IsLoad());
        EXPECT_TRUE(log.Contains("\"ResourceData\"", Engine::LogLevel::Error));
        EXPECT_EQ(system->GetVariable<int>("Lives"), 0);
        EXPECT_EQ(system->GetDataObject<LevelConfig>("LevelConfig"), nullptr);
    }
}

TEST_F(ResourceSystemTest, WaitForLoadingAfterIndexingCompletesInTheNextFrame)
{
    WriteStandardAssets();
    auto system = std::make_unique<ResourceSystem>(nullptr, nullptr, &_config);
    EXPECT_FALSE(system->IsLoad());
    _world.Step(2);
    ASSERT_TRUE(system->IsLoad());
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
    std::optional<std::optional<std::string>> answer;
    system->LoadBundleAsync("enemies", [&answer](std::optional<std::string> name) { answer = name; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->has_value());

    std::shared_ptr<LevelConfig> content = system->GetContent<LevelConfig>("data/LevelConfig");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->_levelCount, 12);
    EXPECT_EQ(system->DownloadProgress("enemies"), -1.0f);
    EXPECT_EQ(system->DownloadingCount(), 0);
}

TEST_F(ResourceSystemTest, ALocalBundleLoadsOnDemandAndServesItsAssets)
{
    WriteStandardAssets();
    Write("StreamingAssets/android/Android",
          R"({"name": "Android", "assets": {"AssetBundleManifest": {"bundles": ["extra"]}}})");
    Write("StreamingAssets/android/extra",
          R"({"name": "extra", "assets": {"Assets/Bundles/Bonus.json": {"_levelCount": 99}}})");
    auto system = MakeLoaded();

    ASSERT_TRUE(system->IsBundleExist("extra"));
    EXPECT_FALSE(system->IsBundleLoaded("extra"));
    std::optional<std::string> loaded;
    system->LoadBundleAsync("extra", [&loaded](std::optional<std::string> name) { loaded = name; });
    Engine::Task<void> loading = system->WaitForLoading();
    _world.Step(2);
    EXPECT_TRUE(loading.IsSucceeded());
    EXPECT_EQ(loaded, std::optional<std::string>("extra"));
    EXPECT_TRUE(system->IsBundleLoaded("extra"));
    EXPECT_TRUE(system->IsContentLoaded("bonus.json"));

    std::shared_ptr<LevelConfig> bonus = system->GetContent<LevelConfig>("Bonus.json");
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->_levelCount, 99);

    // Loaded already: the answer comes at once.
    std::optional<std::string> again;
    system->LoadBundleAsync("extra", [&again](std::optional<std::string> name) { again = name; });
    EXPECT_EQ(again, std::optional<std::string>("extra"));

    system->UnloadContent("Bonus.json", true);
    EXPECT_FALSE(system->IsBundleLoaded("extra"));
}

} // namespace
