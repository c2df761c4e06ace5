// Stand-ins for the functions of other areas that the UI calls, so the UI's
// tests link on their own. Minimal: an in-memory settings file keyed by
// path, the graphics field table and the CRT presets.
#include <SDL.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <string>

#include "app/host_session.h"
#include "input/controls_config.h"
#include "present/presenter.h"
#include "settings/host_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"

#define FIELD(member) offsetof(HostSettings, member)
#define CRT(member) (offsetof(HostSettings, crt) + offsetof(CrtSettings, member))
const GraphicsField kGraphicsFieldTable[kGraphicsFieldCount] = {
    {"display", "Display", "Flat|CRT television", FIELD(display), 0, 1, 1},
    {"upscaler", "Upscaler", "Nearest|Bilinear|Reconstruct|Sharp Bilinear", FIELD(upscaler), 0, 3, 1},
    {"screen", "Phosphor colors", "Raw|CRT|Composite|Trinitron", FIELD(screen), 0, 3, 1},
    {"reconstruct_mode", "Reconstruction",
     "Sharp pixels|Dither decoding|Diagonal edges|Level-2 slopes|Level-3 slopes", FIELD(reconstruct_mode), 0, 4, 1},
    {"strength", "Edge strength", nullptr, FIELD(strength), 0, 100, 1},
    {"softness", "Softness", nullptr, FIELD(softness), 0, 100, 1},
    {"shading", "Smooth shading", nullptr, FIELD(shading), 0, 100, 1},
    {"crt.preset", "CRT preset", "Living room|Studio monitor|Soft|Custom", CRT(preset), 0, 3, 2},
    {"crt.scanlines", "Scanlines", nullptr, CRT(scanlines), 0, 100, 2},
    {"crt.sharpness", "Sharpness", nullptr, CRT(sharpness), 0, 100, 2},
    {"crt.mask", "Phosphor mask", "None|Fine grille|Coarse grille|Slot mask", CRT(mask), 0, 3, 2},
    {"crt.mask_strength", "Mask strength", nullptr, CRT(mask_strength), 0, 100, 2},
    {"crt.glow", "Glow", nullptr, CRT(glow), 0, 100, 2},
    {"crt.halation", "Halation", nullptr, CRT(halation), 0, 100, 2},
    {"crt.curvature", "Curvature", nullptr, CRT(curvature), 0, 100, 2},
    {"window_scale", "Window scale", nullptr, FIELD(window_scale), 1, 4, 3},
    {"fullscreen", "Fullscreen", "Windowed|Fullscreen", FIELD(fullscreen), 0, 1, 3},
    {"aspect", "Aspect ratio", "4:3|16:10|16:9", FIELD(aspect), 0, 2, 3},
    {"edge", "Level edge", "Reflect|Black bars|Shift|Glide", FIELD(edge), 0, 3, 3},
    {"audio_enabled", "Audio", "Muted|Enabled", FIELD(audio_enabled), 0, 1, 3},
    {"volume", "Volume", nullptr, FIELD(volume), 0, 100, 3},
    {"state_slot", "Save-state slot", "Slot 1|Slot 2|Slot 3|Slot 4|Slot 5", FIELD(state_slot), 0, 4, 3},
    {"aquatic_fixes", "Aquatic fixes (restart)", "Off|Experimental opt-in", FIELD(aquatic_fixes), 0, 1, 3},
};

static const CrtSettings kPresets[3] = {
    {0, 55, 80, 1, 30, 40, 25, 50}, {1, 85, 95, 1, 40, 25, 15, 0}, {2, 35, 50, 2, 20, 60, 40, 67}};

int32_t settings_field_get(const HostSettings* record, int row) {
    int32_t v;
    std::memcpy(&v, reinterpret_cast<const char*>(record) + kGraphicsFieldTable[row].offset, 4);
    return v;
}
void settings_field_set(HostSettings* record, int row, int32_t value) {
    std::memcpy(reinterpret_cast<char*>(record) + kGraphicsFieldTable[row].offset, &value, 4);
}
bool crt_preset_apply(CrtSettings* block, int index) {
    if (index < 0 || index > 2) return false;
    *block = kPresets[index];
    return true;
}
void settings_defaults(HostSettings* r) {
    *r = HostSettings{0, 0, 0, 3, 100, 50, 60, kPresets[0], 3, 0, 2, 3, 1, 100, 0, 0};
}

// In-memory settings "files" by path.
struct FakeFile {
    bool has_settings = false;
    HostSettings settings{};
    bool has_controls = false;
    ControlsConfig controls{};
    std::map<std::string, int> host;
};
static std::map<std::string, FakeFile> s_files;
static std::string s_path = "fake-windows.ini";

const char* settings_file_path() { return s_path.c_str(); }
void settings_file_set_path(const char* path) { s_path = path ? path : "fake-windows.ini"; }
void settings_save(const HostSettings* r) {
    s_files[s_path].has_settings = true;
    s_files[s_path].settings = *r;
}
void settings_load(HostSettings* r) {
    settings_defaults(r);
    if (s_files[s_path].has_settings) *r = s_files[s_path].settings;
}
void controls_defaults(ControlsConfig* c) {
    std::memset(c, 0, sizeof *c);
    c->source[0] = 3;
    c->deadzone[0] = c->deadzone[1] = 25;
    const int keys[12] = {82, 81, 80, 79, 22, 29, 4, 27, 20, 26, 40, 229};
    const int pads[12] = {12, 13, 14, 15, 2, 1, 4, 3, 10, 11, 7, 5};
    for (int i = 0; i < 12; ++i) {
        c->keys[i] = keys[i];
        c->pads[i] = c->pads[12 + i] = pads[i];
    }
    c->assist_keys[0] = 42;
    c->assist_keys[1] = 43;
    c->assist_pads[0] = 109;
    c->assist_pads[1] = 111;
}
void controls_save(const ControlsConfig* c) {
    s_files[s_path].has_controls = true;
    s_files[s_path].controls = *c;
}
void controls_load(ControlsConfig* c) {
    controls_defaults(c);
    if (s_files[s_path].has_controls) *c = s_files[s_path].controls;
}
static int host_get(const char* key, int fallback) {
    auto& host = s_files[s_path].host;
    auto it = host.find(key);
    return it == host.end() ? fallback : it->second;
}
int host_pref_haptics() { return host_get("Haptics", 1); }
void host_pref_haptics_set(int on) { s_files[s_path].host["Haptics"] = on ? 1 : 0; }
int host_pref_framegen() { return host_get("FrameGen", 0); }
void host_pref_framegen_set(int on) { s_files[s_path].host["FrameGen"] = on ? 1 : 0; }
int host_pref_square_pixels() { return host_get("SquarePixels", 0); }
void host_pref_square_pixels_set(int on) { s_files[s_path].host["SquarePixels"] = on ? 1 : 0; }
void settings_set_file_dialog(FileDialogFn) {}

// Frame loop, input and presenter: nothing to do here.
void host_menu_command(int) {}
void host_show_frame() {}
void settings_apply(HostSettings*) {}
void assist_set_enabled(int) {}
uint32_t controller_buttons_now() { return 0; }
void presenter_set_overlay(PresenterOverlayFn, void*) {}
