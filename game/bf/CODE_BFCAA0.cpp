// Deferred attribute of the buddy (X = the slot): while bit 14 of $1271 is
// set and the frame shown $0D11 equals the frame the drawing pass took
// over $0AE5, clears that bit and makes the waiting word $0E55 the attribute
// word; otherwise nothing changes.
//
// stated at: $BF:CAA0 BIT
// stated at: $BF:CAA3 BVS
// stated at: $BF:CAA5 RTS
// stated at: $BF:CAA6 LDA
// stated at: $BF:CAA9 CMP
// stated at: $BF:CAAC BEQ
// stated at: $BF:CAAE RTS
// stated at: $BF:CAAF block
// stated at: $BF:CAB8 LDA
// stated at: $BF:CABE RTS
//
// precision: instruction
//
//   $BF:CAA0  3C 71 12     BIT $1271,X
//   $BF:CAA3  70 01        BVS $CAA6
//   $BF:CAA5  60           RTS
//   $BF:CAA6  BD 11 0D     LDA $0D11,X
//   $BF:CAA9  DD E5 0A     CMP $0AE5,X
//   $BF:CAAC  F0 01        BEQ $CAAF
//   $BF:CAAE  60           RTS
//   $BF:CAAF  BD 71 12     LDA $1271,X
//   $BF:CAB2  29 FF BF     AND #$BFFF
//   $BF:CAB5  9D 71 12     STA $1271,X
//   $BF:CAB8  BD 55 0E     LDA $0E55,X
//   $BF:CABB  9D 69 0C     STA $0C69,X
//   $BF:CABE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCAA0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCAA0_M0X0", 0xBFCAA0);

    KIT_BLOCK(0xBFCAA0, kit_cycles(kW16, kW16, {0x3C, 0x70}));
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCAA0, 0x1271)));  // $BF:CAA0  BIT $1271,X
    if (kit_branch(cpu, 0xBFCAA0, cpu->flag_v)) goto block_CAA6;         // $BF:CAA3  BVS $CAA6

    KIT_BLOCK(0xBFCAA5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFCAA5);                                                   // $BF:CAA5  RTS

block_CAA6:
    KIT_BLOCK(0xBFCAA6, kit_cycles(kW16, kW16, {0xBD, 0xDD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCAA6, 0x0D11))); // $BF:CAA6  LDA $0D11,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCAA6, 0x0AE5)));  // $BF:CAA9  CMP $0AE5,X
    if (kit_branch(cpu, 0xBFCAA6, cpu->flag_z)) goto block_CAAF;         // $BF:CAAC  BEQ $CAAF

    KIT_BLOCK(0xBFCAAE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFCAAE);                                                   // $BF:CAAE  RTS

block_CAAF:
    KIT_BLOCK(0xBFCAAF, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x9D, 0xBD, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCAAF, 0x1271))); // $BF:CAAF  LDA $1271,X
    kit_and16<kNoFlags>(cpu, 0xBFFF);                                    // $BF:CAB2  AND #$BFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x1271), cpu->a);                       // $BF:CAB5  STA $1271,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCAAF, 0x0E55)));  // $BF:CAB8  LDA $0E55,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:CABB  STA $0C69,X
    KIT_RTS(0xBFCABE);                                                   // $BF:CABE  RTS
}
