// Shared pieces of the HD texture pass: its settings, the key and colour
// helpers, the PAM writer, bounded file reading and path joining.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The HD settings, read from the environment once per group and kept.
struct HdSettings {
    // Scene group 1 (read on the first scene frame).
    bool scene;              // QVR1_HD_SCENE == "1"
    std::string scene_export; // QVR1_HD_SCENE_EXPORT (empty: unset)
    std::string scene_pack;  // QVR1_HD_SCENE_PACK
    bool preload;            // QVR1_HD_SCENE_PRELOAD == "1"
    std::string scene_trace; // QVR1_HD_SCENE_TRACE (path)
    bool has_scene_export, has_scene_pack, has_scene_trace;
    // Scene group 2.
    std::string scene_audit;   // QVR1_HD_SCENE_AUDIT (path)
    bool exact_centers;        // QVR1_HD_EXACT_CENTERS == "1"
    bool connected_world;      // QVR1_HD_CONNECTED_WORLD == "1"
    std::string missing_export; // QVR1_HD_MISSING_EXPORT
    std::string coverage_trace; // QVR1_HD_COVERAGE_TRACE (path)
    bool has_scene_audit, has_missing_export, has_coverage_trace;
    // Sprite group.
    bool sprites;              // QVR1_HD_SPRITES == "1" (initial switch state)
    std::string sprite_pack;   // QVR1_HD_PACK
    std::string sprite_export; // QVR1_HD_EXPORT
    std::string sprite_trace;  // QVR1_HD_TRACE (path)
    bool has_sprite_pack, has_sprite_export, has_sprite_trace;
    bool hd_switch; // the HD textures switch: starts from `sprites`, never saved
    bool scene_read, sprites_read;
};

// The settings record; hd_scene_settings_init / hd_sprites_settings_init read
// their groups on the first call only.
HdSettings* hd_settings();
void hd_scene_settings_init();
void hd_sprites_settings_init();
// Clears the settings record so that the next init reads the environment again.
void hd_settings_forget();

// Forgets every piece of the pass's state (settings, switch, pack, cache,
// worlds, sprites), so that a test can start again after env_set.
void hd_pass_reset();

// SHA-256 of the bytes, and the key: its 64 lowercase hex digits and a NUL.
void hd_sha256(const void* data, size_t length, uint8_t out[32]);
void hd_key_of(const void* data, size_t length, char key[65]);
// True when all 64 characters are in "0123456789abcdef".
bool hd_key_valid(const char* text);

// The 32-bit pixel of a 15-bit console colour (alpha 0xFF).
inline uint32_t hd_color_from_bgr555(uint16_t c) {
    const uint32_t r = c & 31u, g = (c >> 5) & 31u, b = (c >> 10) & 31u;
    return 0xFF000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 3) | (g >> 2)) << 8) | ((b << 3) | (b >> 2));
}

// Writes a P7 RGB_ALPHA image through a temporary file renamed over the old
// one; false when any step fails (the old file then stays as it was). The
// first export into a folder removes the temporary files that kills left
// there.
bool hd_write_pam(const std::string& path, const uint32_t* pixels, int32_t width, int32_t height);

// "folder/name" as a growable string (never cut short).
std::string hd_path(const std::string& folder, const std::string& name);

// Reads a whole file of at most max_bytes bytes into out. False when the file
// cannot be opened, is not a regular file (refused without waiting), a read
// fails or the file holds more than max_bytes.
bool hd_read_file(const std::string& path, size_t max_bytes, std::vector<uint8_t>& out);
// Whether something readable has the name; opens nothing, so a named pipe
// there cannot block.
bool hd_file_present(const std::string& path);

// Writes a small text file (one sidecar line) the same way; false when any
// step fails.
bool hd_write_text(const std::string& path, const std::string& text);

// Little-endian reads from a buffer whose bounds the caller checked.
inline uint16_t hd_le16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }
inline uint32_t hd_le32(const uint8_t* p) {
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}
