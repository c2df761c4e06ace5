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
// Bytes reconstructed from the routine's steps; the JSR of the animation
// rate is stated at $BF:85EF, the JSL of the animation tick at $BF:85F2 and
// the RTL at $BF:8639. Before the JSR the steps take their short forms: the
// ground bit shifted into the carry, the four clears by STZ, the highest
// point compared (CMP) with A kept for the store. After it they take nine
// bytes more than the shortest: s is kept on the stack and shifted right by
// 7 afresh, and the lead's positive side jumps to the shared store. Which
// bytes the stated addresses move is a guess: the steps do not say, and
// the cartridge check settles it. The bytes from $BF:863A to the next label
// are not known and not listed.
//
// free bytes: $BF:8591 $32 direct page, not absolute $0032 (shortest)
// free bytes: $BF:85A9 $BF:85FC $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:860E $BF:8619 $50 direct page, not absolute $0050 (shortest)
// free bytes: $BF:861B $BF:8625 $BF:862E $4E direct page, not absolute $004E (shortest)
// free bytes: $BF:8634 $4C direct page, not absolute $004C (shortest)
// free bytes: $BF:85A1 BRA, not JMP (shortest)
// free bytes: $BF:85AE-$85B0 LSR A, BCC $85E4 for the test of bit 0 of $12A5,X: the stated JSR
// address leaves two bytes fewer than AND #$0001 and BEQ (stated)
// free bytes: $BF:85B1-$85BC STZ $1AFD, STZ $1631,X, STZ $1B01, STZ $1AFF (shortest)
// free bytes: $BF:85E4-$85E9 LDA $0BC1,X, CMP $1B21 for the difference of the highest-point test (shortest)
// free bytes: $BF:8607 $BF:8610 PHA and PLA around the shift by 6: s shifted right by 7 afresh, for
// the length the stated RTL address needs (stated)
// free bytes: $BF:862B JMP $8634 to the shared store, for the length the stated RTL address needs (stated)
//
// stated at: $BF:85EF JSR CODE_BFAA82
// stated at: $BF:85F2 JSL Anim_Advance
// stated at: $BF:8639 RTL
// stated at: $BF:863A not met: the RTL is at $BF:8639, where the routine's description states it and the listing has it; the summary of the hero physics services states $BF:863A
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
//   $BF:85AE  4A           LSR A
//   $BF:85AF  90 33        BCC $85E4
//   $BF:85B1  9C FD 1A     STZ $1AFD
//   $BF:85B4  9E 31 16     STZ $1631,X
//   $BF:85B7  9C 01 1B     STZ $1B01
//   $BF:85BA  9C FF 1A     STZ $1AFF
//   $BF:85BD  BD F1 0E     LDA $0EF1,X
//   $BF:85C0  10 22        BPL $85E4
//   $BF:85C2  BD A5 12     LDA $12A5,X
//   $BF:85C5  29 10 10     AND #$1010
//   $BF:85C8  D0 1A        BNE $85E4
//   $BF:85CA  BD A5 12     LDA $12A5,X
//   $BF:85CD  29 01 01     AND #$0101
//   $BF:85D0  C9 01 01     CMP #$0101
//   $BF:85D3  D0 0F        BNE $85E4
//   $BF:85D5  AD 79 05     LDA $0579
//   $BF:85D8  29 F7 FF     AND #$FFF7
//   $BF:85DB  8D 79 05     STA $0579
//   $BF:85DE  BD C1 0B     LDA $0BC1,X
//   $BF:85E1  8D 21 1B     STA $1B21
//   $BF:85E4  BD C1 0B     LDA $0BC1,X
//   $BF:85E7  CD 21 1B     CMP $1B21
//   $BF:85EA  30 03        BMI $85EF
//   $BF:85EC  8D 21 1B     STA $1B21
//   $BF:85EF  20 82 AA     JSR $AA82
//   $BF:85F2  22 E1 80 BE  JSL $BE:80E1
//   $BF:85F6  20 4A A4     JSR $A44A
//   $BF:85F9  20 97 A6     JSR $A697
//   $BF:85FC  A6 82        LDX $82
//   $BF:85FE  BD 89 0E     LDA $0E89,X
//   $BF:8601  10 04        BPL $8607
//   $BF:8603  49 FF FF     EOR #$FFFF
//   $BF:8606  1A           INC A
//   $BF:8607  48           PHA
//   $BF:8608  4A           LSR A
//   $BF:8609  4A           LSR A
//   $BF:860A  4A           LSR A
//   $BF:860B  4A           LSR A
//   $BF:860C  4A           LSR A
//   $BF:860D  4A           LSR A
//   $BF:860E  85 50        STA $50
//   $BF:8610  68           PLA
//   $BF:8611  4A           LSR A
//   $BF:8612  4A           LSR A
//   $BF:8613  4A           LSR A
//   $BF:8614  4A           LSR A
//   $BF:8615  4A           LSR A
//   $BF:8616  4A           LSR A
//   $BF:8617  4A           LSR A
//   $BF:8618  18           CLC
//   $BF:8619  65 50        ADC $50
//   $BF:861B  85 4E        STA $4E
//   $BF:861D  BD 69 0C     LDA $0C69,X
//   $BF:8620  29 00 40     AND #$4000
//   $BF:8623  D0 09        BNE $862E
//   $BF:8625  A5 4E        LDA $4E
//   $BF:8627  18           CLC
//   $BF:8628  69 38 00     ADC #$0038
//   $BF:862B  4C 34 86     JMP $8634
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

    KIT_BLOCK(0xBF85A9, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x4A, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF85A9, 0x82))); // $BF:85A9  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF85A9, 0x12A5))); // $BF:85AB  LDA $12A5,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:85AE  LSR A
    if (kit_branch(cpu, 0xBF85A9, !cpu->flag_c)) goto block_85E4;        // $BF:85AF  BCC $85E4

    KIT_BLOCK(0xBF85B1, kit_cycles(kW16, kW16, {0x9C, 0x9E, 0x9C, 0x9C, 0xBD, 0x10}));
    kit_wr16(cpu, kit_abs(cpu, 0x1AFD), 0);                              // $BF:85B1  STZ $1AFD
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), 0);                            // $BF:85B4  STZ $1631,X
    kit_wr16(cpu, kit_abs(cpu, 0x1B01), 0);                              // $BF:85B7  STZ $1B01
    kit_wr16(cpu, kit_abs(cpu, 0x1AFF), 0);                              // $BF:85BA  STZ $1AFF
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF85B1, 0x0EF1))); // $BF:85BD  LDA $0EF1,X
    if (kit_branch(cpu, 0xBF85B1, !cpu->flag_n)) goto block_85E4;        // $BF:85C0  BPL $85E4

    KIT_BLOCK(0xBF85C2, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF85C2, 0x12A5))); // $BF:85C2  LDA $12A5,X
    kit_and16<kFlagZ>(cpu, 0x1010);                                      // $BF:85C5  AND #$1010
    if (kit_branch(cpu, 0xBF85C2, !cpu->flag_z)) goto block_85E4;        // $BF:85C8  BNE $85E4

    KIT_BLOCK(0xBF85CA, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF85CA, 0x12A5))); // $BF:85CA  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x0101);                                    // $BF:85CD  AND #$0101
    kit_cmp16<kFlagZ>(cpu, 0x0101);                                      // $BF:85D0  CMP #$0101
    if (kit_branch(cpu, 0xBF85CA, !cpu->flag_z)) goto block_85E4;        // $BF:85D3  BNE $85E4

    KIT_BLOCK(0xBF85D5, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D, 0xBD, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:85D5  LDA $0579
    kit_and16<kNoFlags>(cpu, 0xFFF7);                                    // $BF:85D8  AND #$FFF7
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:85DB  STA $0579
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF85D5, 0x0BC1))); // $BF:85DE  LDA $0BC1,X
    kit_wr16(cpu, kit_abs(cpu, 0x1B21), cpu->a);                         // $BF:85E1  STA $1B21

block_85E4:
    KIT_BLOCK(0xBF85E4, kit_cycles(kW16, kW16, {0xBD, 0xCD, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF85E4, 0x0BC1))); // $BF:85E4  LDA $0BC1,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B21)));                 // $BF:85E7  CMP $1B21
    if (kit_branch(cpu, 0xBF85E4, cpu->flag_n)) goto block_85EF;         // $BF:85EA  BMI $85EF

    KIT_BLOCK(0xBF85EC, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x1B21), cpu->a);                         // $BF:85EC  STA $1B21

block_85EF:
    KIT_BLOCK(0xBF85EF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAA82, 0xBF85EF);                                 // $BF:85EF  JSR $AA82

    KIT_BLOCK(0xBF85F2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF85F2);                                // $BF:85F2  JSL $BE:80E1

    KIT_BLOCK(0xBF85F6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA44A, 0xBF85F6);                                 // $BF:85F6  JSR $A44A

    KIT_BLOCK(0xBF85F9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA697, 0xBF85F9);                                 // $BF:85F9  JSR $A697

    KIT_BLOCK(0xBF85FC, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF85FC, 0x82))); // $BF:85FC  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF85FC, 0x0E89))); // $BF:85FE  LDA $0E89,X
    if (kit_branch(cpu, 0xBF85FC, !cpu->flag_n)) goto block_8607;        // $BF:8601  BPL $8607

    KIT_BLOCK(0xBF8603, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:8603  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:8606  INC A

block_8607:
    KIT_BLOCK(0xBF8607, kit_cycles(kW16, kW16, {0x48, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x85, 0x68, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x18, 0x65, 0x85, 0xBD, 0x29, 0xD0}));
    kit_pha16(cpu);                                                      // $BF:8607  PHA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8608  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8609  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:860A  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:860B  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:860C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:860D  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8607, 0x50), cpu->a);                // $BF:860E  STA $50
    kit_pla16<kNoFlags>(cpu);                                            // $BF:8610  PLA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8611  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8612  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8613  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8614  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8615  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8616  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:8617  LSR A
    kit_clc(cpu);                                                        // $BF:8618  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8607, 0x50))); // $BF:8619  ADC $50
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8607, 0x4E), cpu->a);                // $BF:861B  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8607, 0x0C69))); // $BF:861D  LDA $0C69,X
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $BF:8620  AND #$4000
    if (kit_branch(cpu, 0xBF8607, !cpu->flag_z)) goto block_862E;        // $BF:8623  BNE $862E

    KIT_BLOCK(0xBF8625, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8625, 0x4E))); // $BF:8625  LDA $4E
    kit_clc(cpu);                                                        // $BF:8627  CLC
    kit_adc16(cpu, 0x0038);                                              // $BF:8628  ADC #$0038
    goto block_8634;                                                     // $BF:862B  JMP $8634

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
