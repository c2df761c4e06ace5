// Graphics settings model: the field table, defaults and clamping, the CRT
// presets, the name/parse helpers, the environment overrides applied at load
// time, and the derivation and packing of the shader uniform block.
#include "settings/settings_model.h"

#include <climits>
#include <cstring>

#include "util/env.h"

namespace {

// Reads and writes a HostSettings record through one table of byte offsets and ranges, which the
// clamp, the row accessors and the environment overrides all walk. A record starts from the
// defaults, takes any overrides, is clamped, and is then packed into floats for the shader. The
// CRT block takes one more step on the way: its percentages become beam, mask and glow figures
// that depend on how far the source picture is enlarged. The packer does not clamp the rest of the
// record, so the clamp has to come first.
constexpr size_t crt_field(size_t member) { return offsetof(HostSettings, crt) + member; }

// One row per entry of the preset table; index 3 ("custom") carries the
// living-room values so a record that names it still has a full block.
struct CrtPreset {
    const char* name;
    CrtSettings values;
};
// The leading value of each row equals its own index, so copying a row also records which preset
// is in force. Keep the two in step when rows are moved.
constexpr CrtPreset kCrtPresets[4] = {
    {"living-room", {0, 55, 80, 1, 30, 40, 25, 50}},
    {"studio", {1, 85, 95, 1, 40, 25, 15, 0}},
    {"soft", {2, 35, 50, 2, 20, 60, 40, 67}},
    {"custom", {3, 55, 80, 1, 30, 40, 25, 50}},
};

// The position of a name is the mask value stored in the record; crt_mask_name and crt_mask_parse
// both rely on this order.
constexpr const char* kMaskNames[4] = {"none", "grille", "grille-coarse", "slot"};

// The nested CRT block repeats row 0 of kCrtPresets. g_host_settings is initialised straight from
// here, while settings_defaults copies the preset over it, so a change to one needs the same
// change to the other.
constexpr HostSettings kDefaults = {
    0, 0, 0, 3, 100, 50, 60, {0, 55, 80, 1, 30, 40, 25, 50}, 3, 0, 2, 3, 1, 100, 0, 0,
};

// Environment switches of the widescreen renderer seeded from aquatic_fixes.
constexpr const char* kAquaticSwitches[5] = {
    "QVR1_WS_PIXEL_BOUNDARIES", "QVR1_WS_LIVE_SCROLL", "QVR1_WS_SCROLL_REBASE",
    "QVR1_WS_WALL_ADJACENCY", "QVR1_WS_WALL_SEAMS",
};

int32_t clamp_i32(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

float clamp_f(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A variable counts as set when it holds a non-empty value.
const char* env_text(const char* name) {
    const char* v = env_value(name);
    return v && v[0] ? v : nullptr;
}

// Index of text in a list of names, or -1.
int name_index(const char* text, const char* const* names, int count) {
    if (!text) return -1;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(text, names[i]) == 0) return i;
    return -1;
}

// "0".."3" as exactly one character, else -1.
int single_digit_0_3(const char* text) {
    // The tests run left to right, so text[1] is read only once text[0] is known to be a digit,
    // never beyond the terminator of an empty string. "10" is refused by the last test.
    if (text && text[0] >= '0' && text[0] <= '3' && text[1] == '\0') return text[0] - '0';
    return -1;
}

} // namespace

HostSettings g_host_settings = kDefaults;

// The offset is what ties a row to its field, so each must point at an int32_t. Choice texts are
// split by '|', with one choice per value from minimum to maximum; null marks a plain number. The
// row number also serves as a bit number in the 32-bit mask of settings_apply_env_overrides, so
// the table must not grow past 32 rows.
const GraphicsField kGraphicsFieldTable[kGraphicsFieldCount] = {
    {"display", "Display", "Flat|CRT television", offsetof(HostSettings, display), 0, 1, 1},
    {"upscaler", "Upscaler", "Nearest|Bilinear|Reconstruct|Sharp Bilinear", offsetof(HostSettings, upscaler), 0,
     3, 1},
    {"screen", "Phosphor colors", "Raw|CRT|Composite|Trinitron", offsetof(HostSettings, screen), 0, 3, 1},
    {"reconstruct_mode", "Reconstruction",
     "Sharp pixels|Dither decoding|Diagonal edges|Level-2 slopes|Level-3 slopes",
     offsetof(HostSettings, reconstruct_mode), 0, 4, 1},
    {"strength", "Edge strength", nullptr, offsetof(HostSettings, strength), 0, 100, 1},
    {"softness", "Softness", nullptr, offsetof(HostSettings, softness), 0, 100, 1},
    {"shading", "Smooth shading", nullptr, offsetof(HostSettings, shading), 0, 100, 1},
    {"crt.preset", "CRT preset", "Living room|Studio monitor|Soft|Custom", crt_field(offsetof(CrtSettings, preset)),
     0, 3, 2},
    {"crt.scanlines", "Scanlines", nullptr, crt_field(offsetof(CrtSettings, scanlines)), 0, 100, 2},
    {"crt.sharpness", "Sharpness", nullptr, crt_field(offsetof(CrtSettings, sharpness)), 0, 100, 2},
    {"crt.mask", "Phosphor mask", "None|Fine grille|Coarse grille|Slot mask", crt_field(offsetof(CrtSettings, mask)),
     0, 3, 2},
    {"crt.mask_strength", "Mask strength", nullptr, crt_field(offsetof(CrtSettings, mask_strength)), 0, 100, 2},
    {"crt.glow", "Glow", nullptr, crt_field(offsetof(CrtSettings, glow)), 0, 100, 2},
    {"crt.halation", "Halation", nullptr, crt_field(offsetof(CrtSettings, halation)), 0, 100, 2},
    {"crt.curvature", "Curvature", nullptr, crt_field(offsetof(CrtSettings, curvature)), 0, 100, 2},
    {"window_scale", "Window scale", nullptr, offsetof(HostSettings, window_scale), 1, 4, 3},
    {"fullscreen", "Fullscreen", "Windowed|Fullscreen", offsetof(HostSettings, fullscreen), 0, 1, 3},
    {"aspect", "Aspect ratio", "4:3|16:10|16:9", offsetof(HostSettings, aspect), 0, 2, 3},
    {"edge", "Level edge", "Reflect|Black bars|Shift|Glide", offsetof(HostSettings, edge), 0, 3, 3},
    {"audio_enabled", "Audio", "Muted|Enabled", offsetof(HostSettings, audio_enabled), 0, 1, 3},
    {"volume", "Volume", nullptr, offsetof(HostSettings, volume), 0, 100, 3},
    {"state_slot", "Save-state slot", "Slot 1|Slot 2|Slot 3|Slot 4|Slot 5", offsetof(HostSettings, state_slot), 0, 4,
     3},
    {"aquatic_fixes", "Aquatic fixes (restart)", "Off|Experimental opt-in", offsetof(HostSettings, aquatic_fixes), 0,
     1, 3},
};

// Accepts leading blanks, one optional sign and then digits, stopping at the first other
// character: "12abc" gives 12, while "abc" and "--5" give 0. The result cannot tell a failed parse
// from a real zero.
int32_t settings_parse_int_n(const char* text, size_t length) {
    if (!text) return 0;
    size_t i = 0;
    while (i < length && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    // Saturates instead of wrapping, so an absurd value stays out of range.
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Digits past the limit are consumed but not added. With "99999999999" the value reaches
        // 9999999999 after ten digits, exceeds 2^32 and stays there, so the 64-bit sum cannot
        // overflow and the result becomes INT32_MAX.
        if (value <= INT64_C(1) << 32) value = value * 10 + (text[i] - '0');
    }
    // Negating in 64 bits before the range checks lets "-2147483648" come out exactly, although
    // its positive half does not fit in 32 bits.
    if (negative) value = -value;
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t settings_parse_int(const char* text) { return text ? settings_parse_int_n(text, std::strlen(text)) : 0; }

// A null record or an unknown row reads as 0, which looks the same as a stored 0; callers that
// care must check the row first.
int32_t settings_field_get(const HostSettings* record, int row) {
    if (!record || row < 0 || row >= kGraphicsFieldCount) return 0;
    int32_t value;
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(record) + kGraphicsFieldTable[row].offset, sizeof value);
    return value;
}

// Stores the value as given, without the row's range; settings_clamp brings it back into range
// afterwards.
void settings_field_set(HostSettings* record, int row, int32_t value) {
    if (!record || row < 0 || row >= kGraphicsFieldCount) return;
    std::memcpy(reinterpret_cast<uint8_t*>(record) + kGraphicsFieldTable[row].offset, &value, sizeof value);
}

// The reverse of the offset lookup above: from a field's byte offset to its row, or -1 when the
// table does not list it.
int settings_field_row(size_t offset) {
    for (int row = 0; row < kGraphicsFieldCount; ++row)
        if (kGraphicsFieldTable[row].offset == offset) return row;
    return -1;
}

void crt_preset_copy_default(CrtSettings* block) {
    if (block) *block = kCrtPresets[0].values;
}

void settings_defaults(HostSettings* record) {
    if (!record) return;
    *record = kDefaults;
    crt_preset_copy_default(&record->crt);
}

// Usable on a bare CRT block with no record around it. Its limits match the crt rows of the field
// table; since settings_clamp applies both, widening a range in only one place has no effect
// there.
void crt_settings_clamp(CrtSettings* block) {
    if (!block) return;
    block->preset = clamp_i32(block->preset, 0, 3);
    block->scanlines = clamp_i32(block->scanlines, 0, 100);
    block->sharpness = clamp_i32(block->sharpness, 0, 100);
    block->mask = clamp_i32(block->mask, 0, 3);
    block->mask_strength = clamp_i32(block->mask_strength, 0, 100);
    block->glow = clamp_i32(block->glow, 0, 100);
    block->halation = clamp_i32(block->halation, 0, 100);
    block->curvature = clamp_i32(block->curvature, 0, 100);
}

void settings_clamp(HostSettings* record) {
    if (!record) return;
    // On/off fields: any non-zero stored value means on, negative included,
    // so they are normalised before the range clamp would turn -1 into 0.
    record->fullscreen = record->fullscreen != 0;
    record->audio_enabled = record->audio_enabled != 0;
    record->aquatic_fixes = record->aquatic_fixes != 0;
    for (int row = 0; row < kGraphicsFieldCount; ++row) {
        const GraphicsField& f = kGraphicsFieldTable[row];
        // Values outside the range move to the nearest end: a window_scale of 0 becomes 1 and a
        // volume of 250 becomes 100.
        settings_field_set(record, row, clamp_i32(settings_field_get(record, row), f.minimum, f.maximum));
    }
    crt_settings_clamp(&record->crt);
}

// Index 3 (custom) is refused and the block left alone, because custom stands for whatever values
// the user already has, not for a set to load.
bool crt_preset_apply(CrtSettings* block, int index) {
    if (!block || index < 0 || index > 2) return false;
    *block = kCrtPresets[index].values;
    return true;
}

// Any mode other than 1 is named "flat", so an out-of-range value still gives a name that
// display_mode_parse accepts.
const char* display_mode_name(int mode) { return mode == 1 ? "crt" : "flat"; }

bool display_mode_parse(const char* text, HostSettings* record) {
    if (!text || !record) return false;
    if (std::strcmp(text, "flat") == 0 || std::strcmp(text, "0") == 0) {
        record->display = 0;
        return true;
    }
    if (std::strcmp(text, "crt") == 0 || std::strcmp(text, "tube") == 0 || std::strcmp(text, "1") == 0) {
        record->display = 1;
        return true;
    }
    return false;
}

const char* crt_preset_name(int index) {
    return index >= 0 && index <= 3 ? kCrtPresets[index].name : "custom";
}

// Names are tried before the single digit, and index_out is written only on success, so a caller's
// preset value survives bad text.
bool crt_preset_parse(const char* text, int* index_out) {
    if (!text) return false;
    int index = -1;
    for (int i = 0; i < 4 && index < 0; ++i)
        if (std::strcmp(text, kCrtPresets[i].name) == 0) index = i;
    if (index < 0) index = single_digit_0_3(text);
    if (index < 0) return false;
    if (index_out) *index_out = index;
    return true;
}

const char* crt_mask_name(int index) { return index >= 0 && index <= 3 ? kMaskNames[index] : "none"; }

bool crt_mask_parse(const char* text, int* index_out) {
    // No null check is needed here: both helpers return -1 for null text.
    int index = name_index(text, kMaskNames, 4);
    if (index < 0) index = single_digit_0_3(text);
    if (index < 0) return false;
    if (index_out) *index_out = index;
    return true;
}

// An unset or empty variable leaves its field alone. When rows is given, it receives one bit per
// table row that the environment set, so a caller can tell values of this start from stored ones.
void settings_apply_env_overrides(HostSettings* record, uint32_t* rows) {
    if (!record) return;
    uint32_t set = 0;
    // Marks the rows whose offsets fall inside a byte range. A single field marks one row, while
    // the span of the whole CRT block marks all eight of its rows in one call.
    auto mark = [&set](size_t offset, size_t bytes) {
        for (int row = 0; row < kGraphicsFieldCount; ++row)
            if (kGraphicsFieldTable[row].offset >= offset && kGraphicsFieldTable[row].offset < offset + bytes)
                set |= 1u << row;
    };
    if (const char* v = env_text("QVR1_DISPLAY"))
        if (display_mode_parse(v, record)) mark(offsetof(HostSettings, display), sizeof record->display);
    if (const char* v = env_text("QVR1_CRT_PRESET")) {
        int index = 0;
        // "custom" parses to 3 but is then refused by crt_preset_apply, so it changes nothing and
        // marks no row.
        if (crt_preset_parse(v, &index) && crt_preset_apply(&record->crt, index))
            mark(offsetof(HostSettings, crt), sizeof record->crt);
    }
    static const char* const kUpscalers[4] = {"nearest", "bilinear", "reconstruct", "sharp-bilinear"};
    // An unset variable arrives as null and gives -1, the same as an unknown name. Unlike the
    // preset, the upscaler and screen are accepted by name only, not as digits.
    int upscaler = name_index(env_text("QVR1_UPSCALER"), kUpscalers, 4);
    if (upscaler >= 0) {
        record->upscaler = upscaler;
        mark(offsetof(HostSettings, upscaler), sizeof record->upscaler);
    }
    static const char* const kScreens[4] = {"raw", "crt", "composite", "trinitron"};
    int screen = name_index(env_text("QVR1_SCREEN"), kScreens, 4);
    if (screen >= 0) {
        record->screen = screen;
        mark(offsetof(HostSettings, screen), sizeof record->screen);
    }
    struct {
        const char* name;
        int32_t* field;
        size_t offset;
    } const numeric[4] = {
        {"QVR1_RECONSTRUCT_MODE", &record->reconstruct_mode, offsetof(HostSettings, reconstruct_mode)},
        {"QVR1_RECONSTRUCT_STRENGTH", &record->strength, offsetof(HostSettings, strength)},
        {"QVR1_RECONSTRUCT_SOFTNESS", &record->softness, offsetof(HostSettings, softness)},
        {"QVR1_RECONSTRUCT_SHADING", &record->shading, offsetof(HostSettings, shading)},
    };
    for (const auto& n : numeric)
        if (const char* v = env_text(n.name)) {
            *n.field = settings_parse_int(v);
            mark(n.offset, sizeof(int32_t));
        }
    if (rows) *rows = set;
    // Runs even when no variable was set, so a record with out-of-range values leaves in range. It
    // must precede the switches below, which test aquatic_fixes for exactly 1.
    settings_clamp(record);
    // The widescreen renderer reads these switches; a variable already set
    // (by the user or an earlier load) wins. They are this run's own: the
    // copies the program starts (Change ROM, the other edition) seed them
    // again from the file, which may have changed, and never take them for
    // the user's.
    for (const char* name : kAquaticSwitches)
        if (!env_text(name)) env_set_own(name, record->aquatic_fixes == 1 ? "1" : "0");
}

float smooth_step(float edge0, float edge1, float x) {
    // Equal or reversed edges turn into a hard step, which also avoids a division by zero.
    if (edge0 >= edge1) return x >= edge1 ? 1.0f : 0.0f;
    float t = clamp_f((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float crt_mask_pitch(int kind) {
    if (kind == 1) return 3.0f;
    if (kind == 2 || kind == 3) return 6.0f;
    return 0.0f;
}

// The gain is the reciprocal of a, which shrinks as the mask gets stronger. For kind 1, strength
// 0.3 gives a = 0.8 and a gain of 1.25; full strength gives 3. Kind 3 reaches 3.6 at full
// strength. Kinds without a mask return 1, leaving brightness unchanged.
float crt_mask_gain(int kind, float strength) {
    float x = clamp_f(strength, 0.0f, 1.0f);
    float a;
    if (kind == 1 || kind == 2)
        a = 1.0f - 2.0f * x / 3.0f;
    else if (kind == 3)
        a = (1.0f - 2.0f * x / 3.0f) * (1.0f - x / 6.0f);
    else
        return 1.0f;
    return 1.0f / (a > 0.05f ? a : 0.05f);
}

// Returns false and leaves out untouched for a null pointer or a size that is not positive, which
// also protects the divisions by the source size.
bool crt_shader_params_derive(const CrtSettings* block, int picture_width, int picture_height, int source_width,
                              int source_height, CrtShaderParams* out) {
    if (!block || !out || picture_width <= 0 || picture_height <= 0 || source_width <= 0 || source_height <= 0)
        return false;
    // The clamp works on a copy, so the caller's block stays as it was while the formulas below
    // can count on percentages from 0 to 100.
    CrtSettings c = *block;
    crt_settings_clamp(&c);
    const float sx = static_cast<float>(picture_width) / static_cast<float>(source_width);
    const float sy = static_cast<float>(picture_height) / static_cast<float>(source_height);
    const float s = static_cast<float>(c.scanlines) / 100.0f;
    const float h = static_cast<float>(c.sharpness) / 100.0f;
    CrtShaderParams p{};
    p.scale_x = sx;
    p.scale_y = sy;
    // Runs from 0.5 with scanlines at 0 down to 0.18 at 100; a setting of 55 gives 0.324.
    p.sigma_dark = 0.5f + (0.18f - 0.5f) * s;
    p.sigma_bright = p.sigma_dark > 0.5f ? p.sigma_dark : 0.5f;
    p.sigma_h = 0.6f + (0.25f - 0.6f) * h;
    // Depends on the vertical enlargement: 0 up to 3 times, 1 from 5 times. A 240-line source
    // shown 960 lines high has sy = 4 and gets 0.5.
    p.beam_fade = smooth_step(3.0f, 5.0f, sy);
    p.knee = 0.9f;
    p.mask_kind = c.mask;
    p.mask_pitch = crt_mask_pitch(c.mask);
    // The mask fades in between 5 and 7 times horizontal enlargement. At 4 times it is off
    // whatever the setting; at 6 times a setting of 30 becomes 0.15.
    p.mask_strength = static_cast<float>(c.mask_strength) / 100.0f * smooth_step(5.0f, 7.0f, sx);
    // A mask too faint to matter is switched off as a whole. Clearing kind, pitch and strength
    // together keeps them consistent and makes the gain below come out as 1.
    if (p.mask_kind == 0 || p.mask_strength < 0.005f) {
        p.mask_kind = 0;
        p.mask_pitch = 0.0f;
        p.mask_strength = 0.0f;
    }
    // Takes the faded strength, not the user's setting, so the brightening matches the mask
    // actually drawn. This has to follow the cut-off above.
    p.mask_gain = crt_mask_gain(p.mask_kind, p.mask_strength);
    p.glow = 0.2f * static_cast<float>(c.glow) / 100.0f;
    p.halo = 0.2f * static_cast<float>(c.halation) / 100.0f;
    p.curvature_x = 0.03f * static_cast<float>(c.curvature) / 100.0f;
    p.curvature_y = 0.6f * p.curvature_x;
    // Rounded corners and vignette come only with a curved picture; at curvature 0 both are 0.
    const bool curved = p.curvature_x > 0.0f;
    p.corner_radius = curved ? 0.015f : 0.0f;
    p.vignette = curved ? 0.03f : 0.0f;
    *out = p;
    return true;
}

// The result says whether the CRT values were packed, not whether packing worked: a flat display
// returns false with out filled in. Only a null pointer leaves out unwritten.
bool shader_uniforms_pack(const HostSettings* settings, int source_width, int source_height, int picture_width,
                          int picture_height, ShaderUniforms* out) {
    if (!settings || !out) return false;
    // Zeroing first matters because slots such as 12 and 13, and the CRT slots in flat mode, are
    // not assigned below.
    ShaderUniforms u{};
    u.u[0] = static_cast<float>(source_width);
    u.u[1] = static_cast<float>(source_height);
    u.u[2] = static_cast<float>(picture_width);
    u.u[3] = static_cast<float>(picture_height);
    u.u[4] = static_cast<float>(settings->reconstruct_mode);
    u.u[5] = static_cast<float>(settings->strength) / 100.0f;
    u.u[6] = static_cast<float>(settings->softness) / 100.0f;
    u.u[7] = static_cast<float>(settings->shading) / 100.0f;
    // Left uninitialised on purpose of the test below: p is read only when crt is true, which
    // requires that the derivation succeeded and filled it.
    CrtShaderParams p;
    const bool crt = settings->display == 1 &&
                     crt_shader_params_derive(&settings->crt, picture_width, picture_height, source_width,
                                              source_height, &p);
    if (crt) {
        u.u[8] = p.sigma_h;
        u.u[9] = p.sigma_dark;
        u.u[10] = p.sigma_bright;
        u.u[11] = p.beam_fade;
        u.u[14] = p.glow;
        u.u[15] = p.halo;
        u.u[16] = p.curvature_x;
        u.u[17] = p.curvature_y;
        u.u[18] = p.corner_radius;
        u.u[19] = p.vignette;
        // Both grilles share the value 1 and differ only in the pitch in slot 21; the slot mask
        // gets 2.
        u.u[20] = p.mask_kind == 0 ? 0.0f : (p.mask_kind == 3 ? 2.0f : 1.0f);
        u.u[21] = p.mask_pitch;
        u.u[22] = p.mask_strength;
        u.u[23] = p.mask_gain;
        u.u[24] = p.knee;
    } else if (settings->upscaler != 2) {
        // Slot 4 has two meanings. It holds the reconstruction mode for the CRT path and for
        // upscaler 2, and otherwise the upscaler number, so sharp bilinear overwrites the mode
        // with 3.
        u.u[4] = static_cast<float>(settings->upscaler);
    }
    *out = u;
    return crt;
}
