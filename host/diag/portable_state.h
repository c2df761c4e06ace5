// Reading and checking a portable state bundle captured by another emulator:
// a folder of JSON texts and raw memory files. The JSON texts are searched by
// the bundle's own text rules rather than parsed: an integer key's quoted name
// and colon must occur exactly once and be followed by a decimal number that
// ends at ',' or '}'; a boolean's by true or false; a byte array's by '[' and
// exactly the expected count of numbers 0-255 separated by ','.
//
// portable_state_read loads every file, applies these rules and the value
// checks, and fills a PortableState record. portable_state_import reads the
// bundle, checks every value it needs (including that the start address has a
// translated body) and only then writes WRAM, the CPU records, the APU, the
// PPU, the DMA unit, the console registers and the host's frame state, so a
// refused bundle leaves the running machine as it was.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kBundleTextLimit = 65536;
constexpr size_t kBundleDspTextLimit = 1048576;

struct PortableState {
    int64_t frame_no;
    int64_t reg_a, reg_x, reg_y, reg_s, reg_d, reg_db, reg_pb, reg_pc, total_cycles;
    uint8_t p;          // CPU flags as the P byte
    bool e;             // emulation flag
    uint32_t start_pc;  // bank (bit 7 dropped) << 16 | pc
    uint8_t* wram;      // 131,072 bytes
    uint8_t* spc_ram;   // 65,536 bytes
    uint8_t* vram;      // 65,536 bytes
    uint8_t* io;        // 16,384 bytes: $2000-$5FFF
    uint8_t cgram[512];
    uint8_t oam[544];
    char* manifest;
    char* master;
    char* cpu;
    char* spc;
    char* ppu;
    char* dsp;
};

// Reads the bundle; false with one of the documented messages. The record
// owns its buffers either way: free it with portable_state_free.
bool portable_state_read(const char* folder, PortableState* state, char* error, size_t capacity);
void portable_state_free(PortableState* state);

// Imports the bundle in folder into the running machine; false with one of the
// documented messages in error, the machine unchanged.
bool portable_state_import(const char* folder, char* error, size_t capacity);

// The manifest test: the format text and a version member that is exactly 1.
bool portable_state_manifest_ok(const char* manifest);

char* import_read_text(const char* folder, const char* name, size_t limit);
bool import_read_binary(const char* folder, const char* name, uint8_t* destination, size_t size);
bool json_find_int(const char* text, const char* key, int64_t* out);
bool json_find_bool(const char* text, const char* key, bool* out);
bool json_find_byte_array(const char* text, const char* key, uint8_t* out, size_t count);
bool json_require_int(const char* text, const char* key, int64_t* out, char* error, size_t capacity);
uint8_t json_cpu_flags(const char* text, bool* ok);
void import_set_error(char* error, size_t capacity, const char* message);
