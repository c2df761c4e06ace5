// Hittable state of the boss (Y = the boss slot, or the link on the entry frame): the shared
// movement routine $152D,Y, the animation step and a blink step (its end gives collision class 1
// back). A hit (CODE_BFC6C9, carry set) starts the blink at 120, clears the saved frame, the
// collision classes and both horizontal speeds, stores state 3 and ends in Anim_Start $018F. Not
// blinking, a touch of the active hero (CODE_BFC766) turns the boss toward the hero (bit 14 of
// $0C69 = bit 15 of hero x - boss x) and ends in Anim_Start $0109. Otherwise a target speed $0F25
// of 0 is reloaded from the magnitude $145D through CODE_B6DAF0; else RTL.
//
// Bytes reconstructed from the routine's steps; their length is not fixed by the description: they
// end 30 bytes before the next label ($B6:D9F0), which stay unlisted.
// free bytes: $B6:D977-$D978 LDX $82 direct page (shortest)
// free bytes: $B6:D998-$D999 LDX $82 direct page (shortest)
// free bytes: $B6:D9A5-$D9A6 LDX $88 direct page (shortest)
// free bytes: $B6:D9A7-$D9A8 LDY $82 direct page (shortest)
// free bytes: $B6:D9B4-$D9B6 AND #$4000 for the step's bit test (mnemonic)
// free bytes: $B6:D9C4-$D9C5 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D95B  B9 2D 15     LDA $152D,Y
//   $B6:D95E  22 75 F1 BF  JSL $BF:F175
//   $B6:D962  22 E1 80 BE  JSL $BE:80E1
//   $B6:D966  20 26 DA     JSR $DA26
//   $B6:D969  B0 06        BCS $D971
//   $B6:D96B  A9 01 00     LDA #$0001
//   $B6:D96E  9D A1 11     STA $11A1,X
//   $B6:D971  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:D975  90 21        BCC $D998
//   $B6:D977  A6 82        LDX $82
//   $B6:D979  A9 78 00     LDA #$0078
//   $B6:D97C  9D BD 0E     STA $0EBD,X
//   $B6:D97F  9E 59 0F     STZ $0F59,X
//   $B6:D982  9E A1 11     STZ $11A1,X
//   $B6:D985  9E 25 0F     STZ $0F25,X
//   $B6:D988  9E 89 0E     STZ $0E89,X
//   $B6:D98B  A9 03 00     LDA #$0003
//   $B6:D98E  9D 29 10     STA $1029,X
//   $B6:D991  A9 8F 01     LDA #$018F
//   $B6:D994  5C AF 80 BE  JML $BE:80AF
//   $B6:D998  A6 82        LDX $82
//   $B6:D99A  BD BD 0E     LDA $0EBD,X
//   $B6:D99D  D0 25        BNE $D9C4
//   $B6:D99F  22 66 C7 BF  JSL $BF:C766
//   $B6:D9A3  90 1F        BCC $D9C4
//   $B6:D9A5  A6 88        LDX $88
//   $B6:D9A7  A4 82        LDY $82
//   $B6:D9A9  BD 19 0B     LDA $0B19,X
//   $B6:D9AC  38           SEC
//   $B6:D9AD  F9 19 0B     SBC $0B19,Y
//   $B6:D9B0  4A           LSR A
//   $B6:D9B1  59 69 0C     EOR $0C69,Y
//   $B6:D9B4  29 00 40     AND #$4000
//   $B6:D9B7  59 69 0C     EOR $0C69,Y
//   $B6:D9BA  99 69 0C     STA $0C69,Y
//   $B6:D9BD  A9 09 01     LDA #$0109
//   $B6:D9C0  5C AF 80 BE  JML $BE:80AF
//   $B6:D9C4  A6 82        LDX $82
//   $B6:D9C6  BD 25 0F     LDA $0F25,X
//   $B6:D9C9  D0 06        BNE $D9D1
//   $B6:D9CB  BD 5D 14     LDA $145D,X
//   $B6:D9CE  4C F0 DA     JMP $DAF0
//   $B6:D9D1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D95B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D95B_M0X0", 0xB6D95B);

    KIT_BLOCK(0xB6D95B, kit_cycles(kW16, kW16, {0xB9, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D95B, 0x152D)));  // $B6:D95B  LDA $152D,Y
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6D95E);                 // $B6:D95E  JSL $BF:F175

    KIT_BLOCK(0xB6D962, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6D962);                                // $B6:D962  JSL $BE:80E1

    KIT_BLOCK(0xB6D966, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6DA26, 0xB6D966);                                 // $B6:D966  JSR $DA26

    KIT_BLOCK(0xB6D969, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6D969, cpu->flag_c)) goto block_D971;         // $B6:D969  BCS $D971

    KIT_BLOCK(0xB6D96B, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0001);                                              // $B6:D96B  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $B6:D96E  STA $11A1,X

block_D971:
    KIT_BLOCK(0xB6D971, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6C9, 0xB6D971);                                 // $B6:D971  JSL $BF:C6C9

    KIT_BLOCK(0xB6D975, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6D975, !cpu->flag_c)) goto block_D998;        // $B6:D975  BCC $D998

    KIT_BLOCK(0xB6D977, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0x9E, 0xA9, 0x9D, 0xA9, 0x5C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D977, 0x82))); // $B6:D977  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0078);                                    // $B6:D979  LDA #$0078
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a);                       // $B6:D97C  STA $0EBD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F59), 0);                            // $B6:D97F  STZ $0F59,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:D982  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $B6:D985  STZ $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:D988  STZ $0E89,X
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $B6:D98B  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:D98E  STA $1029,X
    kit_lda16(cpu, 0x018F);                                              // $B6:D991  LDA #$018F
    KIT_JML(lbl::Anim_Start, 0xB6D994);                                  // $B6:D994  JML $BE:80AF

block_D998:
    KIT_BLOCK(0xB6D998, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D998, 0x82))); // $B6:D998  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D998, 0x0EBD)));  // $B6:D99A  LDA $0EBD,X
    if (kit_branch(cpu, 0xB6D998, !cpu->flag_z)) goto block_D9C4;        // $B6:D99D  BNE $D9C4

    KIT_BLOCK(0xB6D99F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC766, 0xB6D99F);                                 // $B6:D99F  JSL $BF:C766

    KIT_BLOCK(0xB6D9A3, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6D9A3, !cpu->flag_c)) goto block_D9C4;        // $B6:D9A3  BCC $D9C4

    KIT_BLOCK(0xB6D9A5, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xBD, 0x38, 0xF9, 0x4A, 0x59, 0x29, 0x59, 0x99, 0xA9, 0x5C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D9A5, 0x88))); // $B6:D9A5  LDX $88
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D9A5, 0x82))); // $B6:D9A7  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D9A5, 0x0B19))); // $B6:D9A9  LDA $0B19,X
    kit_sec(cpu);                                                        // $B6:D9AC  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D9A5, 0x0B19))); // $B6:D9AD  SBC $0B19,Y
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:D9B0  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D9A5, 0x0C69))); // $B6:D9B1  EOR $0C69,Y
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $B6:D9B4  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D9A5, 0x0C69))); // $B6:D9B7  EOR $0C69,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $B6:D9BA  STA $0C69,Y
    kit_lda16(cpu, 0x0109);                                              // $B6:D9BD  LDA #$0109
    KIT_JML(lbl::Anim_Start, 0xB6D9C0);                                  // $B6:D9C0  JML $BE:80AF

block_D9C4:
    KIT_BLOCK(0xB6D9C4, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D9C4, 0x82))); // $B6:D9C4  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D9C4, 0x0F25)));  // $B6:D9C6  LDA $0F25,X
    if (kit_branch(cpu, 0xB6D9C4, !cpu->flag_z)) goto block_D9D1;        // $B6:D9C9  BNE $D9D1

    KIT_BLOCK(0xB6D9CB, kit_cycles(kW16, kW16, {0xBD, 0x4C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D9CB, 0x145D)));  // $B6:D9CB  LDA $145D,X
    KIT_JMP(lbl::CODE_B6DAF0, 0xB6D9CE);                                 // $B6:D9CE  JMP $DAF0

block_D9D1:
    KIT_BLOCK(0xB6D9D1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D9D1);                                                   // $B6:D9D1  RTL
}
