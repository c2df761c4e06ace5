// End of a vertical move of the boss (slot X): with a target y velocity
// under way, once y has reached its target ($0FF5; at or above it moving
// up, below it moving down) the target velocity is cleared and bit 1 of the
// move flags with it.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:E246 ASL
// stated at: $B6:E24C block
// stated at: $B6:E251 block
// stated at: $B6:E253 block
// stated at: $B6:E258 block
// stated at: $B6:E264 RTS
//
// precision: reconstructed
//
//   $B6:E241  BD 8D 0F     LDA $0F8D,X
//   $B6:E244  F0 1E        BEQ $E264
//   $B6:E246  0A           ASL A
//   $B6:E247  BD C1 0B     LDA $0BC1,X
//   $B6:E24A  B0 07        BCS $E253
//   $B6:E24C  DD F5 0F     CMP $0FF5,X
//   $B6:E24F  B0 07        BCS $E258
//   $B6:E251  90 11        BCC $E264
//   $B6:E253  DD F5 0F     CMP $0FF5,X
//   $B6:E256  B0 0C        BCS $E264
//   $B6:E258  9E 8D 0F     STZ $0F8D,X
//   $B6:E25B  BD F9 14     LDA $14F9,X
//   $B6:E25E  29 FD FF     AND #$FFFD
//   $B6:E261  9D F9 14     STA $14F9,X
//   $B6:E264  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E241_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E241_M0X0", 0xB6E241);

    KIT_BLOCK(0xB6E241, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E241, 0x0F8D)));  // $B6:E241  LDA $0F8D,X
    if (kit_branch(cpu, 0xB6E241, cpu->flag_z)) goto block_E264;         // $B6:E244  BEQ $E264

    KIT_BLOCK(0xB6E246, kit_cycles(kW16, kW16, {0x0A, 0xBD, 0xB0}));
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:E246  ASL A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E246, 0x0BC1))); // $B6:E247  LDA $0BC1,X
    if (kit_branch(cpu, 0xB6E246, cpu->flag_c)) goto block_E253;         // $B6:E24A  BCS $E253

    KIT_BLOCK(0xB6E24C, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E24C, 0x0FF5)));  // $B6:E24C  CMP $0FF5,X
    if (kit_branch(cpu, 0xB6E24C, cpu->flag_c)) goto block_E258;         // $B6:E24F  BCS $E258

    KIT_BLOCK(0xB6E251, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6E251, !cpu->flag_c)) goto block_E264;        // $B6:E251  BCC $E264

block_E253:
    KIT_BLOCK(0xB6E253, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E253, 0x0FF5)));  // $B6:E253  CMP $0FF5,X
    if (kit_branch(cpu, 0xB6E253, cpu->flag_c)) goto block_E264;         // $B6:E256  BCS $E264

block_E258:
    KIT_BLOCK(0xB6E258, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0x29, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                            // $B6:E258  STZ $0F8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E258, 0x14F9))); // $B6:E25B  LDA $14F9,X
    kit_and16(cpu, 0xFFFD);                                              // $B6:E25E  AND #$FFFD
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:E261  STA $14F9,X

block_E264:
    KIT_BLOCK(0xB6E264, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E264);                                                   // $B6:E264  RTS
}
