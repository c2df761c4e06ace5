// A mount entry's request: Y = the current hero's index (DP $82 - 2), the
// mount type word $0516 = A (one word for both heroes) and the hero's mount
// word = 1, a request the hero set-up turns into a spawned mount; A = 1.
//
// Described by its steps without block addresses: it yields only at its
// entry, and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"

namespace CODE_80876D_ns {

using namespace wram;

KIT_EFFECT_BODY(mount_request) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0x88, 0x88, 0x8D, 0xA9, 0x99, 0x60}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDY $82
    kit_dey16(cpu);                                                       // DEY
    kit_dey16(cpu);                                                       // DEY
    kit_wr16(cpu, kit_abs(cpu, HeroInputWords + 4), cpu->a);              // STA $0516
    kit_lda16(cpu, 0x0001);                                               // LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, HeroInputWords), cpu->a);                // STA $0512,Y
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_80876D_ns

int CODE_80876D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80876D_M0X0", 0x80876D, CODE_80876D_ns::mount_request);
}
