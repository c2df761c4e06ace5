// A small game-independent ROM launcher: anchoring the working directory to
// the executable's, and finding the image from the command line, "rom.cfg"
// or an open-file dialog, checked by CRC-32, SHA-256 or a list of known
// digests. Dialogs and message boxes go through the platform layer.
#pragma once

#include <cstddef>
#include <cstdint>

struct RomFileBuffer {
    uint8_t* file;       // owned: the whole file
    const uint8_t* data; // the image inside it (after a 512-byte copier header)
    uint32_t length;     // image bytes
};

// Cartridge images larger than this are refused before they are read.
constexpr uint64_t kRomFileMaxBytes = uint64_t{64} << 20;

// Reads the file; "[Launcher] Cannot open '%s'" when it does not open, and a
// line naming the kind when it is a directory, FIFO, device or too large.
bool rom_file_read(const char* path, RomFileBuffer* out);
void rom_file_free(RomFileBuffer* rom);

// Identity check of a candidate path; from_command_line is 1 for the first
// argument. True accepts.
using LauncherCheckFn = bool (*)(const char* path, int from_command_line, void* user);

bool launcher_anchor_to_exe_dir();
bool launcher_dir_writable(const char* directory);
// The executable's directory with its trailing separator, or "./".
void launcher_exe_dir(char* out, size_t capacity);
bool launcher_has_rom_argument(int argc, char** argv);
bool launcher_full_path(const char* path, char* out, size_t capacity);
bool launcher_choose_rom(int argc, char** argv, char* path, size_t capacity, LauncherCheckFn check, void* user);
bool launcher_choose_rom_crc32(int argc, char** argv, char* path, size_t capacity, uint32_t expected);
bool launcher_choose_rom_sha256(int argc, char** argv, char* path, size_t capacity, const uint8_t* expected);
bool launcher_choose_rom_known(int argc, char** argv, char* path, size_t capacity, const uint8_t (*known)[32],
                               int count);
bool launcher_read_rom_cfg(char* out, size_t capacity);
bool launcher_write_rom_cfg(const char* path);
bool launcher_rom_dialog(char* out, size_t capacity);
// Index of the first known digest the image at path matches, or -1.
int launcher_match_known_sha256(const char* path, const uint8_t (*known)[32], int count);
bool launcher_check_crc32(const char* path, int from_command_line, void* expected);
bool launcher_check_sha256(const char* path, int from_command_line, void* expected);
