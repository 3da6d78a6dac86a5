// EParticleType: the particle previews the interface can show; a rig registers under its type's name.
#pragma once

#include <cstdint>
#include <string_view>

namespace Managements::Particle {

enum class EParticleType : std::int32_t
{
    LightParticle = 0,
    Confetti = 1,
    FruitParticles = 2,
    Sparkles = 3,
    ConfettiMainMenu = 4,
};

// The member's name ("Confetti"); empty for a value outside the list.
constexpr std::string_view ParticleTypeName(EParticleType type)
{
    switch (type) {
    case EParticleType::LightParticle:
        return "LightParticle";
    case EParticleType::Confetti:
        return "Confetti";
    case EParticleType::FruitParticles:
        return "FruitParticles";
    case EParticleType::Sparkles:
        return "Sparkles";
    case EParticleType::ConfettiMainMenu:
        return "ConfettiMainMenu";
    }
    return {};
}

} // namespace Managements::Particle
