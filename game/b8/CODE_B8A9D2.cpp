// Right zone-edge step (link kinds 3-5), Y = R, the neighbour's record.
// With CameraTargetX below the neighbour's x min the link does not apply
// (exit CODE_B8A9FB, carry clear; dp $4C and dp $4E untouched). Otherwise the
// progress CameraTargetX - x min goes to dp $4C, the overlap dp $52 - x min
// to dp $4E and A (Z from it), CODE_B8AAF9 blends the box's y limits (or
// switches to the neighbour) and the box's x max becomes the neighbour's x
// max (exit CODE_B8A9F9, carry set). Y = R on both exits.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and return instructions fix the instruction lengths.
//
// free bytes: $B8:A9DA $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:A9DC $B8:A9F5 $52 direct page, not absolute $0052 (shortest)
// free bytes: $B8:A9E1 $4E direct page, not absolute $004E (shortest)
// free bytes: $B8:A9F7 BRA, not JMP (shortest)
// extent: $B8:A9D2-$A9F8, the routine's stated addresses, up to the next label CODE_B8A9F9
// stated at: $B8:A9D2 block
// stated at: $B8:A9DA block
// stated at: $B8:A9E4 JSR CODE_B8AAF9
// stated at: $B8:A9E7 block
//
// precision: reconstructed
//
//   $B8:A9D2  AD 5E 1A     LDA $1A5E
//   $B8:A9D5  38           SEC
//   $B8:A9D6  F1 58        SBC ($58),Y
//   $B8:A9D8  90 21        BCC $A9FB
//   $B8:A9DA  85 4C        STA $4C
//   $B8:A9DC  A5 52        LDA $52
//   $B8:A9DE  38           SEC
//   $B8:A9DF  F1 58        SBC ($58),Y
//   $B8:A9E1  85 4E        STA $4E
//   $B8:A9E3  5A           PHY
//   $B8:A9E4  20 F9 AA     JSR $AAF9
//   $B8:A9E7  7A           PLY
//   $B8:A9E8  C8           INY
//   $B8:A9E9  C8           INY
//   $B8:A9EA  B1 58        LDA ($58),Y
//   $B8:A9EC  29 FF 00     AND #$00FF
//   $B8:A9EF  0A           ASL A
//   $B8:A9F0  0A           ASL A
//   $B8:A9F1  88           DEY
//   $B8:A9F2  88           DEY
//   $B8:A9F3  71 58        ADC ($58),Y
//   $B8:A9F5  85 52        STA $52
//   $B8:A9F7  80 00        BRA $A9F9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A9D2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A9D2_M0X0", 0xB8A9D2);

    KIT_BLOCK(0xB8A9D2, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xF1, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5E)));       // $B8:A9D2  LDA $1A5E
    kit_sec(cpu);                                                        // $B8:A9D5  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A9D2, 0x58))); // $B8:A9D6  SBC ($58),Y
    if (kit_branch(cpu, 0xB8A9D2, !cpu->flag_c)) KIT_JMP(lbl::CODE_B8A9FB, 0xB8A9D8); // $B8:A9D8  BCC $A9FB

    KIT_BLOCK(0xB8A9DA, kit_cycles(kW16, kW16, {0x85, 0xA5, 0x38, 0xF1, 0x85, 0x5A, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A9DA, 0x4C), cpu->a);                // $B8:A9DA  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A9DA, 0x52))); // $B8:A9DC  LDA $52
    kit_sec(cpu);                                                        // $B8:A9DE  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A9DA, 0x58))); // $B8:A9DF  SBC ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A9DA, 0x4E), cpu->a);                // $B8:A9E1  STA $4E
    kit_phy16(cpu);                                                      // $B8:A9E3  PHY
    KIT_JSR(lbl::CODE_B8AAF9, 0xB8A9E4);                                 // $B8:A9E4  JSR $AAF9

    KIT_BLOCK(0xB8A9E7, kit_cycles(kW16, kW16, {0x7A, 0xC8, 0xC8, 0xB1, 0x29, 0x0A, 0x0A, 0x88, 0x88, 0x71, 0x85, 0x80}));
    kit_ply16<kNoFlags>(cpu);                                            // $B8:A9E7  PLY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A9E8  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A9E9  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A9E7, 0x58))); // $B8:A9EA  LDA ($58),Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:A9EC  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:A9EF  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:A9F0  ASL A
    kit_dey16<kNoFlags>(cpu);                                            // $B8:A9F1  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:A9F2  DEY
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A9E7, 0x58))); // $B8:A9F3  ADC ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A9E7, 0x52), cpu->a);                // $B8:A9F5  STA $52
    KIT_JMP(lbl::CODE_B8A9F9, 0xB8A9F7);                                 // $B8:A9F7  BRA $A9F9
}
