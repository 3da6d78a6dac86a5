// RenderSettings: the world's lighting that is not a light: the ambient light (one flat colour, three
// colours for sky, horizon and ground, or taken from the skybox with an intensity) and the skybox
// material. A level applies its own when it starts. UpdateEnvironment marks the environment lighting as
// recomputed (a renderer may re-read the settings when EnvironmentRevision changes).
//
// The settings belong to the current world (a fresh world starts with flat grey ambient and no skybox).
#pragma once

#include "engine/scene/Math.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Material;

enum class AmbientMode
{
    Flat,
    Trilight,
    Skybox,
};

class RenderSettings
{
public:
    static AmbientMode Ambient();
    static void SetAmbient(AmbientMode mode);
    static Color AmbientLight();
    static void SetAmbientLight(Color color);
    static Color AmbientSkyColor();
    static void SetAmbientSkyColor(Color color);
    static Color AmbientEquatorColor();
    static void SetAmbientEquatorColor(Color color);
    static Color AmbientGroundColor();
    static void SetAmbientGroundColor(Color color);
    static float AmbientIntensity();
    static void SetAmbientIntensity(float intensity);
    // Null: no skybox (the camera's clear colour shows).
    static std::shared_ptr<Material> Skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    static void UpdateEnvironment();
    static std::uint64_t EnvironmentRevision();

    struct State
    {
        AmbientMode mode = AmbientMode::Flat;
        Color ambient{0.21f, 0.23f, 0.26f, 1.0f};
        Color sky{0.21f, 0.23f, 0.26f, 1.0f};
        Color equator{0.11f, 0.12f, 0.13f, 1.0f};
        Color ground{0.05f, 0.04f, 0.03f, 1.0f};
        float intensity = 1.0f;
        std::shared_ptr<Material> skybox;
        std::uint64_t revision = 0;
    };
};

} // namespace Engine
