// Airborne motion step of the keg with its landing bounce: the Y speed is
// pushed, the movement step CODE_BFCF1D runs (JSL at $BF:D1F0), the saved
// speed goes to DP $76. Without a landing in this frame (CODE_BFD357) it
// ends in CODE_BFD210 (carry clear). On a landing the negated saved speed,
// when $0100 or more (signed: the keg came down at 1 pixel per frame or
// faster), halved, is the new Y speed, the impact sound plays (CODE_BFD212)
// and the carry is set; a slower landing ends in CODE_BFD210. X = the slot
// on every exit.
//
// Described by its steps without block addresses: it yields only at its
// entry (the barrier keeps the translated CODE_BFCF1D from yielding inside
// it); the JSL is at its given site, the other calls push the kit's rule
// return address.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D1EA  A6 82        LDX $82
//   $BF:D1EC  BD F1 0E     LDA $0EF1,X
//   $BF:D1EF  48           PHA
//   $BF:D1F0  22 1D CF BF  JSL $BF:CF1D
//   $BF:D1F4  68           PLA
//   $BF:D1F5  85 76        STA $76
//   $BF:D1F7  20 57 D3     JSR $D357
//   $BF:D1FA  90 14        BCC $D210
//   $BF:D1FC  A5 76        LDA $76
//   $BF:D1FE  49 FF FF     EOR #$FFFF
//   $BF:D201  1A           INC A
//   $BF:D202  C9 00 01     CMP #$0100
//   $BF:D205  30 09        BMI $D210
//   $BF:D207  4A           LSR A
//   $BF:D208  9D F1 0E     STA $0EF1,X
//   $BF:D20B  20 12 D2     JSR $D212
//   $BF:D20E  38           SEC
//   $BF:D20F  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_BFD1EA_ns {

KIT_EFFECT_BODY(airborne_step) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0EF1)));             // LDA $0EF1,X
    kit_pha16(cpu);                                                            // PHA
    KIT_JSL(lbl::CODE_BFCF1D, 0xBFD1F0);                                       // JSL $BF:CF1D
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x68, 0x85, 0x20}));
    kit_pla16(cpu);                                                             // PLA
    kit_wr16(cpu, kit_dp_c(cpu, at, wram::ScratchPosition), cpu->a);           // STA $76
    KIT_EFFECT_JSR(lbl::CODE_BFD357);                                          // JSR $D357
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (!cpu->flag_c) {                                                        // BCC $D210
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BFD210, at);
    }
    // The landing bounce.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x1A, 0xC9, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::ScratchPosition)));   // LDA $76
    kit_eor16(cpu, 0xFFFF);                                                    // EOR #$FFFF
    kit_inc_a16(cpu);                                                          // INC A
    kit_cmp16(cpu, 0x0100);                                                    // CMP #$0100
    if (cpu->flag_n) {                                                         // BMI $D210
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BFD210, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4A, 0x9D, 0x20}));
    kit_lsr_a16(cpu);                                                          // LSR A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                            // STA $0EF1,X
    KIT_EFFECT_JSR(lbl::CODE_BFD212);                                          // JSR $D212
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu); // SEC
    KIT_RTS(at);  // RTS
}

} // namespace CODE_BFD1EA_ns

int CODE_BFD1EA_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD1EA_M0X0", 0xBFD1EA, CODE_BFD1EA_ns::airborne_step);
}
