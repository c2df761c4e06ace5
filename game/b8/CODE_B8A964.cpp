// Camera-zone link header step: decodes the neighbour reference of the
// link at Y (offset from the table base dp $58). Low nibble 0: the next byte
// is the zone number; 1-7 / 8-15: a signed zone delta from CameraZoneOffset.
// dp $5A = the offset past the reference, dp $5E = 2 x neighbour zone,
// Y = A = R, the neighbour's record offset (its index word).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and return instructions fix the instruction lengths.
//
// free bytes: $B8:A982 $5A direct page, not absolute $005A (shortest)
// free bytes: $B8:A984 $5E direct page, not absolute $005E (shortest)
// free bytes: $B8:A978 BRA, not JMP (shortest)
// extent: $B8:A964-$A98A, the routine's stated addresses, up to the next label CODE_B8A98B
// stated at: $B8:A964 block
// stated at: $B8:A96B block
// stated at: $B8:A971 block
// stated at: $B8:A975 block
// stated at: $B8:A97A block
// stated at: $B8:A981 block
// stated at: $B8:A98A RTS
//
// precision: reconstructed
//
//   $B8:A964  B1 58        LDA ($58),Y
//   $B8:A966  29 0F 00     AND #$000F
//   $B8:A969  F0 0F        BEQ $A97A
//   $B8:A96B  0A           ASL A
//   $B8:A96C  C9 10 00     CMP #$0010
//   $B8:A96F  90 04        BCC $A975
//   $B8:A971  09 F0 FF     ORA #$FFF0
//   $B8:A974  18           CLC
//   $B8:A975  6D 0F 1E     ADC $1E0F
//   $B8:A978  80 07        BRA $A981
//   $B8:A97A  C8           INY
//   $B8:A97B  B1 58        LDA ($58),Y
//   $B8:A97D  29 FF 00     AND #$00FF
//   $B8:A980  0A           ASL A
//   $B8:A981  C8           INY
//   $B8:A982  84 5A        STY $5A
//   $B8:A984  85 5E        STA $5E
//   $B8:A986  A8           TAY
//   $B8:A987  B1 58        LDA ($58),Y
//   $B8:A989  A8           TAY
//   $B8:A98A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A964_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A964_M0X0", 0xB8A964);

    KIT_BLOCK(0xB8A964, kit_cycles(kW16, kW16, {0xB1, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A964, 0x58))); // $B8:A964  LDA ($58),Y
    kit_and16<kFlagZ>(cpu, 0x000F);                                      // $B8:A966  AND #$000F
    if (kit_branch(cpu, 0xB8A964, cpu->flag_z)) goto block_A97A;         // $B8:A969  BEQ $A97A

    KIT_BLOCK(0xB8A96B, kit_cycles(kW16, kW16, {0x0A, 0xC9, 0x90}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:A96B  ASL A
    kit_cmp16<kFlagC>(cpu, 0x0010);                                      // $B8:A96C  CMP #$0010
    if (kit_branch(cpu, 0xB8A96B, !cpu->flag_c)) goto block_A975;        // $B8:A96F  BCC $A975

    KIT_BLOCK(0xB8A971, kit_cycles(kW16, kW16, {0x09, 0x18}));
    kit_ora16<kNoFlags>(cpu, 0xFFF0);                                    // $B8:A971  ORA #$FFF0
    kit_clc(cpu);                                                        // $B8:A974  CLC

block_A975:
    KIT_BLOCK(0xB8A975, kit_cycles(kW16, kW16, {0x6D, 0x80}));
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E0F)));                 // $B8:A975  ADC $1E0F
    goto block_A981;                                                     // $B8:A978  BRA $A981

block_A97A:
    KIT_BLOCK(0xB8A97A, kit_cycles(kW16, kW16, {0xC8, 0xB1, 0x29, 0x0A}));
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A97A  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A97A, 0x58))); // $B8:A97B  LDA ($58),Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:A97D  AND #$00FF
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:A980  ASL A

block_A981:
    KIT_BLOCK(0xB8A981, kit_cycles(kW16, kW16, {0xC8, 0x84, 0x85, 0xA8, 0xB1, 0xA8, 0x60}));
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A981  INY
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A981, 0x5A), cpu->y);                // $B8:A982  STY $5A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A981, 0x5E), cpu->a);                // $B8:A984  STA $5E
    kit_tay16<kNoFlags>(cpu);                                            // $B8:A986  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A981, 0x58))); // $B8:A987  LDA ($58),Y
    kit_tay16(cpu);                                                      // $B8:A989  TAY
    KIT_RTS(0xB8A98A);                                                   // $B8:A98A  RTS
}
