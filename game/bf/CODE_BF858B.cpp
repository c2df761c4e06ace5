// Hero physics step, the body: the level-limit stop, collision-flag ageing,
// then the move (in scene mode 5 with the hero in a zone of CODE_B6BB49,
// by its speeds alone; else terrain collision B), the hitbox. On ground
// contact in this frame the rope words $1AFD, $1B01, $1AFF and the height
// $1631 are cleared; a falling hero in its second frame of contact with
// bit 4 clear in both frames ($12A5 AND $1010 = 0, AND $0101 = $0101)
// clears bit 3 of GameStateFlags and records its y in $1B21. Every frame
// $1B21 is raised to the y when y - $1B21 has bit 15 clear. Then the
// animation rate, the animation step, the blink timers and the fall-out
// check. Last the camera lead in $1A69 from s = |x speed|: $50 = s >> 6,
// $4E = (s >> 7) + $50, lead $4E + $38 facing right, -$4E facing left
// (left in $4C too). Leaves X = the slot and A = the lead.
//
// Bytes reconstructed from the routine's steps; the RTL at $BF:8639 fixes
// the length. The forms are not fixed by it: the four clears of the
// contact frame are one LDA #0 and four stores here, and the lead's sides
// end in one shared store. The bytes from $BF:863A to the next label are
// not known and not listed.
//
// free bytes: $BF:8591 $32 direct page, not absolute $0032 (shortest)
// free bytes: $BF:85A9 $BF:8605 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:8616 $BF:861A $50 direct page, not absolute $0050 (shortest)
// free bytes: $BF:861C $BF:8626 $BF:862E $4E direct page, not absolute $004E (shortest)
// free bytes: $BF:8634 $4C direct page, not absolute $004C (shortest)
// free bytes: $BF:85A1 $BF:862C BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $BF:858B  20 DE 86     JSR $86DE
//   $BF:858E  20 9A A8     JSR $A89A
//   $BF:8591  A5 32        LDA $32
//   $BF:8593  C9 05 00     CMP #$0005
//   $BF:8596  D0 0B        BNE $85A3
//   $BF:8598  22 49 BB B6  JSL $B6:BB49
//   $BF:859C  90 05        BCC $85A3
//   $BF:859E  20 75 B0     JSR $B075
//   $BF:85A1  80 03        BRA $85A6
//   $BF:85A3  20 7F FB     JSR $FB7F
//   $BF:85A6  20 0D 87     JSR $870D
//   $BF:85A9  A6 82        LDX $82
//   $BF:85AB  BD A5 12     LDA $12A5,X
//   $BF:85AE  29 01 00     AND #$0001
//   $BF:85B1  F0 36        BEQ $85E9
//   $BF:85B3  A9 00 00     LDA #$0000
//   $BF:85B6  8D FD 1A     STA $1AFD
//   $BF:85B9  9D 31 16     STA $1631,X
//   $BF:85BC  8D 01 1B     STA $1B01
//   $BF:85BF  8D FF 1A     STA $1AFF
//   $BF:85C2  BD F1 0E     LDA $0EF1,X
//   $BF:85C5  10 22        BPL $85E9
//   $BF:85C7  BD A5 12     LDA $12A5,X
//   $BF:85CA  29 10 10     AND #$1010
//   $BF:85CD  D0 1A        BNE $85E9
//   $BF:85CF  BD A5 12     LDA $12A5,X
//   $BF:85D2  29 01 01     AND #$0101
//   $BF:85D5  C9 01 01     CMP #$0101
//   $BF:85D8  D0 0F        BNE $85E9
//   $BF:85DA  AD 79 05     LDA $0579
//   $BF:85DD  29 F7 FF     AND #$FFF7
//   $BF:85E0  8D 79 05     STA $0579
//   $BF:85E3  BD C1 0B     LDA $0BC1,X
//   $BF:85E6  8D 21 1B     STA $1B21
//   $BF:85E9  BD C1 0B     LDA $0BC1,X
//   $BF:85EC  38           SEC
//   $BF:85ED  ED 21 1B     SBC $1B21
//   $BF:85F0  30 06        BMI $85F8
//   $BF:85F2  BD C1 0B     LDA $0BC1,X
//   $BF:85F5  8D 21 1B     STA $1B21
//   $BF:85F8  20 82 AA     JSR $AA82
//   $BF:85FB  22 E1 80 BE  JSL $BE:80E1
//   $BF:85FF  20 4A A4     JSR $A44A
//   $BF:8602  20 97 A6     JSR $A697
//   $BF:8605  A6 82        LDX $82
//   $BF:8607  BD 89 0E     LDA $0E89,X
//   $BF:860A  10 04        BPL $8610
//   $BF:860C  49 FF FF     EOR #$FFFF
//   $BF:860F  1A           INC A
//   $BF:8610  4A           LSR A
//   $BF:8611  4A           LSR A
//   $BF:8612  4A           LSR A
//   $BF:8613  4A           LSR A
//   $BF:8614  4A           LSR A
//   $BF:8615  4A           LSR A
//   $BF:8616  85 50        STA $50
//   $BF:8618  4A           LSR A
//   $BF:8619  18           CLC
//   $BF:861A  65 50        ADC $50
//   $BF:861C  85 4E        STA $4E
//   $BF:861E  BD 69 0C     LDA $0C69,X
//   $BF:8621  29 00 40     AND #$4000
//   $BF:8624  D0 08        BNE $862E
//   $BF:8626  A5 4E        LDA $4E
//   $BF:8628  18           CLC
//   $BF:8629  69 38 00     ADC #$0038
//   $BF:862C  80 06        BRA $8634
//   $BF:862E  A5 4E        LDA $4E
//   $BF:8630  49 FF FF     EOR #$FFFF
//   $BF:8633  1A           INC A
//   $BF:8634  85 4C        STA $4C
//   $BF:8636  8D 69 1A     STA $1A69
//   $BF:8639  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF858B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF858B_M0X0", 0xBF858B);

    KIT_BLOCK(0xBF858B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF86DE, 0xBF858B);                                 // $BF:858B  JSR $86DE

    KIT_BLOCK(0xBF858E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBF858E);                  // $BF:858E  JSR $A89A

    KIT_BLOCK(0xBF8591, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8591, 0x32))); // $BF:8591  LDA $32
    kit_cmp16(cpu, 0x0005);                                              // $BF:8593  CMP #$0005
    if (kit_branch(cpu, 0xBF8591, !cpu->flag_z)) goto block_85A3;        // $BF:8596  BNE $85A3

    KIT_BLOCK(0xBF8598, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6BB49, 0xBF8598);                                 // $BF:8598  JSL $B6:BB49

    KIT_BLOCK(0xBF859C, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBF859C, !cpu->flag_c)) goto block_85A3;        // $BF:859C  BCC $85A3

    KIT_BLOCK(0xBF859E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBF859E);                        // $BF:859E  JSR $B075

    KIT_BLOCK(0xBF85A1, kit_cycles(kW16, kW16, {0x80}));
    goto block_85A6;                                                     // $BF:85A1  BRA $85A6

block_85A3:
    KIT_BLOCK(0xBF85A3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBF85A3);                    // $BF:85A3  JSR $FB7F

block_85A6:
    KIT_BLOCK(0xBF85A6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF870D, 0xBF85A6);                                 // $BF:85A6  JSR $870D

    KIT_BLOCK(0xBF85A9, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF85A9, 0x82))); // $BF:85A9  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF85A9, 0x12A5))); // $BF:85AB  LDA $12A5,X
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $BF:85AE  AND #$0001
    if (kit_branch(cpu, 0xBF85A9, cpu->flag_z)) goto block_85E9;         // $BF:85B1  BEQ $85E9

    KIT_BLOCK(0xBF85B3, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x9D, 0x8D, 0x8D, 0xBD, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:85B3  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x1AFD), cpu->a);                         // $BF:85B6  STA $1AFD
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:85B9  STA $1631,X
    kit_wr16(cpu, kit_abs(cpu, 0x1B01), cpu->a);                         // $BF:85BC  STA $1B01
    kit_wr16(cpu, kit_abs(cpu, 0x1AFF), cpu->a);                         // $BF:85BF  STA $1AFF
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF85B3, 0x0EF1))); // $BF:85C2  LDA $0EF1,X
    if (kit_branch(cpu, 0xBF85B3, !cpu->flag_n)) goto block_85E9;        // $BF:85C5  BPL $85E9

    KIT_BLOCK(0xBF85C7, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF85C7, 0x12A5))); // $BF:85C7  LDA $12A5,X
    kit_and16<kFlagZ>(cpu, 0x1010);                                      // $BF:85CA  AND #$1010
    if (kit_branch(cpu, 0xBF85C7, !cpu->flag_z)) goto block_85E9;        // $BF:85CD  BNE $85E9

    KIT_BLOCK(0xBF85CF, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF85CF, 0x12A5))); // $BF:85CF  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x0101);                                    // $BF:85D2  AND #$0101
    kit_cmp16<kFlagZ>(cpu, 0x0101);                                      // $BF:85D5  CMP #$0101
    if (kit_branch(cpu, 0xBF85CF, !cpu->flag_z)) goto block_85E9;        // $BF:85D8  BNE $85E9

    KIT_BLOCK(0xBF85DA, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D, 0xBD, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:85DA  LDA $0579
    kit_and16<kNoFlags>(cpu, 0xFFF7);                                    // $BF:85DD  AND #$FFF7
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:85E0  STA $0579
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF85DA, 0x0BC1))); // $BF:85E3  LDA $0BC1,X
    kit_wr16(cpu, kit_abs(cpu, 0x1B21), cpu->a);                         // $BF:85E6  STA $1B21

block_85E9:
    KIT_BLOCK(0xBF85E9, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xED, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF85E9, 0x0BC1))); // $BF:85E9  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BF:85EC  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B21)));                 // $BF:85ED  SBC $1B21
    if (kit_branch(cpu, 0xBF85E9, cpu->flag_n)) goto block_85F8;         // $BF:85F0  BMI $85F8

    KIT_BLOCK(0xBF85F2, kit_cycles(kW16, kW16, {0xBD, 0x8D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF85F2, 0x0BC1)));  // $BF:85F2  LDA $0BC1,X
    kit_wr16(cpu, kit_abs(cpu, 0x1B21), cpu->a);                         // $BF:85F5  STA $1B21

block_85F8:
    KIT_BLOCK(0xBF85F8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAA82, 0xBF85F8);                                 // $BF:85F8  JSR $AA82

    KIT_BLOCK(0xBF85FB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF85FB);                                // $BF:85FB  JSL $BE:80E1

    KIT_BLOCK(0xBF85FF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA44A, 0xBF85FF);                                 // $BF:85FF  JSR $A44A

    KIT_BLOCK(0xBF8602, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA697, 0xBF8602);                                 // $BF:8602  JSR $A697

    KIT_BLOCK(0xBF8605, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8605, 0x82))); // $BF:8605  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8605, 0x0E89))); // $BF:8607  LDA $0E89,X
    if (kit_branch(cpu, 0xBF8605, !cpu->flag_n)) goto block_8610;        // $BF:860A  BPL $8610

    KIT_BLOCK(0xBF860C, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:860C  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:860F  INC A

block_8610:
    KIT_BLOCK(0xBF8610, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0x85, 0xBD, 0x29, 0xD0}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8610  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8611  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8612  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8613  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8614  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8615  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8610, 0x50), cpu->a);                // $BF:8616  STA $50
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8618  LSR A
    kit_clc(cpu);                                                        // $BF:8619  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8610, 0x50))); // $BF:861A  ADC $50
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8610, 0x4E), cpu->a);                // $BF:861C  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8610, 0x0C69))); // $BF:861E  LDA $0C69,X
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $BF:8621  AND #$4000
    if (kit_branch(cpu, 0xBF8610, !cpu->flag_z)) goto block_862E;        // $BF:8624  BNE $862E

    KIT_BLOCK(0xBF8626, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8626, 0x4E))); // $BF:8626  LDA $4E
    kit_clc(cpu);                                                        // $BF:8628  CLC
    kit_adc16(cpu, 0x0038);                                              // $BF:8629  ADC #$0038
    goto block_8634;                                                     // $BF:862C  BRA $8634

block_862E:
    KIT_BLOCK(0xBF862E, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x1A}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF862E, 0x4E))); // $BF:862E  LDA $4E
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:8630  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:8633  INC A

block_8634:
    KIT_BLOCK(0xBF8634, kit_cycles(kW16, kW16, {0x85, 0x8D, 0x6B}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8634, 0x4C), cpu->a);                // $BF:8634  STA $4C
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), cpu->a);                         // $BF:8636  STA $1A69
    KIT_RTL(0xBF8639);                                                   // $BF:8639  RTL
}
