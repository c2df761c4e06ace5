// Player input bindings: 61 integers in a fixed order (persisted in the
// ControlsV1 section of windows.ini).
#pragma once

#include <cstdint>

struct ControlsConfig {
    int32_t source[2];        // 0 none, 1 keyboard, 2 controller, 3 both
    int32_t deadzone[2];      // percent 0..100
    int32_t keys[24];         // SDL scancodes, player 1 in 0..11, player 2 in 12..23
    int32_t pads[24];         // controller binding codes, same layout
    int32_t assist_keys[4];   // rewind, fast-forward, quick save, quick load
    int32_t assist_pads[4];
    int32_t assist_enabled;
};
static_assert(sizeof(ControlsConfig) == 61 * 4);

// Process-wide bindings of the front end.
extern ControlsConfig g_controls;
