// CameraFitData: the data object "CameraFitData" (assets/data/CameraFitData.json): per board size (rows x
// columns), the world box the battle camera fits (the ring, the enemy where it stands and the dice) and the
// drift of the ambient particles over that board (speed and lifetime, so they cover the ring).
#pragma once

#include "engine/json/Json.h"
#include "engine/scene/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Managements::CameraSystems {

struct CameraFitPoint
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Engine::Vector3 ToVector() const { return Engine::Vector3(x, y, z); }

    MORVESSA_JSON_FIELDS(x, y, z)
};

struct BoardCameraFit
{
    std::int32_t _rows = 0;
    std::int32_t _columns = 0;
    CameraFitPoint _boxMin;
    CameraFitPoint _boxMax;
    float _ambientSpeed = 1.0f;
    float _ambientLifetime = 3.0f;

    MORVESSA_JSON_FIELDS(_rows, _columns, _boxMin, _boxMax, _ambientSpeed, _ambientLifetime)
};

class CameraFitData
{
public:
    static constexpr std::string_view ASSET_NAME = "CameraFitData";

    const std::vector<BoardCameraFit>& Boards() const { return _boards; }
    // The entry for exactly that board, else null.
    const BoardCameraFit* ForBoard(std::int32_t rows, std::int32_t columns) const
    {
        for (const BoardCameraFit& board : _boards) {
            if (board._rows == rows && board._columns == columns) {
                return &board;
            }
        }
        return nullptr;
    }
    // The entry with the most tiles (the fallback), else null.
    const BoardCameraFit* Largest() const
    {
        const BoardCameraFit* largest = nullptr;
        for (const BoardCameraFit& board : _boards) {
            if (largest == nullptr || board._rows * board._columns > largest->_rows * largest->_columns) {
                largest = &board;
            }
        }
        return largest;
    }

private:
    std::vector<BoardCameraFit> _boards;

    MORVESSA_JSON_FIELDS(_boards)
};

// The entry for the chosen stage's board, read through the main manager's provider: the exact board's
// entry, else the largest board's; null without a provider, the data object or any entry.
const BoardCameraFit* ChosenBoardFit();

} // namespace Managements::CameraSystems
