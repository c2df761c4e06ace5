// Lower zone-edge step (link kinds 9-11), Y = R, the neighbour's record.
// With CameraTargetY below the neighbour's y min T the link does not apply
// (exit CODE_B8A9FB, carry clear; dp $4C and dp $4E untouched). Otherwise the
// progress CameraTargetY - T goes to dp $4C, the overlap dp $56 - T to dp $4E
// and A, CODE_B8AA82 blends the box's x limits (or switches to the
// neighbour) and the box's y max becomes the neighbour's y max (exit
// CODE_B8A9F9, carry set). Y = R + 3 on both exits.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and return instructions fix the instruction lengths.
//
// free bytes: $B8:AA34 $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:AA36 $B8:AA4F $56 direct page, not absolute $0056 (shortest)
// free bytes: $B8:AA3B $4E direct page, not absolute $004E (shortest)
// free bytes: $B8:AA51 BRA, not JMP (shortest)
// stated at: $B8:AA34 block
// stated at: $B8:AA3E JSR CODE_B8AA82
// stated at: $B8:AA41 block
//
// precision: reconstructed
//
//   $B8:AA29  C8           INY
//   $B8:AA2A  C8           INY
//   $B8:AA2B  C8           INY
//   $B8:AA2C  AD 50 1A     LDA $1A50
//   $B8:AA2F  38           SEC
//   $B8:AA30  F1 58        SBC ($58),Y
//   $B8:AA32  90 C7        BCC $A9FB
//   $B8:AA34  85 4C        STA $4C
//   $B8:AA36  A5 56        LDA $56
//   $B8:AA38  38           SEC
//   $B8:AA39  F1 58        SBC ($58),Y
//   $B8:AA3B  85 4E        STA $4E
//   $B8:AA3D  5A           PHY
//   $B8:AA3E  20 82 AA     JSR $AA82
//   $B8:AA41  7A           PLY
//   $B8:AA42  C8           INY
//   $B8:AA43  C8           INY
//   $B8:AA44  B1 58        LDA ($58),Y
//   $B8:AA46  29 FF 00     AND #$00FF
//   $B8:AA49  0A           ASL A
//   $B8:AA4A  0A           ASL A
//   $B8:AA4B  88           DEY
//   $B8:AA4C  88           DEY
//   $B8:AA4D  71 58        ADC ($58),Y
//   $B8:AA4F  85 56        STA $56
//   $B8:AA51  80 A6        BRA $A9F9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8AA29_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8AA29_M0X0", 0xB8AA29);

    KIT_BLOCK(0xB8AA29, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC8, 0xAD, 0x38, 0xF1, 0x90}));
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AA29  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AA2A  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AA2B  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A50)));       // $B8:AA2C  LDA $1A50
    kit_sec(cpu);                                                        // $B8:AA2F  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AA29, 0x58))); // $B8:AA30  SBC ($58),Y
    if (kit_branch(cpu, 0xB8AA29, !cpu->flag_c)) KIT_JMP(lbl::CODE_B8A9FB, 0xB8AA32); // $B8:AA32  BCC $A9FB

    KIT_BLOCK(0xB8AA34, kit_cycles(kW16, kW16, {0x85, 0xA5, 0x38, 0xF1, 0x85, 0x5A, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AA34, 0x4C), cpu->a);                // $B8:AA34  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AA34, 0x56))); // $B8:AA36  LDA $56
    kit_sec(cpu);                                                        // $B8:AA38  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AA34, 0x58))); // $B8:AA39  SBC ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AA34, 0x4E), cpu->a);                // $B8:AA3B  STA $4E
    kit_phy16(cpu);                                                      // $B8:AA3D  PHY
    KIT_JSR(lbl::CODE_B8AA82, 0xB8AA3E);                                 // $B8:AA3E  JSR $AA82

    KIT_BLOCK(0xB8AA41, kit_cycles(kW16, kW16, {0x7A, 0xC8, 0xC8, 0xB1, 0x29, 0x0A, 0x0A, 0x88, 0x88, 0x71, 0x85, 0x80}));
    kit_ply16<kNoFlags>(cpu);                                            // $B8:AA41  PLY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AA42  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AA43  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AA41, 0x58))); // $B8:AA44  LDA ($58),Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:AA46  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:AA49  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:AA4A  ASL A
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AA4B  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AA4C  DEY
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AA41, 0x58))); // $B8:AA4D  ADC ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AA41, 0x56), cpu->a);                // $B8:AA4F  STA $56
    KIT_JMP(lbl::CODE_B8A9F9, 0xB8AA51);                                 // $B8:AA51  BRA $A9F9
}
