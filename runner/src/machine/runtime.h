// Runtime entry points for the host program: the game hooks table, creating
// the machine from a ROM image, running one frame with the joypad state,
// resetting, and delivering audio.
#pragma once

#include <cstddef>
#include <cstdint>

struct ConsoleState;
struct PpuState;
struct RecompTableEntry;
struct StateStream;

// What is particular to one game reaches the runtime through this table; the
// host keeps it for the process's life. Fields in this order.
struct GameHooks {
    const char* name;                                    // save and manifest names
    void (*after_rom_load)();                            // after the ROM is loaded
    uint64_t (*frame_entry)();                           // runs one frame; the next deadline
    void (*post_frame)();                                // composes the picture; the front end calls it
    const char* state_slot_prefix;                       // numbered state slot files
    void (*snapshot_save)(StateStream* stream);          // host section of a snapshot
    void (*snapshot_load)(StateStream* stream, uint32_t version);
    void (*after_state_load)(uint32_t version);
    uint8_t reserved[8];
};

// Called with (frame counter, WRAM) after every frame run when installed.
using RuntimeFrameCallback = void (*)(uint32_t frame, const uint8_t* wram);

// Stores the table (null clears it); sets up MSU-1; the first time, registers
// the tier-two manifest writer at exit.
void runtime_set_game_hooks(const GameHooks* hooks);
const GameHooks* runtime_game_hooks();
// The dispatch table installed at start-up (none: everything interpreted).
void runtime_set_dispatch_table(const RecompTableEntry* table, uint32_t count);

// Creates the machine. Null when the ROM is rejected or no hooks table is
// registered (with a message).
ConsoleState* recomp_runtime_init(const uint8_t* rom, uint32_t size);
// Runs one frame. pads: pad 1 in bits 0-11, pad 2 in bits 12-23, bit order
// B Y Select Start Up Down Left Right A X L R.
void runtime_run_frame(uint32_t pads);
// Resets the machine between frames; flags bit 0 keeps the SRAM.
void runtime_reset(uint32_t flags);
// Clears opposite directions pressed together on each pad.
uint32_t runtime_sanitize_pads(uint32_t pads);

// Fills n stereo frames (two s16 each) at the host rate.
void audio_render(int16_t* out, int n);
void audio_set_paused(int paused);
// 0 "hle", 1 "lle": KESTRUN_EXECUTION_MODE read once.
int execution_mode(int default_mode);

void runtime_set_frame_callback(RuntimeFrameCallback fn);

// The process's machine (null before recomp_runtime_init).
ConsoleState* runtime_console();
uint8_t* runtime_wram();
constexpr uint32_t kRuntimeWramSize = 0x20000;

// Work a host attaches to the frame render (the program's widescreen, HD and
// in-between-frame capture passes). Any entry may be null. All run with the
// frame's output bound: frame_begin before line 0, line_begin once the line's
// HDMA writes are applied and before it is drawn, line_end after it is drawn,
// frame_end after the last line and before the overscan latch.
struct FrameRenderSteps {
    void (*frame_begin)(PpuState* ppu);
    void (*line_begin)(PpuState* ppu, int line);
    void (*line_end)(PpuState* ppu, int line);
    void (*frame_end)(PpuState* ppu);
};

// Attaches the steps to every later frame render (null: none). The record
// stays the caller's and must outlive the attachment.
void runtime_set_render_steps(const FrameRenderSteps* steps);
const FrameRenderSteps* runtime_render_steps();

// The one frame render of the program, the headless runner and the tools:
// binds pixels as the PPU's output (row stride pitch bytes, output flags),
// renders lines 0-224 of the current PPU state with the HDMA replay between
// lines and the attached steps around them, latches the overscan, starts
// vertical blank and gives the PPU its previous output binding back.
void runtime_render_frame(uint32_t* pixels, uint32_t pitch, uint32_t flags);

// Frees the machine and brings the runtime back to its start-up state. For
// tests and tools that boot several images in one process.
void runtime_shutdown();
