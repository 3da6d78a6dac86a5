// The game's services, declared for headers that only name them (a pointer member, a parameter), with the
// framework's interfaces (voskari/Fwd.h). Include the service's own header where it is used.
#pragma once

#include "voskari/Fwd.h"

class IGameAnalyticService;

namespace Services::Abstraction {
class IAppService;
class IHeroService;
class IHeroUpgradeService;
class ILevelFactory;
class ILevelService;
class ILocationService;
class IMissionService;
class IParticlePreviewService;
class IPerkService;
class ITileService;
class ITutorialService;
class IUserInterfaceService;
class IWaveService;
namespace Economy {
class ICurrencyService;
} // namespace Economy
namespace Setting {
class ISettingService;
} // namespace Setting
namespace Vibrate {
class IVibrationService;
} // namespace Vibrate
} // namespace Services::Abstraction

namespace System::Audio {
class IAudioEffect;
} // namespace System::Audio
