// Fuzzes the settings file: the input is a windows.ini. Loading must always
// give records inside their ranges; writing into the same text and reading
// back must give what was written, unless the write would outgrow the read
// cap: then it is refused with a notice and the file stays as it was.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_file.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "tests/support/scratch_folder.h"

namespace {

bool pad_code(int32_t v) { return (v >= 0 && v <= 15) || (v >= 100 && v <= 111); }

void check_ranges(const HostSettings& s, const ControlsConfig& c) {
    for (int row = 0; row < kGraphicsFieldCount; ++row) {
        const int32_t v = settings_field_get(&s, row);
        if (v < kGraphicsFieldTable[row].minimum || v > kGraphicsFieldTable[row].maximum) std::abort();
    }
    for (int i = 0; i < 2; ++i)
        if (c.source[i] < 0 || c.source[i] > 3 || c.deadzone[i] < 0 || c.deadzone[i] > 100) std::abort();
    for (int i = 0; i < 24; ++i)
        if (c.keys[i] < 0 || c.keys[i] > 511 || !pad_code(c.pads[i])) std::abort();
    for (int i = 0; i < 4; ++i)
        if (c.assist_keys[i] < 0 || c.assist_keys[i] > 511 || !pad_code(c.assist_pads[i])) std::abort();
    if (c.assist_enabled != 0 && c.assist_enabled != 1) std::abort();
}

// A second scratch file for the writes: replacing a file renames over it,
// which the shared fuzz file (kept open) must not see.
const char* write_scratch(const uint8_t* data, size_t size) {
    static std::string path;
    if (path.empty()) {
        const std::string folder = scratch_folder_make("qvr1_fuzz_ini_");
        if (folder.empty()) std::abort();
        path = folder + "/windows.ini";
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path.c_str();
}

bool g_refused = false;
void note_refusal(const char*, const TextNames*) { g_refused = true; }

// Whether the file at path holds exactly the bytes.
bool holds(const char* path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::string text;
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
    std::fclose(f);
    return text.size() == size && (size == 0 || std::memcmp(text.data(), data, size) == 0);
}

// After a write: refused ones must have left the file as it was.
bool written(const char* path, const uint8_t* data, size_t size) {
    if (!g_refused) return true;
    if (!holds(path, data, size)) std::abort();
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    settings_file_set_path(fuzz_file_with(data, size));
    HostSettings s;
    settings_load(&s);
    ControlsConfig c;
    controls_load(&c);
    check_ranges(s, c);
    if (char* p = ini_read_path("QVR1")) {
        if (p[0] == '\0' || std::strlen(p) >= 16384) std::abort();
        std::free(p);
    }
    if (host_pref_haptics() > 1 || host_pref_framegen() > 1 || host_pref_square_pixels() > 1) std::abort();

    const char* scratch = write_scratch(data, size);
    settings_file_set_path(scratch);
    settings_set_notice(note_refusal);
    g_refused = false;
    HostSettings s2 = s;
    s2.volume = (s.volume + 37) % 101;
    settings_save(&s2);
    if (!written(scratch, data, size)) return 0;
    HostSettings s3;
    settings_load(&s3);
    if (std::memcmp(&s2, &s3, sizeof s2) != 0) std::abort();
    ControlsConfig c2 = c;
    c2.keys[7] = (c.keys[7] + 1) % 512;
    controls_save(&c2);
    if (g_refused) return 0;
    ControlsConfig c3;
    controls_load(&c3);
    if (std::memcmp(&c2, &c3, sizeof c2) != 0) std::abort();
    ini_write_path("QVR1", " /roms/a=b.sfc ");
    if (g_refused) return 0;
    char* p = ini_read_path("QVR1");
    if (!p || std::strcmp(p, " /roms/a=b.sfc ") != 0) std::abort();
    std::free(p);
    ini_write_path("QVR1", nullptr);
    if (char* q = ini_read_path("QVR1")) {
        std::free(q);
        std::abort();
    }
    return 0;
}
