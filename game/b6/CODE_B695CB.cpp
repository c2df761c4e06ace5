// Projectile launch, the body of the animation callback bank_BE_DBE1 (entered by its long jump): a
// sprite of the init script $B5:8CED is spawned (CODE_B5804C); on failure RTL with carry set and A
// = 0; otherwise X = CurrentSpriteSlot, Y = SpawnedSpriteSlot and the projectile's X speed is
// $0300, or $FD00 when bit 14 (horizontal flip) of the spawner's attribute word is set (BIT abs,X:
// V = bit 14). RTL with the spawn's clear carry.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:95E8) fixes their length.
// free bytes: $B6:95D4-$95D5 LDX $82 direct page (shortest)
// free bytes: $B6:95D6-$95D7 LDY $86 direct page (shortest)
// free bytes: $B6:95E3 INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:95CB  A0 ED 8C     LDY #$8CED
//   $B6:95CE  22 4C 80 B5  JSL $B5:804C
//   $B6:95D2  B0 13        BCS $95E7
//   $B6:95D4  A6 82        LDX $82
//   $B6:95D6  A4 86        LDY $86
//   $B6:95D8  A9 00 03     LDA #$0300
//   $B6:95DB  3C 69 0C     BIT $0C69,X
//   $B6:95DE  50 04        BVC $95E4
//   $B6:95E0  49 FF FF     EOR #$FFFF
//   $B6:95E3  1A           INC A
//   $B6:95E4  99 89 0E     STA $0E89,Y
//   $B6:95E7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B695CB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B695CB_M0X0", 0xB695CB);

    KIT_BLOCK(0xB695CB, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8CED);                                              // $B6:95CB  LDY #$8CED
    KIT_JSL(lbl::CODE_B5804C, 0xB695CE);                                 // $B6:95CE  JSL $B5:804C

    KIT_BLOCK(0xB695D2, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB695D2, cpu->flag_c)) goto block_95E7;         // $B6:95D2  BCS $95E7

    KIT_BLOCK(0xB695D4, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xA9, 0x3C, 0x50}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB695D4, 0x82))); // $B6:95D4  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB695D4, 0x86))); // $B6:95D6  LDY $86
    kit_lda16<kNoFlags>(cpu, 0x0300);                                    // $B6:95D8  LDA #$0300
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB695D4, 0x0C69)));  // $B6:95DB  BIT $0C69,X
    if (kit_branch(cpu, 0xB695D4, !cpu->flag_v)) goto block_95E4;        // $B6:95DE  BVC $95E4

    KIT_BLOCK(0xB695E0, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:95E0  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:95E3  INC A

block_95E4:
    KIT_BLOCK(0xB695E4, kit_cycles(kW16, kW16, {0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $B6:95E4  STA $0E89,Y

block_95E7:
    KIT_BLOCK(0xB695E7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB695E7);                                                   // $B6:95E7  RTL
}
