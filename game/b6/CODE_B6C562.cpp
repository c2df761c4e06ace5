// The breakable wall's exit state: while the brightness nibble of the word at $051A is not 0, RTL;
// once it is 0, the hand-over CODE_B6C573 and Level_HandleExit; RTL. The state does not change, so
// a further run at brightness 0 hands over and leaves again.
//
// Bytes reconstructed from the routine's steps; they end at the RTL before the next label
// ($B6:C573).
// extent: $B6:C562-$C572, up to the next label CODE_B6C573
// free bytes: $B6:C565-$C567 AND #$000F for the step's bit test (mnemonic)
// free bytes: $B6:C568-$C56A BEQ over a return of its own for the stated early return (the fade
// under way), not a BNE to the final RTL: the extent up to the next label needs the byte (stated)
//
// precision: reconstructed
//
//   $B6:C562  AD 1A 05     LDA $051A
//   $B6:C565  29 0F 00     AND #$000F
//   $B6:C568  F0 01        BEQ $C56B
//   $B6:C56A  6B           RTL
//   $B6:C56B  20 73 C5     JSR $C573
//   $B6:C56E  22 83 83 B8  JSL $B8:8383
//   $B6:C572  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C562_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C562_M0X0", 0xB6C562);

    KIT_BLOCK(0xB6C562, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A))); // $B6:C562  LDA $051A
    kit_and16(cpu, 0x000F);                                        // $B6:C565  AND #$000F
    if (kit_branch(cpu, 0xB6C562, cpu->flag_z)) goto block_C56B;   // $B6:C568  BEQ $C56B

    KIT_BLOCK(0xB6C56A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C56A);                                             // $B6:C56A  RTL

block_C56B:
    KIT_BLOCK(0xB6C56B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C573, 0xB6C56B);                           // $B6:C56B  JSR $C573

    KIT_BLOCK(0xB6C56E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_HandleExit, 0xB6C56E);                      // $B6:C56E  JSL $B8:8383

    KIT_BLOCK(0xB6C572, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C572);                                             // $B6:C572  RTL
}
