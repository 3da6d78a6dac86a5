// ParticleService: the game's particle service has no behaviour; nothing registers or calls it. Kept as
// the empty type the game names.
#pragma once

namespace Managements::Particle {

class ParticleService final
{
};

} // namespace Managements::Particle
