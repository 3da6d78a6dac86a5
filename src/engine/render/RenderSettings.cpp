/*
 * Each accessor asks Settings() for the state afresh, so it reads or writes whichever world is
 * current at that call. Callers never hold the state itself, and switching worlds switches all the
 * settings together.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

// Without a current world, one static state takes the reads and writes. Values set there persist
// for later calls without a world, but are not copied into a world that becomes current.
RenderSettings::State& Settings()
{
    if (World* world = World::CurrentOrNull()) {
        return world->Subsystem<RenderSettings::State>();
    }
    static RenderSettings::State outside;
    return outside;
}

} // namespace

AmbientMode RenderSettings::Ambient()
{
    return Settings().mode;
}
void RenderSettings::SetAmbient(AmbientMode mode)
{
    Settings().mode = mode;
}
Color RenderSettings::AmbientLight()
{
    return Settings().ambient;
}
void RenderSettings::SetAmbientLight(Color color)
{
    Settings().ambient = color;
}
Color RenderSettings::AmbientSkyColor()
{
    return Settings().sky;
}
void RenderSettings::SetAmbientSkyColor(Color color)
{
    Settings().sky = color;
}
Color RenderSettings::AmbientEquatorColor()
{
    return Settings().equator;
}
void RenderSettings::SetAmbientEquatorColor(Color color)
{
    Settings().equator = color;
}
Color RenderSettings::AmbientGroundColor()
{
    return Settings().ground;
}
void RenderSettings::SetAmbientGroundColor(Color color)
{
    Settings().ground = color;
}
float RenderSettings::AmbientIntensity()
{
    return Settings().intensity;
}
void RenderSettings::SetAmbientIntensity(float intensity)
{
    Settings().intensity = intensity;
}
std::shared_ptr<Material> RenderSettings::Skybox()
{
    return Settings().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material)
{
    // Replaces the held reference; passing null removes the skybox.
    Settings().skybox = std::move(material);
}
void RenderSettings::UpdateEnvironment()
{
    // This is the only place that raises the revision. The setters leave it alone, so call this
    // after changing settings if a reader watches the revision.
    ++Settings().revision;
}
std::uint64_t RenderSettings::EnvironmentRevision()
{
    return Settings().revision;
}

} // namespace Engine
