// Upper zone-edge step (link kinds 6-8), Y = R, the neighbour's record.
// The neighbour's y max N = y min + 4 x y extent goes to dp $4E, N -
// CameraTargetY (the progress) to dp $4C; with CameraTargetY above N the
// link does not apply (exit CODE_B8A9FB, carry clear). Otherwise the overlap
// N - dp $54 goes to dp $4E and A, CODE_B8AA82 blends the box's x limits (or
// switches to the neighbour) and the box's y min becomes the neighbour's y
// min (exit CODE_B8A9F9, carry set). Y = R + 3 on both exits.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and return instructions fix the instruction lengths.
//
// free bytes: $B8:AA0E $B8:AA18 $B8:AA1C $4E direct page, not absolute $004E (shortest)
// free bytes: $B8:AA14 $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:AA1A $B8:AA25 $54 direct page, not absolute $0054 (shortest)
// free bytes: $B8:AA27 BRA, not JMP (shortest)
// stated at: $B8:AA18 block
// stated at: $B8:AA1F JSR CODE_B8AA82
// stated at: $B8:AA22 block
//
// precision: reconstructed
//
//   $B8:A9FD  98           TYA
//   $B8:A9FE  18           CLC
//   $B8:A9FF  69 05 00     ADC #$0005
//   $B8:AA02  A8           TAY
//   $B8:AA03  B1 58        LDA ($58),Y
//   $B8:AA05  29 FF 00     AND #$00FF
//   $B8:AA08  88           DEY
//   $B8:AA09  88           DEY
//   $B8:AA0A  0A           ASL A
//   $B8:AA0B  0A           ASL A
//   $B8:AA0C  71 58        ADC ($58),Y
//   $B8:AA0E  85 4E        STA $4E
//   $B8:AA10  38           SEC
//   $B8:AA11  ED 50 1A     SBC $1A50
//   $B8:AA14  85 4C        STA $4C
//   $B8:AA16  90 E3        BCC $A9FB
//   $B8:AA18  A5 4E        LDA $4E
//   $B8:AA1A  E5 54        SBC $54
//   $B8:AA1C  85 4E        STA $4E
//   $B8:AA1E  5A           PHY
//   $B8:AA1F  20 82 AA     JSR $AA82
//   $B8:AA22  7A           PLY
//   $B8:AA23  B1 58        LDA ($58),Y
//   $B8:AA25  85 54        STA $54
//   $B8:AA27  80 D0        BRA $A9F9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A9FD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A9FD_M0X0", 0xB8A9FD);

    KIT_BLOCK(0xB8A9FD, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0xB1, 0x29, 0x88, 0x88, 0x0A, 0x0A, 0x71, 0x85, 0x38, 0xED, 0x85, 0x90}));
    kit_tya16<kNoFlags>(cpu);                                            // $B8:A9FD  TYA
    kit_clc(cpu);                                                        // $B8:A9FE  CLC
    kit_adc16<kNoFlags>(cpu, 0x0005);                                    // $B8:A9FF  ADC #$0005
    kit_tay16<kNoFlags>(cpu);                                            // $B8:AA02  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A9FD, 0x58))); // $B8:AA03  LDA ($58),Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:AA05  AND #$00FF
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AA08  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AA09  DEY
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:AA0A  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:AA0B  ASL A
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A9FD, 0x58))); // $B8:AA0C  ADC ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A9FD, 0x4E), cpu->a);                // $B8:AA0E  STA $4E
    kit_sec(cpu);                                                        // $B8:AA10  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A50)));                 // $B8:AA11  SBC $1A50
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A9FD, 0x4C), cpu->a);                // $B8:AA14  STA $4C
    if (kit_branch(cpu, 0xB8A9FD, !cpu->flag_c)) KIT_JMP(lbl::CODE_B8A9FB, 0xB8AA16); // $B8:AA16  BCC $A9FB

    KIT_BLOCK(0xB8AA18, kit_cycles(kW16, kW16, {0xA5, 0xE5, 0x85, 0x5A, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AA18, 0x4E))); // $B8:AA18  LDA $4E
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AA18, 0x54)));        // $B8:AA1A  SBC $54
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AA18, 0x4E), cpu->a);                // $B8:AA1C  STA $4E
    kit_phy16(cpu);                                                      // $B8:AA1E  PHY
    KIT_JSR(lbl::CODE_B8AA82, 0xB8AA1F);                                 // $B8:AA1F  JSR $AA82

    KIT_BLOCK(0xB8AA22, kit_cycles(kW16, kW16, {0x7A, 0xB1, 0x85, 0x80}));
    kit_ply16<kNoFlags>(cpu);                                            // $B8:AA22  PLY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AA22, 0x58))); // $B8:AA23  LDA ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AA22, 0x54), cpu->a);                // $B8:AA25  STA $54
    KIT_JMP(lbl::CODE_B8A9F9, 0xB8AA27);                                 // $B8:AA27  BRA $A9F9
}
