// windows.ini: a private-profile text file ("[Section]" lines, "key=value"
// lines) in the user directory. Every read looks at the file and every write
// replaces it at once: the new text goes to a temporary file in the same
// directory, is flushed to the disk and renamed over the old file, so a crash
// never leaves a half-written settings file behind.
#include "settings/settings_file.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "env.h"
#include "file_sync.h"
#include "settings/settings_model.h"

namespace {

constexpr size_t kPathUnits = 4096;     // path limit in UTF-16 units, terminator included
constexpr size_t kPathBytes = 16384;    // UTF-8 buffer of a path handed to callers
constexpr size_t kKeyBytes = 127;       // longest key name
constexpr size_t kIniMaxBytes = 1u << 20;  // larger files are not settings files: read as empty, never rewritten

constexpr const char* kGraphicsSection = "GraphicsV1";
constexpr const char* kControlsSection = "ControlsV1";
constexpr const char* kHostSection = "Host";
constexpr const char* kPathsSection = "Paths";

struct SettingsFileState {
    bool path_ready;
    char path[kPathBytes];
    FileDialogFn dialog;
};
SettingsFileState g_file;

// Byte length of the longest prefix of whole characters of text that fits in
// max_units UTF-16 units. Bytes that do not start a valid sequence count as
// one unit each and are kept as they are.
size_t utf8_prefix_for_units(const char* text, size_t length, size_t max_units) {
    size_t i = 0, units = 0;
    while (i < length) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t n = 1, u = 1;
        if (c >= 0xC0 && c < 0xE0) n = 2;
        else if (c >= 0xE0 && c < 0xF0) n = 3;
        else if (c >= 0xF0 && c < 0xF8) n = 4, u = 2;
        if (n > 1) {
            bool whole = i + n <= length;
            for (size_t k = 1; whole && k < n; ++k)
                whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            if (!whole) n = 1, u = 1;
        }
        if (units + u > max_units) break;
        units += u;
        i += n;
    }
    return i;
}

// ---- text of the file ----------------------------------------------------

enum class ReadResult { kOk, kMissing, kUnusable };

// Reads the whole file, at most kIniMaxBytes. A missing file is empty text.
ReadResult read_text(const char* path, std::string* out) {
    out->clear();
    FILE* f = std::fopen(path, "rb");
    if (!f) return errno == ENOENT ? ReadResult::kMissing : ReadResult::kUnusable;
    char chunk[8192];
    ReadResult result = ReadResult::kOk;
    for (;;) {
        size_t n = std::fread(chunk, 1, sizeof chunk, f);
        if (n == 0) {
            if (std::ferror(f)) result = ReadResult::kUnusable;
            break;
        }
        if (out->size() + n > kIniMaxBytes) {
            result = ReadResult::kUnusable;
            break;
        }
        out->append(chunk, n);
    }
    std::fclose(f);
    if (result != ReadResult::kOk) out->clear();
    return result;
}

// Replaces the file at path with text: temporary file beside it, fsync,
// rename, fsync of the directory. A symbolic link is followed, so the file it
// names is replaced and the link stays.
bool replace_file(const char* path, const std::string& text) {
    std::string target = path;
    struct stat st;
    if (::lstat(path, &st) == 0 && S_ISLNK(st.st_mode)) {
        char* real = ::realpath(path, nullptr);
        if (!real) return false;
        target = real;
        std::free(real);
    }
    mode_t mode = 0644;
    if (::stat(target.c_str(), &st) == 0) mode = st.st_mode & 07777;
    std::string temp = target + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, mode) == 0 && fd_write_all(fd, text.data(), text.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    fsync_parent_directory(target.c_str());
    return true;
}

// ---- the profile format ----------------------------------------------------

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view v) {
    while (!v.empty() && is_blank(v.front())) v.remove_prefix(1);
    while (!v.empty() && is_blank(v.back())) v.remove_suffix(1);
    return v;
}

bool equal_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// A value in matching single or double quotes reads without them.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v.remove_prefix(1);
        v.remove_suffix(1);
    }
    return v;
}

// Where a key stands in the text. Only the first section of the name counts,
// and the first line of the key within it.
struct IniLookup {
    bool section_found;
    size_t insert_at;     // just after the section's last non-blank line
    bool key_found;
    size_t line_begin;    // the key's line, newline included
    size_t line_next;
    std::string_view value;
};

IniLookup ini_find(const std::string& text, std::string_view section, std::string_view key) {
    IniLookup r{};
    size_t pos = 0;
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) pos = 3;
    bool inside = false;
    while (pos < text.size()) {
        const size_t begin = pos;
        size_t end = text.find('\n', pos);
        const size_t next = end == std::string::npos ? text.size() : end + 1;
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + begin, end - begin);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = trim(line);
        pos = next;
        if (!line.empty() && line.front() == '[') {
            if (inside) break;
            std::string_view name = line.substr(1);
            name = trim(name.substr(0, name.find(']')));
            if (!r.section_found && equal_nocase(name, section)) {
                r.section_found = inside = true;
                r.insert_at = next;
            }
            continue;
        }
        if (!inside || line.empty()) continue;
        r.insert_at = next;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        if (equal_nocase(trim(line.substr(0, eq)), key)) {
            r.key_found = true;
            r.line_begin = begin;
            r.line_next = next;
            r.value = unquote(trim(line.substr(eq + 1)));
            break;
        }
    }
    return r;
}

std::string_view key_view(const char* key) {
    std::string_view k(key ? key : "");
    return k.substr(0, kKeyBytes);
}

// Sets (value non-null) or deletes one key in text. False when the names or
// the value cannot be stored as one line.
bool ini_edit(std::string* text, const char* section, const char* key, const char* value) {
    const std::string_view s(section ? section : ""), k = key_view(key);
    if (s.empty() || k.empty() || trim(s) != s || trim(k) != k || k.front() == '[' ||
        s.find_first_of("]\r\n") != std::string_view::npos || k.find_first_of("=\r\n") != std::string_view::npos)
        return false;
    IniLookup at = ini_find(*text, s, k);
    if (!value) {
        // Every line of the key goes, so no older duplicate comes back.
        while (at.key_found) {
            text->erase(at.line_begin, at.line_next - at.line_begin);
            at = ini_find(*text, s, k);
        }
        return true;
    }
    std::string_view v(value);
    if (v.find_first_of("\r\n") != std::string_view::npos) return false;
    // Blanks at either end, or a value in matching quotes, would be lost on
    // reading: such a value is written inside double quotes.
    const bool quote = !v.empty() && (trim(v).size() != v.size() || unquote(v).size() != v.size());
    const size_t lf = text->find('\n');
    const char* eol = lf != std::string::npos && lf > 0 && (*text)[lf - 1] == '\r' ? "\r\n" : "\n";
    std::string line(k);
    line += '=';
    if (quote) line += '"';
    line += v;
    if (quote) line += '"';
    line += eol;
    if (at.key_found) {
        text->replace(at.line_begin, at.line_next - at.line_begin, line);
        return true;
    }
    if (at.section_found) {
        size_t insert_at = at.insert_at;
        if (insert_at == text->size() && !text->empty() && text->back() != '\n') {
            text->append(eol);
            insert_at = text->size();
        }
        text->insert(insert_at, line);
        return true;
    }
    if (!text->empty()) {
        if (text->back() != '\n') text->append(eol);
        text->append(eol);
    }
    text->append("[").append(s).append("]").append(eol).append(line);
    return true;
}

struct IniEdit {
    const char* section;
    const char* key;
    const char* value;  // null deletes
};

// Applies the edits to the file in one replacement. Failing writes are not
// reported to the user; the result is for tests.
bool ini_apply(const IniEdit* edits, size_t count) {
    const char* path = settings_file_path();
    std::string text;
    if (read_text(path, &text) == ReadResult::kUnusable) return false;
    const std::string before = text;
    for (size_t i = 0; i < count; ++i)
        if (!ini_edit(&text, edits[i].section, edits[i].key, edits[i].value)) return false;
    if (text == before) return true;
    return replace_file(path, text);
}

// One read of the file for the many lookups of a load.
struct IniSnapshot {
    std::string text;
};

void snapshot_take(IniSnapshot* snap) { read_text(settings_file_path(), &snap->text); }

// A key that is absent or empty reads as the fallback.
int snapshot_int(const IniSnapshot& snap, const char* section, const char* key, int fallback) {
    const IniLookup at = ini_find(snap.text, section, key_view(key));
    if (!at.key_found || at.value.empty()) return fallback;
    return settings_parse_int_n(at.value.data(), at.value.size());
}

void format_int(char (&out)[16], int value) { std::snprintf(out, sizeof out, "%d", value); }

// ---- controls --------------------------------------------------------------

enum class ControlRange { kSource, kDeadzone, kKey, kPad, kSwitch };

struct ControlGroup {
    const char* name;
    size_t offset;
    int count;
    ControlRange range;
};

constexpr ControlGroup kControlGroups[] = {
    {"source", offsetof(ControlsConfig, source), 2, ControlRange::kSource},
    {"deadzone", offsetof(ControlsConfig, deadzone), 2, ControlRange::kDeadzone},
    {"keys", offsetof(ControlsConfig, keys), 24, ControlRange::kKey},
    {"pads", offsetof(ControlsConfig, pads), 24, ControlRange::kPad},
    {"assist_keys", offsetof(ControlsConfig, assist_keys), 4, ControlRange::kKey},
    {"assist_pads", offsetof(ControlsConfig, assist_pads), 4, ControlRange::kPad},
    {"assist_enabled", offsetof(ControlsConfig, assist_enabled), 1, ControlRange::kSwitch},
};
constexpr int kControlCount = 61;

bool control_accepts(ControlRange range, int32_t v) {
    switch (range) {
    case ControlRange::kSource: return v >= 0 && v <= 3;
    case ControlRange::kDeadzone: return v >= 0 && v <= 100;
    case ControlRange::kKey: return v >= 0 && v <= 511;
    case ControlRange::kPad: return (v >= 0 && v <= 15) || (v >= 100 && v <= 111);
    case ControlRange::kSwitch: return v == 0 || v == 1;
    }
    return false;
}

int32_t* control_element(ControlsConfig* config, const ControlGroup& group, int index) {
    return reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(config) + group.offset) + index;
}

constexpr ControlsConfig kControlsDefaults = {
    {3, 0},
    {25, 25},
    {82, 81, 80, 79, 22, 29, 4, 27, 20, 26, 40, 229, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {12, 13, 14, 15, 2, 1, 4, 3, 10, 11, 7, 5, 12, 13, 14, 15, 2, 1, 4, 3, 10, 11, 7, 5},
    {42, 43, 0, 0},
    {109, 111, 0, 0},
    0,
};

// ---- Host section ------------------------------------------------------------

int host_switch(const char* key, int fallback) { return ini_read_int(kHostSection, key, fallback) != 0; }

} // namespace

ControlsConfig g_controls = kControlsDefaults;

const char* settings_file_path() {
    if (g_file.path_ready) return g_file.path;
    const char* dir = env_value("QVR1_USER_DIR");
    char* pref = nullptr;
    if (!dir || !dir[0]) {
        pref = SDL_GetPrefPath("Larkspur", "QVR1Recomp");
        dir = pref;
    }
    if (!dir || !dir[0]) dir = ".";
    std::snprintf(g_file.path, sizeof g_file.path, "%s/windows.ini", dir);
    if (pref) SDL_free(pref);
    g_file.path[utf8_prefix_for_units(g_file.path, std::strlen(g_file.path), kPathUnits - 1)] = '\0';
    g_file.path_ready = true;
    return g_file.path;
}

void settings_file_set_path(const char* path) {
    if (!path) {
        g_file.path_ready = false;
        return;
    }
    const size_t n = utf8_prefix_for_units(path, ::strnlen(path, kPathBytes - 1), kPathUnits - 1);
    std::memcpy(g_file.path, path, n);
    g_file.path[n] = '\0';
    g_file.path_ready = true;
}

void settings_file_reset_for_test() { g_file = SettingsFileState{}; }

int ini_read_int(const char* section, const char* key, int fallback) {
    IniSnapshot snap;
    snapshot_take(&snap);
    return snapshot_int(snap, section, key, fallback);
}

void ini_write_int(const char* section, const char* key, int value) {
    char text[16];
    format_int(text, value);
    const IniEdit edit{section, key, text};
    ini_apply(&edit, 1);
}

char* ini_read_path(const char* key) {
    IniSnapshot snap;
    snapshot_take(&snap);
    const IniLookup at = ini_find(snap.text, kPathsSection, key_view(key));
    if (!at.key_found) return nullptr;
    // The value ends at its first NUL byte, like any text read from the file.
    std::string_view v = at.value.substr(0, at.value.find('\0'));
    const size_t n = utf8_prefix_for_units(v.data(), v.size(), kPathUnits - 1);
    if (n == 0) return nullptr;
    char* out = static_cast<char*>(std::malloc(kPathBytes));
    if (!out) return nullptr;
    std::memcpy(out, v.data(), n);
    out[n] = '\0';
    return out;
}

void ini_write_path(const char* key, const char* text) {
    if (!text) {
        const IniEdit edit{kPathsSection, key, nullptr};
        ini_apply(&edit, 1);
        return;
    }
    const size_t n = utf8_prefix_for_units(text, ::strnlen(text, kPathBytes), kPathUnits - 1);
    const std::string value(text, n);
    const IniEdit edit{kPathsSection, key, value.c_str()};
    ini_apply(&edit, 1);
}

void settings_load(HostSettings* record) {
    if (!record) return;
    settings_defaults(record);
    IniSnapshot snap;
    snapshot_take(&snap);
    for (int row = 0; row < kGraphicsFieldCount; ++row) {
        const int32_t current = settings_field_get(record, row);
        settings_field_set(record, row, snapshot_int(snap, kGraphicsSection, kGraphicsFieldTable[row].key, current));
    }
    settings_apply_env_overrides(record);
}

void settings_save(const HostSettings* record) {
    if (!record) return;
    char values[kGraphicsFieldCount][16];
    IniEdit edits[kGraphicsFieldCount];
    for (int row = 0; row < kGraphicsFieldCount; ++row) {
        format_int(values[row], settings_field_get(record, row));
        edits[row] = IniEdit{kGraphicsSection, kGraphicsFieldTable[row].key, values[row]};
    }
    ini_apply(edits, kGraphicsFieldCount);
}

void controls_defaults(ControlsConfig* config) {
    if (!config) return;
    std::memset(config, 0, sizeof *config);
    *config = kControlsDefaults;
}

void controls_transfer(ControlsConfig* config, int save) {
    if (!config) return;
    char keys[kControlCount][32];
    int n = 0;
    for (const ControlGroup& g : kControlGroups)
        for (int i = 0; i < g.count; ++i) std::snprintf(keys[n++], sizeof keys[0], "%s%d", g.name, i);
    if (save) {
        char values[kControlCount][16];
        IniEdit edits[kControlCount];
        n = 0;
        for (const ControlGroup& g : kControlGroups)
            for (int i = 0; i < g.count; ++i, ++n) {
                format_int(values[n], *control_element(config, g, i));
                edits[n] = IniEdit{kControlsSection, keys[n], values[n]};
            }
        ini_apply(edits, kControlCount);
        return;
    }
    IniSnapshot snap;
    snapshot_take(&snap);
    n = 0;
    for (const ControlGroup& g : kControlGroups)
        for (int i = 0; i < g.count; ++i, ++n) {
            int32_t* element = control_element(config, g, i);
            const int32_t v = snapshot_int(snap, kControlsSection, keys[n], *element);
            if (control_accepts(g.range, v)) *element = v;
        }
}

void controls_load(ControlsConfig* config) {
    controls_defaults(config);
    controls_transfer(config, 0);
}

void controls_save(const ControlsConfig* config) {
    if (!config) return;
    ControlsConfig copy = *config;
    controls_transfer(&copy, 1);
}

int host_pref_haptics() { return host_switch("Haptics", 1); }
void host_pref_haptics_set(int on) { ini_write_int(kHostSection, "Haptics", on != 0); }
int host_pref_framegen() { return host_switch("FrameGen", 0); }
void host_pref_framegen_set(int on) { ini_write_int(kHostSection, "FrameGen", on != 0); }
int host_pref_square_pixels() { return host_switch("SquarePixels", 0); }
void host_pref_square_pixels_set(int on) { ini_write_int(kHostSection, "SquarePixels", on != 0); }
int host_pref_scaling() { return ini_read_int(kHostSection, "Scaling", 1); }
void host_pref_scaling_set(int mode) { ini_write_int(kHostSection, "Scaling", mode); }

int graphics_pref_edge() {
    const int v = ini_read_int(kGraphicsSection, "edge", 3);
    return v < 0 ? 0 : (v > 3 ? 3 : v);
}
void graphics_pref_edge_set(int mode) { ini_write_int(kGraphicsSection, "edge", mode); }

char* music_pack_path_get() { return ini_read_path("MSU1"); }
void music_pack_path_clear() { ini_write_path("MSU1", nullptr); }

void settings_set_file_dialog(FileDialogFn fn) { g_file.dialog = fn; }

char* open_file_dialog(const char* title, const char* filter) {
    if (!g_file.dialog) return nullptr;
    char* chosen = g_file.dialog(title, filter);
    if (!chosen) return nullptr;
    // The caller gets a buffer of the documented size, cut like any path.
    char* out = static_cast<char*>(std::malloc(kPathBytes));
    if (out) {
        const size_t n = utf8_prefix_for_units(chosen, ::strnlen(chosen, kPathBytes - 1), kPathUnits - 1);
        std::memcpy(out, chosen, n);
        out[n] = '\0';
    }
    std::free(chosen);
    return out;
}
