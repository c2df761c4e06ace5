// A game hooks table for any cartridge image other than the game: the frame
// hook starts at the reset vector, runs the cartridge's code in the
// interpreter under the scheduler, sets the NMI flag at vertical blank
// (line 225) and enters the cartridge's own NMI vector when NMI is enabled,
// clears the flag when the vertical blank ends with the frame, and services
// IRQs through the IRQ vector. A write of $4200 that turns the NMI on while
// the flag is up enters the NMI once the instruction after the write has run
// (a WAI there ends at once). Interrupts are entered as the interpreter
// enters them (8 cycles) in the native four-byte form. A CPU that ran WAI
// waits, across frames and saved states, until the IRQ line is raised (at
// the clock it rises) or an NMI is entered; a loop that only spins idles as
// far once and runs on. A CPU stopped by STP stays stopped across frames and
// takes no interrupt (the frames, the clock and the NMI flag go on). The
// snapshot hooks save the host block of the image.
#pragma once

#include "host_block.h"

#include <cstdint>

struct GameHooks;
struct StateStream;

struct GenericHookState {
    uint8_t started;       // 0 until the first frame ran
    uint64_t deadline;     // master clock of the end of the next frame, 0 = unset
    uint32_t resume_pc;    // 24-bit, where the next run continues
    uint32_t last_result;  // last run result; 0: the code stopped
    uint32_t nmi_count;    // NMIs entered
    uint32_t irq_count;    // IRQs entered
    uint8_t stopped;       // the code ran STP: only a reset restarts it
    uint8_t waiting;       // the code ran WAI: it waits for an IRQ or an NMI
};
extern GenericHookState g_generic_hooks;

const GameHooks* generic_hooks_get();
uint64_t generic_frame_hook();
// 1 while the cartridge's code runs; 0 once it stopped (or went off rails).
int generic_is_running();
void generic_hooks_reset();

// Host block of a snapshot (120 bytes) and, for layout version 8 and later,
// an empty widescreen section header (104 bytes).
constexpr uint32_t kWsHeaderBytes = 104;
constexpr uint32_t kWsMagic = 0x38535744;         // "ZWS8"
constexpr uint32_t kWsTileBlobMax = 64u << 20;    // 64 MiB
constexpr uint32_t kWsStreamBlobMax = 1u << 20;   // 1 MiB
void generic_snapshot_save(StateStream* stream);
void generic_snapshot_load(StateStream* stream, uint32_t version);
