// Swinging rope hand-over: places the active hero (Y) on the rope, then the
// partner ($1923 XOR 6) when bit 15 of its $1271 is set and it is in hero
// state $33, after clearing the rope's climb step $1491.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:ED2A $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:ED13 block
// stated at: $BF:ED16 block
// stated at: $BF:ED22 block
// stated at: $BF:ED2A block
// stated at: $BF:ED2F JSR CODE_BFED33
// stated at: $BF:ED32 block
//
// precision: reconstructed
//
//   $BF:ED13  20 33 ED     JSR $ED33
//   $BF:ED16  AD 23 19     LDA $1923
//   $BF:ED19  49 06 00     EOR #$0006
//   $BF:ED1C  A8           TAY
//   $BF:ED1D  B9 71 12     LDA $1271,Y
//   $BF:ED20  10 10        BPL $ED32
//   $BF:ED22  B9 29 10     LDA $1029,Y
//   $BF:ED25  C9 33 00     CMP #$0033
//   $BF:ED28  D0 08        BNE $ED32
//   $BF:ED2A  A6 82        LDX $82
//   $BF:ED2C  9E 91 14     STZ $1491,X
//   $BF:ED2F  20 33 ED     JSR $ED33
//   $BF:ED32  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFED13_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFED13_M0X0", 0xBFED13);

    KIT_BLOCK(0xBFED13, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFED33, 0xBFED13);                                 // $BF:ED13  JSR $ED33

    KIT_BLOCK(0xBFED16, kit_cycles(kW16, kW16, {0xAD, 0x49, 0xA8, 0xB9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1923)));       // $BF:ED16  LDA $1923
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:ED19  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $BF:ED1C  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFED16, 0x1271)));  // $BF:ED1D  LDA $1271,Y
    if (kit_branch(cpu, 0xBFED16, !cpu->flag_n)) goto block_ED32;        // $BF:ED20  BPL $ED32

    KIT_BLOCK(0xBFED22, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFED22, 0x1029))); // $BF:ED22  LDA $1029,Y
    kit_cmp16(cpu, 0x0033);                                              // $BF:ED25  CMP #$0033
    if (kit_branch(cpu, 0xBFED22, !cpu->flag_z)) goto block_ED32;        // $BF:ED28  BNE $ED32

    KIT_BLOCK(0xBFED2A, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFED2A, 0x82)));        // $BF:ED2A  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), 0);                            // $BF:ED2C  STZ $1491,X
    KIT_JSR(lbl::CODE_BFED33, 0xBFED2F);                                 // $BF:ED2F  JSR $ED33

block_ED32:
    KIT_BLOCK(0xBFED32, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFED32);                                                   // $BF:ED32  RTS
}
