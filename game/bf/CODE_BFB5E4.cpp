// Turn left and push the hero's motion leftward. On the ground on a steep
// slope (steepness class $1209 AND 7 at or above dp $F3) nothing changes.
// Otherwise the hero faces left (CODE_BFB634) and its target X speed $0F25:
// a rightward target is negated (its magnitude kept); a leftward one slower
// than $0300 becomes $FD00, a faster one stays; a zero target starts the hero
// at $FE00 (stored speed $16F1, X speed $0E89 and target alike) unless the
// hero animation $16AD is $19. $8000 is its own negation and stays.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:B5E4 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:B5F2 $F3 direct page, not absolute $00F3 (shortest)
// free bytes: $BF:B61D $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:B5E4 block
// stated at: $BF:B5EC block
// stated at: $BF:B5F6 block
// stated at: $BF:B5F6 RTS
// stated at: $BF:B5F7 block
// stated at: $BF:B5FA block
// stated at: $BF:B5FF block
// stated at: $BF:B601 block
// stated at: $BF:B608 RTS
// stated at: $BF:B609 block
// stated at: $BF:B612 block
// stated at: $BF:B615 block
// stated at: $BF:B61C RTS
// stated at: $BF:B61D block
// stated at: $BF:B627 block
// stated at: $BF:B633 block
// stated at: $BF:B633 RTS
//
// precision: reconstructed
//
//   $BF:B5E4  A6 82        LDX $82
//   $BF:B5E6  BD A5 12     LDA $12A5,X
//   $BF:B5E9  4A           LSR A
//   $BF:B5EA  90 0B        BCC $B5F7
//   $BF:B5EC  BD 09 12     LDA $1209,X
//   $BF:B5EF  29 07 00     AND #$0007
//   $BF:B5F2  C5 F3        CMP $F3
//   $BF:B5F4  30 01        BMI $B5F7
//   $BF:B5F6  60           RTS
//   $BF:B5F7  20 34 B6     JSR $B634
//   $BF:B5FA  BD 25 0F     LDA $0F25,X
//   $BF:B5FD  F0 1E        BEQ $B61D
//   $BF:B5FF  30 08        BMI $B609
//   $BF:B601  49 FF FF     EOR #$FFFF
//   $BF:B604  1A           INC A
//   $BF:B605  9D 25 0F     STA $0F25,X
//   $BF:B608  60           RTS
//   $BF:B609  49 FF FF     EOR #$FFFF
//   $BF:B60C  1A           INC A
//   $BF:B60D  C9 00 03     CMP #$0300
//   $BF:B610  10 03        BPL $B615
//   $BF:B612  A9 00 03     LDA #$0300
//   $BF:B615  49 FF FF     EOR #$FFFF
//   $BF:B618  1A           INC A
//   $BF:B619  9D 25 0F     STA $0F25,X
//   $BF:B61C  60           RTS
//   $BF:B61D  A4 84        LDY $84
//   $BF:B61F  B9 AD 16     LDA $16AD,Y
//   $BF:B622  C9 19 00     CMP #$0019
//   $BF:B625  F0 0C        BEQ $B633
//   $BF:B627  A9 00 FE     LDA #$FE00
//   $BF:B62A  99 F1 16     STA $16F1,Y
//   $BF:B62D  9D 89 0E     STA $0E89,X
//   $BF:B630  9D 25 0F     STA $0F25,X
//   $BF:B633  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB5E4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB5E4_M0X0", 0xBFB5E4);

    KIT_BLOCK(0xBFB5E4, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x4A, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB5E4, 0x82))); // $BF:B5E4  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB5E4, 0x12A5))); // $BF:B5E6  LDA $12A5,X
    kit_lsr_a16(cpu);                                                    // $BF:B5E9  LSR A
    if (kit_branch(cpu, 0xBFB5E4, !cpu->flag_c)) goto block_B5F7;        // $BF:B5EA  BCC $B5F7

    KIT_BLOCK(0xBFB5EC, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB5EC, 0x1209))); // $BF:B5EC  LDA $1209,X
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $BF:B5EF  AND #$0007
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB5EC, 0xF3)));        // $BF:B5F2  CMP $F3
    if (kit_branch(cpu, 0xBFB5EC, cpu->flag_n)) goto block_B5F7;         // $BF:B5F4  BMI $B5F7

    KIT_BLOCK(0xBFB5F6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB5F6);                                                   // $BF:B5F6  RTS

block_B5F7:
    KIT_BLOCK(0xBFB5F7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB634, 0xBFB5F7);                                 // $BF:B5F7  JSR $B634

    KIT_BLOCK(0xBFB5FA, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB5FA, 0x0F25)));  // $BF:B5FA  LDA $0F25,X
    if (kit_branch(cpu, 0xBFB5FA, cpu->flag_z)) goto block_B61D;         // $BF:B5FD  BEQ $B61D

    KIT_BLOCK(0xBFB5FF, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0xBFB5FF, cpu->flag_n)) goto block_B609;         // $BF:B5FF  BMI $B609

    KIT_BLOCK(0xBFB601, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x9D, 0x60}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:B601  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:B604  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:B605  STA $0F25,X
    KIT_RTS(0xBFB608);                                                   // $BF:B608  RTS

block_B609:
    KIT_BLOCK(0xBFB609, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xC9, 0x10}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:B609  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:B60C  INC A
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0300);                             // $BF:B60D  CMP #$0300
    if (kit_branch(cpu, 0xBFB609, !cpu->flag_n)) goto block_B615;        // $BF:B610  BPL $B615

    KIT_BLOCK(0xBFB612, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0300);                                    // $BF:B612  LDA #$0300

block_B615:
    KIT_BLOCK(0xBFB615, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x9D, 0x60}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:B615  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:B618  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:B619  STA $0F25,X
    KIT_RTS(0xBFB61C);                                                   // $BF:B61C  RTS

block_B61D:
    KIT_BLOCK(0xBFB61D, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB61D, 0x84))); // $BF:B61D  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB61D, 0x16AD))); // $BF:B61F  LDA $16AD,Y
    kit_cmp16(cpu, 0x0019);                                              // $BF:B622  CMP #$0019
    if (kit_branch(cpu, 0xBFB61D, cpu->flag_z)) goto block_B633;         // $BF:B625  BEQ $B633

    KIT_BLOCK(0xBFB627, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x9D, 0x9D}));
    kit_lda16(cpu, 0xFE00);                                              // $BF:B627  LDA #$FE00
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F1), cpu->a);                       // $BF:B62A  STA $16F1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:B62D  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:B630  STA $0F25,X

block_B633:
    KIT_BLOCK(0xBFB633, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB633);                                                   // $BF:B633  RTS
}
