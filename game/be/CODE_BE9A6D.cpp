// Ledge-stand check (entered through the dispatch table by a script's
// jump-to-routine or per-frame-routine command): a hero moved
// automatically this frame (bit 15 of $1271,X set) is handed to CODE_BEA592
// (which goes on in CODE_BEA527); otherwise the ledge probe CODE_BFAC00
// runs, and once it no longer reports the ledge (carry clear) animation 1
// starts.
//
// Bytes reconstructed from the routine's steps; its return addresses
// ($BE:9A75, $BE:9A7F, $BE:9A84) and RTLs ($BE:9A78, $BE:9A80, $BE:9A85)
// fit these instructions exactly.
//
// free bytes: none
// stated at: $BE:9A72 JSL CODE_BFAC00
// stated at: $BE:9A78 RTL
// stated at: $BE:9A7C JSL Player_SetAnimation
// stated at: $BE:9A80 RTL
// stated at: $BE:9A81 JSL CODE_BEA592
// stated at: $BE:9A85 RTL
//
// precision: reconstructed
//
//   $BE:9A6D  BD 71 12     LDA $1271,X
//   $BE:9A70  30 0F        BMI $9A81
//   $BE:9A72  22 00 AC BF  JSL $BF:AC00
//   $BE:9A76  90 01        BCC $9A79
//   $BE:9A78  6B           RTL
//   $BE:9A79  A9 01 00     LDA #$0001
//   $BE:9A7C  22 A4 80 BE  JSL $BE:80A4
//   $BE:9A80  6B           RTL
//   $BE:9A81  22 92 A5 BE  JSL $BE:A592
//   $BE:9A85  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9A6D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9A6D_M0X0", 0xBE9A6D);

    KIT_BLOCK(0xBE9A6D, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9A6D, 0x1271))); // $BE:9A6D  LDA $1271,X
    if (kit_branch(cpu, 0xBE9A6D, cpu->flag_n)) goto block_9A81;        // $BE:9A70  BMI $9A81

    KIT_BLOCK(0xBE9A72, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFAC00, 0xBE9A72);                                // $BE:9A72  JSL $BF:AC00

    KIT_BLOCK(0xBE9A76, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBE9A76, !cpu->flag_c)) goto block_9A79;       // $BE:9A76  BCC $9A79

    KIT_BLOCK(0xBE9A78, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9A78);                                                  // $BE:9A78  RTL

block_9A79:
    KIT_BLOCK(0xBE9A79, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                             // $BE:9A79  LDA #$0001
    KIT_JSL(lbl::Player_SetAnimation, 0xBE9A7C);                        // $BE:9A7C  JSL $BE:80A4

    KIT_BLOCK(0xBE9A80, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9A80);                                                  // $BE:9A80  RTL

block_9A81:
    KIT_BLOCK(0xBE9A81, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BEA592, 0xBE9A81);                                // $BE:9A81  JSL $BE:A592

    KIT_BLOCK(0xBE9A85, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9A85);                                                  // $BE:9A85  RTL
}
