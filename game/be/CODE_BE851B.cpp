// Script routine: v = $1631,X - 1; holds (CODE_BE811B) when v is not
// negative or v - $FFB8 is negative, continues (CODE_BE84D7) otherwise, that
// is for $1631,X = 0 or -71..-1.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:851E-$8521 SEC / SBC #$0001 for "- 1" (shortest)
// free bytes: $BE:8522-$8526 BMI over a JMP $811B for "not negative: hold", the hold out of a branch's reach (shortest)
// free bytes: $BE:852A-$852B BMI back to that JMP for "negative: hold" (shortest)
// free bytes: $BE:852C-$852D BRA $84D7 for the jump to the continue ending (shortest)
//
// precision: reconstructed
//
//   $BE:851B  BD 31 16     LDA $1631,X
//   $BE:851E  38           SEC
//   $BE:851F  E9 01 00     SBC #$0001
//   $BE:8522  30 03        BMI $8527
//   $BE:8524  4C 1B 81     JMP $811B
//   $BE:8527  C9 B8 FF     CMP #$FFB8
//   $BE:852A  30 F8        BMI $8524
//   $BE:852C  80 A9        BRA $84D7
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE851B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE851B_M0X0", 0xBE851B);

    KIT_BLOCK(0xBE851B, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE851B, 0x1631))); // $BE:851B  LDA $1631,X
    kit_sec(cpu);                                                        // $BE:851E  SEC
    kit_sbc16(cpu, 0x0001);                                              // $BE:851F  SBC #$0001
    if (kit_branch(cpu, 0xBE851B, cpu->flag_n)) goto block_8527;         // $BE:8522  BMI $8527

block_8524:
    KIT_BLOCK(0xBE8524, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE811B, 0xBE8524);                                 // $BE:8524  JMP $811B

block_8527:
    KIT_BLOCK(0xBE8527, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0xFFB8);                                              // $BE:8527  CMP #$FFB8
    if (kit_branch(cpu, 0xBE8527, cpu->flag_n)) goto block_8524;         // $BE:852A  BMI $8524

    KIT_BLOCK(0xBE852C, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BE84D7, 0xBE852C);                                 // $BE:852C  BRA $84D7
}
