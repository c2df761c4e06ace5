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
// free bytes: $BF:FAB3-$FAD8 each effect's LDA followed by a BRA to the shared JSR (shortest)
//
// precision: reconstructed
//
//   $BF:FA85  A4 82        LDY $82
//   $BF:FA87  B9 45 0D     LDA $0D45,Y
//   $BF:FA8A  C9 05 00     CMP #$0005
//   $BF:FA8D  F0 24        BEQ $FAB3
//   $BF:FA8F  C9 4D 00     CMP #$004D
//   $BF:FA92  F0 24        BEQ $FAB8
//   $BF:FA94  C9 46 00     CMP #$0046
//   $BF:FA97  F0 24        BEQ $FABD
//   $BF:FA99  C9 1A 00     CMP #$001A
//   $BF:FA9C  F0 24        BEQ $FAC2
//   $BF:FA9E  C9 68 00     CMP #$0068
//   $BF:FAA1  F0 24        BEQ $FAC7
//   $BF:FAA3  C9 29 00     CMP #$0029
//   $BF:FAA6  F0 24        BEQ $FACC
//   $BF:FAA8  C9 19 00     CMP #$0019
//   $BF:FAAB  F0 24        BEQ $FAD1
//   $BF:FAAD  C9 50 00     CMP #$0050
//   $BF:FAB0  F0 24        BEQ $FAD6
//   $BF:FAB2  6B           RTL
//   $BF:FAB3  A9 49 00     LDA #$0049
//   $BF:FAB6  80 21        BRA $FAD9
//   $BF:FAB8  A9 43 00     LDA #$0043
//   $BF:FABB  80 1C        BRA $FAD9
//   $BF:FABD  A9 53 00     LDA #$0053
//   $BF:FAC0  80 17        BRA $FAD9
//   $BF:FAC2  A9 42 00     LDA #$0042
//   $BF:FAC5  80 12        BRA $FAD9
//   $BF:FAC7  A9 28 00     LDA #$0028
//   $BF:FACA  80 0D        BRA $FAD9
//   $BF:FACC  A9 1D 00     LDA #$001D
//   $BF:FACF  80 08        BRA $FAD9
//   $BF:FAD1  A9 0F 00     LDA #$000F
//   $BF:FAD4  80 03        BRA $FAD9
//   $BF:FAD6  A9 48 00     LDA #$0048
//   $BF:FAD9  20 0D FB     JSR $FB0D
//   $BF:FADC  6B           RTL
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
    if (kit_branch(cpu, 0xBFFA8F, cpu->flag_z)) goto block_FAB8;         // $BF:FA92  BEQ $FAB8

    KIT_BLOCK(0xBFFA94, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0046);                             // $BF:FA94  CMP #$0046
    if (kit_branch(cpu, 0xBFFA94, cpu->flag_z)) goto block_FABD;         // $BF:FA97  BEQ $FABD

    KIT_BLOCK(0xBFFA99, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x001A);                             // $BF:FA99  CMP #$001A
    if (kit_branch(cpu, 0xBFFA99, cpu->flag_z)) goto block_FAC2;         // $BF:FA9C  BEQ $FAC2

    KIT_BLOCK(0xBFFA9E, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0068);                             // $BF:FA9E  CMP #$0068
    if (kit_branch(cpu, 0xBFFA9E, cpu->flag_z)) goto block_FAC7;         // $BF:FAA1  BEQ $FAC7

    KIT_BLOCK(0xBFFAA3, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0029);                             // $BF:FAA3  CMP #$0029
    if (kit_branch(cpu, 0xBFFAA3, cpu->flag_z)) goto block_FACC;         // $BF:FAA6  BEQ $FACC

    KIT_BLOCK(0xBFFAA8, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0019);                             // $BF:FAA8  CMP #$0019
    if (kit_branch(cpu, 0xBFFAA8, cpu->flag_z)) goto block_FAD1;         // $BF:FAAB  BEQ $FAD1

    KIT_BLOCK(0xBFFAAD, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0050);                                              // $BF:FAAD  CMP #$0050
    if (kit_branch(cpu, 0xBFFAAD, cpu->flag_z)) goto block_FAD6;         // $BF:FAB0  BEQ $FAD6

    KIT_BLOCK(0xBFFAB2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFAB2);                                                   // $BF:FAB2  RTL

block_FAB3:
    KIT_BLOCK(0xBFFAB3, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0049);                                              // $BF:FAB3  LDA #$0049
    goto block_FAD9;                                                     // $BF:FAB6  BRA $FAD9

block_FAB8:
    KIT_BLOCK(0xBFFAB8, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0043);                                              // $BF:FAB8  LDA #$0043
    goto block_FAD9;                                                     // $BF:FABB  BRA $FAD9

block_FABD:
    KIT_BLOCK(0xBFFABD, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0053);                                              // $BF:FABD  LDA #$0053
    goto block_FAD9;                                                     // $BF:FAC0  BRA $FAD9

block_FAC2:
    KIT_BLOCK(0xBFFAC2, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0042);                                              // $BF:FAC2  LDA #$0042
    goto block_FAD9;                                                     // $BF:FAC5  BRA $FAD9

block_FAC7:
    KIT_BLOCK(0xBFFAC7, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0028);                                              // $BF:FAC7  LDA #$0028
    goto block_FAD9;                                                     // $BF:FACA  BRA $FAD9

block_FACC:
    KIT_BLOCK(0xBFFACC, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x001D);                                              // $BF:FACC  LDA #$001D
    goto block_FAD9;                                                     // $BF:FACF  BRA $FAD9

block_FAD1:
    KIT_BLOCK(0xBFFAD1, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x000F);                                              // $BF:FAD1  LDA #$000F
    goto block_FAD9;                                                     // $BF:FAD4  BRA $FAD9

block_FAD6:
    KIT_BLOCK(0xBFFAD6, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0048);                                              // $BF:FAD6  LDA #$0048

block_FAD9:
    KIT_BLOCK(0xBFFAD9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sound_QueueSFX, 0xBFFAD9);                              // $BF:FAD9  JSR $FB0D

    KIT_BLOCK(0xBFFADC, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFADC);                                                   // $BF:FADC  RTL
}
