/*
 * Checks how assets are found and loaded by name, at once or over later frames, and how registered
 * templates become objects in the world. The loading tests point Resources at a temporary folder
 * filled with small files. The template tests need a test world instead, where a builder fills in
 * the root object it is handed. Failures are covered on both sides: a failed load gives a message,
 * an unknown template gives null and a logged error, and a builder's exception reaches the caller.
 */
#include "engine/assets/Resources.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "support/CoreTestWorld.h"
#include "support/UtilTempFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class AssetFolder
{
public:
    AssetFolder()
    {
        Write("config/PoolConfig.json", R"({"pool":1})");
        Write("config/ResourceData.json", "resource");
        Write("tables/ResourceData.json", "second copy");
        Write("sprites/Coin.txt", "coin");
        Resources::SetAssetFolder(_folder.Path());
    }
    // This body runs before the member _folder is destroyed, so Resources lets go of the folder
    // while it still exists.
    ~AssetFolder() { Resources::ResetAssetFolder(); }

    void Write(const std::string& name, const std::string& text)
    {
        const auto path = _folder / name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before any load; binary mode keeps its bytes unchanged.
        std::ofstream(path, std::ios::binary) << text;
    }
    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    TestSupport::TempFolder _folder;
};

TEST(Resources, NamesResolveByPathThenByFileName)
{
    AssetFolder assets;
    struct Case
    {
        const char* name;
        const char* expectedText; // nullptr: not found
    };
    const Case cases[] = {
        {"config/PoolConfig.json", R"({"pool":1})"},
        {"config/PoolConfig", R"({"pool":1})"},
        {"PoolConfig", R"({"pool":1})"},
        {"ResourceData", "resource"}, // config/ sorts before tables/
        {"Coin", "coin"},
        {"Coin.txt", "coin"},
        {"Missing", nullptr},
        {"sprites/PoolConfig", nullptr}, // a path is taken as given
        {"../secret", nullptr},
        {"/etc/passwd", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        auto text = Resources::LoadText(c.name);
        if (c.expectedText == nullptr) {
            EXPECT_FALSE(text.Ok()) << c.name;
            EXPECT_FALSE(text.ErrorMessage().empty()) << c.name;
        } else {
            // ASSERT leaves the test here on a failed load, because the next line reads the value.
            ASSERT_TRUE(text.Ok()) << c.name << ": " << text.ErrorMessage();
            EXPECT_EQ(*text, c.expectedText) << c.name;
        }
    }
    // A file added later is found too.
    assets.Write("data/Late.json", "late");
    // Lookups by bare file name have already run above, so a list of files made at the first
    // lookup and never renewed would miss this one.
    EXPECT_EQ(Resources::LoadText("Late").ValueOr(std::string()), "late");
}

TEST(Resources, AsyncLoadsCompleteInALaterFrame)
{
    AssetFolder assets;
    Testing::CoreTestWorld test;
    std::vector<std::string> results;
    // Both callbacks write to the same list: a failed "Coin" would show as "?", while "Missing" is
    // expected to leave its error message.
    Resources::LoadTextAsync(
        "Coin", [&](Result<std::string> text) { results.push_back(text.ValueOr(std::string("?"))); });
    Resources::LoadTextAsync("Missing",
                             [&](Result<std::string> text) { results.push_back(text.ErrorMessage()); });
    Task<Result<std::string>> task = Resources::LoadTextAsync("PoolConfig");
    // No callback may run inside the call that starts the load.
    EXPECT_TRUE(results.empty());
    // How many frames a load takes is not fixed, so the loop ends once both callbacks and the task
    // are done; 500 frames is the limit that keeps a lost load from hanging the test.
    for (int i = 0; i < 500 && (results.size() < 2 || !task.IsCompleted()); ++i) {
        test.Step();
    }
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], "coin");
    EXPECT_THAT(results[1], ::testing::HasSubstr("Missing"));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(*task.Result(), R"({"pool":1})");
}

// Keeps what the text was when Awake ran, so a test can see whether the builder had finished by
// then.
class Label : public Component
{
public:
    std::string text;
    std::string textAtAwake;
    void Awake() override { textAtAwake = text; }
};

TEST(Resources, TemplatesBuildUnderTheParentAndWakeAfterTheBuilder)
{
    Testing::CoreTestWorld test;
    Resources::RegisterTemplate("Toast", [](SceneObject& root) {
        auto& child = root.GetWorld().CreateObject("Text", &root.GetTransform());
        child.GetTransform().SetLocalPosition({0, 1, 0});
        // The text is set after AddComponent returns; an Awake run inside AddComponent would have
        // copied an empty string.
        child.AddComponent<Label>().text = "wired before Awake";
    });
    auto& canvas = test.GetWorld().CreateObject("Canvas");
    canvas.GetTransform().SetPosition({100, 0, 0});

    // The Label sits on the child "Text", not on the instance's root, so the typed Instantiate has
    // to search below the root.
    Label* label = Resources::Instantiate<Label>("Toast", &canvas.GetTransform());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textAtAwake, "wired before Awake");
    SceneObject& instance = label->GetTransform().Parent()->Owner();
    EXPECT_EQ(instance.Name(), "Toast");
    EXPECT_EQ(instance.GetTransform().Parent(), &canvas.GetTransform());
    // 100 from the canvas plus 0 from the local position (0, 1, 0): the child follows the parent
    // given to Instantiate.
    EXPECT_FLOAT_EQ(label->GetTransform().Position().x, 100.0f);
    EXPECT_TRUE(Resources::HasTemplate("Toast"));

    LogCapture capture;
    EXPECT_EQ(Resources::Instantiate("Terminal"), nullptr);
    EXPECT_TRUE(capture.Contains("Terminal", LogLevel::Error));
}

TEST(Resources, AFailingTemplateLeavesNoHalfBuiltInstance)
{
    Testing::CoreTestWorld test;
    Resources::RegisterTemplate("Broken", [](SceneObject& root) {
        // Added before the throw so that there is something to leave behind.
        root.AddComponent<Label>();
        throw std::runtime_error("builder broke");
    });
    EXPECT_THROW(Resources::Instantiate("Broken"), std::runtime_error);
    // Looked up before a frame has passed: the half-built component must already be out of reach,
    // not just gone after the next step.
    EXPECT_EQ(test.GetWorld().FindObjectOfType<Label>(true), nullptr);
    test.Step();
    EXPECT_EQ(test.GetWorld().FindByName("Broken"), nullptr);
}

} // namespace
