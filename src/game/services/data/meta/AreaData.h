// AreaData: one stage card of the main menu: the stage key, its shown name, its rows of the stage table
// (one per wave), where the player stands with it, and its picture (borrowed from the sprite library, may
// be null). A new record holds zeros and empty references.
#pragma once

#include "game/services/data/meta/EAreaState.h"
#include "morvessa/stagedata/generated/StagedataRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
struct Sprite;
} // namespace Engine

namespace Services::Data::Meta {

struct AreaData
{
    std::int32_t AreaIndex = 0;
    std::string AreaName;
    std::vector<Tabulor::Generated::StagedataRow> WaveData;
    EAreaState State = EAreaState::Locked;
    const Engine::Sprite* Icon = nullptr;
};

} // namespace Services::Data::Meta
