// Entry of the unflipped frame drawer for a 5-byte header: the words at the
// frame definition [$5A] + 0, 2 and 4 into $50, $52 and $54 (byte 5, the
// first byte of the piece records, comes along in $55), Y = 5, then a jump to
// CODE_BBAAFE, whose return goes to this routine's caller.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:AAC4  A0 00 00     LDY #$0000
//   $BB:AAC7  B7 5A        LDA [$5A],Y
//   $BB:AAC9  85 50        STA $50
//   $BB:AACB  A0 02 00     LDY #$0002
//   $BB:AACE  B7 5A        LDA [$5A],Y
//   $BB:AAD0  85 52        STA $52
//   $BB:AAD2  A0 04 00     LDY #$0004
//   $BB:AAD5  B7 5A        LDA [$5A],Y
//   $BB:AAD7  85 54        STA $54
//   $BB:AAD9  A0 05 00     LDY #$0005
//   $BB:AADC  4C FE AA     JMP $AAFE
#include "recomp_labels.h"

namespace CODE_BBAAC4_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0xB7, 0x85, 0xA0, 0x4C}));
    for (uint16_t off = 0; off < 6; off += 2) {
        kit_ldy16(cpu, off);                                                // LDY #off
        kit_charge_dp(cpu, kf_.entry_addr);
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y(cpu, 0x5A)));      // LDA [$5A],Y
        kit_charge_dp(cpu, kf_.entry_addr);
        kit_wr16(cpu, kit_dp(cpu, static_cast<uint8_t>(0x50 + off)), cpu->a);  // STA $50+off
    }
    kit_ldy16(cpu, 0x0005);  // LDY #$0005
    KIT_JMP(lbl::CODE_BBAAFE, kf_.entry_addr);  // JMP $AAFE
}

} // namespace CODE_BBAAC4_ns

int CODE_BBAAC4_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBAAC4_M0X0", 0xBBAAC4, CODE_BBAAC4_ns::body);
}
