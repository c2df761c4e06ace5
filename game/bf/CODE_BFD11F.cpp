// Keg state: carried (the twin of CODE_BFCEC6 with hitbox record 13). An
// event taken by CODE_BFCD72 ends the frame in CODE_BFCF19. Otherwise the
// keg is placed at its carrier (CODE_BFCCDB) and tested against the other
// sprites (CODE_BFD2AB): no hit, CODE_BFCF19; a hit releases a steel keg
// (type $22) through CODE_BFCEDD; any other type clears the HeroRecord word
// $16F5 at index $1375,X - 2 (its carrier is a hero in this state; the
// index is not checked) and breaks up (CODE_BFD04A).
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D11F-$D14D, up to the next label CODE_BFD14E
// free bytes: none
//
// stated at: $BF:D127 block
//
// precision: reconstructed
//
//   $BF:D11F  20 72 CD     JSR $CD72
//   $BF:D122  90 03        BCC $D127
//   $BF:D124  4C 19 CF     JMP $CF19
//   $BF:D127  20 DB CC     JSR $CCDB
//   $BF:D12A  20 AB D2     JSR $D2AB
//   $BF:D12D  B0 03        BCS $D132
//   $BF:D12F  4C 19 CF     JMP $CF19
//   $BF:D132  A6 82        LDX $82
//   $BF:D134  BD 45 0D     LDA $0D45,X
//   $BF:D137  C9 22 00     CMP #$0022
//   $BF:D13A  D0 03        BNE $D13F
//   $BF:D13C  4C DD CE     JMP $CEDD
//   $BF:D13F  BD 75 13     LDA $1375,X
//   $BF:D142  A8           TAY
//   $BF:D143  88           DEY
//   $BF:D144  88           DEY
//   $BF:D145  A9 00 00     LDA #$0000
//   $BF:D148  99 F5 16     STA $16F5,Y
//   $BF:D14B  4C 4A D0     JMP $D04A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD11F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD11F_M0X0", 0xBFD11F);

    KIT_BLOCK(0xBFD11F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCD72, 0xBFD11F);                                 // $BF:D11F  JSR $CD72

    KIT_BLOCK(0xBFD122, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFD122, !cpu->flag_c)) goto block_D127;        // $BF:D122  BCC $D127

    KIT_BLOCK(0xBFD124, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFCF19, 0xBFD124);                                 // $BF:D124  JMP $CF19

block_D127:
    KIT_BLOCK(0xBFD127, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCCDB, 0xBFD127);                                 // $BF:D127  JSR $CCDB

    KIT_BLOCK(0xBFD12A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD2AB, 0xBFD12A);                                 // $BF:D12A  JSR $D2AB

    KIT_BLOCK(0xBFD12D, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFD12D, cpu->flag_c)) goto block_D132;         // $BF:D12D  BCS $D132

    KIT_BLOCK(0xBFD12F, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFCF19, 0xBFD12F);                                 // $BF:D12F  JMP $CF19

block_D132:
    KIT_BLOCK(0xBFD132, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD132, 0x82))); // $BF:D132  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD132, 0x0D45))); // $BF:D134  LDA $0D45,X
    kit_cmp16(cpu, 0x0022);                                              // $BF:D137  CMP #$0022
    if (kit_branch(cpu, 0xBFD132, !cpu->flag_z)) goto block_D13F;        // $BF:D13A  BNE $D13F

    KIT_BLOCK(0xBFD13C, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFCEDD, 0xBFD13C);                                 // $BF:D13C  JMP $CEDD

block_D13F:
    KIT_BLOCK(0xBFD13F, kit_cycles(kW16, kW16, {0xBD, 0xA8, 0x88, 0x88, 0xA9, 0x99, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD13F, 0x1375))); // $BF:D13F  LDA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:D142  TAY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:D143  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:D144  DEY
    kit_lda16(cpu, 0x0000);                                              // $BF:D145  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F5), cpu->a);                       // $BF:D148  STA $16F5,Y
    KIT_JMP(lbl::CODE_BFD04A, 0xBFD14B);                                 // $BF:D14B  JMP $D04A
}
