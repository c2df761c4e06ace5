// Rider placement ($BF:D195-$BF:D1C2): the sprite whose slot offset is in Y
// (the hero standing on the keg) takes the keg's facing (bit 14 of $0C69,
// its other bits kept), the keg's y + $10 (16-bit, wrapping), and the keg's
// collision-flag word, target X speed and X speed. X = the keg's slot
// (CurrentSpriteSlot), Y unchanged; nothing of the keg changes.
//
// Described by its steps without block addresses: it yields
// only at its entry.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D195  A6 82        LDX $82
//   $BF:D197  BD 69 0C     LDA $0C69,X
//   $BF:D19A  59 69 0C     EOR $0C69,Y
//   $BF:D19D  29 00 40     AND #$4000
//   $BF:D1A0  59 69 0C     EOR $0C69,Y
//   $BF:D1A3  99 69 0C     STA $0C69,Y
//   $BF:D1A6  BD C1 0B     LDA $0BC1,X
//   $BF:D1A9  18           CLC
//   $BF:D1AA  69 10 00     ADC #$0010
//   $BF:D1AD  99 C1 0B     STA $0BC1,Y
//   $BF:D1B0  BD A5 12     LDA $12A5,X
//   $BF:D1B3  99 A5 12     STA $12A5,Y
//   $BF:D1B6  BD 25 0F     LDA $0F25,X
//   $BF:D1B9  99 25 0F     STA $0F25,Y
//   $BF:D1BC  BD 89 0E     LDA $0E89,X
//   $BF:D1BF  99 89 0E     STA $0E89,Y
//   $BF:D1C2  60           RTS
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
