// StageEnvironment: how one stage is presented: its name, the environment it is fought in, and its picture.
// The picture is kept as a sprite name (the JSON key "_sprite") and looked up in the sprite library, which
// owns its sprites for the whole run; an empty or unknown name gives no picture.
#pragma once

#include "engine/json/Json.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "morvessa/environment/EEnvironmentType.h"

#include <string>
#include <utility>

namespace Morvessa::Environment {

class StageEnvironment
{
public:
    StageEnvironment() = default;
    StageEnvironment(std::string stageName, EEnvironmentType environmentType, std::string sprite)
        : _stageName(std::move(stageName)), _environmentType(environmentType), _sprite(std::move(sprite))
    {}

    const std::string& StageName() const { return _stageName; }
    EEnvironmentType EnvironmentType() const { return _environmentType; }
    // Null when the name is empty or names no sprite.
    const Engine::Sprite* Sprite() const
    {
        return _sprite.empty() ? nullptr : Engine::SpriteLibrary::Shared().Find(_sprite);
    }
    const std::string& SpriteName() const { return _sprite; }

private:
    std::string _stageName;
    EEnvironmentType _environmentType = EEnvironmentType::Jungle;
    std::string _sprite;

    MORVESSA_JSON_FIELDS(_stageName, _environmentType, _sprite)
};

} // namespace Morvessa::Environment
