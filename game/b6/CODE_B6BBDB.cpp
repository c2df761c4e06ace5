// Camera object (type $5D): the camera box test against the active hero
// (CODE_B6BBF5); with the box flag (bit 0 of $1E11) clear afterwards and the
// object outside the camera window (CODE_BDF7D0), it frees itself with its
// placement (CODE_BDF6D4).
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BBDF $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BBDB block
// stated at: $B6:BBDF block
// stated at: $B6:BBE4 block
// stated at: $B6:BBEA block
// stated at: $B6:BBEE block
// stated at: $B6:BBF0 block
// stated at: $B6:BBF4 block
//
// precision: reconstructed
//
//   $B6:BBDB  22 9C 9B 80  JSL $80:9B9C
//   $B6:BBDF  A6 82        LDX $82
//   $B6:BBE1  20 F5 BB     JSR $BBF5
//   $B6:BBE4  AD 11 1E     LDA $1E11
//   $B6:BBE7  4A           LSR A
//   $B6:BBE8  B0 0A        BCS $BBF4
//   $B6:BBEA  22 D0 F7 BD  JSL $BD:F7D0
//   $B6:BBEE  90 04        BCC $BBF4
//   $B6:BBF0  22 D4 F6 BD  JSL $BD:F6D4
//   $B6:BBF4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BBDB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BBDB_M0X0", 0xB6BBDB);

    KIT_BLOCK(0xB6BBDB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6BBDB);             // $B6:BBDB  JSL $80:9B9C

    KIT_BLOCK(0xB6BBDF, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BBDF, 0x82)));  // $B6:BBDF  LDX $82
    KIT_JSR(lbl::CODE_B6BBF5, 0xB6BBE1);                           // $B6:BBE1  JSR $BBF5

    KIT_BLOCK(0xB6BBE4, kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E11))); // $B6:BBE4  LDA $1E11
    kit_lsr_a16(cpu);                                              // $B6:BBE7  LSR A
    if (kit_branch(cpu, 0xB6BBE4, cpu->flag_c)) goto block_BBF4;   // $B6:BBE8  BCS $BBF4

    KIT_BLOCK(0xB6BBEA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF7D0, 0xB6BBEA);                           // $B6:BBEA  JSL $BD:F7D0

    KIT_BLOCK(0xB6BBEE, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6BBEE, !cpu->flag_c)) goto block_BBF4;  // $B6:BBEE  BCC $BBF4

    KIT_BLOCK(0xB6BBF0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF6D4, 0xB6BBF0);                           // $B6:BBF0  JSL $BD:F6D4

block_BBF4:
    KIT_BLOCK(0xB6BBF4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6BBF4);                                             // $B6:BBF4  RTL
}
