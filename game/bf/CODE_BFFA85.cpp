// The sound of the current sprite when it is hit: its type word, compared in
// turn with eight types, picks one effect, requested through Sound_QueueSFX;
// any other type requests nothing and leaves the type word in A. Y ends as
// CurrentSpriteSlot, X is kept.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:FA85-$FAE6, up to the next label CODE_BFFAE7
// gap: $BF:FADD-$FAE6 before the next label: bytes the steps' forms leave over, not known
// free bytes: $BF:FA8A-$FAB2 the compare chain in the order of the steps, each CMP with a BEQ to its load (shortest)
// free bytes: $BF:FABA-$FADC each effect's LDA but the first followed by a BRA back to the shared JSR (shortest)
//
// The request is stated at $BF:FAB6 and its RTL at $BF:FAB9: the first
// effect's load (type $05) runs on into the shared JSR, the seven others
// follow it.
// stated at: $BF:FAB2 RTL
// stated at: $BF:FAB6 JSR Sound_QueueSFX
// stated at: $BF:FAB9 RTL
//
// precision: reconstructed
//
//   $BF:FA85  A4 82        LDY $82
//   $BF:FA87  B9 45 0D     LDA $0D45,Y
//   $BF:FA8A  C9 05 00     CMP #$0005
//   $BF:FA8D  F0 24        BEQ $FAB3
//   $BF:FA8F  C9 4D 00     CMP #$004D
//   $BF:FA92  F0 26        BEQ $FABA
//   $BF:FA94  C9 46 00     CMP #$0046
//   $BF:FA97  F0 26        BEQ $FABF
//   $BF:FA99  C9 1A 00     CMP #$001A
//   $BF:FA9C  F0 26        BEQ $FAC4
//   $BF:FA9E  C9 68 00     CMP #$0068
//   $BF:FAA1  F0 26        BEQ $FAC9
//   $BF:FAA3  C9 29 00     CMP #$0029
//   $BF:FAA6  F0 26        BEQ $FACE
//   $BF:FAA8  C9 19 00     CMP #$0019
//   $BF:FAAB  F0 26        BEQ $FAD3
//   $BF:FAAD  C9 50 00     CMP #$0050
//   $BF:FAB0  F0 26        BEQ $FAD8
//   $BF:FAB2  6B           RTL
//   $BF:FAB3  A9 49 00     LDA #$0049
//   $BF:FAB6  20 0D FB     JSR $FB0D
//   $BF:FAB9  6B           RTL
//   $BF:FABA  A9 43 00     LDA #$0043
//   $BF:FABD  80 F7        BRA $FAB6
//   $BF:FABF  A9 53 00     LDA #$0053
//   $BF:FAC2  80 F2        BRA $FAB6
//   $BF:FAC4  A9 42 00     LDA #$0042
//   $BF:FAC7  80 ED        BRA $FAB6
//   $BF:FAC9  A9 28 00     LDA #$0028
//   $BF:FACC  80 E8        BRA $FAB6
//   $BF:FACE  A9 1D 00     LDA #$001D
//   $BF:FAD1  80 E3        BRA $FAB6
//   $BF:FAD3  A9 0F 00     LDA #$000F
//   $BF:FAD6  80 DE        BRA $FAB6
//   $BF:FAD8  A9 48 00     LDA #$0048
//   $BF:FADB  80 D9        BRA $FAB6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFA85_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFA85_M0X0", 0xBFFA85);

    KIT_BLOCK(0xBFFA85, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFA85, 0x82))); // $BF:FA85  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFFA85, 0x0D45))); // $BF:FA87  LDA $0D45,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0005);                             // $BF:FA8A  CMP #$0005
    if (kit_branch(cpu, 0xBFFA85, cpu->flag_z)) goto block_FAB3;         // $BF:FA8D  BEQ $FAB3

    KIT_BLOCK(0xBFFA8F, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x004D);                             // $BF:FA8F  CMP #$004D
    if (kit_branch(cpu, 0xBFFA8F, cpu->flag_z)) goto block_FABA;         // $BF:FA92  BEQ $FABA

    KIT_BLOCK(0xBFFA94, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0046);                             // $BF:FA94  CMP #$0046
    if (kit_branch(cpu, 0xBFFA94, cpu->flag_z)) goto block_FABF;         // $BF:FA97  BEQ $FABF

    KIT_BLOCK(0xBFFA99, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x001A);                             // $BF:FA99  CMP #$001A
    if (kit_branch(cpu, 0xBFFA99, cpu->flag_z)) goto block_FAC4;         // $BF:FA9C  BEQ $FAC4

    KIT_BLOCK(0xBFFA9E, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0068);                             // $BF:FA9E  CMP #$0068
    if (kit_branch(cpu, 0xBFFA9E, cpu->flag_z)) goto block_FAC9;         // $BF:FAA1  BEQ $FAC9

    KIT_BLOCK(0xBFFAA3, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0029);                             // $BF:FAA3  CMP #$0029
    if (kit_branch(cpu, 0xBFFAA3, cpu->flag_z)) goto block_FACE;         // $BF:FAA6  BEQ $FACE

    KIT_BLOCK(0xBFFAA8, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0019);                             // $BF:FAA8  CMP #$0019
    if (kit_branch(cpu, 0xBFFAA8, cpu->flag_z)) goto block_FAD3;         // $BF:FAAB  BEQ $FAD3

    KIT_BLOCK(0xBFFAAD, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0050);                                              // $BF:FAAD  CMP #$0050
    if (kit_branch(cpu, 0xBFFAAD, cpu->flag_z)) goto block_FAD8;         // $BF:FAB0  BEQ $FAD8

    KIT_BLOCK(0xBFFAB2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFAB2);                                                   // $BF:FAB2  RTL

block_FAB3:
    KIT_BLOCK(0xBFFAB3, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0049);                                              // $BF:FAB3  LDA #$0049

block_FAB6:
    KIT_BLOCK(0xBFFAB6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sound_QueueSFX, 0xBFFAB6);                              // $BF:FAB6  JSR $FB0D

    KIT_BLOCK(0xBFFAB9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFAB9);                                                   // $BF:FAB9  RTL

block_FABA:
    KIT_BLOCK(0xBFFABA, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0043);                                              // $BF:FABA  LDA #$0043
    goto block_FAB6;                                                     // $BF:FABD  BRA $FAB6

block_FABF:
    KIT_BLOCK(0xBFFABF, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0053);                                              // $BF:FABF  LDA #$0053
    goto block_FAB6;                                                     // $BF:FAC2  BRA $FAB6

block_FAC4:
    KIT_BLOCK(0xBFFAC4, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0042);                                              // $BF:FAC4  LDA #$0042
    goto block_FAB6;                                                     // $BF:FAC7  BRA $FAB6

block_FAC9:
    KIT_BLOCK(0xBFFAC9, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0028);                                              // $BF:FAC9  LDA #$0028
    goto block_FAB6;                                                     // $BF:FACC  BRA $FAB6

block_FACE:
    KIT_BLOCK(0xBFFACE, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x001D);                                              // $BF:FACE  LDA #$001D
    goto block_FAB6;                                                     // $BF:FAD1  BRA $FAB6

block_FAD3:
    KIT_BLOCK(0xBFFAD3, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x000F);                                              // $BF:FAD3  LDA #$000F
    goto block_FAB6;                                                     // $BF:FAD6  BRA $FAB6

block_FAD8:
    KIT_BLOCK(0xBFFAD8, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0048);                                              // $BF:FAD8  LDA #$0048
    goto block_FAB6;                                                     // $BF:FADB  BRA $FAB6
}
