// TapStreak: counts a run of taps on one hidden button, each tap no more than `timeout` seconds after the
// one before. Tap(now) is given the tap's time (unscaled) and answers true on the tap that completes a run
// of `length` taps; the count then starts again from nothing. A tap after a longer pause counts as the
// first of a new run.
#pragma once

namespace UI::Screen::MainMenu {

class TapStreak final
{
public:
    constexpr TapStreak(int length, double timeout) : _length(length), _timeout(timeout) {}

    bool Tap(double now)
    {
        if (now - _lastTap > _timeout) {
            _count = 1;
            _lastTap = now;
            return false;
        }
        _lastTap = now;
        if (++_count < _length) {
            return false;
        }
        _count = 0;
        return true;
    }

private:
    int _length;
    double _timeout;
    int _count = 0;
    double _lastTap = 0.0;
};

} // namespace UI::Screen::MainMenu
