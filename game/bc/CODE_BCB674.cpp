// Frame step down of the positioning mode: the step (dp $76) is 4, or 16 while
// A ($0500 bit 7) is held; the display frame $0D11 of the sprite in
// CurrentSpriteSlot is stepped while A or Y ($4000) is held or on a new press
// of L ($0504 AND $0020), a difference with bit 15 set storing 0. Otherwise A
// holds the last pad test (0) and X is kept. RTS.
//
// The bytes are reconstructed from the routine's steps; they end 2 bytes
// before the next label ($BC:B6A9), which stay unlisted.
// extent: $BC:B674-$B6A8, up to the next label CODE_BCB6A9
// gap: $BC:B6A7-$B6A8 before the next label: bytes the steps' forms leave over, not known
// free bytes: $BC:B674-$B6A6 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B674  A9 04 00     LDA #$0004
//   $BC:B677  85 76        STA $76
//   $BC:B679  AD 00 05     LDA $0500
//   $BC:B67C  89 80 00     BIT #$0080
//   $BC:B67F  F0 07        BEQ $B688
//   $BC:B681  A9 10 00     LDA #$0010
//   $BC:B684  85 76        STA $76
//   $BC:B686  80 0D        BRA $B695
//   $BC:B688  29 00 40     AND #$4000
//   $BC:B68B  D0 08        BNE $B695
//   $BC:B68D  AD 04 05     LDA $0504
//   $BC:B690  29 20 00     AND #$0020
//   $BC:B693  F0 11        BEQ $B6A6
//   $BC:B695  A6 82        LDX $82
//   $BC:B697  BD 11 0D     LDA $0D11,X
//   $BC:B69A  38           SEC
//   $BC:B69B  E5 76        SBC $76
//   $BC:B69D  10 04        BPL $B6A3
//   $BC:B69F  9E 11 0D     STZ $0D11,X
//   $BC:B6A2  60           RTS
//   $BC:B6A3  9D 11 0D     STA $0D11,X
//   $BC:B6A6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB674_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB674_M0X0", 0xBCB674);

    KIT_BLOCK(0xBCB674, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xAD, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $BC:B674  LDA #$0004
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB674, 0x76), cpu->a);                // $BC:B677  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $BC:B679  LDA $0500
    kit_bit_imm16(cpu, 0x0080);                                          // $BC:B67C  BIT #$0080
    if (kit_branch(cpu, 0xBCB674, cpu->flag_z)) goto block_B688;         // $BC:B67F  BEQ $B688

    KIT_BLOCK(0xBCB681, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x80}));
    kit_lda16(cpu, 0x0010);                                              // $BC:B681  LDA #$0010
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB681, 0x76), cpu->a);                // $BC:B684  STA $76
    goto block_B695;                                                     // $BC:B686  BRA $B695

block_B688:
    KIT_BLOCK(0xBCB688, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $BC:B688  AND #$4000
    if (kit_branch(cpu, 0xBCB688, !cpu->flag_z)) goto block_B695;        // $BC:B68B  BNE $B695

    KIT_BLOCK(0xBCB68D, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));       // $BC:B68D  LDA $0504
    kit_and16(cpu, 0x0020);                                              // $BC:B690  AND #$0020
    if (kit_branch(cpu, 0xBCB68D, cpu->flag_z)) goto block_B6A6;         // $BC:B693  BEQ $B6A6

block_B695:
    KIT_BLOCK(0xBCB695, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xE5, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB695, 0x82))); // $BC:B695  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB695, 0x0D11))); // $BC:B697  LDA $0D11,X
    kit_sec(cpu);                                                        // $BC:B69A  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB695, 0x76)));        // $BC:B69B  SBC $76
    if (kit_branch(cpu, 0xBCB695, !cpu->flag_n)) goto block_B6A3;        // $BC:B69D  BPL $B6A3

    KIT_BLOCK(0xBCB69F, kit_cycles(kW16, kW16, {0x9E, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BC:B69F  STZ $0D11,X
    KIT_RTS(0xBCB6A2);                                                   // $BC:B6A2  RTS

block_B6A3:
    KIT_BLOCK(0xBCB6A3, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BC:B6A3  STA $0D11,X

block_B6A6:
    KIT_BLOCK(0xBCB6A6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCB6A6);                                                   // $BC:B6A6  RTS
}
