// Graphics settings model: the field table, defaults, clamps, CRT presets,
// environment overrides, the screen-filter binding and the shader uniforms.
#pragma once

#include <cstddef>
#include <cstdint>

#include "settings/host_settings.h"

struct GraphicsField {
    const char* key;       // settings-file key
    const char* label;     // settings-window label
    const char* choices;   // "a|b|c" or null for numeric rows
    size_t offset;         // byte offset of the field in HostSettings
    int32_t minimum;
    int32_t maximum;
    int page;              // 1 Graphics, 2 CRT, 3 Settings
};
extern const GraphicsField kGraphicsFieldTable[kGraphicsFieldCount];

struct CrtShaderParams {
    float sigma_dark;
    float sigma_bright;
    float sigma_h;
    float beam_fade;
    int mask_kind;
    float mask_pitch;
    float mask_strength;
    float mask_gain;
    float knee;
    float glow;
    float halo;
    float curvature_x;
    float curvature_y;
    float corner_radius;
    float vignette;
    float scale_x;
    float scale_y;
};

struct ScreenFilterBinding {
    int kind;
};
extern ScreenFilterBinding g_screen_filter_binding;

void settings_defaults(HostSettings* record);
void settings_clamp(HostSettings* record);
void crt_preset_copy_default(CrtSettings* block);
void crt_settings_clamp(CrtSettings* block);
bool crt_preset_apply(CrtSettings* block, int index);
const char* display_mode_name(int mode);
bool display_mode_parse(const char* text, HostSettings* record);
const char* crt_preset_name(int index);
bool crt_preset_parse(const char* text, int* index_out);
const char* crt_mask_name(int index);
bool crt_mask_parse(const char* text, int* index_out);
// Applies the QVR1_* overrides and clamps (the end of settings_load). With
// rows, also tells which fields an override set: bit (1 << row) for each
// (a preset sets the eight of the CRT block; "custom", which changes
// nothing, sets none).
void settings_apply_env_overrides(HostSettings* record, uint32_t* rows = nullptr);
bool screen_filter_bind(ScreenFilterBinding* binding, int kind);
const uint32_t* screen_filter_run(const ScreenFilterBinding* binding, const uint32_t* source,
                                  uint32_t* destination, size_t pixel_count);
bool crt_shader_params_derive(const CrtSettings* block, int picture_width, int picture_height,
                              int source_width, int source_height, CrtShaderParams* out);
float smooth_step(float edge0, float edge1, float x);
float crt_mask_pitch(int kind);
float crt_mask_gain(int kind, float strength);
// Packs the uniform block for one frame: source size, picture rectangle size,
// and the flat or CRT path. Returns true when the CRT path was taken.
bool shader_uniforms_pack(const HostSettings* settings, int source_width, int source_height,
                          int picture_width, int picture_height, ShaderUniforms* out);
// Accessors by table row (raw: no clamping; a row outside the table reads 0
// and writes nothing).
int32_t settings_field_get(const HostSettings* record, int row);
// The row of the field at that byte offset of HostSettings, -1 when none.
int settings_field_row(size_t offset);
void settings_field_set(HostSettings* record, int row, int32_t value);
// Decimal integer as the settings file and the overrides read it: leading
// blanks, an optional sign, then digits (0 when there are none); values past
// the 32-bit range saturate.
int32_t settings_parse_int(const char* text);
// The same over the first length bytes of text (which need no terminator).
int32_t settings_parse_int_n(const char* text, size_t length);
