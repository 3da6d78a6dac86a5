/*
 * Builds the two guidance views and registers them by name. Each builder puts the visible part
 * together first and then adds the component that drives it to the root.
 */
#include "game/templates/MissionTemplates.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/managements/gameplay/mission/TutorialArrow.h"
#include "game/managements/gameplay/mission/TutorialPathPrefab.h"

#include <string>

namespace Templates {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;

constexpr Color GUIDE_GOLD{1.0f, 0.84f, 0.2f, 1.0f};

void BuildArrow(SceneObject& root)
{
    // The shape sits on a child, so the root carries just the behaviour and its offset.
    SceneObject& body = SceneObject::Create("Body", &root.GetTransform());
    auto& shape = body.AddComponent<Engine::ShapeRenderer>();
    shape.SetShape(Engine::Shape::Billboard);
    shape.SetSize(Vector3(0.5f, 0.7f, 0.5f));
    // A new material is made on each build, so tinting one arrow leaves the others alone.
    auto material = Engine::Material::Make();
    material->SetColor("_Color", GUIDE_GOLD);
    shape.SetSharedMaterial(std::move(material));
    root.AddComponent<Managements::Gameplay::Mission::TutorialArrow>().SetOffset(Vector3(0.0f, 2.0f, 0.0f));
}

void BuildPath(SceneObject& root)
{
    auto& line = root.AddComponent<Engine::LineRenderer>();
    // Points are read as world positions, so the line doesn't shift with its own object.
    line.SetUseWorldSpace(true);
    line.SetWidth(0.18f, 0.18f);
    line.SetColors(GUIDE_GOLD, GUIDE_GOLD);
    root.AddComponent<Managements::Gameplay::Mission::TutorialPathPrefab>().SetLine(&line, 0.2f);
}

} // namespace

void MissionTemplates::Register(Engine::World& world)
{
    Engine::TemplateRegistry& templates = world.Templates();
    templates.Register(std::string(TUTORIAL_ARROW), BuildArrow);
    templates.Register(std::string(TUTORIAL_PATH), BuildPath);
}

} // namespace Templates
