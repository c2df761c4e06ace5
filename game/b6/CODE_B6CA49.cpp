// Spawn beside the active hero, shared by the set-up states: unless bit 0 of GameStateFlags is
// set, spawns the sprite of init script $B5:9357 (CODE_B5804C), finds the active hero's slot
// (Player_GetIndexOffset_Far) and puts the new sprite 112 pixels to the hero's right, at the
// hero's height. RTS.
//
// When the spawn fails (carry set) the routine returns at once (mend spawn_failed at $B6:CA58,
// on to the RTS): the position is not written, so nothing is written in the name of a slot
// without a sprite, and the hero's slot, which only the position needs, is not looked up. The
// console's bytes look it up and write the position whatever the carry says (a deliberate
// departure of the translation).
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CA6F) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:CA4C-$CA4E AND #$0001 for the bit 0 test (mnemonic)
// free bytes: $B6:CA5C-$CA5D LDX $86 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CA49  AD 79 05     LDA $0579
//   $B6:CA4C  29 01 00     AND #$0001
//   $B6:CA4F  D0 1D        BNE $CA6E
//   $B6:CA51  A0 57 93     LDY #$9357
//   $B6:CA54  22 4C 80 B5  JSL $B5:804C
//   $B6:CA58  22 9C 9B 80  JSL $80:9B9C  // mend spawn_failed $CA6E
//   $B6:CA5C  A6 86        LDX $86
//   $B6:CA5E  B9 19 0B     LDA $0B19,Y
//   $B6:CA61  18           CLC
//   $B6:CA62  69 70 00     ADC #$0070
//   $B6:CA65  9D 19 0B     STA $0B19,X
//   $B6:CA68  B9 C1 0B     LDA $0BC1,Y
//   $B6:CA6B  9D C1 0B     STA $0BC1,X
//   $B6:CA6E  60           RTS
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CA49_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CA49_M0X0", 0xB6CA49);

    KIT_BLOCK(0xB6CA49, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:CA49  LDA $0579
    kit_and16(cpu, 0x0001);                                              // $B6:CA4C  AND #$0001
    if (kit_branch(cpu, 0xB6CA49, !cpu->flag_z)) goto block_CA6E;        // $B6:CA4F  BNE $CA6E

    KIT_BLOCK(0xB6CA51, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x9357);                                              // $B6:CA51  LDY #$9357
    KIT_JSL(lbl::CODE_B5804C, 0xB6CA54);                                 // $B6:CA54  JSL $B5:804C

    if (mend::spawn_failed(cpu)) goto block_CA6E;                        // mend spawn_failed
    KIT_BLOCK(0xB6CA58, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6CA58);                   // $B6:CA58  JSL $80:9B9C

    KIT_BLOCK(0xB6CA5C, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x18, 0x69, 0x9D, 0xB9, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CA5C, 0x86))); // $B6:CA5C  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CA5C, 0x0B19))); // $B6:CA5E  LDA $0B19,Y
    kit_clc(cpu);                                                        // $B6:CA61  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0070);                             // $B6:CA62  ADC #$0070
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:CA65  STA $0B19,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CA5C, 0x0BC1)));  // $B6:CA68  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:CA6B  STA $0BC1,X

block_CA6E:
    KIT_BLOCK(0xB6CA6E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6CA6E);                                                   // $B6:CA6E  RTS
}
