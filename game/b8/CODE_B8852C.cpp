// Bubble update, once per frame from the frame routine: with
// BubbleTileBase ($1E23) 0 nothing (DB kept); otherwise DB = $B8 (PHK, PLB;
// not restored), the ambient spawner CODE_B88692, then CODE_B88545 for
// every element, X = 0 to $22 in steps of 2 (X = $24 on return).
//
// Bytes reconstructed from the routine's steps, each of their two returns an
// RTL of its own; they meet CODE_B88545.
// free bytes: $B8:852F-$8531 BNE over an RTL of its own for the zero tile base, not a BEQ to
// the RTL of step 5: the next label's address needs the byte (stated)
//
// precision: reconstructed
//
//   $B8:852C  AD 23 1E     LDA $1E23
//   $B8:852F  D0 01        BNE $8532
//   $B8:8531  6B           RTL
//   $B8:8532  4B           PHK
//   $B8:8533  AB           PLB
//   $B8:8534  20 92 86     JSR $8692
//   $B8:8537  A2 00 00     LDX #$0000
//   $B8:853A  20 45 85     JSR $8545
//   $B8:853D  E8           INX
//   $B8:853E  E8           INX
//   $B8:853F  E0 24 00     CPX #$0024
//   $B8:8542  90 F6        BCC $853A
//   $B8:8544  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8852C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8852C_M0X0", 0xB8852C);

    KIT_BLOCK(0xB8852C, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E23)));          // $B8:852C  LDA $1E23
    if (kit_branch(cpu, 0xB8852C, !cpu->flag_z)) goto block_8532; // $B8:852F  BNE $8532

    KIT_BLOCK(0xB88531, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB88531);                                            // $B8:8531  RTL

block_8532:
    KIT_BLOCK(0xB88532, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x20}));
    kit_phk(cpu);                                                 // $B8:8532  PHK
    kit_plb(cpu);                                                 // $B8:8533  PLB
    KIT_JSR(lbl::CODE_B88692, 0xB88534);                          // $B8:8534  JSR $8692

    KIT_BLOCK(0xB88537, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0000);                                       // $B8:8537  LDX #$0000

block_853A:
    KIT_BLOCK(0xB8853A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B88545, 0xB8853A);                          // $B8:853A  JSR $8545

    KIT_BLOCK(0xB8853D, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16<kNoFlags>(cpu);                                     // $B8:853D  INX
    kit_inx16<kNoFlags>(cpu);                                     // $B8:853E  INX
    kit_cpx16(cpu, 0x0024);                                       // $B8:853F  CPX #$0024
    if (kit_branch(cpu, 0xB8853D, !cpu->flag_c)) goto block_853A; // $B8:8542  BCC $853A

    KIT_BLOCK(0xB88544, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB88544);                                            // $B8:8544  RTL
}
