// The player's picture, window, sound and save-slot preferences: one flat
// record of 23 signed 32-bit fields in the order of the graphics field table,
// plus the uniform block every shader pass reads.
#pragma once

#include <cstddef>
#include <cstdint>

// Fields 7..14 of HostSettings, copied as a block when a CRT preset applies.
struct CrtSettings {
    int32_t preset;
    int32_t scanlines;
    int32_t sharpness;
    int32_t mask;
    int32_t mask_strength;
    int32_t glow;
    int32_t halation;
    int32_t curvature;
};
static_assert(sizeof(CrtSettings) == 32);

struct HostSettings {
    int32_t display;           // 0 flat, 1 CRT television
    int32_t upscaler;          // 0 nearest, 1 bilinear, 2 reconstruct, 3 sharp bilinear
    int32_t screen;            // CPU-side screen filter 0..3
    int32_t reconstruct_mode;  // 0..4
    int32_t strength;          // 0..100
    int32_t softness;          // 0..100
    int32_t shading;           // 0..100
    CrtSettings crt;           // rows 7..14
    int32_t window_scale;      // 1..4
    int32_t fullscreen;        // 0/1
    int32_t aspect;            // 0 4:3, 1 16:10, 2 16:9
    int32_t edge;              // 0 reflect, 1 bars, 2 shift, 3 glide
    int32_t audio_enabled;     // 0/1
    int32_t volume;            // 0..100
    int32_t state_slot;        // 0..4
    int32_t aquatic_fixes;     // 0/1
};
static_assert(sizeof(HostSettings) == 92, "the settings record is 23 int32 fields");
constexpr int kGraphicsFieldCount = 23;

// The 27 floats read by every shader pass (see settings_model.h for packing).
struct ShaderUniforms {
    float u[27];
};
static_assert(sizeof(ShaderUniforms) == 108);

// Process-wide settings record of the front end.
extern HostSettings g_host_settings;
