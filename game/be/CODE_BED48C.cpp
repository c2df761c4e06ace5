// Script callback, letters companion: unless the sprite linked in $1491,X
// has type $2B, a sprite is spawned from $B5:8ABB (CODE_B5802F); on success
// it is linked both ways ($1375 of the new slot = CurrentSpriteSlot, $1491,X
// = the new slot) and, when the new slot lies below the spawner's, its
// animation timer $1105 is lowered by $0100. Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:D495-$D496 BEQ to the last RTL for "type $2B: return" (shortest)
// free bytes: $BE:D49E-$D49F BCS to the last RTL for "carry set: return" (shortest)
// free bytes: $BE:D4A0-$D4A1 LDY $86 direct page (shortest)
// free bytes: $BE:D4AD-$D4B2 LDA $82 / CMP $86 / BMI for "the difference is negative" (shortest)
// free bytes: $BE:D4A2-$D4A3 LDA $82 direct page (shortest)
// free bytes: $BE:D4A7-$D4A8 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:D48C  BC 91 14     LDY $1491,X
//   $BE:D48F  B9 45 0D     LDA $0D45,Y
//   $BE:D492  C9 2B 00     CMP #$002B
//   $BE:D495  F0 26        BEQ $D4BD
//   $BE:D497  A0 BB 8A     LDY #$8ABB
//   $BE:D49A  22 2F 80 B5  JSL $B5:802F
//   $BE:D49E  B0 1D        BCS $D4BD
//   $BE:D4A0  A4 86        LDY $86
//   $BE:D4A2  A5 82        LDA $82
//   $BE:D4A4  99 75 13     STA $1375,Y
//   $BE:D4A7  A6 82        LDX $82
//   $BE:D4A9  98           TYA
//   $BE:D4AA  9D 91 14     STA $1491,X
//   $BE:D4AD  A5 82        LDA $82
//   $BE:D4AF  C5 86        CMP $86
//   $BE:D4B1  30 0A        BMI $D4BD
//   $BE:D4B3  B9 05 11     LDA $1105,Y
//   $BE:D4B6  38           SEC
//   $BE:D4B7  E9 00 01     SBC #$0100
//   $BE:D4BA  99 05 11     STA $1105,Y
//   $BE:D4BD  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BED48C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BED48C_M0X0", 0xBED48C);

    KIT_BLOCK(0xBED48C, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED48C, 0x1491))); // $BE:D48C  LDY $1491,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBED48C, 0x0D45))); // $BE:D48F  LDA $0D45,Y
    kit_cmp16(cpu, 0x002B);                                              // $BE:D492  CMP #$002B
    if (kit_branch(cpu, 0xBED48C, cpu->flag_z)) goto block_D4BD;         // $BE:D495  BEQ $D4BD

    KIT_BLOCK(0xBED497, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8ABB);                                              // $BE:D497  LDY #$8ABB
    KIT_JSL(lbl::CODE_B5802F, 0xBED49A);                                 // $BE:D49A  JSL $B5:802F

    KIT_BLOCK(0xBED49E, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBED49E, cpu->flag_c)) goto block_D4BD;         // $BE:D49E  BCS $D4BD

    KIT_BLOCK(0xBED4A0, kit_cycles(kW16, kW16, {0xA4, 0xA5, 0x99, 0xA6, 0x98, 0x9D, 0xA5, 0xC5, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBED4A0, 0x86))); // $BE:D4A0  LDY $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBED4A0, 0x82))); // $BE:D4A2  LDA $82
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BE:D4A4  STA $1375,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBED4A0, 0x82))); // $BE:D4A7  LDX $82
    kit_tya16<kNoFlags>(cpu);                                            // $BE:D4A9  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $BE:D4AA  STA $1491,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBED4A0, 0x82))); // $BE:D4AD  LDA $82
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBED4A0, 0x86)));        // $BE:D4AF  CMP $86
    if (kit_branch(cpu, 0xBED4A0, cpu->flag_n)) goto block_D4BD;         // $BE:D4B1  BMI $D4BD

    KIT_BLOCK(0xBED4B3, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xE9, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBED4B3, 0x1105))); // $BE:D4B3  LDA $1105,Y
    kit_sec(cpu);                                                        // $BE:D4B6  SEC
    kit_sbc16(cpu, 0x0100);                                              // $BE:D4B7  SBC #$0100
    kit_wr16(cpu, kit_abs_y(cpu, 0x1105), cpu->a);                       // $BE:D4BA  STA $1105,Y

block_D4BD:
    KIT_BLOCK(0xBED4BD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBED4BD);                                                   // $BE:D4BD  RTL
}
