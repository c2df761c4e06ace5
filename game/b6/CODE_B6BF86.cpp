// Light-gimmick controller, toggle-list step: a toggle countdown that is not
// 0 is counted down and inverts the lighting bit when it reaches 0;
// otherwise the next byte of the list (DB set to $B6 for the read) becomes
// the countdown and the pointer moves on, a zero byte ending the list with
// the pointer held on it. X is left as the slot.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BF86 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BF86 block
// stated at: $B6:BF8D block
// stated at: $B6:BF92 block
// stated at: $B6:BF9B block
// stated at: $B6:BF9C block
// stated at: $B6:BFAA block
// stated at: $B6:BFB0 block
//
// precision: reconstructed
//
//   $B6:BF86  A6 82        LDX $82
//   $B6:BF88  BD E9 13     LDA $13E9,X
//   $B6:BF8B  F0 0F        BEQ $BF9C
//   $B6:BF8D  DE E9 13     DEC $13E9,X
//   $B6:BF90  D0 09        BNE $BF9B
//   $B6:BF92  AD 79 05     LDA $0579
//   $B6:BF95  49 00 02     EOR #$0200
//   $B6:BF98  8D 79 05     STA $0579
//   $B6:BF9B  60           RTS
//   $B6:BF9C  4B           PHK
//   $B6:BF9D  AB           PLB
//   $B6:BF9E  BD 75 13     LDA $1375,X
//   $B6:BFA1  A8           TAY
//   $B6:BFA2  B9 00 00     LDA $0000,Y
//   $B6:BFA5  29 FF 00     AND #$00FF
//   $B6:BFA8  F0 06        BEQ $BFB0
//   $B6:BFAA  9D E9 13     STA $13E9,X
//   $B6:BFAD  FE 75 13     INC $1375,X
//   $B6:BFB0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BF86_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BF86_M0X0", 0xB6BF86);

    KIT_BLOCK(0xB6BF86, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BF86, 0x82))); // $B6:BF86  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BF86, 0x13E9))); // $B6:BF88  LDA $13E9,X
    if (kit_branch(cpu, 0xB6BF86, cpu->flag_z)) goto block_BF9C;         // $B6:BF8B  BEQ $BF9C

    KIT_BLOCK(0xB6BF8D, kit_cycles(kW16, kW16, {0xDE, 0xD0}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                              // $B6:BF8D  DEC $13E9,X
    if (kit_branch(cpu, 0xB6BF8D, !cpu->flag_z)) goto block_BF9B;        // $B6:BF90  BNE $BF9B

    KIT_BLOCK(0xB6BF92, kit_cycles(kW16, kW16, {0xAD, 0x49, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:BF92  LDA $0579
    kit_eor16(cpu, 0x0200);                                              // $B6:BF95  EOR #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $B6:BF98  STA $0579

block_BF9B:
    KIT_BLOCK(0xB6BF9B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6BF9B);                                                   // $B6:BF9B  RTS

block_BF9C:
    KIT_BLOCK(0xB6BF9C, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBD, 0xA8, 0xB9, 0x29, 0xF0}));
    kit_phk(cpu);                                                        // $B6:BF9C  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:BF9D  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BF9C, 0x1375))); // $B6:BF9E  LDA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $B6:BFA1  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BF9C, 0x0000))); // $B6:BFA2  LDA $0000,Y
    kit_and16(cpu, 0x00FF);                                              // $B6:BFA5  AND #$00FF
    if (kit_branch(cpu, 0xB6BF9C, cpu->flag_z)) goto block_BFB0;         // $B6:BFA8  BEQ $BFB0

    KIT_BLOCK(0xB6BFAA, kit_cycles(kW16, kW16, {0x9D, 0xFE}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:BFAA  STA $13E9,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1375));                              // $B6:BFAD  INC $1375,X

block_BFB0:
    KIT_BLOCK(0xB6BFB0, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6BFB0);                                                   // $B6:BFB0  RTS
}
