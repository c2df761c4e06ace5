// Left zone-edge step (link kinds 0-2), Y = R, the neighbour's record.
// F = the neighbour's x max (x min + 4 x x extent) goes to dp $4E and F -
// CameraTargetX (the progress) to dp $4C; with CameraTargetX above F the link
// does not apply (exit CODE_B8A9FB, carry clear). Otherwise the overlap F -
// dp $50 goes to dp $4E and A (Z from it), CODE_B8AAF9 blends the box's y
// limits (or switches to the neighbour) and the box's x min becomes the
// neighbour's x min (exit CODE_B8A9F9, carry set). Y = R on both exits.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and return instructions fix the instruction lengths. The overlap's subtraction takes the
// carry that the refused branch leaves set.
//
// free bytes: $B8:A9B7 $B8:A9C1 $B8:A9C5 $4E direct page, not absolute $004E (shortest)
// free bytes: $B8:A9BD $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:A9C3 $B8:A9CE $50 direct page, not absolute $0050 (shortest)
// free bytes: $B8:A9D0 BRA, not JMP (shortest)
// extent: $B8:A9AA-$A9D1, the routine's stated addresses, up to the next label CODE_B8A9D2
// stated at: $B8:A9AA block
// stated at: $B8:A9C1 block
// stated at: $B8:A9C8 JSR CODE_B8AAF9
// stated at: $B8:A9CB block
//
// precision: reconstructed
//
//   $B8:A9AA  C8           INY
//   $B8:A9AB  C8           INY
//   $B8:A9AC  B1 58        LDA ($58),Y
//   $B8:A9AE  29 FF 00     AND #$00FF
//   $B8:A9B1  0A           ASL A
//   $B8:A9B2  0A           ASL A
//   $B8:A9B3  88           DEY
//   $B8:A9B4  88           DEY
//   $B8:A9B5  71 58        ADC ($58),Y
//   $B8:A9B7  85 4E        STA $4E
//   $B8:A9B9  38           SEC
//   $B8:A9BA  ED 5E 1A     SBC $1A5E
//   $B8:A9BD  85 4C        STA $4C
//   $B8:A9BF  90 3A        BCC $A9FB
//   $B8:A9C1  A5 4E        LDA $4E
//   $B8:A9C3  E5 50        SBC $50
//   $B8:A9C5  85 4E        STA $4E
//   $B8:A9C7  5A           PHY
//   $B8:A9C8  20 F9 AA     JSR $AAF9
//   $B8:A9CB  7A           PLY
//   $B8:A9CC  B1 58        LDA ($58),Y
//   $B8:A9CE  85 50        STA $50
//   $B8:A9D0  80 27        BRA $A9F9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A9AA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A9AA_M0X0", 0xB8A9AA);

    KIT_BLOCK(0xB8A9AA, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xB1, 0x29, 0x0A, 0x0A, 0x88, 0x88, 0x71, 0x85, 0x38, 0xED, 0x85, 0x90}));
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A9AA  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A9AB  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A9AA, 0x58))); // $B8:A9AC  LDA ($58),Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:A9AE  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:A9B1  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:A9B2  ASL A
    kit_dey16<kNoFlags>(cpu);                                            // $B8:A9B3  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:A9B4  DEY
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A9AA, 0x58))); // $B8:A9B5  ADC ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A9AA, 0x4E), cpu->a);                // $B8:A9B7  STA $4E
    kit_sec(cpu);                                                        // $B8:A9B9  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5E)));                 // $B8:A9BA  SBC $1A5E
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A9AA, 0x4C), cpu->a);                // $B8:A9BD  STA $4C
    if (kit_branch(cpu, 0xB8A9AA, !cpu->flag_c)) KIT_JMP(lbl::CODE_B8A9FB, 0xB8A9BF); // $B8:A9BF  BCC $A9FB

    KIT_BLOCK(0xB8A9C1, kit_cycles(kW16, kW16, {0xA5, 0xE5, 0x85, 0x5A, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A9C1, 0x4E))); // $B8:A9C1  LDA $4E
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A9C1, 0x50)));        // $B8:A9C3  SBC $50
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A9C1, 0x4E), cpu->a);                // $B8:A9C5  STA $4E
    kit_phy16(cpu);                                                      // $B8:A9C7  PHY
    KIT_JSR(lbl::CODE_B8AAF9, 0xB8A9C8);                                 // $B8:A9C8  JSR $AAF9

    KIT_BLOCK(0xB8A9CB, kit_cycles(kW16, kW16, {0x7A, 0xB1, 0x85, 0x80}));
    kit_ply16<kNoFlags>(cpu);                                            // $B8:A9CB  PLY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A9CB, 0x58))); // $B8:A9CC  LDA ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A9CB, 0x50), cpu->a);                // $B8:A9CE  STA $50
    KIT_JMP(lbl::CODE_B8A9F9, 0xB8A9D0);                                 // $B8:A9D0  BRA $A9F9
}
