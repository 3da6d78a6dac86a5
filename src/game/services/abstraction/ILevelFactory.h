// ILevelFactory: loads a level scene by name, additively, and hands over the ILevel found on its root
// objects once the scene has loaded.
#pragma once

#include <functional>
#include <string>

namespace Managements::Core {
class ILevel;
} // namespace Managements::Core

namespace Services::Abstraction {

class ILevelFactory
{
public:
    using LevelDone = std::function<void(Managements::Core::ILevel&)>;

    virtual ~ILevelFactory() = default;

    virtual void CreateLevel(const std::string& levelName, LevelDone onDone) = 0;

protected:
    ILevelFactory() = default;
    ILevelFactory(const ILevelFactory&) = delete;
    ILevelFactory& operator=(const ILevelFactory&) = delete;
};

} // namespace Services::Abstraction
