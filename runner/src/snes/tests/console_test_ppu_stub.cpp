// Picture processor stand-in with the snapshot sizes of the real one: a
// 66,664-byte core section and a 46-byte latch section. It records register
// writes and reads and answers reads from a table.
#include "console_links.h"
#include "console_test_stubs.h"
#include "state_stream.h"

#define WEAK __attribute__((weak))

WEAK PpuState* ppu_create() { return new PpuState{}; }
WEAK void ppu_free(PpuState* ppu) { delete ppu; }
WEAK void ppu_reset(PpuState* ppu) { ppu->resets++; }

WEAK uint8_t ppu_read(PpuState* ppu, uint8_t reg) {
    ppu->reads.push_back(reg);
    return ppu->read_values[reg];
}

WEAK void ppu_write(PpuState* ppu, uint8_t reg, uint8_t value) {
    ppu->writes.push_back({reg, value});
}

WEAK void ppu_save_state(PpuState* ppu, StateStream* s) {
    state_transfer(s, ppu->core, sizeof ppu->core);
}

WEAK void ppu_save_latches(PpuState* ppu, StateStream* s) {
    state_transfer(s, ppu->latches, sizeof ppu->latches);
}

WEAK void ppu_reset_latches(PpuState* ppu) { ppu->latch_resets++; }
