// Turn back at a wall: on a wall contact that began in this frame
// (CODE_BFD33F) bit 14 of the attribute word $0C69,X is inverted, the
// target X speed and the X speed become $0380, negated ($FC80) when the
// new bit 14 is set, the impact sound plays (CODE_BFD212) and the carry is
// set; otherwise carry clear and nothing changes. X = the slot on return.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D1C3-$D1E9, up to the next label CODE_BFD1EA
// free bytes: none
// stated at: $BF:D1E9 RTS
//
// precision: reconstructed
//
//   $BF:D1C3  20 3F D3     JSR $D33F
//   $BF:D1C6  90 20        BCC $D1E8
//   $BF:D1C8  BD 69 0C     LDA $0C69,X
//   $BF:D1CB  49 00 40     EOR #$4000
//   $BF:D1CE  9D 69 0C     STA $0C69,X
//   $BF:D1D1  A9 80 03     LDA #$0380
//   $BF:D1D4  3C 69 0C     BIT $0C69,X
//   $BF:D1D7  50 04        BVC $D1DD
//   $BF:D1D9  49 FF FF     EOR #$FFFF
//   $BF:D1DC  1A           INC A
//   $BF:D1DD  9D 25 0F     STA $0F25,X
//   $BF:D1E0  9D 89 0E     STA $0E89,X
//   $BF:D1E3  20 12 D2     JSR $D212
//   $BF:D1E6  38           SEC
//   $BF:D1E7  60           RTS
//   $BF:D1E8  18           CLC
//   $BF:D1E9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD1C3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD1C3_M0X0", 0xBFD1C3);

    KIT_BLOCK(0xBFD1C3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD33F, 0xBFD1C3);                                 // $BF:D1C3  JSR $D33F

    KIT_BLOCK(0xBFD1C6, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFD1C6, !cpu->flag_c)) goto block_D1E8;        // $BF:D1C6  BCC $D1E8

    KIT_BLOCK(0xBFD1C8, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0xA9, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD1C8, 0x0C69))); // $BF:D1C8  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $BF:D1CB  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:D1CE  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, 0x0380);                                    // $BF:D1D1  LDA #$0380
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD1C8, 0x0C69)));  // $BF:D1D4  BIT $0C69,X
    if (kit_branch(cpu, 0xBFD1C8, !cpu->flag_v)) goto block_D1DD;        // $BF:D1D7  BVC $D1DD

    KIT_BLOCK(0xBFD1D9, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:D1D9  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:D1DC  INC A

block_D1DD:
    KIT_BLOCK(0xBFD1DD, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:D1DD  STA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:D1E0  STA $0E89,X
    KIT_JSR(lbl::CODE_BFD212, 0xBFD1E3);                                 // $BF:D1E3  JSR $D212

    KIT_BLOCK(0xBFD1E6, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:D1E6  SEC
    KIT_RTS(0xBFD1E7);                                                   // $BF:D1E7  RTS

block_D1E8:
    KIT_BLOCK(0xBFD1E8, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:D1E8  CLC
    KIT_RTS(0xBFD1E9);                                                   // $BF:D1E9  RTS
}
