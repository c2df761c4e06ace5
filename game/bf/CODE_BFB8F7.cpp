// Jump action (B button). A new B press stamps FrameCounter in $16A5; with B
// held since an earlier frame bit 0 of $1699 is set and the press counts when
// it is 0 to 11 frames old (16-bit wrapping difference). Action index 1 ends
// there; index 12 hands a fresh press in the air, while the hero rides a
// sprite of type $0A with a vertical speed below $0200, to CODE_BFBA3A.
// Otherwise, in states $12, $13 and $19 or on the ground ($1631 = 0) on a
// surface whose class ($1209 AND 7) lies below dp $F3, the jump starts:
// $1699 bits 0 and 1 set, bit 4 (CODE_BFBEC5) and bit 7 cleared, $16CD bit 0
// set, held-jump gravity $16F9 = $FFB8 (second hero $FFA6), $16E5 = 0,
// $11A1 = $00C1, $1E17 = 0. Then by kind: a tyre landing (dp $BA bit 0):
// vertical speed $0A00, gravity $FFB0, GameStateFlags bits 12 and 3,
// CODE_BFA13B and sound effect 1; riding: state $15, gravity $FFB8,
// animation $2E relative to the ridden type; nothing carried: state 1,
// animation 5; carrying: state $1A, gravity $FFB8, animation $4D.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths. The riding jump's
// block ($BF:BA08) is one byte longer than its steps' plain form; its hero
// index load is taken as the absolute LDY $0084. The stated block and the
// stated call at $BF:BA1C fix how many bytes, not which instruction takes
// the byte: the slot load LDX $82 at $BF:BA08 and the hero index load LDY
// $84 are the block's two steps with a form one byte longer (a long STA
// $1029,X would name a bank the steps do not), and no stated address and
// no convention tells them apart (no instruction-level file of the bank
// reads either absolute; the carrying jump's twin block from $BF:BA21 takes
// no byte more). The LDY is a guess, which the load-time check against the
// player's cartridge settles: a wrong one runs the routine interpreted.
//
// free bytes: $BF:BA10 LDY $0084 absolute, not direct page: the stated addresses fix one byte
// more in the block, not which of its two loads takes it; the LDY is a guess, as above (stated)
// free bytes: $BF:B8F7 $BF:B9A2 $BF:B9C6 $BF:B9DB $BF:BA08 $BF:BA21 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:B8F9 $BF:B94F $BF:B983 $BF:B9EC $BF:BA00 $BF:BA29 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:B8FB $BF:B9B2 $80 direct page, not absolute $0080 (shortest)
// free bytes: $BF:B90B $BF:B919 $28 direct page, not absolute $0028 (shortest)
// free bytes: $BF:B94B $F3 direct page, not absolute $00F3 (shortest)
// free bytes: $BF:B98E $BA direct page, not absolute $00BA (shortest)
// free bytes: $BF:B9D5-$B9D9 BPL $B9DA over JMP $BA3A, not one branch: the stated addresses fix the length (stated)
// stated at: $BF:B8F7 block
// stated at: $BF:B902 block
// stated at: $BF:B913 block
// stated at: $BF:B918 block
// stated at: $BF:B919 block
// stated at: $BF:B91E block
// stated at: $BF:B926 block
// stated at: $BF:B92B block
// stated at: $BF:B92E block
// stated at: $BF:B936 block
// stated at: $BF:B93B block
// stated at: $BF:B940 block
// stated at: $BF:B945 block
// stated at: $BF:B94F block
// stated at: $BF:B96B block
// stated at: $BF:B96E block
// stated at: $BF:B980 JSR CODE_BFBEC5
// stated at: $BF:B983 block
// stated at: $BF:B995 block
// stated at: $BF:B99A block
// stated at: $BF:B99F block
// stated at: $BF:B9A2 block
// stated at: $BF:B9AD JSL Player_SetAnimation
// stated at: $BF:B9B1 block
// stated at: $BF:B9B2 block
// stated at: $BF:B9B9 block
// stated at: $BF:B9BF block
// stated at: $BF:B9CD block
// stated at: $BF:B9D2 block
// stated at: $BF:B9D7 block
// stated at: $BF:B9DA block
// stated at: $BF:B9DB block
// stated at: $BF:B9FD JSR CODE_BFA13B
// stated at: $BF:BA00 block
// stated at: $BF:BA08 block
// stated at: $BF:BA1C JSL CODE_BE8092
// stated at: $BF:BA20 block
// stated at: $BF:BA21 block
// stated at: $BF:BA34 JSL Player_SetAnimation
// stated at: $BF:BA38 block
//
// precision: reconstructed
//
//   $BF:B8F7  A6 82        LDX $82
//   $BF:B8F9  A4 84        LDY $84
//   $BF:B8FB  A5 80        LDA $80
//   $BF:B8FD  29 00 80     AND #$8000
//   $BF:B900  D0 17        BNE $B919
//   $BF:B902  B9 99 16     LDA $1699,Y
//   $BF:B905  09 01 00     ORA #$0001
//   $BF:B908  99 99 16     STA $1699,Y
//   $BF:B90B  A5 28        LDA $28
//   $BF:B90D  38           SEC
//   $BF:B90E  F9 A5 16     SBC $16A5,Y
//   $BF:B911  30 05        BMI $B918
//   $BF:B913  C9 0C 00     CMP #$000C
//   $BF:B916  30 06        BMI $B91E
//   $BF:B918  60           RTS
//   $BF:B919  A5 28        LDA $28
//   $BF:B91B  99 A5 16     STA $16A5,Y
//   $BF:B91E  AD 0F 18     LDA $180F
//   $BF:B921  C9 01 00     CMP #$0001
//   $BF:B924  F0 F2        BEQ $B918
//   $BF:B926  C9 0C 00     CMP #$000C
//   $BF:B929  D0 03        BNE $B92E
//   $BF:B92B  4C B2 B9     JMP $B9B2
//   $BF:B92E  BD 29 10     LDA $1029,X
//   $BF:B931  C9 12 00     CMP #$0012
//   $BF:B934  F0 19        BEQ $B94F
//   $BF:B936  C9 13 00     CMP #$0013
//   $BF:B939  F0 14        BEQ $B94F
//   $BF:B93B  C9 19 00     CMP #$0019
//   $BF:B93E  F0 0F        BEQ $B94F
//   $BF:B940  BD 31 16     LDA $1631,X
//   $BF:B943  D0 D3        BNE $B918
//   $BF:B945  BD 09 12     LDA $1209,X
//   $BF:B948  29 07 00     AND #$0007
//   $BF:B94B  C5 F3        CMP $F3
//   $BF:B94D  10 C9        BPL $B918
//   $BF:B94F  A4 84        LDY $84
//   $BF:B951  B9 99 16     LDA $1699,Y
//   $BF:B954  09 03 00     ORA #$0003
//   $BF:B957  99 99 16     STA $1699,Y
//   $BF:B95A  B9 CD 16     LDA $16CD,Y
//   $BF:B95D  09 01 00     ORA #$0001
//   $BF:B960  99 CD 16     STA $16CD,Y
//   $BF:B963  A9 B8 FF     LDA #$FFB8
//   $BF:B966  C0 00 00     CPY #$0000
//   $BF:B969  F0 03        BEQ $B96E
//   $BF:B96B  A9 A6 FF     LDA #$FFA6
//   $BF:B96E  99 F9 16     STA $16F9,Y
//   $BF:B971  A9 00 00     LDA #$0000
//   $BF:B974  99 E5 16     STA $16E5,Y
//   $BF:B977  A9 C1 00     LDA #$00C1
//   $BF:B97A  9D A1 11     STA $11A1,X
//   $BF:B97D  9C 17 1E     STZ $1E17
//   $BF:B980  20 C5 BE     JSR $BEC5
//   $BF:B983  A4 84        LDY $84
//   $BF:B985  B9 99 16     LDA $1699,Y
//   $BF:B988  29 7F FF     AND #$FF7F
//   $BF:B98B  99 99 16     STA $1699,Y
//   $BF:B98E  A5 BA        LDA $BA
//   $BF:B990  29 01 00     AND #$0001
//   $BF:B993  D0 46        BNE $B9DB
//   $BF:B995  B9 12 05     LDA $0512,Y
//   $BF:B998  D0 6E        BNE $BA08
//   $BF:B99A  B9 F5 16     LDA $16F5,Y
//   $BF:B99D  F0 03        BEQ $B9A2
//   $BF:B99F  4C 21 BA     JMP $BA21
//   $BF:B9A2  A6 82        LDX $82
//   $BF:B9A4  A9 01 00     LDA #$0001
//   $BF:B9A7  9D 29 10     STA $1029,X
//   $BF:B9AA  A9 05 00     LDA #$0005
//   $BF:B9AD  22 A4 80 BE  JSL $BE:80A4
//   $BF:B9B1  60           RTS
//   $BF:B9B2  A5 80        LDA $80
//   $BF:B9B4  29 00 80     AND #$8000
//   $BF:B9B7  F0 21        BEQ $B9DA
//   $BF:B9B9  BD A5 12     LDA $12A5,X
//   $BF:B9BC  4A           LSR A
//   $BF:B9BD  B0 1B        BCS $B9DA
//   $BF:B9BF  B9 12 05     LDA $0512,Y
//   $BF:B9C2  AA           TAX
//   $BF:B9C3  BD 45 0D     LDA $0D45,X
//   $BF:B9C6  A6 82        LDX $82
//   $BF:B9C8  C9 0A 00     CMP #$000A
//   $BF:B9CB  D0 0D        BNE $B9DA
//   $BF:B9CD  BD F1 0E     LDA $0EF1,X
//   $BF:B9D0  30 05        BMI $B9D7
//   $BF:B9D2  C9 00 02     CMP #$0200
//   $BF:B9D5  10 03        BPL $B9DA
//   $BF:B9D7  4C 3A BA     JMP $BA3A
//   $BF:B9DA  60           RTS
//   $BF:B9DB  A6 82        LDX $82
//   $BF:B9DD  A9 00 0A     LDA #$0A00
//   $BF:B9E0  9D F1 0E     STA $0EF1,X
//   $BF:B9E3  AD 79 05     LDA $0579
//   $BF:B9E6  09 00 10     ORA #$1000
//   $BF:B9E9  8D 79 05     STA $0579
//   $BF:B9EC  A4 84        LDY $84
//   $BF:B9EE  A9 B0 FF     LDA #$FFB0
//   $BF:B9F1  99 F9 16     STA $16F9,Y
//   $BF:B9F4  AD 79 05     LDA $0579
//   $BF:B9F7  09 08 00     ORA #$0008
//   $BF:B9FA  8D 79 05     STA $0579
//   $BF:B9FD  20 3B A1     JSR $A13B
//   $BF:BA00  A4 84        LDY $84
//   $BF:BA02  A9 01 00     LDA #$0001
//   $BF:BA05  4C 2B FB     JMP $FB2B
//   $BF:BA08  A6 82        LDX $82
//   $BF:BA0A  A9 15 00     LDA #$0015
//   $BF:BA0D  9D 29 10     STA $1029,X
//   $BF:BA10  AC 84 00     LDY $0084
//   $BF:BA13  A9 B8 FF     LDA #$FFB8
//   $BF:BA16  99 F9 16     STA $16F9,Y
//   $BF:BA19  A9 2E 00     LDA #$002E
//   $BF:BA1C  22 92 80 BE  JSL $BE:8092
//   $BF:BA20  60           RTS
//   $BF:BA21  A6 82        LDX $82
//   $BF:BA23  A9 1A 00     LDA #$001A
//   $BF:BA26  9D 29 10     STA $1029,X
//   $BF:BA29  A4 84        LDY $84
//   $BF:BA2B  A9 B8 FF     LDA #$FFB8
//   $BF:BA2E  99 F9 16     STA $16F9,Y
//   $BF:BA31  A9 4D 00     LDA #$004D
//   $BF:BA34  22 A4 80 BE  JSL $BE:80A4
//   $BF:BA38  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB8F7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB8F7_M0X0", 0xBFB8F7);

    KIT_BLOCK(0xBFB8F7, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xA5, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB8F7, 0x82))); // $BF:B8F7  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB8F7, 0x84))); // $BF:B8F9  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB8F7, 0x80))); // $BF:B8FB  LDA $80
    kit_and16<kFlagZ>(cpu, 0x8000);                                      // $BF:B8FD  AND #$8000
    if (kit_branch(cpu, 0xBFB8F7, !cpu->flag_z)) goto block_B919;        // $BF:B900  BNE $B919

    KIT_BLOCK(0xBFB902, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99, 0xA5, 0x38, 0xF9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB902, 0x1699))); // $BF:B902  LDA $1699,Y
    kit_ora16<kNoFlags>(cpu, 0x0001);                                    // $BF:B905  ORA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:B908  STA $1699,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB902, 0x28))); // $BF:B90B  LDA $28
    kit_sec(cpu);                                                        // $BF:B90D  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB902, 0x16A5)));  // $BF:B90E  SBC $16A5,Y
    if (kit_branch(cpu, 0xBFB902, cpu->flag_n)) goto block_B918;         // $BF:B911  BMI $B918

    KIT_BLOCK(0xBFB913, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x000C);                                              // $BF:B913  CMP #$000C
    if (kit_branch(cpu, 0xBFB913, cpu->flag_n)) goto block_B91E;         // $BF:B916  BMI $B91E

block_B918:
    KIT_BLOCK(0xBFB918, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB918);                                                   // $BF:B918  RTS

block_B919:
    KIT_BLOCK(0xBFB919, kit_cycles(kW16, kW16, {0xA5, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB919, 0x28))); // $BF:B919  LDA $28
    kit_wr16(cpu, kit_abs_y(cpu, 0x16A5), cpu->a);                       // $BF:B91B  STA $16A5,Y

block_B91E:
    KIT_BLOCK(0xBFB91E, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x180F)));       // $BF:B91E  LDA $180F
    kit_cmp16(cpu, 0x0001);                                              // $BF:B921  CMP #$0001
    if (kit_branch(cpu, 0xBFB91E, cpu->flag_z)) goto block_B918;         // $BF:B924  BEQ $B918

    KIT_BLOCK(0xBFB926, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x000C);                                              // $BF:B926  CMP #$000C
    if (kit_branch(cpu, 0xBFB926, !cpu->flag_z)) goto block_B92E;        // $BF:B929  BNE $B92E

    KIT_BLOCK(0xBFB92B, kit_cycles(kW16, kW16, {0x4C}));
    goto block_B9B2;                                                     // $BF:B92B  JMP $B9B2

block_B92E:
    KIT_BLOCK(0xBFB92E, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB92E, 0x1029))); // $BF:B92E  LDA $1029,X
    kit_cmp16<kFlagZ>(cpu, 0x0012);                                      // $BF:B931  CMP #$0012
    if (kit_branch(cpu, 0xBFB92E, cpu->flag_z)) goto block_B94F;         // $BF:B934  BEQ $B94F

    KIT_BLOCK(0xBFB936, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0013);                                      // $BF:B936  CMP #$0013
    if (kit_branch(cpu, 0xBFB936, cpu->flag_z)) goto block_B94F;         // $BF:B939  BEQ $B94F

    KIT_BLOCK(0xBFB93B, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0019);                             // $BF:B93B  CMP #$0019
    if (kit_branch(cpu, 0xBFB93B, cpu->flag_z)) goto block_B94F;         // $BF:B93E  BEQ $B94F

    KIT_BLOCK(0xBFB940, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB940, 0x1631)));  // $BF:B940  LDA $1631,X
    if (kit_branch(cpu, 0xBFB940, !cpu->flag_z)) goto block_B918;        // $BF:B943  BNE $B918

    KIT_BLOCK(0xBFB945, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB945, 0x1209))); // $BF:B945  LDA $1209,X
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $BF:B948  AND #$0007
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB945, 0xF3)));        // $BF:B94B  CMP $F3
    if (kit_branch(cpu, 0xBFB945, !cpu->flag_n)) goto block_B918;        // $BF:B94D  BPL $B918

block_B94F:
    KIT_BLOCK(0xBFB94F, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x09, 0x99, 0xB9, 0x09, 0x99, 0xA9, 0xC0, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB94F, 0x84))); // $BF:B94F  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB94F, 0x1699))); // $BF:B951  LDA $1699,Y
    kit_ora16<kNoFlags>(cpu, 0x0003);                                    // $BF:B954  ORA #$0003
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:B957  STA $1699,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB94F, 0x16CD))); // $BF:B95A  LDA $16CD,Y
    kit_ora16<kNoFlags>(cpu, 0x0001);                                    // $BF:B95D  ORA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x16CD), cpu->a);                       // $BF:B960  STA $16CD,Y
    kit_lda16<kNoFlags>(cpu, 0xFFB8);                                    // $BF:B963  LDA #$FFB8
    kit_cpy16<kFlagZ | kFlagC>(cpu, 0x0000);                             // $BF:B966  CPY #$0000
    if (kit_branch(cpu, 0xBFB94F, cpu->flag_z)) goto block_B96E;         // $BF:B969  BEQ $B96E

    KIT_BLOCK(0xBFB96B, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xFFA6);                                    // $BF:B96B  LDA #$FFA6

block_B96E:
    KIT_BLOCK(0xBFB96E, kit_cycles(kW16, kW16, {0x99, 0xA9, 0x99, 0xA9, 0x9D, 0x9C, 0x20}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F9), cpu->a);                       // $BF:B96E  STA $16F9,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:B971  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BF:B974  STA $16E5,Y
    kit_lda16(cpu, 0x00C1);                                              // $BF:B977  LDA #$00C1
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:B97A  STA $11A1,X
    kit_wr16(cpu, kit_abs(cpu, 0x1E17), 0);                              // $BF:B97D  STZ $1E17
    KIT_JSR(lbl::CODE_BFBEC5, 0xBFB980);                                 // $BF:B980  JSR $BEC5

    KIT_BLOCK(0xBFB983, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0x99, 0xA5, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB983, 0x84))); // $BF:B983  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB983, 0x1699))); // $BF:B985  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFF7F);                                    // $BF:B988  AND #$FF7F
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:B98B  STA $1699,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB983, 0xBA))); // $BF:B98E  LDA $BA
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $BF:B990  AND #$0001
    if (kit_branch(cpu, 0xBFB983, !cpu->flag_z)) goto block_B9DB;        // $BF:B993  BNE $B9DB

    KIT_BLOCK(0xBFB995, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB995, 0x0512))); // $BF:B995  LDA $0512,Y
    if (kit_branch(cpu, 0xBFB995, !cpu->flag_z)) goto block_BA08;        // $BF:B998  BNE $BA08

    KIT_BLOCK(0xBFB99A, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB99A, 0x16F5)));  // $BF:B99A  LDA $16F5,Y
    if (kit_branch(cpu, 0xBFB99A, cpu->flag_z)) goto block_B9A2;         // $BF:B99D  BEQ $B9A2

    KIT_BLOCK(0xBFB99F, kit_cycles(kW16, kW16, {0x4C}));
    goto block_BA21;                                                     // $BF:B99F  JMP $BA21

block_B9A2:
    KIT_BLOCK(0xBFB9A2, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB9A2, 0x82))); // $BF:B9A2  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:B9A4  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:B9A7  STA $1029,X
    kit_lda16(cpu, 0x0005);                                              // $BF:B9AA  LDA #$0005
    KIT_JSL(lbl::Player_SetAnimation, 0xBFB9AD);                         // $BF:B9AD  JSL $BE:80A4

    KIT_BLOCK(0xBFB9B1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB9B1);                                                   // $BF:B9B1  RTS

block_B9B2:
    KIT_BLOCK(0xBFB9B2, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB9B2, 0x80))); // $BF:B9B2  LDA $80
    kit_and16(cpu, 0x8000);                                              // $BF:B9B4  AND #$8000
    if (kit_branch(cpu, 0xBFB9B2, cpu->flag_z)) goto block_B9DA;         // $BF:B9B7  BEQ $B9DA

    KIT_BLOCK(0xBFB9B9, kit_cycles(kW16, kW16, {0xBD, 0x4A, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB9B9, 0x12A5))); // $BF:B9B9  LDA $12A5,X
    kit_lsr_a16(cpu);                                                    // $BF:B9BC  LSR A
    if (kit_branch(cpu, 0xBFB9B9, cpu->flag_c)) goto block_B9DA;         // $BF:B9BD  BCS $B9DA

    KIT_BLOCK(0xBFB9BF, kit_cycles(kW16, kW16, {0xB9, 0xAA, 0xBD, 0xA6, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB9BF, 0x0512))); // $BF:B9BF  LDA $0512,Y
    kit_tax16<kNoFlags>(cpu);                                            // $BF:B9C2  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB9BF, 0x0D45))); // $BF:B9C3  LDA $0D45,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB9BF, 0x82))); // $BF:B9C6  LDX $82
    kit_cmp16(cpu, 0x000A);                                              // $BF:B9C8  CMP #$000A
    if (kit_branch(cpu, 0xBFB9BF, !cpu->flag_z)) goto block_B9DA;        // $BF:B9CB  BNE $B9DA

    KIT_BLOCK(0xBFB9CD, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB9CD, 0x0EF1)));  // $BF:B9CD  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFB9CD, cpu->flag_n)) goto block_B9D7;         // $BF:B9D0  BMI $B9D7

    KIT_BLOCK(0xBFB9D2, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x0200);                                              // $BF:B9D2  CMP #$0200
    if (kit_branch(cpu, 0xBFB9D2, !cpu->flag_n)) goto block_B9DA;        // $BF:B9D5  BPL $B9DA

block_B9D7:
    KIT_BLOCK(0xBFB9D7, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFBA3A, 0xBFB9D7);                                 // $BF:B9D7  JMP $BA3A

block_B9DA:
    KIT_BLOCK(0xBFB9DA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB9DA);                                                   // $BF:B9DA  RTS

block_B9DB:
    KIT_BLOCK(0xBFB9DB, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xAD, 0x09, 0x8D, 0xA4, 0xA9, 0x99, 0xAD, 0x09, 0x8D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB9DB, 0x82))); // $BF:B9DB  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0A00);                                    // $BF:B9DD  LDA #$0A00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:B9E0  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:B9E3  LDA $0579
    kit_ora16<kNoFlags>(cpu, 0x1000);                                    // $BF:B9E6  ORA #$1000
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:B9E9  STA $0579
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB9DB, 0x84))); // $BF:B9EC  LDY $84
    kit_lda16<kNoFlags>(cpu, 0xFFB0);                                    // $BF:B9EE  LDA #$FFB0
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F9), cpu->a);                       // $BF:B9F1  STA $16F9,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:B9F4  LDA $0579
    kit_ora16(cpu, 0x0008);                                              // $BF:B9F7  ORA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:B9FA  STA $0579
    KIT_JSR(lbl::CODE_BFA13B, 0xBFB9FD);                                 // $BF:B9FD  JSR $A13B

    KIT_BLOCK(0xBFBA00, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x4C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBA00, 0x84))); // $BF:BA00  LDY $84
    kit_lda16(cpu, 0x0001);                                              // $BF:BA02  LDA #$0001
    KIT_JMP(lbl::CODE_BFFB2B, 0xBFBA05);                                 // $BF:BA05  JMP $FB2B

block_BA08:
    KIT_BLOCK(0xBFBA08, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xAC, 0xA9, 0x99, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBA08, 0x82))); // $BF:BA08  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0015);                                    // $BF:BA0A  LDA #$0015
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:BA0D  STA $1029,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0084)));       // $BF:BA10  LDY $0084
    kit_lda16<kNoFlags>(cpu, 0xFFB8);                                    // $BF:BA13  LDA #$FFB8
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F9), cpu->a);                       // $BF:BA16  STA $16F9,Y
    kit_lda16(cpu, 0x002E);                                              // $BF:BA19  LDA #$002E
    KIT_JSL(lbl::CODE_BE8092, 0xBFBA1C);                                 // $BF:BA1C  JSL $BE:8092

    KIT_BLOCK(0xBFBA20, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBA20);                                                   // $BF:BA20  RTS

block_BA21:
    KIT_BLOCK(0xBFBA21, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA4, 0xA9, 0x99, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBA21, 0x82))); // $BF:BA21  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x001A);                                    // $BF:BA23  LDA #$001A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:BA26  STA $1029,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBA21, 0x84))); // $BF:BA29  LDY $84
    kit_lda16<kNoFlags>(cpu, 0xFFB8);                                    // $BF:BA2B  LDA #$FFB8
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F9), cpu->a);                       // $BF:BA2E  STA $16F9,Y
    kit_lda16(cpu, 0x004D);                                              // $BF:BA31  LDA #$004D
    KIT_JSL(lbl::Player_SetAnimation, 0xBFBA34);                         // $BF:BA34  JSL $BE:80A4

    KIT_BLOCK(0xBFBA38, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBA38);                                                   // $BF:BA38  RTS
}
