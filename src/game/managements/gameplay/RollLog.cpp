/*
 * Collects dice faces and their sum from events and writes them as one log line in the next
 * Update. The event handlers only store values; _pending hands them over to Update, which counts
 * the throw, looks up the outlined tile and empties the faces for the next one. Initialize must
 * precede Setup, which uses the event service.
 */
#include "game/managements/gameplay/RollLog.h"

#include "engine/log/Log.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/board/MainBoard.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

namespace Managements::Gameplay {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;

void RollLog::SetBoard(MainBoard* board)
{
    _board = board;
}

void RollLog::Initialize(IServiceProvider* serviceProvider)
{
    if (serviceProvider != nullptr) {
        _event = Voskari::DependencyInjection::Extensions::GetService<Voskari::EventDomain::Abstraction::IEvent>(
            serviceProvider);
    }
}

void RollLog::Setup()
{
    EventExtension::ListenToEvent<EEventType::OnDiceStopped, &RollLog::OnDiceStopped>(*_event, this);
    EventExtension::ListenToEvent<EEventType::OnShowHighlight, &RollLog::OnShowHighlight>(*_event, this);
    EventExtension::ListenToEvent<EEventType::OnDicePaired, &RollLog::OnDicePaired>(*_event, this);
}

void RollLog::OnDiceStopped(RiggedDice* /*dice*/, std::int32_t value)
{
    // Two faces already stored mean their sum was never logged: with 4 and 2 left over, a new 5
    // starts a fresh list holding only 5.
    if (_faces.size() >= 2) {
        _faces.clear(); // a throw cut short before its sum
    }
    _faces.push_back(value);
}

void RollLog::OnShowHighlight(RiggedDice* /*dice*/, std::int32_t sum)
{
    _sum = sum;
    _pending = true;
}

void RollLog::Update()
{
    if (!_pending) {
        return;
    }
    // Cleared at once, so each announced sum is logged a single time. Two sums arriving before the
    // same Update give one line, with the later sum.
    _pending = false;
    ++_rolls;
    const MainBoard* board = _board.Get();
    // A face that never arrived is printed as 0, which also keeps the indexing within the list.
    Engine::Log::InfoF("Roll {0}: {1} + {2} = {3}, outlined tile {4} of {5}", _rolls,
                       _faces.size() > 0 ? _faces[0] : 0, _faces.size() > 1 ? _faces[1] : 0, _sum,
                       OutlinedTileIndex(), board != nullptr ? board->TileCount() : 0);
    _faces.clear();
}

void RollLog::OnDicePaired()
{
    // The count grows in Update, so this names the throw logged last.
    Engine::Log::InfoF("Roll {0}: pair, action tiles doubled", _rolls);
}

int RollLog::OutlinedTileIndex() const
{
    const MainBoard* board = _board.Get();
    if (board == nullptr) {
        return -1;
    }
    // The first tile in ring order with its collider on wins; -1 stands for no board or no such
    // tile.
    for (int index = 0; index < board->TileCount(); ++index) {
        const TileBase* tile = board->GetTileBuyIndex(index);
        if (tile != nullptr && tile->IsColliderOn()) {
            return index;
        }
    }
    return -1;
}

} // namespace Managements::Gameplay
