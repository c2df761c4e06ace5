// Y released while the hero holds a sprite ($16F5 non-zero): the target X
// speed $0F25 becomes 0 and animation $4A starts, or $4B when the hero is on
// the ground ($1631 = 0) with Down held, except in animation $47. Nothing
// happens once the animation is $4A or $4B, so it starts once per release.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:BC06 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:BC1B $BF:BC29 $BF:BC3E $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:BC22 $7E direct page, not absolute $007E (shortest)
// stated at: $BF:BC06 block
// stated at: $BF:BC0D block
// stated at: $BF:BC0E block
// stated at: $BF:BC16 block
// stated at: $BF:BC1B block
// stated at: $BF:BC22 block
// stated at: $BF:BC29 block
// stated at: $BF:BC31 JSL Player_SetAnimation
// stated at: $BF:BC35 block
// stated at: $BF:BC36 block
// stated at: $BF:BC3E block
// stated at: $BF:BC46 JSL Player_SetAnimation
// stated at: $BF:BC4A block
//
// precision: reconstructed
//
//   $BF:BC06  A4 84        LDY $84
//   $BF:BC08  B9 F5 16     LDA $16F5,Y
//   $BF:BC0B  D0 01        BNE $BC0E
//   $BF:BC0D  60           RTS
//   $BF:BC0E  B9 AD 16     LDA $16AD,Y
//   $BF:BC11  C9 4A 00     CMP #$004A
//   $BF:BC14  F0 F7        BEQ $BC0D
//   $BF:BC16  C9 4B 00     CMP #$004B
//   $BF:BC19  F0 F2        BEQ $BC0D
//   $BF:BC1B  A6 82        LDX $82
//   $BF:BC1D  BD 31 16     LDA $1631,X
//   $BF:BC20  D0 07        BNE $BC29
//   $BF:BC22  A5 7E        LDA $7E
//   $BF:BC24  29 00 04     AND #$0400
//   $BF:BC27  D0 0D        BNE $BC36
//   $BF:BC29  A6 82        LDX $82
//   $BF:BC2B  9E 25 0F     STZ $0F25,X
//   $BF:BC2E  A9 4A 00     LDA #$004A
//   $BF:BC31  22 A4 80 BE  JSL $BE:80A4
//   $BF:BC35  60           RTS
//   $BF:BC36  B9 AD 16     LDA $16AD,Y
//   $BF:BC39  C9 47 00     CMP #$0047
//   $BF:BC3C  F0 CF        BEQ $BC0D
//   $BF:BC3E  A6 82        LDX $82
//   $BF:BC40  9E 25 0F     STZ $0F25,X
//   $BF:BC43  A9 4B 00     LDA #$004B
//   $BF:BC46  22 A4 80 BE  JSL $BE:80A4
//   $BF:BC4A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBC06_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBC06_M0X0", 0xBFBC06);

    KIT_BLOCK(0xBFBC06, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBC06, 0x84))); // $BF:BC06  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBC06, 0x16F5)));  // $BF:BC08  LDA $16F5,Y
    if (kit_branch(cpu, 0xBFBC06, !cpu->flag_z)) goto block_BC0E;        // $BF:BC0B  BNE $BC0E

block_BC0D:
    KIT_BLOCK(0xBFBC0D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBC0D);                                                   // $BF:BC0D  RTS

block_BC0E:
    KIT_BLOCK(0xBFBC0E, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBC0E, 0x16AD))); // $BF:BC0E  LDA $16AD,Y
    kit_cmp16(cpu, 0x004A);                                              // $BF:BC11  CMP #$004A
    if (kit_branch(cpu, 0xBFBC0E, cpu->flag_z)) goto block_BC0D;         // $BF:BC14  BEQ $BC0D

    KIT_BLOCK(0xBFBC16, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x004B);                                              // $BF:BC16  CMP #$004B
    if (kit_branch(cpu, 0xBFBC16, cpu->flag_z)) goto block_BC0D;         // $BF:BC19  BEQ $BC0D

    KIT_BLOCK(0xBFBC1B, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBC1B, 0x82))); // $BF:BC1B  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBC1B, 0x1631))); // $BF:BC1D  LDA $1631,X
    if (kit_branch(cpu, 0xBFBC1B, !cpu->flag_z)) goto block_BC29;        // $BF:BC20  BNE $BC29

    KIT_BLOCK(0xBFBC22, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBC22, 0x7E))); // $BF:BC22  LDA $7E
    kit_and16<kFlagZ>(cpu, 0x0400);                                      // $BF:BC24  AND #$0400
    if (kit_branch(cpu, 0xBFBC22, !cpu->flag_z)) goto block_BC36;        // $BF:BC27  BNE $BC36

block_BC29:
    KIT_BLOCK(0xBFBC29, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBC29, 0x82))); // $BF:BC29  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:BC2B  STZ $0F25,X
    kit_lda16(cpu, 0x004A);                                              // $BF:BC2E  LDA #$004A
    KIT_JSL(lbl::Player_SetAnimation, 0xBFBC31);                         // $BF:BC31  JSL $BE:80A4

    KIT_BLOCK(0xBFBC35, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBC35);                                                   // $BF:BC35  RTS

block_BC36:
    KIT_BLOCK(0xBFBC36, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBC36, 0x16AD))); // $BF:BC36  LDA $16AD,Y
    kit_cmp16(cpu, 0x0047);                                              // $BF:BC39  CMP #$0047
    if (kit_branch(cpu, 0xBFBC36, cpu->flag_z)) goto block_BC0D;         // $BF:BC3C  BEQ $BC0D

    KIT_BLOCK(0xBFBC3E, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBC3E, 0x82))); // $BF:BC3E  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:BC40  STZ $0F25,X
    kit_lda16(cpu, 0x004B);                                              // $BF:BC43  LDA #$004B
    KIT_JSL(lbl::Player_SetAnimation, 0xBFBC46);                         // $BF:BC46  JSL $BE:80A4

    KIT_BLOCK(0xBFBC4A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBC4A);                                                   // $BF:BC4A  RTS
}
