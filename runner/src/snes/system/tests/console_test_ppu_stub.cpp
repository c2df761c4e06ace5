// Picture processor stand-in with the snapshot sizes of the real one: a
// 66,664-byte core section and a 46-byte latch section. It records register
// writes and reads and answers reads from a table.
#include "snes/system/console_links.h"
#include "console_test_stubs.h"
#include "util/state_stream.h"

#define WEAK __attribute__((weak))

struct PpuState {
    uint8_t core[8 + 64 + 66592]; // magic, size, register block, memories
    uint8_t latches[8 + 38];
};

WEAK PpuState* ppu_create() { return new PpuState{}; }
WEAK void ppu_free(PpuState* ppu) { delete ppu; }
WEAK void ppu_reset(PpuState*) {}

WEAK uint8_t ppu_read(PpuState*, uint8_t reg) {
    g_links.ppu_reads.push_back(reg);
    return g_links.ppu_read_values[reg];
}

WEAK void ppu_write(PpuState*, uint8_t reg, uint8_t value) {
    g_links.ppu_writes.push_back({reg, value});
}

// The system bus's word write of $2118/$2119, recorded as its two writes.
WEAK void ppu_vram_write_word(PpuState*, uint16_t word) {
    g_links.ppu_writes.push_back({0x18, (uint8_t)word});
    g_links.ppu_writes.push_back({0x19, (uint8_t)(word >> 8)});
}

WEAK void ppu_save_state(PpuState* ppu, StateStream* s) {
    state_transfer(s, ppu->core, sizeof ppu->core);
}

WEAK void ppu_save_latches(PpuState* ppu, StateStream* s) {
    state_transfer(s, ppu->latches, sizeof ppu->latches);
}

WEAK void ppu_reset_latches(PpuState*) { g_links.ppu_latch_resets++; }
WEAK void ppu_set_beam_source(PpuBeamFn, void*) {}
