// Bubble update, once per frame from the frame routine: with
// BubbleTileBase ($1E23) 0 nothing (DB kept); otherwise DB = $B8 (PHK, PLB;
// not restored), the ambient spawner CODE_B88692, then CODE_B88545 for
// every element, X = 0 to $22 in steps of 2 (X = $24 on return).
//
// Bytes reconstructed from the routine's steps; they end with the RTL, one
// byte before CODE_B88545.
// free bytes: $B8:852F BEQ to the one RTL for the zero tile base (shortest)
// gap: $B8:8544 after the RTL at $B8:8543, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $B8:852C  AD 23 1E     LDA $1E23
//   $B8:852F  F0 12        BEQ $8543
//   $B8:8531  4B           PHK
//   $B8:8532  AB           PLB
//   $B8:8533  20 92 86     JSR $8692
//   $B8:8536  A2 00 00     LDX #$0000
//   $B8:8539  20 45 85     JSR $8545
//   $B8:853C  E8           INX
//   $B8:853D  E8           INX
//   $B8:853E  E0 24 00     CPX #$0024
//   $B8:8541  90 F6        BCC $8539
//   $B8:8543  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8852C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8852C_M0X0", 0xB8852C);

    KIT_BLOCK(0xB8852C, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E23)));          // $B8:852C  LDA $1E23
    if (kit_branch(cpu, 0xB8852C, cpu->flag_z)) goto block_8543;  // $B8:852F  BEQ $8543

    KIT_BLOCK(0xB88531, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x20}));
    kit_phk(cpu);                                                 // $B8:8531  PHK
    kit_plb(cpu);                                                 // $B8:8532  PLB
    KIT_JSR(lbl::CODE_B88692, 0xB88533);                          // $B8:8533  JSR $8692

    KIT_BLOCK(0xB88536, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0000);                                       // $B8:8536  LDX #$0000

block_8539:
    KIT_BLOCK(0xB88539, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B88545, 0xB88539);                          // $B8:8539  JSR $8545

    KIT_BLOCK(0xB8853C, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16<kNoFlags>(cpu);                                     // $B8:853C  INX
    kit_inx16<kNoFlags>(cpu);                                     // $B8:853D  INX
    kit_cpx16(cpu, 0x0024);                                       // $B8:853E  CPX #$0024
    if (kit_branch(cpu, 0xB8853C, !cpu->flag_c)) goto block_8539; // $B8:8541  BCC $8539

block_8543:
    KIT_BLOCK(0xB88543, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB88543);                                            // $B8:8543  RTL
}
