// Light-switch barrel, state 0 (armed): the barrel's box and the overlap
// test with mask $0041 against the active hero; at a touch the hold-off timer
// $13E9 = $0020, the switch bit is cleared, the switch timer $1E21 takes the
// barrel's duration $1375 and the state becomes 2. Then the frame and palette
// choice and the off-screen check, whose RTL ends the frame.
//
// Bytes reconstructed from the routine's steps; the block addresses and call
// sites fix the instruction lengths. The touch block's 34 bytes are fixed by
// its length only: the slot reloads and the long-addressed timer store that
// fill it are not fixed by the description.
//
// free bytes: $B6:BFDF $B6:BFF0 $B6:BFF9 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BFD2 block
// stated at: $B6:BFD2 JSL Sprite_ComputeHitbox
// stated at: $B6:BFD6 block
// stated at: $B6:BFD9 JSL CODE_BBA574
// stated at: $B6:BFDD block
// stated at: $B6:BFDF block
// stated at: $B6:C001 block
// stated at: $B6:C001 JSR CODE_B6C03F
// stated at: $B6:C004 block
// stated at: $B6:C004 JML
//
// precision: reconstructed
//
//   $B6:BFD2  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:BFD6  A9 41 00     LDA #$0041
//   $B6:BFD9  22 74 A5 BB  JSL $BB:A574
//   $B6:BFDD  90 22        BCC $C001
//   $B6:BFDF  A6 82        LDX $82
//   $B6:BFE1  A9 20 00     LDA #$0020
//   $B6:BFE4  9D E9 13     STA $13E9,X
//   $B6:BFE7  AD 79 05     LDA $0579
//   $B6:BFEA  29 FF FE     AND #$FEFF
//   $B6:BFED  8D 79 05     STA $0579
//   $B6:BFF0  A6 82        LDX $82
//   $B6:BFF2  BD 75 13     LDA $1375,X
//   $B6:BFF5  8F 21 1E 7E  STA $7E:1E21
//   $B6:BFF9  A6 82        LDX $82
//   $B6:BFFB  A9 02 00     LDA #$0002
//   $B6:BFFE  9D 29 10     STA $1029,X
//   $B6:C001  20 3F C0     JSR $C03F
//   $B6:C004  5C DF F4 BD  JML $BD:F4DF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BFD2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BFD2_M0X0", 0xB6BFD2);

    KIT_BLOCK(0xB6BFD2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6BFD2);                        // $B6:BFD2  JSL $BB:A4D5

    KIT_BLOCK(0xB6BFD6, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0041);                                              // $B6:BFD6  LDA #$0041
    KIT_JSL(lbl::CODE_BBA574, 0xB6BFD9);                                 // $B6:BFD9  JSL $BB:A574

    KIT_BLOCK(0xB6BFDD, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6BFDD, !cpu->flag_c)) goto block_C001;        // $B6:BFDD  BCC $C001

    KIT_BLOCK(0xB6BFDF, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xAD, 0x29, 0x8D, 0xA6, 0xBD, 0x8F, 0xA6, 0xA9, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BFDF, 0x82))); // $B6:BFDF  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $B6:BFE1  LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:BFE4  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:BFE7  LDA $0579
    kit_and16<kNoFlags>(cpu, 0xFEFF);                                    // $B6:BFEA  AND #$FEFF
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $B6:BFED  STA $0579
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BFDF, 0x82))); // $B6:BFF0  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BFDF, 0x1375))); // $B6:BFF2  LDA $1375,X
    kit_wr16(cpu, kit_long(cpu, 0x7E1E21), cpu->a);                      // $B6:BFF5  STA $7E:1E21
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BFDF, 0x82))); // $B6:BFF9  LDX $82
    kit_lda16(cpu, 0x0002);                                              // $B6:BFFB  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:BFFE  STA $1029,X

block_C001:
    KIT_BLOCK(0xB6C001, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C03F, 0xB6C001);                                 // $B6:C001  JSR $C03F

    KIT_BLOCK(0xB6C004, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4DF, 0xB6C004);                                 // $B6:C004  JML $BD:F4DF
}
