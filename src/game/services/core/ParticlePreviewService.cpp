/*
 * Keeps particle preview rigs under string keys and hands them out on request, logging an error
 * when a key is already taken, blank or leads to no living rig.
 */
#include "game/services/core/ParticlePreviewService.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>

namespace Services::Core {

bool ParticlePreviewService::Register(const std::string& key, Managements::Particle::ParticleToRenderTexture& rig)
{
    const auto [where, added] =
        _particleToRenderTextures.emplace(key, Engine::Ref<Managements::Particle::ParticleToRenderTexture>(&rig));
    // The first rig stays, since emplace leaves an existing entry alone. A key whose rig has been
    // destroyed also counts as taken until Unregister.
    if (!added) {
        Engine::Log::Error("[ParticlePreview] A rig is already registered for key '" + key + "'");
    }
    return added;
}

Managements::Particle::ParticleToRenderTexture* ParticlePreviewService::GetRenderTexture(const std::string& key)
{
    // all_of is true for an empty key, so that counts as blank too. The unsigned char matters
    // because std::isspace is undefined for most negative values.
    const bool blank =
        std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) {
        Engine::Log::Error("[ParticlePreview] Key is null or whitespace");
        return nullptr;
    }
    const auto found = _particleToRenderTextures.find(key);
    Managements::Particle::ParticleToRenderTexture* rig =
        found != _particleToRenderTextures.end() ? found->second.Get() : nullptr;
    if (rig == nullptr) {
        Engine::Log::Error("[ParticlePreview] RenderTexture not found for key '" + key + "'");
    }
    return rig;
}

void ParticlePreviewService::Unregister(const std::string& key)
{
    _particleToRenderTextures.erase(key);
}

} // namespace Services::Core
