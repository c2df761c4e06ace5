// Turns the boss (slot X) toward the active hero: the facing bit 14 of
// $0C69 becomes (boss x >= hero x); when that changes it, the horizontal
// move ends ($0F25 = 0, bit 0 of $14F9 cleared). The comparison is rotated
// into bit 15 of dp $4C. X kept; Y = the hero's slot offset.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:E113 $B6:E119 $4C direct page, not absolute $004C (shortest)
// stated at: $B6:E109 JSL Player_GetIndexOffset_Far
// stated at: $B6:E10D block
// stated at: $B6:E11D block
// stated at: $B6:E132 RTS
//
// precision: reconstructed
//
//   $B6:E109  22 9C 9B 80  JSL $80:9B9C
//   $B6:E10D  BD 19 0B     LDA $0B19,X
//   $B6:E110  D9 19 0B     CMP $0B19,Y
//   $B6:E113  66 4C        ROR $4C
//   $B6:E115  BD 69 0C     LDA $0C69,X
//   $B6:E118  0A           ASL A
//   $B6:E119  45 4C        EOR $4C
//   $B6:E11B  10 15        BPL $E132
//   $B6:E11D  BD 69 0C     LDA $0C69,X
//   $B6:E120  49 00 40     EOR #$4000
//   $B6:E123  9D 69 0C     STA $0C69,X
//   $B6:E126  9E 25 0F     STZ $0F25,X
//   $B6:E129  BD F9 14     LDA $14F9,X
//   $B6:E12C  29 FE FF     AND #$FFFE
//   $B6:E12F  9D F9 14     STA $14F9,X
//   $B6:E132  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E109_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E109_M0X0", 0xB6E109);

    KIT_BLOCK(0xB6E109, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6E109);                   // $B6:E109  JSL $80:9B9C

    KIT_BLOCK(0xB6E10D, kit_cycles(kW16, kW16, {0xBD, 0xD9, 0x66, 0xBD, 0x0A, 0x45, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E10D, 0x0B19))); // $B6:E10D  LDA $0B19,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E10D, 0x0B19))); // $B6:E110  CMP $0B19,Y
    kit_ror16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6E10D, 0x4C));             // $B6:E113  ROR $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E10D, 0x0C69))); // $B6:E115  LDA $0C69,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:E118  ASL A
    kit_eor16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E10D, 0x4C)));        // $B6:E119  EOR $4C
    if (kit_branch(cpu, 0xB6E10D, !cpu->flag_n)) goto block_E132;        // $B6:E11B  BPL $E132

    KIT_BLOCK(0xB6E11D, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0x9E, 0xBD, 0x29, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E11D, 0x0C69))); // $B6:E11D  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:E120  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:E123  STA $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $B6:E126  STZ $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E11D, 0x14F9))); // $B6:E129  LDA $14F9,X
    kit_and16(cpu, 0xFFFE);                                              // $B6:E12C  AND #$FFFE
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:E12F  STA $14F9,X

block_E132:
    KIT_BLOCK(0xB6E132, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E132);                                                   // $B6:E132  RTS
}
