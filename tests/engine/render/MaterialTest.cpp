/*
 * Checks how colours and numbers reach what is drawn. A shader declares properties with defaults,
 * a material holds values over them, and a renderer's property block goes over its material.
 * Further cases cover render settings, which belong to a world, and the points and bounds of lines
 * and shapes. The test world is created first in the cases that use scene objects or settings,
 * because those calls name no world themselves.
 */
#include "engine/render/Material.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "support/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::CoreTestWorld;

const Shader& Outlined()
{
    // Runs on each call, but a shader name is defined only once, so later calls return the same
    // shader and references to it can be compared by address.
    return Shader::Define("Test/Outlined", {{"_BaseColor", PropertyKind::Color, Color(0.5f, 0.5f, 0.5f, 1)},
                                            {"_OutlineColor", PropertyKind::Color, Color::Black()},
                                            {"_OutlineWidth", PropertyKind::Float, {}, 0.0f}});
}

TEST(MaterialTest, PropertiesDefaultsAndHasProperty)
{
    auto material = Material::Make(Outlined());
    EXPECT_TRUE(material->HasProperty("_OutlineWidth"));
    EXPECT_FALSE(material->HasProperty("_Color"));
    EXPECT_EQ(material->GetColor("_BaseColor"), Color(0.5f, 0.5f, 0.5f, 1));
    material->SetFloat("_OutlineWidth", 0.1f);
    // Reads by property id what was set by name; both must lead to the same value.
    EXPECT_FLOAT_EQ(material->GetFloat(Shader::PropertyId("_OutlineWidth")), 0.1f);
    material->SetColor("_Missing", Color::Red()); // kept, though the shader does not have it
    EXPECT_EQ(material->GetColor("_Missing"), Color::Red());
    // HasProperty asks the shader, not the stored values, so a value set for an undeclared name
    // does not count.
    EXPECT_FALSE(material->HasProperty("_Missing"));
    EXPECT_EQ(&Shader::Define("Test/Outlined", {}), &Outlined()); // the first definition stays
    material->SetShader(Shader::Default());
    EXPECT_TRUE(material->HasProperty("_Color"));
    EXPECT_FLOAT_EQ(material->GetFloat("_OutlineWidth"), 0.1f); // values survive a shader change
}

TEST(MaterialTest, RenderersResolveBlocksOverMaterialsAndCopyOnInstance)
{
    CoreTestWorld world;
    auto shared = Material::Make(Outlined());
    auto& first = SceneObject::Create("TileA").AddComponent<ShapeRenderer>();
    auto& second = SceneObject::Create("TileB").AddComponent<ShapeRenderer>();
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);

    PropertyBlock block;
    block.SetColor("_BaseColor", Color::Green());
    // The block covers only this renderer: the second one shares the material and keeps its
    // default grey.
    first.SetPropertyBlock(block);
    EXPECT_EQ(first.FillColor(), Color::Green());
    EXPECT_EQ(second.FillColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(first.GetPropertyBlock().GetColor("_BaseColor").has_value());
    // A block reports only what was set in it, so the shader's default width does not show up
    // here.
    EXPECT_FALSE(first.GetPropertyBlock().GetFloat("_OutlineWidth").has_value());

    shared->SetColor("_BaseColor", Color::Blue());
    EXPECT_EQ(second.FillColor(), Color::Blue());
    // Asking for the instance material gives this renderer its own copy, so red reaches neither
    // the shared material nor its other users.
    second.InstanceMaterial().SetColor("_BaseColor", Color::Red());
    EXPECT_EQ(second.FillColor(), Color::Red());
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color::Blue());

    // Material fades reach every user of the material.
    Tweens::Fade(shared, 0.0f, 0.25f, "_BaseColor");
    // 20 frames of 0.02 s are 0.4 s, well past the fade's 0.25 s.
    world.Step(20);
    EXPECT_EQ(shared->GetColor("_BaseColor").a, 0.0f);

    // Bounds follow the shape, pose and scale.
    first.SetShape(Shape::Disc);
    first.SetSize(Vector3(2.0f));
    first.GetTransform().SetPosition(Vector3(3, 0, 0));
    first.GetTransform().SetLocalScale(Vector3(2.0f));
    // Size 2 times scale 2 is 4 across, so the half extent is 2. The disc lies flat, so it has no
    // height although size and scale are set on y too.
    const Bounds bounds = first.WorldBounds();
    EXPECT_NEAR(bounds.center.x, 3.0f, 1e-5f);
    EXPECT_NEAR(bounds.extents.x, 2.0f, 1e-5f);
    EXPECT_NEAR(bounds.extents.y, 0.0f, 1e-5f);
}

TEST(RenderSettingsTest, BelongToTheWorldAndCountEnvironmentUpdates)
{
    CoreTestWorld world;
    EXPECT_EQ(RenderSettings::Ambient(), AmbientMode::Flat);
    RenderSettings::SetAmbient(AmbientMode::Trilight);
    RenderSettings::SetAmbientSkyColor(Color::Blue());
    RenderSettings::SetSkybox(Material::Make());
    RenderSettings::UpdateEnvironment();
    // Only the explicit update counts; the three setters before it leave the revision alone.
    EXPECT_EQ(RenderSettings::EnvironmentRevision(), 1u);
    {
        // A second world becomes the current one and starts from the defaults, untouched by what
        // was set in the first.
        CoreTestWorld fresh;
        EXPECT_EQ(RenderSettings::Ambient(), AmbientMode::Flat);
        EXPECT_EQ(RenderSettings::Skybox(), nullptr);
    }
}

TEST(LineRendererTest, PointsInLocalOrWorldSpace)
{
    CoreTestWorld world;
    auto& line = SceneObject::Create("Path").AddComponent<LineRenderer>();
    line.GetTransform().SetPosition(Vector3(0, 1, 0));
    line.SetPositionCount(2);
    line.SetPosition(1, Vector3(4, 0, 0));
    line.SetPosition(5, Vector3(9)); // past the end: ignored
    // World space is the default, so the object's height of 1 is not added until the switch below.
    EXPECT_EQ(line.WorldPoints()[1], Vector3(4, 0, 0));
    line.SetUseWorldSpace(false);
    EXPECT_EQ(line.WorldPoints()[1], Vector3(4, 1, 0));
    // The first point was never set and lies at x 0, the second at x 4, which makes a half extent
    // of 2.
    EXPECT_NEAR(line.WorldBounds().extents.x, 2.0f, 1e-5f);
}

} // namespace
} // namespace Engine
