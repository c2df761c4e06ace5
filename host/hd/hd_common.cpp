#include "hd_common.h"

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "util/digest.h"
#include "util/env.h"
#include "util/file_sync.h"
#include "util/path_text.h"

namespace {

HdSettings g_settings;

// The export folders swept of stale temporary files so far, and when the
// first sweep ran (a temporary file changed since may be a writer's now).
struct HdExportState {
    std::vector<std::string> swept;
    int64_t first_sweep_ns = 0;
};
HdExportState g_exports;

int64_t now_ns() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Removes, once per folder, the temporary files of exports that a kill cut
// short: the writer's temporary files of "<name>.pam" and "<name>.json"
// files, last changed before the first sweep and held by no running writer.
void sweep_export_folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    for (const std::string& done : g_exports.swept)
        if (done == dir) return;
    g_exports.swept.push_back(dir);
    if (g_exports.first_sweep_ns == 0) g_exports.first_sweep_ns = now_ns();
    static const char* const kEndings[] = {".pam", ".json"};
    remove_stale_temp_files_ending(dir.c_str(), kEndings, 2, g_exports.first_sweep_ns);
}

// Writes an export through the one file writer: a temporary file beside it
// that replaces the old one in one step, so a kill leaves the old file or the
// new one. Diagnostic files that repeat every scene frame: nothing is synced
// to the disk.
bool replace_export(const std::string& path, const void* head, size_t head_bytes, const void* body, size_t body_bytes) {
    sweep_export_folder(path);
    FileWriter w;
    bool ok = file_writer_open(&w, path.c_str(), kFileWriteNoSync) && file_writer_write(&w, head, head_bytes) &&
              file_writer_write(&w, body, body_bytes);
    ok = file_writer_commit(&w) && ok;
    return ok;
}

void read_path(const char* name, std::string& value, bool& present) {
    const char* v = env_value(name);
    present = v != nullptr;
    value = v ? v : "";
}

// A pack folder named but not there to read says so once, when it is read,
// and the run goes on (each of its files is then simply absent).
void warn_unopenable_pack(const char* tag, const char* name, const std::string& folder, bool present) {
    if (!present || folder.empty()) return;
    const int reason = folder_open_error(folder.c_str());
    if (reason == 0) return;
    std::fprintf(stderr, "[%s] %s: cannot open the pack folder %s%s: %s; no HD textures come from it\n", tag, name,
                 folder.c_str(), relative_path_note(folder.c_str()).c_str(), std::strerror(reason));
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
    warn_unopenable_pack("hd-scene", "QVR1_HD_SCENE_PACK", s.scene_pack, s.has_scene_pack);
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
    warn_unopenable_pack("hd-sprites", "QVR1_HD_PACK", s.sprite_pack, s.has_sprite_pack);
    read_path("QVR1_HD_EXPORT", s.sprite_export, s.has_sprite_export);
    read_path("QVR1_HD_TRACE", s.sprite_trace, s.has_sprite_trace);
}

void hd_settings_forget() {
    g_settings = HdSettings{};
    g_exports = HdExportState{};
}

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
    char head[128];
    const int head_bytes = std::snprintf(head, sizeof head,
                                         "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n",
                                         width, height);
    const size_t count = (width > 0 && height > 0) ? (size_t)width * (size_t)height : 0;
    std::vector<uint8_t> bytes(count * 4);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        bytes[i * 4 + 0] = (uint8_t)(p >> 16);
        bytes[i * 4 + 1] = (uint8_t)(p >> 8);
        bytes[i * 4 + 2] = (uint8_t)p;
        bytes[i * 4 + 3] = (uint8_t)(p >> 24);
    }
    return replace_export(path, head, static_cast<size_t>(head_bytes), bytes.data(), bytes.size());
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
    // Only a regular file, refused at once otherwise: a named pipe or a
    // device under a pack file's name cannot stall the frame loop.
    uint64_t size = 0;
    FileOpenStatus status;
    FILE* f = fopen_regular_file(path.c_str(), max_bytes, &size, &status);
    if (!f) return false;
    out.resize(static_cast<size_t>(size));
    // Exactly the size seen when opening: the file must end there.
    uint8_t extra;
    const bool ok = std::fread(out.data(), 1, out.size(), f) == out.size() && std::fread(&extra, 1, 1, f) == 0 &&
                    !std::ferror(f);
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool hd_file_present(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

bool hd_write_text(const std::string& path, const std::string& text) {
    return replace_export(path, nullptr, 0, text.data(), text.size());
}
