// windows.ini: a private-profile text file ("[Section]" lines, "key=value"
// lines) in the user directory. Every read looks at the file and every write
// replaces it at once: the new text goes to a temporary file in the same
// directory, is flushed to the disk and renamed over the old file, so a crash
// never leaves a half-written settings file behind. Changes the file could
// not take are held in memory, seen by reads, until a write succeeds.
#include "settings/settings_file.h"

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
#include <unordered_map>
#include <vector>

#include "util/env.h"
#include "util/file_sync.h"
#include "settings/run_folder.h"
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

// A key's change that windows.ini does not hold yet.
struct PendingEdit {
    std::string section;
    std::string key;
    bool erase;          // the key is deleted
    std::string value;
};

constexpr int kControlCount = 61;      // ControlsV1 values, in the record's order

// A field of a run's record that holds a value given for this start alone.
struct OneStartHold {
    bool on;
    int32_t file_value;   // what a save writes for it while it holds
    int32_t run_value;    // what the start gave
};

// Words of a refusal and the places of the file names they give (the
// settings file's own, a link's target, a temporary file beside it).
struct NamedWords {
    std::string text;
    TextNames names = {};
};

struct SettingsFileState {
    bool path_ready;
    std::string path;     // the settings file by its whole name
    bool path_too_long;   // longer than kPathUnits - 1 units: never opened
    FileDialogFn dialog;
    SettingsNoticeFn notice;
    std::string start_notice;   // said before a sink was installed, for the first status line
    TextNames start_notice_names;        // the places of the names it gives
    int change_depth;                    // open settings_change_begin calls
    std::string held;                    // the first refusal of the open change ("" when none)
    TextNames held_names;
    bool change_refused;                 // a save of the open change was refused
    // Changes refused because the file could not be read or written, which
    // the run holds and the next write that succeeds stores, in the order
    // they were made (one entry per key). They are the run's settings, so
    // they follow the file when its path is set anew.
    std::vector<PendingEdit> pending;
    // The run's record (settings_load_run) and its fields that hold a value
    // given for this start alone: saves of that record write the file's.
    // One slot per GraphicsV1 row, then one per ControlsV1 value of the
    // run's controls (g_controls).
    const HostSettings* run_record;
    OneStartHold holds[kGraphicsFieldCount + kControlCount];
};
SettingsFileState g_file;

// The one-start holds: set, let go by a command that chooses the field
// (true when it held), and applied to the value a save writes.
void hold_set(int slot, int32_t file_value, int32_t run_value) {
    if (slot >= 0) g_file.holds[slot] = {true, file_value, run_value};
}

bool hold_let_go(int slot) {
    if (slot < 0 || !g_file.holds[slot].on) return false;
    g_file.holds[slot].on = false;
    return true;
}

// What a save of the run's record writes for the slot's field, whose value
// the run has now: the file's while it holds the start's value. Another
// value set in the run is the run's own choice from now on.
int32_t hold_written(int slot, int32_t value) {
    OneStartHold& hold = g_file.holds[slot];
    if (!hold.on) return value;
    if (value != hold.run_value) {
        hold.on = false;
        return value;
    }
    return hold.file_value;
}

// Reports a refused save: at once, or at the end of the open change, which
// says one refusal whatever its saves said.
void settings_notice(const char* text, const TextNames* names) {
    if (g_file.change_depth == 0) {
        settings_notice_all(text, names);
        return;
    }
    g_file.change_refused = true;
    if (g_file.held.empty()) {
        g_file.held = text;
        g_file.held_names = names ? *names : TextNames{};
    }
}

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

// True where a path of length bytes fits the file's path values (4,095
// UTF-16 units): a longer one is held whole or refused, never cut into the
// name of another file.
bool path_units_fit(const char* text, size_t length) {
    return utf8_prefix_for_units(text, length, kPathUnits - 1) == length;
}

// A caller's copy of a path, whole, in a buffer of at least the documented
// size.
char* path_copy(const char* text, size_t length) {
    char* out = static_cast<char*>(std::malloc(length < kPathBytes ? kPathBytes : length + 1));
    if (!out) return nullptr;
    std::memcpy(out, text, length);
    out[length] = '\0';
    return out;
}

// ---- text of the file ----------------------------------------------------

enum class ReadResult { kOk, kMissing, kUnusable };

// Why a file was found unusable: what the path named, and for one that does
// not open or read, the system's reason.
struct Unusable {
    FileOpenStatus status = FileOpenStatus::kOk;
    int error = 0;
};

// Reads the whole file, at most kIniMaxBytes. A missing file is empty text.
// The path is opened without blocking and must be a regular file: a
// directory, FIFO or device, like a file over the cap, is unusable.
ReadResult read_text(const char* path, std::string* out, Unusable* why = nullptr) {
    out->clear();
    uint64_t size = 0;
    FileOpenStatus status;
    const int fd = open_regular_file(path, kIniMaxBytes, &size, &status);
    if (why) *why = {status, fd < 0 ? errno : 0};
    if (fd < 0) return status == FileOpenStatus::kMissing ? ReadResult::kMissing : ReadResult::kUnusable;
    // The size seen when opening, plus one byte to notice a file that grew
    // past the cap while it was read.
    out->resize(static_cast<size_t>(size) + 1);
    size_t got = 0;
    ReadResult result = ReadResult::kOk;
    for (;;) {
        const ssize_t n = ::read(fd, out->data() + got, out->size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (why) *why = {FileOpenStatus::kError, errno};
            result = ReadResult::kUnusable;
            break;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
        if (got == out->size()) {
            if (got > kIniMaxBytes) {
                if (why) *why = {FileOpenStatus::kTooLarge, 0};
                result = ReadResult::kUnusable;
                break;
            }
            out->resize(got + 8192 > kIniMaxBytes + 1 ? kIniMaxBytes + 1 : got + 8192);
        }
    }
    ::close(fd);
    out->resize(result == ReadResult::kOk ? got : 0);
    return result;
}

// The words of a settings file too long to be named: its name is kept
// whole and never opened, so no cut of it reads or writes another file.
constexpr const char kNameTooLongWords[] = "cannot be used: the name is too long (more than 4,095 characters)";

// read_text of the settings file; a name too long to open is unusable.
ReadResult read_settings(std::string* out, Unusable* why = nullptr) {
    const char* path = settings_file_path();
    if (!g_file.path_too_long) return read_text(path, out, why);
    out->clear();
    if (why) *why = {FileOpenStatus::kError, ENAMETOOLONG};
    return ReadResult::kUnusable;
}

// What is wrong with a settings file read_settings found unusable: what is
// there, or why it does not open or read ("cannot be opened: Permission
// denied").
std::string unusable_words(const Unusable& why) {
    if (g_file.path_too_long) return kNameTooLongWords;
    return why.status == FileOpenStatus::kTooLarge ? "is over the size cap"
                                                   : file_open_status_text(why.status, why.error);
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

// One line of the text: where it starts and where the next one starts, and
// its content without the line end and the blanks around it.
struct IniLine {
    size_t begin;
    size_t next;
    std::string_view content;
};

IniLine ini_line_at(const std::string& text, size_t pos) {
    size_t end = text.find('\n', pos);
    const size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return IniLine{pos, next, trim(line)};
}

size_t ini_text_start(const std::string& text) {
    return text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
}

// The name of a section line ("[name]"), or false for any other line.
bool ini_section_name(std::string_view line, std::string_view* name) {
    if (line.empty() || line.front() != '[') return false;
    std::string_view n = line.substr(1);
    *name = trim(n.substr(0, n.find(']')));
    return true;
}

// The key of a "key=value" line, or false.
bool ini_key_of(std::string_view line, std::string_view* key, std::string_view* value) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    *key = trim(line.substr(0, eq));
    if (value) *value = unquote(trim(line.substr(eq + 1)));
    return true;
}

// Removes every line of the key from the first section of the name, in one
// pass over the text.
void erase_key_lines(std::string* text, std::string_view section, std::string_view key) {
    std::string out;
    size_t pos = ini_text_start(*text), copied = 0;
    bool inside = false, found = false, erased = false;
    while (pos < text->size()) {
        const IniLine line = ini_line_at(*text, pos);
        pos = line.next;
        std::string_view name;
        if (ini_section_name(line.content, &name)) {
            if (inside) break;
            if (!found && equal_nocase(name, section)) found = inside = true;
            continue;
        }
        std::string_view k;
        if (!inside || line.content.empty() || !ini_key_of(line.content, &k, nullptr) || !equal_nocase(k, key))
            continue;
        out.append(*text, copied, line.begin - copied);
        copied = line.next;
        erased = true;
    }
    if (!erased) return;
    out.append(*text, copied, std::string::npos);
    text->swap(out);
}

std::string_view key_view(const char* key) {
    std::string_view k(key ? key : "");
    return k.substr(0, kKeyBytes);
}

// Whether a section and a key name can be stored as they stand.
bool ini_names_ok(std::string_view s, std::string_view k) {
    return !s.empty() && !k.empty() && trim(s) == s && trim(k) == k && k.front() != '[' &&
           s.find_first_of("]\r\n") == std::string_view::npos && k.find_first_of("=\r\n") == std::string_view::npos;
}

// The line end the text already uses (that of its first line).
const char* ini_eol(const std::string& text) {
    const size_t lf = text.find('\n');
    return lf != std::string::npos && lf > 0 && text[lf - 1] == '\r' ? "\r\n" : "\n";
}

// The "key=value" line of a setting; false when the value cannot be one line.
bool ini_line_for(std::string_view k, std::string_view v, const char* eol, std::string* line) {
    if (v.find_first_of("\r\n") != std::string_view::npos) return false;
    // Blanks at either end, or a value in matching quotes, would be lost on
    // reading: such a value is written inside double quotes.
    const bool quote = !v.empty() && (trim(v).size() != v.size() || unquote(v).size() != v.size());
    line->assign(k);
    *line += '=';
    if (quote) *line += '"';
    *line += v;
    if (quote) *line += '"';
    *line += eol;
    return true;
}

// Sets (value non-null) or deletes one key in text. False when the names or
// the value cannot be stored as one line.
bool ini_edit(std::string* text, const char* section, const char* key, const char* value) {
    const std::string_view s(section ? section : ""), k = key_view(key);
    if (!ini_names_ok(s, k)) return false;
    if (!value) {
        // Every line of the key goes, so no older duplicate comes back.
        erase_key_lines(text, s, k);
        return true;
    }
    IniLookup at = ini_find(*text, s, k);
    const char* eol = ini_eol(*text);
    std::string line;
    if (!ini_line_for(k, value, eol, &line)) return false;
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

std::string lower_ascii(std::string_view v) {
    std::string out(v);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

enum class BatchResult { kDone, kInvalid, kNotHere };

// Sets several keys of one section in one pass over the text, with the
// result of setting them one after another with ini_edit. Needs a text with
// a line end and the section present (kNotHere otherwise, text unchanged).
BatchResult ini_set_batch(std::string* text, std::string_view section, const IniEdit* edits, size_t count) {
    if (text->find('\n') == std::string::npos) return BatchResult::kNotHere;
    // The body of the first section of the name: its key lines by name
    // (first line of each key), and the end of its last non-blank line.
    struct KeyLine {
        size_t begin, next;
        int replaced;  // index into the new lines, or -1
    };
    std::vector<KeyLine> lines;
    std::unordered_map<std::string, size_t> by_key;  // lower-case key -> lines index, or inserted | kInserted
    by_key.reserve(2 * count + 16);
    constexpr size_t kInserted = size_t{1} << (sizeof(size_t) * 8 - 1);
    bool found = false;
    size_t insert_at = 0;
    size_t pos = ini_text_start(*text);
    while (pos < text->size()) {
        const IniLine line = ini_line_at(*text, pos);
        pos = line.next;
        std::string_view name;
        if (ini_section_name(line.content, &name)) {
            if (found) break;
            if (equal_nocase(name, section)) {
                found = true;
                insert_at = line.next;
            }
            continue;
        }
        if (!found || line.content.empty()) continue;
        insert_at = line.next;
        std::string_view k;
        if (!ini_key_of(line.content, &k, nullptr)) continue;
        if (by_key.emplace(lower_ascii(k), lines.size()).second) lines.push_back(KeyLine{line.begin, line.next, -1});
    }
    if (!found) return BatchResult::kNotHere;

    const char* eol = ini_eol(*text);
    std::vector<std::string> fresh;     // new lines, by index
    std::vector<size_t> inserted;       // indices into fresh, in order
    for (size_t i = 0; i < count; ++i) {
        const std::string_view k = key_view(edits[i].key);
        if (!ini_names_ok(section, k) || !edits[i].value) return BatchResult::kInvalid;
        std::string line;
        if (!ini_line_for(k, edits[i].value, eol, &line)) return BatchResult::kInvalid;
        auto [at, added] = by_key.emplace(lower_ascii(k), kInserted | inserted.size());
        if (added) {
            inserted.push_back(fresh.size());
        } else if (at->second & kInserted) {
            fresh[inserted[at->second & ~kInserted]] = std::move(line);
            continue;
        } else if (lines[at->second].replaced >= 0) {
            fresh[static_cast<size_t>(lines[at->second].replaced)] = std::move(line);
            continue;
        } else {
            lines[at->second].replaced = static_cast<int>(fresh.size());
        }
        fresh.push_back(std::move(line));
    }

    std::string out;
    out.reserve(text->size() + 64 * inserted.size());
    size_t copied = 0;
    for (const KeyLine& l : lines) {
        if (l.replaced < 0) continue;
        out.append(*text, copied, l.begin - copied);
        out += fresh[static_cast<size_t>(l.replaced)];
        copied = l.next;
    }
    out.append(*text, copied, insert_at - copied);
    if (!inserted.empty() && insert_at == text->size() && !out.empty() && out.back() != '\n') out += eol;
    for (size_t f : inserted) out += fresh[f];
    out.append(*text, insert_at, std::string::npos);
    text->swap(out);
    return BatchResult::kDone;
}

// Applies the edits to a text. A run of settings in one section goes in one
// pass; anything else (deletes, a section still to be made, a text without a
// line end yet) one edit at a time.
bool ini_apply_text(std::string* text, const IniEdit* edits, size_t count) {
    size_t i = 0;
    while (i < count) {
        size_t run = 0;
        const std::string_view section(edits[i].section ? edits[i].section : "");
        while (i + run < count && edits[i + run].value && edits[i + run].section &&
               equal_nocase(edits[i + run].section, section))
            ++run;
        if (run > 0) {
            const BatchResult r = ini_set_batch(text, section, edits + i, run);
            if (r == BatchResult::kInvalid) return false;
            if (r == BatchResult::kDone) {
                i += run;
                continue;
            }
        }
        if (!ini_edit(text, edits[i].section, edits[i].key, edits[i].value)) return false;
        ++i;
    }
    return true;
}

// The words of a refusal that the run holds.
constexpr const char kKeptWords[] = "; kept for this run and saved with the next change that can be";

bool same_name(const std::string& a, const char* b) { return equal_nocase(a, key_view(b)); }

// The pending changes as edits (pointing into them).
std::vector<IniEdit> pending_edits() {
    std::vector<IniEdit> edits;
    edits.reserve(g_file.pending.size());
    for (const PendingEdit& p : g_file.pending)
        edits.push_back(IniEdit{p.section.c_str(), p.key.c_str(), p.erase ? nullptr : p.value.c_str()});
    return edits;
}

// Keeps the edits pending: a later edit of a key takes the place of the
// earlier one.
void pending_add(const IniEdit* edits, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        PendingEdit edit{edits[i].section, edits[i].key, edits[i].value == nullptr,
                         edits[i].value ? edits[i].value : ""};
        bool replaced = false;
        for (PendingEdit& p : g_file.pending)
            if (same_name(p.section, edits[i].section) && same_name(p.key, edits[i].key)) {
                p = std::move(edit);
                replaced = true;
                break;
            }
        if (!replaced) g_file.pending.push_back(std::move(edit));
    }
}

void pending_clear() { g_file.pending.clear(); }

// Replaces the file with text through the one file writer (a link is
// followed and its target replaced, a folder in its place is refused). A
// failure's reason names the file by the name it is known by: a step on the
// temporary file (writing it on a full disk, flushing, renaming it into
// place) is a failure to write windows.ini.
bool write_settings(const char* path, const std::string& text, NamedWords* reason) {
    FileWriter w;
    if (file_writer_write_whole(&w, path, text.data(), text.size())) return true;
    std::vector<char> words(std::strlen(path) + sizeof w.message);
    file_writer_failure_words(&w, path, words.data(), words.size(), &reason->names, kFileNameRank);
    reason->text = words.data();
    return false;
}

// kRefusedHeldSaved: the edits were refused for themselves, and the pending
// changes were written without them.
enum class StoreResult { kSaved, kPending, kRefused, kRefusedHeldSaved, kInvalid };

// Applies the pending changes and then the edits to the file in one
// replacement. A result larger than the read cap is never written (it would
// read back as defaults): the edits are refused for themselves and not kept
// (the pending changes alone still go when they fit, and the result says
// so). A file that cannot be read or written stays as it was, and the edits
// stay pending (unless keep is false: a write of the program's own, which
// nobody asked for, is not kept). reason gets what stopped the write.
StoreResult ini_store(const IniEdit* edits, size_t count, NamedWords* reason, bool keep = true) {
    reason->names = {};
    const char* path = settings_file_path();
    std::vector<IniEdit> all = pending_edits();
    const size_t held = all.size();
    all.insert(all.end(), edits, edits + count);
    std::string text;
    Unusable why;
    if (read_settings(&text, &why) == ReadResult::kUnusable) {
        std::string scratch;  // only well-formed edits are kept
        if (!ini_apply_text(&scratch, edits, count)) return StoreResult::kInvalid;
        reason->text = std::string(path) + " " + unusable_words(why);
        text_names_add(&reason->names, 0, std::strlen(path), kFileNameRank, true);
        if (keep) pending_add(edits, count);
        return StoreResult::kPending;
    }
    const std::string before = text;
    if (!ini_apply_text(&text, all.data(), all.size())) return StoreResult::kInvalid;
    if (text.size() > kIniMaxBytes) {
        char words[64];
        std::snprintf(words, sizeof words, " would grow past %zu KiB", kIniMaxBytes / 1024);
        reason->text = path + std::string(words);
        text_names_add(&reason->names, 0, std::strlen(path), kFileNameRank, true);
        if (held > 0) {
            std::string earlier = before;
            NamedWords ignored;
            ini_apply_text(&earlier, all.data(), held);
            // Pending changes that no longer fit are refused for themselves too.
            if (earlier.size() > kIniMaxBytes || earlier == before) {
                pending_clear();
            } else if (write_settings(path, earlier, &ignored)) {
                pending_clear();
                return StoreResult::kRefusedHeldSaved;
            }
        }
        return StoreResult::kRefused;
    }
    if (text != before && !write_settings(path, text, reason)) {
        if (keep) pending_add(edits, count);
        return StoreResult::kPending;
    }
    if (held > 0) pending_clear();
    return StoreResult::kSaved;
}

// The words of a refusal: for the file, what the run does with the change;
// for itself, that the file is kept, or what was written instead.
NamedWords refusal_words(StoreResult result, const NamedWords& reason) {
    // A name too long to open stays so for the run: nothing kept is saved.
    const char* kept = g_file.path_too_long ? "; kept for this run only" : kKeptWords;
    const char* what = result == StoreResult::kPending ? kept
                       : result == StoreResult::kRefusedHeldSaved
                           ? "; this change is dropped, and the changes kept for this run are saved"
                           : "; the file is kept as it is";
    const std::string head = "settings not saved: ";
    NamedWords words;
    words.text = head + reason.text + what;
    text_names_take(&words.names, &reason.names, head.size(), reason.text.size());
    // The file keeps its own name ("windows.ini") whatever is cut of its folder.
    text_names_to_folders(&words.names, words.text.c_str());
    return words;
}

// ini_store, with a refusal said through the notice sink (the change would
// be gone at the next start otherwise); with failure given, its words go
// there instead, for the caller to say.
StoreResult ini_apply(const IniEdit* edits, size_t count, NamedWords* failure = nullptr) {
    NamedWords reason;
    const StoreResult result = ini_store(edits, count, &reason);
    if (result != StoreResult::kPending && result != StoreResult::kRefused &&
        result != StoreResult::kRefusedHeldSaved)
        return result;
    const NamedWords words = refusal_words(result, reason);
    if (failure) *failure = words;
    else settings_notice(words.text.c_str(), &words.names);
    return result;
}

// One read of the file for the many lookups of a load. A load that reads
// many keys of one section indexes that section once (the value of the
// first line of each key in the first section of the name); a single
// lookup scans the text.
struct IniSnapshot {
    std::string text;
    std::string section;                                       // lower case; empty: not indexed
    std::unordered_map<std::string, std::string_view> values;  // lower-case key -> value
};

// The text read is the file's with the changes the run holds pending, so a
// setting reads as the run left it.
void snapshot_take(IniSnapshot* snap, std::string_view indexed = {}) {
    read_settings(&snap->text);
    const std::vector<IniEdit> pending = pending_edits();
    if (!pending.empty()) ini_apply_text(&snap->text, pending.data(), pending.size());
    snap->values.clear();
    snap->section = lower_ascii(indexed);
    if (indexed.empty()) return;
    const std::string& text = snap->text;
    bool inside = false;
    size_t pos = ini_text_start(text);
    while (pos < text.size()) {
        const IniLine line = ini_line_at(text, pos);
        pos = line.next;
        std::string_view name;
        if (ini_section_name(line.content, &name)) {
            if (inside) break;
            inside = equal_nocase(name, indexed);
            continue;
        }
        std::string_view k, v;
        if (!inside || line.content.empty() || !ini_key_of(line.content, &k, &v)) continue;
        snap->values.emplace(lower_ascii(k), v);
    }
}

// The value of a key, or false when the file has none.
bool snapshot_value(const IniSnapshot& snap, std::string_view section, std::string_view key, std::string_view* v) {
    if (!snap.section.empty() && equal_nocase(section, snap.section)) {
        const auto at = snap.values.find(lower_ascii(key));
        if (at == snap.values.end()) return false;
        *v = at->second;
        return true;
    }
    const IniLookup at = ini_find(snap.text, section, key);
    if (!at.key_found) return false;
    *v = at.value;
    return true;
}

// A key that is absent or empty reads as the fallback.
int snapshot_int(const IniSnapshot& snap, const char* section, const char* key, int fallback) {
    std::string_view v;
    if (!snapshot_value(snap, section, key_view(key), &v) || v.empty()) return fallback;
    return settings_parse_int_n(v.data(), v.size());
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
static_assert(kControlCount * sizeof(int32_t) == sizeof(ControlsConfig));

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

// The hold slot of a ControlsV1 value (its byte offset in ControlsConfig):
// one per value, after the GraphicsV1 rows; -1 for none.
int control_slot(size_t field) {
    int n = kGraphicsFieldCount;
    for (const ControlGroup& g : kControlGroups) {
        if (field >= g.offset && field < g.offset + g.count * sizeof(int32_t) &&
            (field - g.offset) % sizeof(int32_t) == 0)
            return n + static_cast<int>((field - g.offset) / sizeof(int32_t));
        n += g.count;
    }
    return -1;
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

// Takes path whole as the settings file's name. A name longer than the
// file's path limit is kept as given, for the lines that say why, but never
// opened: no cut of it names another file.
void settings_path_take(const char* path) {
    g_file.path = path;
    g_file.path_too_long = !path_units_fit(path, g_file.path.size());
    g_file.path_ready = true;
}

} // namespace

ControlsConfig g_controls = kControlsDefaults;

const char* settings_file_path() {
    if (g_file.path_ready) return g_file.path.c_str();
    // The run's folder by its full name, resolved once: a relative user
    // folder names the same file after the program has entered it.
    settings_path_take(run_folder_file("windows.ini").c_str());
    return g_file.path.c_str();
}

void settings_file_set_path(const char* path) {
    if (!path) {
        g_file.path_ready = false;
        return;
    }
    settings_path_take(path);
}

void settings_file_reset_for_test() {
    g_file = SettingsFileState{};
    run_folder_reset_for_test();
}

void settings_set_notice(SettingsNoticeFn fn) { g_file.notice = fn; }

void settings_change_begin() {
    if (g_file.change_depth++ == 0) {
        g_file.held.clear();
        g_file.change_refused = false;
    }
}

bool settings_change_end() {
    if (g_file.change_depth == 0) return false;
    if (--g_file.change_depth > 0) return g_file.change_refused;
    std::string held;
    held.swap(g_file.held);
    const TextNames held_names = g_file.held_names;
    g_file.held_names = {};
    if (!held.empty()) settings_notice_all(held.c_str(), &held_names);
    return g_file.change_refused;
}

void settings_notice_refusal(const char* text, const TextNames* names) {
    if (text && text[0]) settings_notice(text, names);
}

bool settings_changes_pending() { return !g_file.pending.empty(); }

bool settings_save_pending() {
    const char* path = settings_file_path();
    if (g_file.pending.empty()) return true;
    NamedWords reason;
    const StoreResult result = ini_store(nullptr, 0, &reason);
    if (result == StoreResult::kSaved)
        std::fprintf(stderr, "settings saved: %s holds the changes kept for this run\n", path);
    else
        std::fprintf(stderr, "settings not saved: %s; the changes kept for this run are lost\n",
                     reason.text.c_str());
    std::fflush(stderr);
    pending_clear();
    return result == StoreResult::kSaved;
}

bool settings_file_check(char* message, size_t capacity, TextNames* names) {
    if (names) names->count = 0;
    std::string text;
    Unusable why;
    const char* path = settings_file_path();
    if (read_settings(&text, &why) != ReadResult::kUnusable) return true;
    if (message && capacity) {
        if (why.status == FileOpenStatus::kTooLarge && !g_file.path_too_long)
            std::snprintf(message, capacity,
                          "settings file %s is larger than %zu KiB: defaults are in use and settings are not saved",
                          path, kIniMaxBytes / 1024);
        else
            std::snprintf(message, capacity,
                          "settings file %s %s: defaults are in use and settings are not saved", path,
                          unusable_words(why).c_str());
        text_names_add(names, std::strlen("settings file "), std::strlen(path), kFileNameRank, true);
        text_names_to_folders(names, message);
    }
    return false;
}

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
    std::string_view v;
    if (!snapshot_value(snap, kPathsSection, key_view(key), &v)) return nullptr;
    // The value ends at its first NUL byte, like any text read from the file.
    v = v.substr(0, v.find('\0'));
    if (v.empty()) return nullptr;
    // Whole, whatever its length: the caller's open refuses a name too long
    // with its reason, where a cut one could name another file.
    return path_copy(v.data(), v.size());
}

IniWrite ini_write_path(const char* key, const char* text, char* why, size_t capacity, TextNames* why_names) {
    if (why_names) why_names->count = 0;
    NamedWords failure;
    StoreResult result = StoreResult::kRefused;
    if (!text) {
        const IniEdit edit{kPathsSection, key, nullptr};
        result = ini_apply(&edit, 1, &failure);
    } else {
        const std::string value(text);
        if (value.find_first_of("\r\n") != std::string::npos) {
            // A line of the file holds one value: a name with a line break
            // (possible on this system) cannot be one.
            failure.text = "settings not saved: windows.ini cannot hold a path with a line break (CR or LF)";
        } else if (!path_units_fit(value.data(), value.size())) {
            // Nor one longer than its path values: a cut one would name
            // another file at the next start.
            failure.text = "settings not saved: windows.ini cannot hold a path of more than 4,095 characters";
        } else {
            const IniEdit edit{kPathsSection, key, value.c_str()};
            result = ini_apply(&edit, 1, &failure);
        }
    }
    if (result == StoreResult::kSaved) return IniWrite::kSaved;
    if (failure.text.empty()) failure.text = "settings not saved: the key cannot be stored in windows.ini";
    if (why && capacity && failure.text.size() < capacity) {
        std::memcpy(why, failure.text.c_str(), failure.text.size() + 1);
        text_names_take(why_names, &failure.names, 0, failure.text.size());
    } else if (why && capacity) {
        text_cut_places(why, capacity, failure.text.c_str(), &failure.names);
    } else if (!why) {
        settings_notice(failure.text.c_str(), &failure.names);
    }
    return result == StoreResult::kPending ? IniWrite::kPending : IniWrite::kRefused;
}

void settings_notice_all(const char* text, const TextNames* names) {
    if (!text) return;
    std::fprintf(stderr, "%s\n", text);
    std::fflush(stderr);
    if (g_file.notice) {
        g_file.notice(text, names);
    } else {
        g_file.start_notice = text;
        g_file.start_notice_names = names ? *names : TextNames{};
    }
}

const char* settings_start_notice() { return g_file.start_notice.c_str(); }

const TextNames* settings_start_notice_names() { return &g_file.start_notice_names; }

namespace {

// The 23 GraphicsV1 values of the file, each key's default where it has none.
void settings_read_file(HostSettings* record) {
    settings_defaults(record);
    IniSnapshot snap;
    snapshot_take(&snap, kGraphicsSection);
    for (int row = 0; row < kGraphicsFieldCount; ++row) {
        const int32_t current = settings_field_get(record, row);
        settings_field_set(record, row, snapshot_int(snap, kGraphicsSection, kGraphicsFieldTable[row].key, current));
    }
}

} // namespace

void settings_load(HostSettings* record) {
    if (!record) return;
    settings_read_file(record);
    settings_apply_env_overrides(record);
}

void settings_load_run(HostSettings* record) {
    if (!record) return;
    settings_read_file(record);
    // What a save writes for a field the environment set: the file's value
    // as any save of it would write it (clamped).
    HostSettings file = *record;
    settings_clamp(&file);
    uint32_t rows = 0;
    settings_apply_env_overrides(record, &rows);
    g_file.run_record = record;
    for (int row = 0; row < kGraphicsFieldCount; ++row) {
        g_file.holds[row].on = false;
        if (rows & (1u << row)) hold_set(row, settings_field_get(&file, row), settings_field_get(record, row));
    }
}

void settings_override_hold(size_t field, int32_t file_value, int32_t run_value) {
    hold_set(settings_field_row(field), file_value, run_value);
}

bool settings_field_chosen(size_t field) { return hold_let_go(settings_field_row(field)); }

void controls_override_hold(size_t field, int32_t file_value, int32_t run_value) {
    hold_set(control_slot(field), file_value, run_value);
}

bool controls_field_chosen(size_t field) { return hold_let_go(control_slot(field)); }

namespace {

// The GraphicsV1 rows of a save of the record (values point into values).
void graphics_edits(const HostSettings* record, char (&values)[kGraphicsFieldCount][16],
                    IniEdit (&edits)[kGraphicsFieldCount]) {
    const bool run_record = record == g_file.run_record;
    for (int row = 0; row < kGraphicsFieldCount; ++row) {
        int32_t value = settings_field_get(record, row);
        if (run_record) value = hold_written(row, value);
        format_int(values[row], value);
        edits[row] = IniEdit{kGraphicsSection, kGraphicsFieldTable[row].key, values[row]};
    }
}

} // namespace

void settings_save(const HostSettings* record) {
    if (!record) return;
    char values[kGraphicsFieldCount][16];
    IniEdit edits[kGraphicsFieldCount];
    graphics_edits(record, values, edits);
    ini_apply(edits, kGraphicsFieldCount);
}

void settings_save_own(const HostSettings* record) {
    if (!record) return;
    char values[kGraphicsFieldCount][16];
    IniEdit edits[kGraphicsFieldCount];
    graphics_edits(record, values, edits);
    NamedWords ignored;
    ini_store(edits, kGraphicsFieldCount, &ignored, false);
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
    snapshot_take(&snap, kControlsSection);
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
    // The run's controls: a value given for this start alone is written as
    // the file holds it (controls_override_hold).
    if (config == &g_controls) {
        int slot = kGraphicsFieldCount;
        for (const ControlGroup& g : kControlGroups)
            for (int i = 0; i < g.count; ++i, ++slot) {
                int32_t* element = control_element(&copy, g, i);
                *element = hold_written(slot, *element);
            }
    }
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

char* music_pack_path_get() { return ini_read_path("MSU1"); }
bool music_pack_path_clear() { return ini_write_path("MSU1", nullptr) == IniWrite::kSaved; }

void settings_set_file_dialog(FileDialogFn fn) { g_file.dialog = fn; }

char* open_file_dialog(const char* title, const char* filter) {
    if (!g_file.dialog) return nullptr;
    char* chosen = g_file.dialog(title, filter);
    if (!chosen) return nullptr;
    // The caller gets a buffer of the documented size at least, the name
    // whole: what is opened is what was chosen.
    char* out = path_copy(chosen, std::strlen(chosen));
    std::free(chosen);
    return out;
}
