// Stand-ins for functions of other front-end areas that the presenter tests
// call: the settings model's defaults, presets and uniform packing (a copy of
// their documented steps), and the pacing and display-thread entry points
// (doing nothing).
#include <algorithm>
#include <cstring>

#include "present/framegen.h"
#include "present/pacing.h"
#include "settings/settings_model.h"

namespace {

const CrtSettings kPresets[4] = {
    {0, 55, 80, 1, 30, 40, 25, 50},
    {1, 85, 95, 1, 40, 25, 15, 0},
    {2, 35, 50, 2, 20, 60, 40, 67},
    {3, 55, 80, 1, 30, 40, 25, 50},
};

int32_t clampi(int32_t v, int32_t lo, int32_t hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

void settings_defaults(HostSettings* r) {
    *r = HostSettings{};
    r->display = 0;
    r->upscaler = 0;
    r->screen = 0;
    r->reconstruct_mode = 3;
    r->strength = 100;
    r->softness = 50;
    r->shading = 60;
    r->crt = kPresets[0];
    r->window_scale = 3;
    r->fullscreen = 0;
    r->aspect = 2;
    r->edge = 3;
    r->audio_enabled = 1;
    r->volume = 100;
    r->state_slot = 0;
    r->aquatic_fixes = 0;
}

bool crt_preset_apply(CrtSettings* block, int index) {
    if (index < 0 || index > 2) return false;
    *block = kPresets[index];
    return true;
}

float smooth_step(float edge0, float edge1, float x) {
    if (edge0 >= edge1) return x >= edge1 ? 1.0f : 0.0f;
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float crt_mask_pitch(int kind) {
    if (kind == 1) return 3.0f;
    if (kind == 2 || kind == 3) return 6.0f;
    return 0.0f;
}

float crt_mask_gain(int kind, float strength) {
    float x = std::clamp(strength, 0.0f, 1.0f);
    float a;
    if (kind == 1 || kind == 2)
        a = 1.0f - 2.0f * x / 3.0f;
    else if (kind == 3)
        a = (1.0f - 2.0f * x / 3.0f) * (1.0f - x / 6.0f);
    else
        return 1.0f;
    return 1.0f / std::max(a, 0.05f);
}

bool crt_shader_params_derive(const CrtSettings* in, int picture_width, int picture_height,
                              int source_width, int source_height, CrtShaderParams* out) {
    if (picture_width <= 0 || picture_height <= 0 || source_width <= 0 || source_height <= 0)
        return false;
    CrtSettings b = *in;
    b.preset = clampi(b.preset, 0, 3);
    b.scanlines = clampi(b.scanlines, 0, 100);
    b.sharpness = clampi(b.sharpness, 0, 100);
    b.mask = clampi(b.mask, 0, 3);
    b.mask_strength = clampi(b.mask_strength, 0, 100);
    b.glow = clampi(b.glow, 0, 100);
    b.halation = clampi(b.halation, 0, 100);
    b.curvature = clampi(b.curvature, 0, 100);
    float sx = float(picture_width) / float(source_width);
    float sy = float(picture_height) / float(source_height);
    float s = b.scanlines / 100.0f, h = b.sharpness / 100.0f;
    *out = CrtShaderParams{};
    out->sigma_dark = 0.5f + (0.18f - 0.5f) * s;
    out->sigma_bright = std::max(0.5f, out->sigma_dark);
    out->sigma_h = 0.6f + (0.25f - 0.6f) * h;
    out->beam_fade = smooth_step(3.0f, 5.0f, sy);
    out->knee = 0.9f;
    out->mask_kind = b.mask;
    out->mask_pitch = crt_mask_pitch(b.mask);
    out->mask_strength = b.mask_strength / 100.0f * smooth_step(5.0f, 7.0f, sx);
    if (out->mask_kind == 0 || out->mask_strength < 0.005f) {
        out->mask_kind = 0;
        out->mask_pitch = 0.0f;
        out->mask_strength = 0.0f;
    }
    out->mask_gain = crt_mask_gain(out->mask_kind, out->mask_strength);
    out->glow = 0.2f * b.glow / 100.0f;
    out->halo = 0.2f * b.halation / 100.0f;
    out->curvature_x = 0.03f * b.curvature / 100.0f;
    out->curvature_y = 0.6f * out->curvature_x;
    out->corner_radius = out->curvature_x > 0.0f ? 0.015f : 0.0f;
    out->vignette = out->curvature_x > 0.0f ? 0.03f : 0.0f;
    out->scale_x = sx;
    out->scale_y = sy;
    return true;
}

bool shader_uniforms_pack(const HostSettings* settings, int source_width, int source_height,
                          int picture_width, int picture_height, ShaderUniforms* out) {
    std::memset(out, 0, sizeof *out);
    float* u = out->u;
    u[0] = float(source_width);
    u[1] = float(source_height);
    u[2] = float(picture_width);
    u[3] = float(picture_height);
    u[4] = float(settings->reconstruct_mode);
    u[5] = settings->strength / 100.0f;
    u[6] = settings->softness / 100.0f;
    u[7] = settings->shading / 100.0f;
    CrtShaderParams p;
    if (settings->display == 1 && crt_shader_params_derive(&settings->crt, picture_width, picture_height,
                                                           source_width, source_height, &p)) {
        u[8] = p.sigma_h;
        u[9] = p.sigma_dark;
        u[10] = p.sigma_bright;
        u[11] = p.beam_fade;
        u[14] = p.glow;
        u[15] = p.halo;
        u[16] = p.curvature_x;
        u[17] = p.curvature_y;
        u[18] = p.corner_radius;
        u[19] = p.vignette;
        u[20] = p.mask_kind == 0 ? 0.0f : p.mask_kind == 3 ? 2.0f : 1.0f;
        u[21] = p.mask_pitch;
        u[22] = p.mask_strength;
        u[23] = p.mask_gain;
        u[24] = p.knee;
        return true;
    }
    if (settings->upscaler != 2) u[4] = float(settings->upscaler);
    return false;
}

void display_thread_stop() {}
void display_thread_cancel() {}
void pacing_shutdown() {}
void pacing_resync() {}
const char* pacing_mode_name_current() { return "timer"; }
