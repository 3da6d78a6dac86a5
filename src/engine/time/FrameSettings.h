// FrameSettings: what the game asks of the frame pacing. The engine keeps these as values; the window
// backend reads them (the headless backend steps as fast as it can whatever they say).
#pragma once

namespace Engine {

struct FrameSettings
{
    int targetFrameRate = -1; // -1: the platform's default
    int vSyncCount = 0;
    bool runInBackground = false;
    bool neverSleep = false; // the screen is kept on
};

} // namespace Engine
