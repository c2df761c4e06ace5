// ROM launcher of the runtime.
#include "launcher.h"

#include "digest.h"
#include "file_sync.h"
#include "path_text.h"
#include "platform.h"

#include <fcntl.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Settles which cartridge image to run. launcher_choose_rom takes the path from the command line,
// else from rom.cfg, else from a dialog, and passes it with an opaque user pointer to a check
// callback; an accepted path is written back to rom.cfg for the next start. The CRC-32, SHA-256
// and known-list entry points differ just in the callback and data they hand over. Digests are
// taken of the image after any copier header. Anchoring changes the working directory, so relative
// paths resolved afterwards, a ROM argument included, start from the executable's folder.
constexpr size_t kPathMax = 1024;

// Borrowed view of the caller's digest table, carried through the void* user argument to
// launcher_check_known; it must outlive the launcher_choose_rom call.
struct KnownList {
    const uint8_t (*digests)[32];
    int count;
};

// "rom.cfg" beside the executable, or in the current directory when the
// executable's directory is relative or the joined path would not fit.
void rom_cfg_path(char* out, size_t capacity) {
    char dir[kPathMax];
    launcher_exe_dir(dir, sizeof dir);
    const bool relative = dir[0] == '.' && (dir[1] == '/' || dir[1] == '\\' || dir[1] == 0);
    // The joined path is accepted up to 511 characters even in a larger buffer; from 512 on, the
    // plain name replaces it. Reading and writing both come through here, so they agree on the
    // file.
    if (relative || std::snprintf(out, capacity, "%srom.cfg", dir) >= static_cast<int>(capacity > 512 ? 512 : capacity))
        std::snprintf(out, capacity, "rom.cfg");
}

// Hashes the image without its copier header, so a dump with the header and one without give the
// same digest.
bool read_image_digest(const char* path, uint8_t digest[32]) {
    RomFileBuffer rom{};
    if (!rom_file_read(path, &rom)) return false;
    sha256(rom.data, rom.length, digest);
    rom_file_free(&rom);
    return true;
}

// An unknown digest brings a warning, not a refusal. What is refused is a path from rom.cfg or the
// dialog that does not open, which sends launcher_choose_rom back to the dialog.
bool launcher_check_known(const char* path, int from_command_line, void* user) {
    const KnownList* list = static_cast<const KnownList*>(user);
    if (!from_command_line) {
        FILE* f = std::fopen(path, "rb");
        if (!f) {
            std::fprintf(stderr, "[Launcher] '%s' is not readable - pick again.\n", path);
            return false;
        }
        std::fclose(f);
    }
    // A null or empty list skips the hashing altogether. A negative result also covers an image
    // that could not be read.
    if (list && list->count > 0 && launcher_match_known_sha256(path, list->digests, list->count) < 0)
        std::fprintf(stderr,
                     "[Launcher] Warning: '%s' is not a recognized ROM for this build - loading anyway; the game may "
                     "misbehave.\n",
                     path);
    return true;
}

} // namespace

bool rom_file_read(const char* path, RomFileBuffer* out) {
    *out = RomFileBuffer{};
    // Non-blocking open of a regular file only; the size is checked on the
    // opened file before anything is allocated or read.
    uint64_t file_size = 0;
    FileOpenStatus status;
    FILE* f = fopen_regular_file(path, kRomFileMaxBytes, &file_size, &status);
    if (!f) {
        // Saved before any printing, since stdio calls may change errno and file_open_status_text
        // needs the value the open left.
        const int reason = errno;
        if (status == FileOpenStatus::kMissing || status == FileOpenStatus::kError)
            std::fprintf(stderr, "[Launcher] Cannot open '%s'\n", path);
        else
            std::fprintf(stderr, "[Launcher] '%s' %s, not a cartridge image\n", path,
                         file_open_status_text(status, reason).c_str());
        return false;
    }
    const long size = static_cast<long>(file_size);
    // An empty file is refused without a message. The upper bound of 64 MiB was applied by the
    // open, so the casts to long and uint32_t lose nothing.
    if (size <= 0) {
        std::fclose(f);
        return false;
    }
    uint8_t* buffer = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size)));
    // A failed allocation skips the read, and a short read counts as failure, so out is filled
    // with a complete file or stays zeroed.
    const bool ok = buffer && std::fread(buffer, 1, static_cast<size_t>(size), f) == static_cast<size_t>(size);
    std::fclose(f);
    if (!ok) {
        std::free(buffer);
        return false;
    }
    // A remainder of 512 bytes over whole KiB marks a copier header: 524,800 bytes is 512 * 1024 +
    // 512, so 512 are skipped and length is 524,288. A file of exactly 524,288 bytes skips
    // nothing.
    const uint32_t skip = size % 1024 == 512 ? 512 : 0;
    out->file = buffer;
    out->data = buffer + skip;
    out->length = static_cast<uint32_t>(size) - skip;
    return true;
}

void rom_file_free(RomFileBuffer* rom) {
    // file is freed, not data, which may point 512 bytes into the block. Clearing the struct
    // afterwards makes a second call free null, which does nothing.
    std::free(rom->file);
    *rom = RomFileBuffer{};
}

void launcher_exe_dir(char* out, size_t capacity) {
    if (!out || capacity == 0) return;
    // The whole path or none: a cut one would name another folder.
    const std::string exe = program_file_path();
    // The separator is kept: "/opt/game/run" has its last one at index 9, giving "/opt/game/". A
    // path of 1,024 characters or more is treated as having none and ends as "./".
    const size_t cut = exe.size() < kPathMax ? exe.find_last_of("/\\") : std::string::npos;
    if (cut == std::string::npos || !name_copy_whole(out, capacity, exe.substr(0, cut + 1).c_str()))
        name_copy_whole(out, capacity, "./");
}

// directory must end with its separator, as launcher_exe_dir returns it, because the probe name is
// appended directly.
bool launcher_dir_writable(const char* directory) {
    char probe[kPathMax];
    if (std::snprintf(probe, sizeof probe, "%s.kestrun_write_probe", directory) >= static_cast<int>(sizeof probe))
        return false;
    // Only a new file is made (and removed again): a file, a link or a pipe
    // that already has the probe's name is left as it is, and the folder's
    // own permissions answer instead.
    const int fd = ::open(probe, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    // O_EXCL makes the open fail with EEXIST when the name is taken; any other error means not
    // writable.
    if (fd < 0) return errno == EEXIST && ::access(directory, W_OK | X_OK) == 0;
    ::close(fd);
    ::unlink(probe);
    return true;
}

bool launcher_anchor_to_exe_dir() {
    char dir[kPathMax];
    launcher_exe_dir(dir, sizeof dir);
    // "./" is also what launcher_exe_dir gives when it has no usable path, so the length is tested
    // again to tell the user about that one cause. A folder such as ".games/" does not match, as
    // its second character is neither a separator nor the end.
    if (dir[0] == '.' && (dir[1] == '/' || dir[1] == '\\' || dir[1] == 0)) {
        if (program_file_path().size() >= kPathMax)
            std::fprintf(stderr,
                         "[Launcher] Executable path is longer than %zu characters; config and saves stay in the "
                         "current directory.\n",
                         kPathMax - 1);
        return false;
    }
    if (!launcher_dir_writable(dir)) {
        std::fprintf(stderr,
                     "[Launcher] Executable directory '%s' is not writable; config and saves stay in the current "
                     "directory.\n",
                     dir);
        return false;
    }
    if (chdir(dir) != 0) {
        std::fprintf(stderr, "[Launcher] Could not change directory to '%s'.\n", dir);
        return false;
    }
    std::fprintf(stderr, "[Launcher] Config/saves anchored to '%s'.\n", dir);
    return true;
}

// An empty first argument or one starting with '-' is not taken as a ROM, and later arguments are
// not looked at.
bool launcher_has_rom_argument(int argc, char** argv) { return argc > 1 && argv[1][0] && argv[1][0] != '-'; }

bool launcher_full_path(const char* path, char* out, size_t capacity) {
    char full[PATH_MAX];
    // realpath resolves links and relative parts and needs the file to exist. On failure out is
    // left untouched, so the caller can fall back to the path as typed.
    if (!realpath(path, full)) return false;
    if (std::strlen(full) >= kPathMax || std::strlen(full) >= capacity) return false;
    std::snprintf(out, capacity, "%s", full);
    return true;
}

bool launcher_read_rom_cfg(char* out, size_t capacity) {
    if (!out || capacity == 0) return false;
    out[0] = 0;
    char cfg[kPathMax];
    rom_cfg_path(cfg, sizeof cfg);
    FILE* f = std::fopen(cfg, "r");
    if (!f) return false;
    // The first line whole, however long: a path cut to the buffer would
    // name another file.
    std::string line;
    // c is an int so that a 0xFF byte in the path is not mistaken for EOF.
    for (int c; (c = std::fgetc(f)) != EOF && c != '\n';) line += static_cast<char>(c);
    std::fclose(f);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!name_copy_whole(out, capacity, line.c_str())) {
        std::fprintf(stderr, "[Launcher] The path in '%s' is longer than %zu characters; it is not used.\n", cfg,
                     capacity - 1);
        return false;
    }
    // An empty first line counts as no remembered ROM, the same answer as a missing file.
    return !line.empty();
}

bool launcher_write_rom_cfg(const char* path) {
    char cfg[kPathMax];
    rom_cfg_path(cfg, sizeof cfg);
    // The whole file through the one writer: a temporary file renamed over
    // the old one, a link followed, a pipe no program reads refused at once.
    std::string line = path;
    line += '\n';
    // launcher_choose_rom ignores this result: failing to remember the path does not stop an
    // accepted ROM from being used.
    return write_file_bytes(cfg, line.data(), line.size(), nullptr, 0);
}

bool launcher_rom_dialog(char* out, size_t capacity) {
    static const PlatformFileFilter kFilters[] = {{"SNES ROMs (*.sfc;*.smc)", "*.sfc;*.smc"},
                                                  {"All Files (*.*)", "*.*"}};
    return platform_open_file("Select SNES ROM", kFilters, 2, out, capacity);
}

bool launcher_choose_rom(int argc, char** argv, char* path, size_t capacity, LauncherCheckFn check, void* user) {
    if (!path || capacity == 0) return false;
    path[0] = 0;
    if (launcher_has_rom_argument(argc, argv)) {
        // The resolved path is preferred so that rom.cfg holds a name independent of the working
        // directory. When it cannot be resolved, for example because the file is missing, the
        // argument is used as typed and the check decides.
        if (!launcher_full_path(argv[1], path, capacity) && !name_copy_whole(path, capacity, argv[1])) {
            // Whole or not at all: a cut path would name another file.
            std::fprintf(stderr, "[Launcher] ROM path '%s' is longer than %zu characters; it is not opened.\n",
                         argv[1], capacity - 1);
            return false;
        }
        if (!check || check(path, 1, user)) {
            launcher_write_rom_cfg(path);
            std::printf("[Launcher] ROM: %s\n", path);
            return true;
        }
        // A rejected argument ends the choice with an empty path; neither rom.cfg nor the dialog
        // is tried.
        path[0] = 0;
        return false;
    }
    // The result is not needed, since an empty path already means nothing was remembered and leads
    // to the dialog.
    launcher_read_rom_cfg(path, capacity);
    for (;;) {
        if (!path[0] && !launcher_rom_dialog(path, capacity)) {
            std::fprintf(stderr, "[Launcher] No ROM selected - exiting.\n");
            path[0] = 0;
            return false;
        }
        if (!check || check(path, 0, user)) {
            launcher_write_rom_cfg(path);
            std::printf("[Launcher] ROM: %s\n", path);
            return true;
        }
        // Clearing the path makes the next turn open the dialog; otherwise the same rejected path
        // would be checked forever. The loop ends when a path is accepted or the dialog returns
        // none.
        path[0] = 0;
    }
}

// expected must point to a uint32_t; the value 0 turns the check off before the file is read. On a
// mismatch a command-line ROM is still accepted after the message box, while another is rejected
// so the user picks again. An unreadable image is rejected either way.
bool launcher_check_crc32(const char* path, int from_command_line, void* expected) {
    const uint32_t want = *static_cast<const uint32_t*>(expected);
    if (want == 0) return true;
    RomFileBuffer rom{};
    if (!rom_file_read(path, &rom)) return false;
    const uint32_t got = crc32(rom.data, rom.length);
    rom_file_free(&rom);
    if (got == want) return true;
    char text[256];
    std::snprintf(text, sizeof text,
                  "ROM CRC32 mismatch.\n\nExpected: %08X\nGot:      %08X\n\nPlease select the correct ROM file.", want,
                  got);
    std::fprintf(stderr, "[Launcher] %s\n", text);
    platform_message_box("Wrong ROM", text, kPlatformWarning);
    if (from_command_line) {
        std::fprintf(stderr, "[Launcher] Warning: CRC mismatch for '%s' - continuing anyway\n", path);
        return true;
    }
    return false;
}

bool launcher_check_sha256(const char* path, int from_command_line, void* expected) {
    const uint8_t* want = static_cast<const uint8_t*>(expected);
    // A null digest accepts the path without reading the file; otherwise expected must hold 32
    // bytes. Mismatches are treated as in launcher_check_crc32.
    if (!want) return true;
    uint8_t got[32];
    if (!read_image_digest(path, got)) return false;
    if (std::memcmp(got, want, 32) == 0) return true;
    // 32 bytes become 64 hex digits plus the terminating zero.
    char want_hex[65], got_hex[65], text[512];
    sha256_hex(want, want_hex);
    sha256_hex(got, got_hex);
    std::snprintf(text, sizeof text,
                  "ROM SHA-256 mismatch.\n\nExpected:\n%s\n\nGot:\n%s\n\nPlease select the correct ROM file.", want_hex,
                  got_hex);
    std::fprintf(stderr, "[Launcher] %s\n", text);
    platform_message_box("Wrong ROM", text, kPlatformWarning);
    if (from_command_line) {
        std::fprintf(stderr, "[Launcher] Warning: SHA-256 mismatch for '%s' - continuing anyway\n", path);
        return true;
    }
    return false;
}

// With duplicate digests the lowest index is returned. -1 stands for both an unreadable image and
// one that matches nothing; the hash is printed just for the latter.
int launcher_match_known_sha256(const char* path, const uint8_t (*known)[32], int count) {
    uint8_t got[32];
    if (!read_image_digest(path, got)) return -1;
    for (int i = 0; i < count; ++i)
        if (std::memcmp(got, known[i], 32) == 0) return i;
    char hex[65];
    sha256_hex(got, hex);
    std::fprintf(stderr, "[Launcher] ROM SHA-256 %s matches no known hash.\n", hex);
    return -1;
}

bool launcher_choose_rom_crc32(int argc, char** argv, char* path, size_t capacity, uint32_t expected) {
    // The address of the parameter is enough, because the check runs before launcher_choose_rom
    // returns.
    return launcher_choose_rom(argc, argv, path, capacity, launcher_check_crc32, &expected);
}

bool launcher_choose_rom_sha256(int argc, char** argv, char* path, size_t capacity, const uint8_t* expected) {
    // The cast fits the void* callback argument; launcher_check_sha256 reads the digest and does
    // not change it.
    return launcher_choose_rom(argc, argv, path, capacity, launcher_check_sha256, const_cast<uint8_t*>(expected));
}

bool launcher_choose_rom_known(int argc, char** argv, char* path, size_t capacity, const uint8_t (*known)[32],
                               int count) {
    KnownList list{known, count};
    return launcher_choose_rom(argc, argv, path, capacity, launcher_check_known, &list);
}
