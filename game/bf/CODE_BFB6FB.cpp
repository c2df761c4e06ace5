// Turn right and push the hero's motion rightward, the mirror of
// CODE_BFB5E4. On the ground on a steep slope (class $1209 AND 7 at or above
// dp $F3) nothing changes. Otherwise the hero faces right (CODE_BFB743) and
// its target X speed $0F25: a leftward target is negated (no minimum); a
// rightward one below $0300 becomes $0300, a faster one stays; a zero target
// starts the hero at $0200 (stored speed $16F1, X speed $0E89 and target
// alike) unless the hero animation $16AD is $19. $8000 stays $8000.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:B6FB $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:B709 $F3 direct page, not absolute $00F3 (shortest)
// free bytes: $BF:B72C $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:B6FB block
// stated at: $BF:B703 block
// stated at: $BF:B70D block
// stated at: $BF:B70E block
// stated at: $BF:B70E JSR CODE_BFB743
// stated at: $BF:B711 block
// stated at: $BF:B716 block
// stated at: $BF:B718 block
// stated at: $BF:B720 block
// stated at: $BF:B725 block
// stated at: $BF:B728 block
// stated at: $BF:B72C block
// stated at: $BF:B736 block
// stated at: $BF:B742 block
//
// precision: reconstructed
//
//   $BF:B6FB  A6 82        LDX $82
//   $BF:B6FD  BD A5 12     LDA $12A5,X
//   $BF:B700  4A           LSR A
//   $BF:B701  90 0B        BCC $B70E
//   $BF:B703  BD 09 12     LDA $1209,X
//   $BF:B706  29 07 00     AND #$0007
//   $BF:B709  C5 F3        CMP $F3
//   $BF:B70B  30 01        BMI $B70E
//   $BF:B70D  60           RTS
//   $BF:B70E  20 43 B7     JSR $B743
//   $BF:B711  BD 25 0F     LDA $0F25,X
//   $BF:B714  F0 16        BEQ $B72C
//   $BF:B716  10 08        BPL $B720
//   $BF:B718  49 FF FF     EOR #$FFFF
//   $BF:B71B  1A           INC A
//   $BF:B71C  9D 25 0F     STA $0F25,X
//   $BF:B71F  60           RTS
//   $BF:B720  C9 00 03     CMP #$0300
//   $BF:B723  10 03        BPL $B728
//   $BF:B725  A9 00 03     LDA #$0300
//   $BF:B728  9D 25 0F     STA $0F25,X
//   $BF:B72B  60           RTS
//   $BF:B72C  A4 84        LDY $84
//   $BF:B72E  B9 AD 16     LDA $16AD,Y
//   $BF:B731  C9 19 00     CMP #$0019
//   $BF:B734  F0 0C        BEQ $B742
//   $BF:B736  A9 00 02     LDA #$0200
//   $BF:B739  99 F1 16     STA $16F1,Y
//   $BF:B73C  9D 89 0E     STA $0E89,X
//   $BF:B73F  9D 25 0F     STA $0F25,X
//   $BF:B742  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB6FB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB6FB_M0X0", 0xBFB6FB);

    KIT_BLOCK(0xBFB6FB, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x4A, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB6FB, 0x82))); // $BF:B6FB  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB6FB, 0x12A5))); // $BF:B6FD  LDA $12A5,X
    kit_lsr_a16(cpu);                                                    // $BF:B700  LSR A
    if (kit_branch(cpu, 0xBFB6FB, !cpu->flag_c)) goto block_B70E;        // $BF:B701  BCC $B70E

    KIT_BLOCK(0xBFB703, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB703, 0x1209))); // $BF:B703  LDA $1209,X
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $BF:B706  AND #$0007
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB703, 0xF3)));        // $BF:B709  CMP $F3
    if (kit_branch(cpu, 0xBFB703, cpu->flag_n)) goto block_B70E;         // $BF:B70B  BMI $B70E

    KIT_BLOCK(0xBFB70D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB70D);                                                   // $BF:B70D  RTS

block_B70E:
    KIT_BLOCK(0xBFB70E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB743, 0xBFB70E);                                 // $BF:B70E  JSR $B743

    KIT_BLOCK(0xBFB711, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB711, 0x0F25)));  // $BF:B711  LDA $0F25,X
    if (kit_branch(cpu, 0xBFB711, cpu->flag_z)) goto block_B72C;         // $BF:B714  BEQ $B72C

    KIT_BLOCK(0xBFB716, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBFB716, !cpu->flag_n)) goto block_B720;        // $BF:B716  BPL $B720

    KIT_BLOCK(0xBFB718, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x9D, 0x60}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:B718  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:B71B  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:B71C  STA $0F25,X
    KIT_RTS(0xBFB71F);                                                   // $BF:B71F  RTS

block_B720:
    KIT_BLOCK(0xBFB720, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x0300);                                              // $BF:B720  CMP #$0300
    if (kit_branch(cpu, 0xBFB720, !cpu->flag_n)) goto block_B728;        // $BF:B723  BPL $B728

    KIT_BLOCK(0xBFB725, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0300);                                              // $BF:B725  LDA #$0300

block_B728:
    KIT_BLOCK(0xBFB728, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:B728  STA $0F25,X
    KIT_RTS(0xBFB72B);                                                   // $BF:B72B  RTS

block_B72C:
    KIT_BLOCK(0xBFB72C, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB72C, 0x84))); // $BF:B72C  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB72C, 0x16AD))); // $BF:B72E  LDA $16AD,Y
    kit_cmp16(cpu, 0x0019);                                              // $BF:B731  CMP #$0019
    if (kit_branch(cpu, 0xBFB72C, cpu->flag_z)) goto block_B742;         // $BF:B734  BEQ $B742

    KIT_BLOCK(0xBFB736, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x9D, 0x9D}));
    kit_lda16(cpu, 0x0200);                                              // $BF:B736  LDA #$0200
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F1), cpu->a);                       // $BF:B739  STA $16F1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:B73C  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:B73F  STA $0F25,X

block_B742:
    KIT_BLOCK(0xBFB742, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB742);                                                   // $BF:B742  RTS
}
