// End of a horizontal move of the boss (slot X): with a target x velocity
// under way, once x has reached its target ($0FC1; at or above it moving
// right, below it moving left) the move stops, the facing bit toggles and
// bit 0 of the move flags is cleared.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:E1DA block
// stated at: $B6:E1E0 block
// stated at: $B6:E1E5 block
// stated at: $B6:E1E7 block
// stated at: $B6:E1EC block
// stated at: $B6:E201 RTS
//
// precision: reconstructed
//
//   $B6:E1D5  BD 25 0F     LDA $0F25,X
//   $B6:E1D8  F0 27        BEQ $E201
//   $B6:E1DA  0A           ASL A
//   $B6:E1DB  BD 19 0B     LDA $0B19,X
//   $B6:E1DE  B0 07        BCS $E1E7
//   $B6:E1E0  DD C1 0F     CMP $0FC1,X
//   $B6:E1E3  B0 07        BCS $E1EC
//   $B6:E1E5  90 1A        BCC $E201
//   $B6:E1E7  DD C1 0F     CMP $0FC1,X
//   $B6:E1EA  B0 15        BCS $E201
//   $B6:E1EC  9E 25 0F     STZ $0F25,X
//   $B6:E1EF  BD 69 0C     LDA $0C69,X
//   $B6:E1F2  49 00 40     EOR #$4000
//   $B6:E1F5  9D 69 0C     STA $0C69,X
//   $B6:E1F8  BD F9 14     LDA $14F9,X
//   $B6:E1FB  29 FE FF     AND #$FFFE
//   $B6:E1FE  9D F9 14     STA $14F9,X
//   $B6:E201  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E1D5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E1D5_M0X0", 0xB6E1D5);

    KIT_BLOCK(0xB6E1D5, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E1D5, 0x0F25)));  // $B6:E1D5  LDA $0F25,X
    if (kit_branch(cpu, 0xB6E1D5, cpu->flag_z)) goto block_E201;         // $B6:E1D8  BEQ $E201

    KIT_BLOCK(0xB6E1DA, kit_cycles(kW16, kW16, {0x0A, 0xBD, 0xB0}));
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:E1DA  ASL A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E1DA, 0x0B19))); // $B6:E1DB  LDA $0B19,X
    if (kit_branch(cpu, 0xB6E1DA, cpu->flag_c)) goto block_E1E7;         // $B6:E1DE  BCS $E1E7

    KIT_BLOCK(0xB6E1E0, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E1E0, 0x0FC1)));  // $B6:E1E0  CMP $0FC1,X
    if (kit_branch(cpu, 0xB6E1E0, cpu->flag_c)) goto block_E1EC;         // $B6:E1E3  BCS $E1EC

    KIT_BLOCK(0xB6E1E5, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6E1E5, !cpu->flag_c)) goto block_E201;        // $B6:E1E5  BCC $E201

block_E1E7:
    KIT_BLOCK(0xB6E1E7, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E1E7, 0x0FC1)));  // $B6:E1E7  CMP $0FC1,X
    if (kit_branch(cpu, 0xB6E1E7, cpu->flag_c)) goto block_E201;         // $B6:E1EA  BCS $E201

block_E1EC:
    KIT_BLOCK(0xB6E1EC, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0x49, 0x9D, 0xBD, 0x29, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $B6:E1EC  STZ $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E1EC, 0x0C69))); // $B6:E1EF  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:E1F2  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:E1F5  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E1EC, 0x14F9))); // $B6:E1F8  LDA $14F9,X
    kit_and16(cpu, 0xFFFE);                                              // $B6:E1FB  AND #$FFFE
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:E1FE  STA $14F9,X

block_E201:
    KIT_BLOCK(0xB6E201, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E201);                                                   // $B6:E201  RTS
}
