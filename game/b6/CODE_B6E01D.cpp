// Patrol sub-machine, hovering flash: random sound countdown (base $14,
// mask $0F) and hit flag cleared every frame. While the flash countdown
// $0EBD runs: bob, movement step, animation step and palette flash. At 0:
// countdown 90, flags cleared, horizontal and vertical legs started,
// sub-state + 1 and palette $838C. X after the animation step is used as it
// comes back.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:E026 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:E023 JSR CODE_B6E133
// stated at: $B6:E026 block
// stated at: $B6:E030 JSR CODE_B6E1A3
// stated at: $B6:E033 JSR CODE_B6E151
// stated at: $B6:E036 JSL Anim_Advance
// stated at: $B6:E03A JSR CODE_B6E2A7
// stated at: $B6:E03D RTL
// stated at: $B6:E03E block
// stated at: $B6:E047 JSR CODE_B6E202
// stated at: $B6:E04A JSR CODE_B6E265
// stated at: $B6:E04D block
// stated at: $B6:E053 JSR CODE_B6D1FA
// stated at: $B6:E056 RTL
//
// precision: reconstructed
//
//   $B6:E01D  A9 14 00     LDA #$0014
//   $B6:E020  A0 0F 00     LDY #$000F
//   $B6:E023  20 33 E1     JSR $E133
//   $B6:E026  A6 82        LDX $82
//   $B6:E028  9E 95 15     STZ $1595,X
//   $B6:E02B  BD BD 0E     LDA $0EBD,X
//   $B6:E02E  F0 0E        BEQ $E03E
//   $B6:E030  20 A3 E1     JSR $E1A3
//   $B6:E033  20 51 E1     JSR $E151
//   $B6:E036  22 E1 80 BE  JSL $BE:80E1
//   $B6:E03A  20 A7 E2     JSR $E2A7
//   $B6:E03D  6B           RTL
//   $B6:E03E  A9 5A 00     LDA #$005A
//   $B6:E041  9D BD 0E     STA $0EBD,X
//   $B6:E044  9E F9 14     STZ $14F9,X
//   $B6:E047  20 02 E2     JSR $E202
//   $B6:E04A  20 65 E2     JSR $E265
//   $B6:E04D  FE 2D 15     INC $152D,X
//   $B6:E050  A9 8C 83     LDA #$838C
//   $B6:E053  20 FA D1     JSR $D1FA
//   $B6:E056  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E01D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E01D_M0X0", 0xB6E01D);

    KIT_BLOCK(0xB6E01D, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0014);                                    // $B6:E01D  LDA #$0014
    kit_ldy16(cpu, 0x000F);                                              // $B6:E020  LDY #$000F
    KIT_JSR(lbl::CODE_B6E133, 0xB6E023);                                 // $B6:E023  JSR $E133

    KIT_BLOCK(0xB6E026, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E026, 0x82))); // $B6:E026  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:E028  STZ $1595,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E026, 0x0EBD)));  // $B6:E02B  LDA $0EBD,X
    if (kit_branch(cpu, 0xB6E026, cpu->flag_z)) goto block_E03E;         // $B6:E02E  BEQ $E03E

    KIT_BLOCK(0xB6E030, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E1A3, 0xB6E030);                                 // $B6:E030  JSR $E1A3

    KIT_BLOCK(0xB6E033, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E151, 0xB6E033);                                 // $B6:E033  JSR $E151

    KIT_BLOCK(0xB6E036, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6E036);                                // $B6:E036  JSL $BE:80E1

    KIT_BLOCK(0xB6E03A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E2A7, 0xB6E03A);                                 // $B6:E03A  JSR $E2A7

    KIT_BLOCK(0xB6E03D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6E03D);                                                   // $B6:E03D  RTL

block_E03E:
    KIT_BLOCK(0xB6E03E, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0x20}));
    kit_lda16(cpu, 0x005A);                                              // $B6:E03E  LDA #$005A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a);                       // $B6:E041  STA $0EBD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $B6:E044  STZ $14F9,X
    KIT_JSR(lbl::CODE_B6E202, 0xB6E047);                                 // $B6:E047  JSR $E202

    KIT_BLOCK(0xB6E04A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E265, 0xB6E04A);                                 // $B6:E04A  JSR $E265

    KIT_BLOCK(0xB6E04D, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x20}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));                    // $B6:E04D  INC $152D,X
    kit_lda16(cpu, 0x838C);                                              // $B6:E050  LDA #$838C
    KIT_JSR(lbl::CODE_B6D1FA, 0xB6E053);                                 // $B6:E053  JSR $D1FA

    KIT_BLOCK(0xB6E056, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6E056);                                                   // $B6:E056  RTL
}
