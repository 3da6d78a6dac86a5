// ILevelService: loads the gameplay scene, applies a level's lighting, and sends the player back to the
// menu. Main thread only.
#pragma once

namespace Managements::Core {
class ILevelsConfig;
} // namespace Managements::Core

namespace Services::Abstraction {

class ILevelService
{
public:
    virtual ~ILevelService() = default;

    virtual void LoadGamePlayScene() = 0;
    virtual void CloseCurrentLevel() = 0;
    // Null when "LevelConfigData" could not be fetched.
    virtual const Managements::Core::ILevelsConfig* GetLevelsConfig() const = 0;
    virtual void BackToMenu() = 0;
    virtual bool IsGameplayScene() const = 0;
    virtual bool IsMainMenu() const = 0;

protected:
    ILevelService() = default;
    ILevelService(const ILevelService&) = delete;
    ILevelService& operator=(const ILevelService&) = delete;
};

} // namespace Services::Abstraction
