// World-map type $12, the second hero (slot offset 2, its words addressed
// absolutely): the follow delay $11A1 that the map hero sets counts down;
// in the frame it reaches 0 the second hero's leg is set up: target x $0F27
// = the node's x (MapNode_XTable at $BC:F54B by the low byte of
// EntranceNumber), minus 24 when below the map hero's target x $0F25, plus
// 16, then shifted by $0100 toward the node's map screen (MapNode_ScreenTable
// at $BC:F44B by the whole word, compared with MapScreenNumber); target y
// $0F8F = $0F8D; the speeds $0EF3 and $0E8B = 32 x the distances (y first);
// bit 14 of $0C6B = bit 15 of the x speed. Every path goes on into
// CODE_80D418, which animates and moves the slot.
//
// Bytes reconstructed from the routine's steps (the screen shift adds or
// subtracts $00FF with the compare's carry; the branch layout is this
// listing's own); the last store at $80:D415 fixes their length, and the
// routine runs on into CODE_80D418.
// free bytes: $80:D3D6-$D3E9 CMP $02, BEQ, BCC, ADC #$00FF or SBC #$00FF with the compare's carry (shortest)
// extent: $80:D3A0-$D417, the routine's stated addresses, up to the next label CODE_80D418
// stated at: $80:D415 STA
//
// precision: reconstructed
//
//   $80:D3A0  AD A1 11     LDA $11A1
//   $80:D3A3  F0 73        BEQ $D418
//   $80:D3A5  CE A1 11     DEC $11A1
//   $80:D3A8  D0 6E        BNE $D418
//   $80:D3AA  A5 3E        LDA $3E
//   $80:D3AC  29 FF 00     AND #$00FF
//   $80:D3AF  AA           TAX
//   $80:D3B0  BF 4B F5 BC  LDA $BC:F54B,X
//   $80:D3B4  29 FF 00     AND #$00FF
//   $80:D3B7  CD 25 0F     CMP $0F25
//   $80:D3BA  B0 04        BCS $D3C0
//   $80:D3BC  38           SEC
//   $80:D3BD  E9 18 00     SBC #$0018
//   $80:D3C0  18           CLC
//   $80:D3C1  69 10 00     ADC #$0010
//   $80:D3C4  8D 27 0F     STA $0F27
//   $80:D3C7  AD 8D 0F     LDA $0F8D
//   $80:D3CA  8D 8F 0F     STA $0F8F
//   $80:D3CD  A6 3E        LDX $3E
//   $80:D3CF  BF 4B F4 BC  LDA $BC:F44B,X
//   $80:D3D3  29 FF 00     AND #$00FF
//   $80:D3D6  C5 02        CMP $02
//   $80:D3D8  F0 13        BEQ $D3ED
//   $80:D3DA  90 08        BCC $D3E4
//   $80:D3DC  AD 27 0F     LDA $0F27
//   $80:D3DF  69 FF 00     ADC #$00FF
//   $80:D3E2  80 06        BRA $D3EA
//   $80:D3E4  AD 27 0F     LDA $0F27
//   $80:D3E7  E9 FF 00     SBC #$00FF
//   $80:D3EA  8D 27 0F     STA $0F27
//   $80:D3ED  AD 8F 0F     LDA $0F8F
//   $80:D3F0  38           SEC
//   $80:D3F1  ED C3 0B     SBC $0BC3
//   $80:D3F4  0A           ASL A
//   $80:D3F5  0A           ASL A
//   $80:D3F6  0A           ASL A
//   $80:D3F7  0A           ASL A
//   $80:D3F8  0A           ASL A
//   $80:D3F9  8D F3 0E     STA $0EF3
//   $80:D3FC  AD 27 0F     LDA $0F27
//   $80:D3FF  38           SEC
//   $80:D400  ED 1B 0B     SBC $0B1B
//   $80:D403  0A           ASL A
//   $80:D404  0A           ASL A
//   $80:D405  0A           ASL A
//   $80:D406  0A           ASL A
//   $80:D407  0A           ASL A
//   $80:D408  8D 8B 0E     STA $0E8B
//   $80:D40B  4A           LSR A
//   $80:D40C  4D 6B 0C     EOR $0C6B
//   $80:D40F  29 00 40     AND #$4000
//   $80:D412  4D 6B 0C     EOR $0C6B
//   $80:D415  8D 6B 0C     STA $0C6B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr12_MapPip_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr12_MapPip_Main_M0X0", 0x80D3A0);

    KIT_BLOCK(0x80D3A0, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x11A1)));                 // $80:D3A0  LDA $11A1
    if (kit_branch(cpu, 0x80D3A0, cpu->flag_z)) KIT_JMP(lbl::CODE_80D418, 0x80D3A3); // $80:D3A3  BEQ $D418

    KIT_BLOCK(0x80D3A5, kit_cycles(kW16, kW16, {0xCE, 0xD0}));
    kit_dec16(cpu, kit_abs(cpu, 0x11A1));                                // $80:D3A5  DEC $11A1
    if (kit_branch(cpu, 0x80D3A5, !cpu->flag_z)) KIT_JMP(lbl::CODE_80D418, 0x80D3A8); // $80:D3A8  BNE $D418

    KIT_BLOCK(0x80D3AA, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xAA, 0xBF, 0x29, 0xCD, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D3AA, 0x3E))); // $80:D3AA  LDA $3E
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:D3AC  AND #$00FF
    kit_tax16<kNoFlags>(cpu);                                            // $80:D3AF  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF54B)));  // $80:D3B0  LDA $BC:F54B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:D3B4  AND #$00FF
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F25)));         // $80:D3B7  CMP $0F25
    if (kit_branch(cpu, 0x80D3AA, cpu->flag_c)) goto block_D3C0;         // $80:D3BA  BCS $D3C0

    KIT_BLOCK(0x80D3BC, kit_cycles(kW16, kW16, {0x38, 0xE9}));
    kit_sec(cpu);                                                        // $80:D3BC  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0018);                                    // $80:D3BD  SBC #$0018

block_D3C0:
    KIT_BLOCK(0x80D3C0, kit_cycles(kW16, kW16, {0x18, 0x69, 0x8D, 0xAD, 0x8D, 0xA6, 0xBF, 0x29, 0xC5, 0xF0}));
    kit_clc(cpu);                                                        // $80:D3C0  CLC
    kit_adc16<kNoFlags>(cpu, 0x0010);                                    // $80:D3C1  ADC #$0010
    kit_wr16(cpu, kit_abs(cpu, 0x0F27), cpu->a);                         // $80:D3C4  STA $0F27
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F8D)));       // $80:D3C7  LDA $0F8D
    kit_wr16(cpu, kit_abs(cpu, 0x0F8F), cpu->a);                         // $80:D3CA  STA $0F8F
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D3C0, 0x3E))); // $80:D3CD  LDX $3E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF44B)));  // $80:D3CF  LDA $BC:F44B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:D3D3  AND #$00FF
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D3C0, 0x02))); // $80:D3D6  CMP $02
    if (kit_branch(cpu, 0x80D3C0, cpu->flag_z)) goto block_D3ED;         // $80:D3D8  BEQ $D3ED

    KIT_BLOCK(0x80D3DA, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0x80D3DA, !cpu->flag_c)) goto block_D3E4;        // $80:D3DA  BCC $D3E4

    KIT_BLOCK(0x80D3DC, kit_cycles(kW16, kW16, {0xAD, 0x69, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F27)));       // $80:D3DC  LDA $0F27
    kit_adc16(cpu, 0x00FF);                                              // $80:D3DF  ADC #$00FF
    goto block_D3EA;                                                     // $80:D3E2  BRA $D3EA

block_D3E4:
    KIT_BLOCK(0x80D3E4, kit_cycles(kW16, kW16, {0xAD, 0xE9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F27)));       // $80:D3E4  LDA $0F27
    kit_sbc16<kNoFlags>(cpu, 0x00FF);                                    // $80:D3E7  SBC #$00FF

block_D3EA:
    KIT_BLOCK(0x80D3EA, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x0F27), cpu->a);                         // $80:D3EA  STA $0F27

block_D3ED:
    KIT_BLOCK(0x80D3ED, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x8D, 0xAD, 0x38, 0xED, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x8D, 0x4A, 0x4D, 0x29, 0x4D, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F8F)));       // $80:D3ED  LDA $0F8F
    kit_sec(cpu);                                                        // $80:D3F0  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0BC3)));       // $80:D3F1  SBC $0BC3
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D3F4  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D3F5  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D3F6  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D3F7  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D3F8  ASL A
    kit_wr16(cpu, kit_abs(cpu, 0x0EF3), cpu->a);                         // $80:D3F9  STA $0EF3
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F27)));       // $80:D3FC  LDA $0F27
    kit_sec(cpu);                                                        // $80:D3FF  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0B1B)));         // $80:D400  SBC $0B1B
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D403  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D404  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D405  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D406  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:D407  ASL A
    kit_wr16(cpu, kit_abs(cpu, 0x0E8B), cpu->a);                         // $80:D408  STA $0E8B
    kit_lsr_a16<kFlagC>(cpu);                                            // $80:D40B  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C6B)));       // $80:D40C  EOR $0C6B
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $80:D40F  AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C6B)));                 // $80:D412  EOR $0C6B
    kit_wr16(cpu, kit_abs(cpu, 0x0C6B), cpu->a);                         // $80:D415  STA $0C6B
    KIT_JMP(lbl::CODE_80D418, 0x80D415);                                 // falls into $80:D418
}
