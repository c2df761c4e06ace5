// Active state of the wasp (sprite type $19): the hit test CODE_BFC6CD
// first; a hit (1 or $20) gives the common defeat with animation $0114, so
// a wasp hit in a frame neither moves nor animates in it. Otherwise the
// generic movement routine named by $152D,X, one animation tick, the
// contact test CODE_BFC6F2 (its carry unused) and a long jump into the wide
// off-screen check CODE_BDF4EE.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:E0DB-$E110, up to the next label CODE_BFE111
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E0DB  20 CD C6     JSR $C6CD
//   $BF:E0DE  B0 13        BCS $E0F3
//   $BF:E0E0  A6 82        LDX $82
//   $BF:E0E2  BD 2D 15     LDA $152D,X
//   $BF:E0E5  20 79 F1     JSR $F179
//   $BF:E0E8  22 E1 80 BE  JSL $BE:80E1
//   $BF:E0EC  20 F2 C6     JSR $C6F2
//   $BF:E0EF  5C EE F4 BD  JML $BD:F4EE
//   $BF:E0F3  A6 82        LDX $82
//   $BF:E0F5  A9 01 00     LDA #$0001
//   $BF:E0F8  9D 29 10     STA $1029,X
//   $BF:E0FB  9E A1 11     STZ $11A1,X
//   $BF:E0FE  A9 00 06     LDA #$0600
//   $BF:E101  9D F1 0E     STA $0EF1,X
//   $BF:E104  A9 F4 00     LDA #$00F4
//   $BF:E107  9D 8D 0B     STA $0B8D,X
//   $BF:E10A  A9 14 01     LDA #$0114
//   $BF:E10D  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE0DB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE0DB_M0X0", 0xBFE0DB);

    KIT_BLOCK(0xBFE0DB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC6CD, 0xBFE0DB);                                 // $BF:E0DB  JSR $C6CD

    KIT_BLOCK(0xBFE0DE, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFE0DE, cpu->flag_c)) goto block_E0F3;         // $BF:E0DE  BCS $E0F3

    KIT_BLOCK(0xBFE0E0, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE0E0, 0x82))); // $BF:E0E0  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE0E0, 0x152D)));  // $BF:E0E2  LDA $152D,X
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFE0E5);                     // $BF:E0E5  JSR $F179

    KIT_BLOCK(0xBFE0E8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFE0E8);                                // $BF:E0E8  JSL $BE:80E1

    KIT_BLOCK(0xBFE0EC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC6F2, 0xBFE0EC);                                 // $BF:E0EC  JSR $C6F2

    KIT_BLOCK(0xBFE0EF, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xBFE0EF);                                 // $BF:E0EF  JML $BD:F4EE

block_E0F3:
    KIT_BLOCK(0xBFE0F3, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x5C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE0F3, 0x82))); // $BF:E0F3  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:E0F5  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:E0F8  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:E0FB  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $BF:E0FE  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:E101  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x00F4);                                    // $BF:E104  LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:E107  STA $0B8D,X
    kit_lda16(cpu, 0x0114);                                              // $BF:E10A  LDA #$0114
    KIT_JML(lbl::Anim_Start, 0xBFE10D);                                  // $BF:E10D  JML $BE:80AF
}
