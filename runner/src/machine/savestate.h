// Snapshot images ("SLTR", layout version 9 written, 4 to 9 read) in memory
// and in files, the saves directory and its file names, and the runtime-side
// SRAM file.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kSnapshotMagic = 0x52544C53; // "SLTR"
constexpr uint32_t kSnapshotMinVersion = 4;
constexpr size_t kSnapshotHeaderBytes = 8;

// Section sizes of the console part of an image.
constexpr size_t kSnapCoreCpuBytes = 24;
constexpr size_t kSnapApuBytes = 99255;
constexpr size_t kSnapDmaBytes = 216;
constexpr size_t kSnapPpuBytes = 66664;
constexpr size_t kSnapPpuLatchBytes = 46;
constexpr size_t kSnapTimingBytes = 40;    // versions 6 and later
constexpr size_t kSnapOldTimingBytes = 48; // versions 4 and 5
constexpr size_t kSnapWramBytes = 131072;
constexpr size_t kSnapJoypadBytes = 7;     // versions 7 and later
// An image can hold at most the console part, the host block and the
// widescreen section with its two largest blobs; memory and file loads both
// refuse anything larger.
constexpr size_t kSnapshotMaxBytes = (size_t{96} << 20);

// Every image this program writes ends with a digest trailer, found from
// the image's end: the SHA-256 of every byte before it, that byte count
// (u64) and the magic "SLTD". Readers refuse an image whose trailer does not
// match; an image without one (written before trailers) is read after the
// layout checks alone, and a file load says on standard output that it was
// not checked.
constexpr uint32_t kSnapshotTrailerMagic = 0x44544C53; // "SLTD"
constexpr size_t kSnapshotTrailerBytes = 32 + 8 + 4;

// Byte count of the console part of an image of this version for the
// loaded cartridge (header included), or 0 without a machine.
size_t savestate_console_bytes(uint32_t version);
// Checks a whole image against its digest trailer when it has one and
// against the layout its version and its own section headers give: false
// (with the reason in *why when given: words that follow "is", such as
// "damaged: its digest does not match" or "cut short") for anything a load
// would have to refuse. Touches no state.
bool savestate_validate(const uint8_t* image, size_t length, const char** why);
// How many images without a digest trailer were loaded in this run (any
// entry point); the front end then keeps a copy of the save file before the
// loaded SRAM replaces it.
uint32_t savestate_unchecked_loads();

// Whole images. write_mem with a null buffer returns the image size; 0 on
// failure. A failed read leaves the machine unchanged.
size_t savestate_write_mem(uint8_t* buffer, size_t capacity);
bool savestate_read_mem(const uint8_t* buffer, size_t length);
// Files are written by the one file writer (util/file_sync.h): a regular
// file through a temporary name renamed into place, a link at its target, a
// device or a pipe in place; other kinds are refused.
bool savestate_write_file(const char* path);
// The same, with the writer's message of a failure in reason (it names the
// step and the path that failed); "" after a write.
bool savestate_write_file_reason(const char* path, char* reason, size_t capacity);
bool savestate_read_file(const char* path);
// The same, with the reason of a refusal in reason (the words that follow
// the path: "does not exist", "is a directory", "cannot be opened: ...",
// "is damaged: its digest does not match", ...); "" after a load.
bool savestate_read_file_reason(const char* path, char* reason, size_t capacity);

// Saves directory ("saves" by default) and file names.
void saves_set_dir(const char* path);
const char* saves_get_dir();
void saves_ensure_dir();
void sram_save_path(char* out, size_t capacity);
void savestate_slot_path(int slot, char* out, size_t capacity);
void saves_migrate_legacy_sram(const char* game_name);
// The cartridge SRAM from and to the SRAM file.
void runtime_sram_load();
void runtime_sram_save();
// Operation 1 saves, anything else loads.
bool savestate_slot(int operation, int slot);
