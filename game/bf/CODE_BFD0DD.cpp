// Keg state: countdown. An event taken by CODE_BFCD16 ends the frame in
// CODE_BFCF42. Otherwise $1491,X - 1 (16-bit): negative (from 0 or
// $8001-$FFFF) goes to CODE_BFD06E with $1491 unchanged; else it is stored,
// and at $0030 the X speed becomes $0300, below it the X speed is negated
// every frame (the keg trembles); then CODE_BFCF39 (the movement without
// gravity, the animation and the removal test).
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D0DD-$D10B, up to the next label CODE_BFD10C
// free bytes: none
//
// precision: reconstructed
//
//   $BF:D0DD  20 16 CD     JSR $CD16
//   $BF:D0E0  90 03        BCC $D0E5
//   $BF:D0E2  4C 42 CF     JMP $CF42
//   $BF:D0E5  A6 82        LDX $82
//   $BF:D0E7  BD 91 14     LDA $1491,X
//   $BF:D0EA  3A           DEC A
//   $BF:D0EB  30 81        BMI $D06E
//   $BF:D0ED  9D 91 14     STA $1491,X
//   $BF:D0F0  C9 30 00     CMP #$0030
//   $BF:D0F3  D0 08        BNE $D0FD
//   $BF:D0F5  A9 00 03     LDA #$0300
//   $BF:D0F8  9D 89 0E     STA $0E89,X
//   $BF:D0FB  80 0C        BRA $D109
//   $BF:D0FD  10 0A        BPL $D109
//   $BF:D0FF  BD 89 0E     LDA $0E89,X
//   $BF:D102  49 FF FF     EOR #$FFFF
//   $BF:D105  1A           INC A
//   $BF:D106  9D 89 0E     STA $0E89,X
//   $BF:D109  4C 39 CF     JMP $CF39
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD0DD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD0DD_M0X0", 0xBFD0DD);

    KIT_BLOCK(0xBFD0DD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCD16, 0xBFD0DD);                                 // $BF:D0DD  JSR $CD16

    KIT_BLOCK(0xBFD0E0, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFD0E0, !cpu->flag_c)) goto block_D0E5;        // $BF:D0E0  BCC $D0E5

    KIT_BLOCK(0xBFD0E2, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFCF42, 0xBFD0E2);                                 // $BF:D0E2  JMP $CF42

block_D0E5:
    KIT_BLOCK(0xBFD0E5, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x3A, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD0E5, 0x82))); // $BF:D0E5  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD0E5, 0x1491))); // $BF:D0E7  LDA $1491,X
    kit_dec_a16(cpu);                                                    // $BF:D0EA  DEC A
    if (kit_branch(cpu, 0xBFD0E5, cpu->flag_n)) KIT_JMP(lbl::CODE_BFD06E, 0xBFD0EB); // $BF:D0EB  BMI $D06E

    KIT_BLOCK(0xBFD0ED, kit_cycles(kW16, kW16, {0x9D, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $BF:D0ED  STA $1491,X
    kit_cmp16(cpu, 0x0030);                                              // $BF:D0F0  CMP #$0030
    if (kit_branch(cpu, 0xBFD0ED, !cpu->flag_z)) goto block_D0FD;        // $BF:D0F3  BNE $D0FD

    KIT_BLOCK(0xBFD0F5, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x80}));
    kit_lda16(cpu, 0x0300);                                              // $BF:D0F5  LDA #$0300
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:D0F8  STA $0E89,X
    goto block_D109;                                                     // $BF:D0FB  BRA $D109

block_D0FD:
    KIT_BLOCK(0xBFD0FD, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBFD0FD, !cpu->flag_n)) goto block_D109;        // $BF:D0FD  BPL $D109

    KIT_BLOCK(0xBFD0FF, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x1A, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD0FF, 0x0E89))); // $BF:D0FF  LDA $0E89,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:D102  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:D105  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:D106  STA $0E89,X

block_D109:
    KIT_BLOCK(0xBFD109, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFCF39, 0xBFD109);                                 // $BF:D109  JMP $CF39
}
