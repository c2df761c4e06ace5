// Rider placement ($BF:D195-$BF:D1C2): the sprite whose slot offset is in Y
// (the hero standing on the keg) takes the keg's facing (bit 14 of $0C69,
// its other bits kept), the keg's y + $10 (16-bit, wrapping), and the keg's
// collision-flag word, target X speed and X speed. X = the keg's slot
// (CurrentSpriteSlot), Y unchanged; nothing of the keg changes.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_BFD195_ns {

KIT_EFFECT_BODY(carry_rider) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x59, 0x29, 0x59, 0x99, 0xBD, 0x18, 0x69, 0x99,
                                                0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0C69)));             // LDA $0C69,X
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0C69)));             // EOR $0C69,Y
    kit_and16(cpu, 0x4000);                                                    // AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0C69)));             // EOR $0C69,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                            // STA $0C69,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0BC1)));             // LDA $0BC1,X
    kit_clc(cpu);                                                              // CLC
    kit_adc16(cpu, 0x0010);                                                    // ADC #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                            // STA $0BC1,Y
    for (uint16_t w : {uint16_t{0x12A5}, uint16_t{0x0F25}, uint16_t{0x0E89}}) {
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, w))); // LDA w,X
        kit_wr16(cpu, kit_abs_y(cpu, w), cpu->a);                // STA w,Y
    }
    KIT_RTS(at); // RTS
}

} // namespace CODE_BFD195_ns

int CODE_BFD195_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD195_M0X0", 0xBFD195, CODE_BFD195_ns::carry_rider);
}
