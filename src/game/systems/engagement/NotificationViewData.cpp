/*
 * Joins the notification titles and contexts into one text, which it both logs and returns.
 */
#include "game/systems/engagement/NotificationViewData.h"

#include "engine/log/Log.h"

namespace Systems::EngagementDomain::Runtime::Data {

std::string NotificationViewData::Jeson() const
{
    std::string text;
    for (const NotificationDataList& list : _notificationDataViewItem) {
        for (const NotificationDataViewItem& item : list._notificationDataViewItem) {
            text += "title: " + item._notificationTitle + "\n";
            text += "context: " + item._notificationContext + "\n";
        }
        // Added once per list, so a list without items still leaves a blank line.
        text += "\n";
    }
    Engine::Log::Error(text);
    return text;
}

} // namespace Systems::EngagementDomain::Runtime::Data
