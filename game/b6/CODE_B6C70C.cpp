// Watch state of the minigame controller: turns the condition of the first child into a request to
// the hero's state routines. With ChildLink1 = 0 it stores 2 in HeroStateRequest; with a negative
// link, a free first slot (type 0) or a type-$45 child in state 2 or 3 it stores 1; any other
// child (another type, or a type-$45 child in another state) leaves the request alone. RTL; the
// state word is never changed.
//
// Bytes reconstructed from the routine's steps; their length is not fixed by the description: they
// end 6 bytes before the next label ($B6:C73F), which stay unlisted.
// extent: $B6:C70C-$C73E, up to the next label CODE_B6C73F
// gap: $B6:C739-$C73E before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:C70C-$C70D LDX $82 direct page (shortest)
// free bytes: $B6:C734 DEC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:C70C  A6 82        LDX $82
//   $B6:C70E  BC 75 13     LDY $1375,X
//   $B6:C711  F0 19        BEQ $C72C
//   $B6:C713  30 17        BMI $C72C
//   $B6:C715  B9 45 0D     LDA $0D45,Y
//   $B6:C718  F0 12        BEQ $C72C
//   $B6:C71A  C9 45 00     CMP #$0045
//   $B6:C71D  D0 19        BNE $C738
//   $B6:C71F  B9 29 10     LDA $1029,Y
//   $B6:C722  C9 02 00     CMP #$0002
//   $B6:C725  F0 05        BEQ $C72C
//   $B6:C727  C9 03 00     CMP #$0003
//   $B6:C72A  D0 0C        BNE $C738
//   $B6:C72C  A9 02 00     LDA #$0002
//   $B6:C72F  BC 75 13     LDY $1375,X
//   $B6:C732  F0 01        BEQ $C735
//   $B6:C734  3A           DEC A
//   $B6:C735  8D 2B 1E     STA $1E2B
//   $B6:C738  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C70C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C70C_M0X0", 0xB6C70C);

    KIT_BLOCK(0xB6C70C, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C70C, 0x82))); // $B6:C70C  LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C70C, 0x1375)));  // $B6:C70E  LDY $1375,X
    if (kit_branch(cpu, 0xB6C70C, cpu->flag_z)) goto block_C72C;         // $B6:C711  BEQ $C72C

    KIT_BLOCK(0xB6C713, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0xB6C713, cpu->flag_n)) goto block_C72C;         // $B6:C713  BMI $C72C

    KIT_BLOCK(0xB6C715, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C715, 0x0D45))); // $B6:C715  LDA $0D45,Y
    if (kit_branch(cpu, 0xB6C715, cpu->flag_z)) goto block_C72C;         // $B6:C718  BEQ $C72C

    KIT_BLOCK(0xB6C71A, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0045);                                              // $B6:C71A  CMP #$0045
    if (kit_branch(cpu, 0xB6C71A, !cpu->flag_z)) goto block_C738;        // $B6:C71D  BNE $C738

    KIT_BLOCK(0xB6C71F, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C71F, 0x1029))); // $B6:C71F  LDA $1029,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $B6:C722  CMP #$0002
    if (kit_branch(cpu, 0xB6C71F, cpu->flag_z)) goto block_C72C;         // $B6:C725  BEQ $C72C

    KIT_BLOCK(0xB6C727, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0003);                                              // $B6:C727  CMP #$0003
    if (kit_branch(cpu, 0xB6C727, !cpu->flag_z)) goto block_C738;        // $B6:C72A  BNE $C738

block_C72C:
    KIT_BLOCK(0xB6C72C, kit_cycles(kW16, kW16, {0xA9, 0xBC, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:C72C  LDA #$0002
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C72C, 0x1375)));  // $B6:C72F  LDY $1375,X
    if (kit_branch(cpu, 0xB6C72C, cpu->flag_z)) goto block_C735;         // $B6:C732  BEQ $C735

    KIT_BLOCK(0xB6C734, kit_cycles(kW16, kW16, {0x3A}));
    kit_dec_a16(cpu);                                                    // $B6:C734  DEC A

block_C735:
    KIT_BLOCK(0xB6C735, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E2B), cpu->a);                         // $B6:C735  STA $1E2B

block_C738:
    KIT_BLOCK(0xB6C738, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C738);                                                   // $B6:C738  RTL
}
