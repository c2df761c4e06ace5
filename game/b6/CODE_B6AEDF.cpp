// Line-guided platform: starts the landing offsets ($14C5,X := 2) when no sequence runs, the Y
// speed is 0 or negative ($0EF1,X - 1 negative, so $8000 does not count) and the rider history's
// top nibble is %1000 (a rider now after two frames without). Near return, X kept.
//
// Bytes reconstructed from the routine's steps; the stated return ($B6:AEFB) fixes their length,
// and the landing table $B6:AEFC follows up to the next label ($B6:AF1A).
// free bytes: $B6:AEE7 DEC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:AEED-$AEEF AND #$F000 for the step's bit test (mnemonic)
// extent: $B6:AEDF-$AEFB, the routine's stated addresses
// stated at: $B6:AEFB RTS
//
// precision: reconstructed
//
//   $B6:AEDF  BD C5 14     LDA $14C5,X
//   $B6:AEE2  D0 17        BNE $AEFB
//   $B6:AEE4  BD F1 0E     LDA $0EF1,X
//   $B6:AEE7  3A           DEC A
//   $B6:AEE8  10 11        BPL $AEFB
//   $B6:AEEA  BD 71 12     LDA $1271,X
//   $B6:AEED  29 00 F0     AND #$F000
//   $B6:AEF0  C9 00 80     CMP #$8000
//   $B6:AEF3  D0 06        BNE $AEFB
//   $B6:AEF5  A9 02 00     LDA #$0002
//   $B6:AEF8  9D C5 14     STA $14C5,X
//   $B6:AEFB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AEDF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AEDF_M0X0", 0xB6AEDF);

    KIT_BLOCK(0xB6AEDF, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AEDF, 0x14C5)));  // $B6:AEDF  LDA $14C5,X
    if (kit_branch(cpu, 0xB6AEDF, !cpu->flag_z)) goto block_AEFB;        // $B6:AEE2  BNE $AEFB

    KIT_BLOCK(0xB6AEE4, kit_cycles(kW16, kW16, {0xBD, 0x3A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AEE4, 0x0EF1))); // $B6:AEE4  LDA $0EF1,X
    kit_dec_a16(cpu);                                                    // $B6:AEE7  DEC A
    if (kit_branch(cpu, 0xB6AEE4, !cpu->flag_n)) goto block_AEFB;        // $B6:AEE8  BPL $AEFB

    KIT_BLOCK(0xB6AEEA, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AEEA, 0x1271))); // $B6:AEEA  LDA $1271,X
    kit_and16<kNoFlags>(cpu, 0xF000);                                    // $B6:AEED  AND #$F000
    kit_cmp16(cpu, 0x8000);                                              // $B6:AEF0  CMP #$8000
    if (kit_branch(cpu, 0xB6AEEA, !cpu->flag_z)) goto block_AEFB;        // $B6:AEF3  BNE $AEFB

    KIT_BLOCK(0xB6AEF5, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0002);                                              // $B6:AEF5  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:AEF8  STA $14C5,X

block_AEFB:
    KIT_BLOCK(0xB6AEFB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6AEFB);                                                   // $B6:AEFB  RTS
}
