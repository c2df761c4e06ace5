// CPU-side screen filter: recolours the 32-bit pixels of the PPU's frame
// buffer as a chosen kind of television shows the console's 15-bit colours,
// through one table of 32768 entries (one per console colour) built from the
// display's primaries, gamma, gain and black lift. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

enum ScreenFilterKind : int {
    kScreenFilterRaw = 0,
    kScreenFilterCrt = 1,
    kScreenFilterComposite = 2,
    kScreenFilterTrinitron = 3,
};

// A display profile: chromaticities (x, y) of the red, green and blue
// primaries and of the white point, the display's gamma, gain and black lift.
struct ScreenProfile {
    double red_x, red_y;
    double green_x, green_y;
    double blue_x, blue_y;
    double white_x, white_y;
    double gamma;
    double gain;
    double lift;
};

// "raw", "crt", "composite", "trinitron" (exactly, lower case): 1 and the kind
// in *kind; anything else 0 with *kind unchanged.
int screen_filter_parse(const char* name, int* kind);
// Display name of a kind; "Raw" outside 0..3.
const char* screen_filter_name(int kind);
// Clears the active flag; kind 0 returns 0; kinds 1-3 build the table, set
// the flag and return 1 (-1 when the table cannot be built); other kinds -1.
int screen_filter_select(int kind);
int screen_filter_active();
// Filters `count` pixels from src to dst (alpha kept); copies them unchanged
// when no filter is active (nothing when src and dst are the same buffer).
void screen_filter_apply(const uint32_t* src, uint32_t* dst, size_t count);
// Selects the kind named by KESTRUN_SCREEN: 1 when a filter was selected; 0
// when unset, empty, "raw", unknown, or the selection failed.
int screen_filter_init_from_env();
// 1 and the profile for kinds 1-3, else 0.
int screen_profile_get(int kind, ScreenProfile* out);
// Builds the colour table of a kind; 1 when built.
int screen_filter_build_table(int kind);

// Process-wide state back to start-up (raw, no table). For tests.
void screen_filter_globals_reset();
