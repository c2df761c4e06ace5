#include "hd_common.h"

#include <cstdio>
#include <cstring>

#include "digest.h"
#include "env.h"

namespace {

HdSettings g_settings;

void read_path(const char* name, std::string& value, bool& present) {
    const char* v = env_value(name);
    present = v != nullptr;
    value = v ? v : "";
}

} // namespace

HdSettings* hd_settings() { return &g_settings; }

void hd_scene_settings_init() {
    HdSettings& s = g_settings;
    if (s.scene_read) return;
    s.scene_read = true;
    s.scene = env_is_one("QVR1_HD_SCENE");
    read_path("QVR1_HD_SCENE_EXPORT", s.scene_export, s.has_scene_export);
    read_path("QVR1_HD_SCENE_PACK", s.scene_pack, s.has_scene_pack);
    s.preload = env_is_one("QVR1_HD_SCENE_PRELOAD");
    read_path("QVR1_HD_SCENE_TRACE", s.scene_trace, s.has_scene_trace);
    read_path("QVR1_HD_SCENE_AUDIT", s.scene_audit, s.has_scene_audit);
    s.exact_centers = env_is_one("QVR1_HD_EXACT_CENTERS");
    s.connected_world = env_is_one("QVR1_HD_CONNECTED_WORLD");
    read_path("QVR1_HD_MISSING_EXPORT", s.missing_export, s.has_missing_export);
    read_path("QVR1_HD_COVERAGE_TRACE", s.coverage_trace, s.has_coverage_trace);
}

void hd_sprites_settings_init() {
    HdSettings& s = g_settings;
    if (s.sprites_read) return;
    s.sprites_read = true;
    s.sprites = env_is_one("QVR1_HD_SPRITES");
    s.hd_switch = s.sprites;
    read_path("QVR1_HD_PACK", s.sprite_pack, s.has_sprite_pack);
    read_path("QVR1_HD_EXPORT", s.sprite_export, s.has_sprite_export);
    read_path("QVR1_HD_TRACE", s.sprite_trace, s.has_sprite_trace);
}

void hd_settings_forget() { g_settings = HdSettings{}; }

void hd_sha256(const void* data, size_t length, uint8_t out[32]) { sha256(data, length, out); }

void hd_key_of(const void* data, size_t length, char key[65]) {
    uint8_t digest[32];
    sha256(data, length, digest);
    sha256_hex(digest, key);
}

bool hd_key_valid(const char* text) {
    for (int i = 0; i < 64; ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool hd_write_pam(const std::string& path, const uint32_t* pixels, int32_t width, int32_t height) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", width, height);
    const size_t count = (width > 0 && height > 0) ? (size_t)width * (size_t)height : 0;
    std::vector<uint8_t> bytes(count * 4);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        bytes[i * 4 + 0] = (uint8_t)(p >> 16);
        bytes[i * 4 + 1] = (uint8_t)(p >> 8);
        bytes[i * 4 + 2] = (uint8_t)p;
        bytes[i * 4 + 3] = (uint8_t)(p >> 24);
    }
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return true;
}

std::string hd_path(const std::string& folder, const std::string& name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path += folder;
    path += '/';
    path += name;
    return path;
}

bool hd_read_file(const std::string& path, size_t max_bytes, std::vector<uint8_t>& out) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bool ok = true;
    uint8_t chunk[65536];
    for (;;) {
        const size_t got = std::fread(chunk, 1, sizeof chunk, f);
        if (got > 0) {
            if (got > max_bytes - out.size()) {
                ok = false;
                break;
            }
            out.insert(out.end(), chunk, chunk + got);
        }
        if (got < sizeof chunk) {
            if (std::ferror(f)) ok = false;
            break;
        }
    }
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool hd_write_text(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return true;
}
