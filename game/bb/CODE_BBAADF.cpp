// Entry of the unflipped frame drawer for an 8-byte header (frames with tile
// graphics of their own): the words at the frame definition [$5A] + 0, 2, 4
// and 6 into $50-$57, Y = 8, then on into CODE_BBAAFE (the next byte), whose
// return goes to this routine's caller.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:AADF  A0 00 00     LDY #$0000
//   $BB:AAE2  B7 5A        LDA [$5A],Y
//   $BB:AAE4  85 50        STA $50
//   $BB:AAE6  A0 02 00     LDY #$0002
//   $BB:AAE9  B7 5A        LDA [$5A],Y
//   $BB:AAEB  85 52        STA $52
//   $BB:AAED  A0 04 00     LDY #$0004
//   $BB:AAF0  B7 5A        LDA [$5A],Y
//   $BB:AAF2  85 54        STA $54
//   $BB:AAF4  A0 06 00     LDY #$0006
//   $BB:AAF7  B7 5A        LDA [$5A],Y
//   $BB:AAF9  85 56        STA $56
//   $BB:AAFB  A0 08 00     LDY #$0008
#include "recomp_labels.h"

namespace CODE_BBAADF_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0}));
    for (uint16_t off = 0; off < 8; off += 2) {
        kit_ldy16(cpu, off);                                                // LDY #off
        kit_charge_dp(cpu, kf_.entry_addr);
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y(cpu, 0x5A)));      // LDA [$5A],Y
        kit_charge_dp(cpu, kf_.entry_addr);
        kit_wr16(cpu, kit_dp(cpu, static_cast<uint8_t>(0x50 + off)), cpu->a);  // STA $50+off
    }
    kit_ldy16(cpu, 0x0008);  // LDY #$0008
    KIT_JMP(lbl::CODE_BBAAFE, kf_.entry_addr);  // on into $AAFE
}

} // namespace CODE_BBAADF_ns

int CODE_BBAADF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBAADF_M0X0", 0xBBAADF, CODE_BBAADF_ns::body);
}
