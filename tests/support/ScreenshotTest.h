// What a screenshot test includes first. With SDL and SDL_image at hand it defines
// MORVESSA_SCREENSHOT_TEST and brings the window tests' support (WindowTestDisplay.h, and with it the
// window backend and SDL); without them the test body is left out and the test skips, saying so.
#pragma once

#if __has_include(<SDL.h>) && __has_include(<SDL_image.h>)
#define MORVESSA_SCREENSHOT_TEST 1
#include "support/WindowTestDisplay.h"
#endif
