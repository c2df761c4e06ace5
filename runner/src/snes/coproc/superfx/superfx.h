// SuperFX (GSU) coprocessor: a 16-bit RISC processor that draws into a
// bitmap in cartridge RAM. The cartridge owns one record per SuperFX board,
// routes the $3000-$32FF register window and the ROM and RAM banks to it, and
// catches it up to the master clock through gsu_run.
//
// Every operation accepts a null record: reads answer 0 (or the open-bus
// byte) and writes and runs do nothing. A ROM or RAM of size 0 reads 0 and
// ignores writes.
#pragma once

#include <cstdint>

// SFR bits.
constexpr uint16_t kGsuSfrZ = 1u << 1;
constexpr uint16_t kGsuSfrCy = 1u << 2;
constexpr uint16_t kGsuSfrS = 1u << 3;
constexpr uint16_t kGsuSfrOv = 1u << 4;
constexpr uint16_t kGsuSfrGo = 1u << 5;
constexpr uint16_t kGsuSfrR = 1u << 6;
constexpr uint16_t kGsuSfrAlt1 = 1u << 8;
constexpr uint16_t kGsuSfrAlt2 = 1u << 9;
constexpr uint16_t kGsuSfrB = 1u << 12;
constexpr uint16_t kGsuSfrIrq = 1u << 15;

// Widescreen planes: at most 446 columns by 192 rows.
constexpr uint32_t kGsuWsMaxWidth = 446;
constexpr uint32_t kGsuWsMaxHeight = 192;
constexpr uint32_t kGsuWsPlaneBytes = kGsuWsMaxWidth * kGsuWsMaxHeight;
constexpr uint32_t kGsuWsMaxMargin = 111;
constexpr uint32_t kGsuWsReplayGuard = 20000000;
constexpr uint32_t kGsuRunStepCap = 2000000;

struct GsuRegister {
    uint16_t value;
    uint8_t written; // set by every write through the register file
};

// One character row of eight pixels waiting to be written.
struct GsuPixelCache {
    uint16_t offset;  // (y << 5) + (x >> 3); $FFFF means no line
    uint8_t pending;  // bit i: data[i] holds a plotted pixel
    uint8_t data[8];  // data[i] is the pixel whose x & 7 is 7 - i
};

struct GsuState {
    const uint8_t* rom;
    int32_t rom_size;
    uint32_t rom_mask;
    uint8_t* ram;
    uint32_t ram_size;
    uint32_t ram_mask;

    GsuRegister r[16];
    uint16_t sfr;
    uint8_t pbr, rombr, rambr;
    uint16_t cbr;
    uint8_t scbr, scmr, colr, por, bramr, vcr, cfgr, clsr;

    uint8_t pipeline;
    uint16_t ram_address; // address of the last RAM access (SBK)
    uint8_t sreg, dreg;

    uint32_t rom_buffer_countdown;
    uint8_t rom_buffer;
    uint32_t ram_buffer_countdown;
    uint16_t ram_buffer_address;
    uint8_t ram_buffer;

    uint8_t cache[512];
    uint8_t cache_valid[32];
    GsuPixelCache pixel_cache[2]; // [0] the current line, [1] the previous one

    uint64_t anchor; // master clock up to which the GSU has been accounted
    int64_t owed;    // master clocks still to execute

    // Set when the SuperFX stops with its interrupt unmasked; cleared by the
    // CPU's read of $3031. The scheduler reads it through the cartridge.
    uint8_t irq_request;

    // Widescreen replay.
    uint32_t ws_mode;
    uint8_t* ws_back_colour;
    uint8_t* ws_back_coverage;
    uint8_t* ws_front_colour;
    uint8_t* ws_front_coverage;
    GsuState* ws_state_copy;
    uint8_t* ws_ram_copy;
    uint16_t ws_width;
    uint8_t ws_height, ws_margin;
    uint8_t ws_armed, ws_pending, ws_wide, ws_front_valid, ws_back_ready;
    uint8_t ws_clear_count;
    uint16_t ws_clear[8];
    uint16_t ws_a, ws_b;           // bound values recorded at the last matching start
    uint16_t ws_entry;             // R15 of the program to capture
    uint16_t ws_off_a, ws_off_b;   // RAM offsets of the two bound words
    uint8_t ws_bank;               // PBR of the program to capture
};

GsuState* gsu_create(const uint8_t* rom, uint32_t rom_size, uint8_t* ram, uint32_t ram_size);
void gsu_free(GsuState* gsu);
void gsu_reset(GsuState* gsu);
void gsu_run(GsuState* gsu, uint64_t master_clock);
// The register window; only address & $3FF counts.
uint8_t gsu_read_register(GsuState* gsu, uint16_t addr);
void gsu_write_register(GsuState* gsu, uint16_t addr, uint8_t value);
// Console CPU accesses of cartridge ROM and RAM; a RAM read the chip refuses
// gives the open-bus byte passed in.
uint8_t gsu_cpu_read_rom(GsuState* gsu, uint32_t offset);
uint8_t gsu_cpu_read_ram(GsuState* gsu, uint32_t offset, uint8_t open_bus);
void gsu_cpu_write_ram(GsuState* gsu, uint32_t offset, uint8_t value);

// Instruction interpreter.
void gsu_step(GsuState* gsu);
void gsu_execute(GsuState* gsu, uint8_t opcode);
void gsu_clock(GsuState* gsu, uint32_t clocks);
uint8_t gsu_bus_read(GsuState* gsu, uint32_t addr24);
void gsu_bus_write(GsuState* gsu, uint32_t addr24, uint8_t value);
uint8_t gsu_fetch(GsuState* gsu, uint16_t addr);
uint8_t gsu_pipe(GsuState* gsu);
void gsu_invalidate_cache(GsuState* gsu);

// Bitmap plotting.
uint32_t gsu_char_number(const GsuState* gsu, uint32_t x, uint32_t y);
uint32_t gsu_pixel_address(const GsuState* gsu, uint32_t x, uint32_t y);
void gsu_plot(GsuState* gsu, uint32_t x, uint32_t y);
uint8_t gsu_rpix(GsuState* gsu, uint32_t x, uint32_t y);
void gsu_flush_pixel_cache(GsuState* gsu, GsuPixelCache* cache);
uint8_t gsu_plot_colour(const GsuState* gsu, uint8_t value);
// Bitplanes of the current colour depth (2, 4 or 8).
uint32_t gsu_bitplanes(const GsuState* gsu);
// Whether COLR is skipped by PLOT under the current POR and depth.
bool gsu_colour_transparent(const GsuState* gsu);
uint8_t gsu_dithered_colour(const GsuState* gsu, int32_t x, int32_t y);
// The colour of pixel (x, y) as it stands in RAM, without clocks.
uint8_t gsu_peek_pixel(GsuState* gsu, uint32_t x, uint32_t y);

// Widescreen replay: one chosen program re-run on a copy of its state with
// widened bounds into wide colour and coverage planes.
void gsu_ws_set_mode(GsuState* gsu, uint32_t mode);
uint32_t gsu_ws_mode(const GsuState* gsu);
void gsu_ws_configure(GsuState* gsu, uint32_t margin, uint8_t bank, uint16_t entry, uint16_t off_a,
                      uint16_t off_b, uint32_t height);
void gsu_ws_set_clear_words(GsuState* gsu, const uint16_t* offsets, uint32_t count);
bool gsu_ws_front(const GsuState* gsu, const uint8_t** colour, const uint8_t** coverage,
                  uint16_t* width, uint8_t* height);
void gsu_ws_publish(GsuState* gsu);
bool gsu_ws_replay(GsuState* gsu);
void gsu_ws_finish(GsuState* gsu);
// Called after a console CPU write to $301F has set GO.
void gsu_ws_capture(GsuState* gsu);
void gsu_ws_plot(GsuState* gsu);
uint8_t gsu_ws_rpix(GsuState* gsu);
void gsu_ws_free_buffers(GsuState* gsu);
