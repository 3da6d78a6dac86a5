// INotificationService: the local notifications sent while the game is in the background.
//   SetTestNotification  schedules the configured set at once with every delay's minutes divided by 60
//                        (whole-number division), so that a developer sees them within minutes
// Main thread.
#pragma once

namespace Services::Abstraction {

class INotificationService
{
public:
    virtual ~INotificationService() = default;

    virtual void SetTestNotification() = 0;
};

} // namespace Services::Abstraction
