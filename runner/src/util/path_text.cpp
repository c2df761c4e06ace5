/*
 * Puts paths into message text and builds the names the program works with. The note functions
 * share relative_path_folder, whose empty result means there is no folder to mention, so the note
 * is left out. Offsets go into TextNames while the text grows, so each place must be recorded
 * before its name is appended.
 */
#include "path_text.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr char kNoteHead[] = " (relative to ";

} // namespace

std::string relative_path_folder(const char* path) {
    if (!path || !path[0] || path[0] == '/') return "";
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return "";
    return cwd;
}

std::string relative_path_note(const char* path) {
    const std::string folder = relative_path_folder(path);
    return folder.empty() ? "" : kNoteHead + folder + ")";
}

void relative_note_add(std::string* text, TextNames* names, const char* path, int rank) {
    if (!text) return;
    const std::string folder = relative_path_folder(path);
    if (folder.empty()) return;
    *text += kNoteHead;
    // The size here is already past the note's head, so the place covers the folder alone, without
    // the closing bracket.
    text_names_add(names, text->size(), folder.size(), text_rank_folder(rank));
    *text += folder + ")";
}

void path_text_add(std::string* text, TextNames* names, const char* path, int rank) {
    if (!text || !path) return;
    text_names_add(names, text->size(), std::strlen(path), rank, true);
    *text += path;
    relative_note_add(text, names, path, rank);
}

std::string path_made_whole(const char* name, const char* base, int* error) {
    if (error) *error = 0;
    // An empty result with *error 0 means no name was given.
    if (!name || !name[0]) return "";
    std::filesystem::path full(name);
    if (full.is_relative()) {
        std::string from = base ? base : "";
        if (from.empty()) {
            char cwd[PATH_MAX];
            from = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
        }
        full = std::filesystem::path(from) / full;
    }
    // A part that does not exist yet is no error; any other failure to look
    // at a part is.
    std::error_code failed;
    std::filesystem::path whole = std::filesystem::weakly_canonical(full, failed);
    if (failed) {
        if (error) *error = failed.value() ? failed.value() : EIO;
        // The name is still joined to its base, but its links and ".." parts stay unresolved.
        whole = full;
    } else if (whole.empty()) {
        whole = full.lexically_normal();
    }
    // "/tmp/new/" becomes "/tmp/new", while "/" alone is kept.
    std::string text = whole.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

bool name_copy_whole(char* out, size_t capacity, const char* head, const char* tail) {
    if (!out || capacity == 0) return false;
    const size_t a = head ? std::strlen(head) : 0, b = tail ? std::strlen(tail) : 0;
    // Subtracting avoids an overflowing a + b, and >= leaves a byte for the terminator: with
    // capacity 8 and a head of 5, a tail of 2 fits and one of 3 is refused.
    if (a >= capacity || b >= capacity - a) {
        out[0] = '\0';
        return false;
    }
    if (a) std::memcpy(out, head, a);
    if (b) std::memcpy(out + a, tail, b);
    out[a + b] = '\0';
    return true;
}

std::string program_file_path() {
    // A result that fills the buffer may have been cut: read again with more
    // room until it does not.
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n <= 0) return "";
        // readlink adds no terminator, so the length comes from n.
        if (static_cast<size_t>(n) < buffer.size()) return buffer.substr(0, static_cast<size_t>(n));
        // Doubling from 256 ends at 1 MiB, where a full buffer gives up.
        if (buffer.size() >= (size_t{1} << 20)) return "";
        buffer.assign(buffer.size() * 2, '\0');
    }
}
