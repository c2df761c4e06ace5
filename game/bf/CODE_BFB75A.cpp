// Walk or run right (Right button), the mirror of CODE_BFB64B. On a steep
// slope whose surface code $1209 has bit 7 clear (ground distance $1631 not
// negative, $12A5 AND $1001 = 1, class $1209 AND 7 at or above dp $F3) the
// target X speed $0F25 becomes 0 and nothing else changes. Otherwise the hero
// faces right in animations $4D, $52 and $05; then, unless the action index
// $180F is 1, the hero rides ($0512) or holds a sprite ($16F5), the rise
// probe CODE_BFB801 looks 5 pixels to the right: on a rise of 8 pixels or
// more the hero faces right, CODE_BFB7D0 runs and the target keeps its
// value. Else the target becomes the walk or run speed of CODE_BFB4E3. After
// the probe's query DB may be $81, whose low 8 KB mirror WRAM.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:B75A $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:B75C $BF:B7A3 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:B77C $F3 direct page, not absolute $00F3 (shortest)
// stated at: $BF:B75A block
// stated at: $BF:B763 block
// stated at: $BF:B76E block
// stated at: $BF:B776 block
// stated at: $BF:B780 block
// stated at: $BF:B788 block
// stated at: $BF:B78D block
// stated at: $BF:B792 block
// stated at: $BF:B79B block
// stated at: $BF:B7A3 block
// stated at: $BF:B7AA block
// stated at: $BF:B7AF block
// stated at: $BF:B7B2 JSL CODE_BFB801
// stated at: $BF:B7B6 block
// stated at: $BF:B7B8 block
// stated at: $BF:B7BB block
// stated at: $BF:B7BF block
// stated at: $BF:B7C3 block
// stated at: $BF:B7CF block
//
// precision: reconstructed
//
//   $BF:B75A  A6 82        LDX $82
//   $BF:B75C  A4 84        LDY $84
//   $BF:B75E  BD 31 16     LDA $1631,X
//   $BF:B761  30 1D        BMI $B780
//   $BF:B763  BD A5 12     LDA $12A5,X
//   $BF:B766  29 01 10     AND #$1001
//   $BF:B769  C9 01 00     CMP #$0001
//   $BF:B76C  D0 12        BNE $B780
//   $BF:B76E  BD 09 12     LDA $1209,X
//   $BF:B771  29 80 00     AND #$0080
//   $BF:B774  D0 0A        BNE $B780
//   $BF:B776  BD 09 12     LDA $1209,X
//   $BF:B779  29 07 00     AND #$0007
//   $BF:B77C  C5 F3        CMP $F3
//   $BF:B77E  10 3F        BPL $B7BF
//   $BF:B780  B9 AD 16     LDA $16AD,Y
//   $BF:B783  C9 4D 00     CMP #$004D
//   $BF:B786  F0 0A        BEQ $B792
//   $BF:B788  C9 52 00     CMP #$0052
//   $BF:B78B  F0 05        BEQ $B792
//   $BF:B78D  C9 05 00     CMP #$0005
//   $BF:B790  D0 09        BNE $B79B
//   $BF:B792  BD 69 0C     LDA $0C69,X
//   $BF:B795  29 FF BF     AND #$BFFF
//   $BF:B798  9D 69 0C     STA $0C69,X
//   $BF:B79B  AD 0F 18     LDA $180F
//   $BF:B79E  C9 01 00     CMP #$0001
//   $BF:B7A1  F0 15        BEQ $B7B8
//   $BF:B7A3  A4 84        LDY $84
//   $BF:B7A5  B9 12 05     LDA $0512,Y
//   $BF:B7A8  D0 0E        BNE $B7B8
//   $BF:B7AA  B9 F5 16     LDA $16F5,Y
//   $BF:B7AD  D0 09        BNE $B7B8
//   $BF:B7AF  A9 05 00     LDA #$0005
//   $BF:B7B2  22 01 B8 BF  JSL $BF:B801
//   $BF:B7B6  B0 0B        BCS $B7C3
//   $BF:B7B8  20 E3 B4     JSR $B4E3
//   $BF:B7BB  9D 25 0F     STA $0F25,X
//   $BF:B7BE  60           RTS
//   $BF:B7BF  9E 25 0F     STZ $0F25,X
//   $BF:B7C2  60           RTS
//   $BF:B7C3  BD 69 0C     LDA $0C69,X
//   $BF:B7C6  29 FF BF     AND #$BFFF
//   $BF:B7C9  9D 69 0C     STA $0C69,X
//   $BF:B7CC  20 D0 B7     JSR $B7D0
//   $BF:B7CF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB75A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB75A_M0X0", 0xBFB75A);

    KIT_BLOCK(0xBFB75A, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB75A, 0x82))); // $BF:B75A  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB75A, 0x84))); // $BF:B75C  LDY $84
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB75A, 0x1631))); // $BF:B75E  LDA $1631,X
    if (kit_branch(cpu, 0xBFB75A, cpu->flag_n)) goto block_B780;         // $BF:B761  BMI $B780

    KIT_BLOCK(0xBFB763, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB763, 0x12A5))); // $BF:B763  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x1001);                                    // $BF:B766  AND #$1001
    kit_cmp16<kFlagZ>(cpu, 0x0001);                                      // $BF:B769  CMP #$0001
    if (kit_branch(cpu, 0xBFB763, !cpu->flag_z)) goto block_B780;        // $BF:B76C  BNE $B780

    KIT_BLOCK(0xBFB76E, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB76E, 0x1209))); // $BF:B76E  LDA $1209,X
    kit_and16<kFlagZ>(cpu, 0x0080);                                      // $BF:B771  AND #$0080
    if (kit_branch(cpu, 0xBFB76E, !cpu->flag_z)) goto block_B780;        // $BF:B774  BNE $B780

    KIT_BLOCK(0xBFB776, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB776, 0x1209))); // $BF:B776  LDA $1209,X
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $BF:B779  AND #$0007
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB776, 0xF3)));        // $BF:B77C  CMP $F3
    if (kit_branch(cpu, 0xBFB776, !cpu->flag_n)) goto block_B7BF;        // $BF:B77E  BPL $B7BF

block_B780:
    KIT_BLOCK(0xBFB780, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB780, 0x16AD))); // $BF:B780  LDA $16AD,Y
    kit_cmp16<kFlagZ>(cpu, 0x004D);                                      // $BF:B783  CMP #$004D
    if (kit_branch(cpu, 0xBFB780, cpu->flag_z)) goto block_B792;         // $BF:B786  BEQ $B792

    KIT_BLOCK(0xBFB788, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0052);                                      // $BF:B788  CMP #$0052
    if (kit_branch(cpu, 0xBFB788, cpu->flag_z)) goto block_B792;         // $BF:B78B  BEQ $B792

    KIT_BLOCK(0xBFB78D, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ>(cpu, 0x0005);                                      // $BF:B78D  CMP #$0005
    if (kit_branch(cpu, 0xBFB78D, !cpu->flag_z)) goto block_B79B;        // $BF:B790  BNE $B79B

block_B792:
    KIT_BLOCK(0xBFB792, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB792, 0x0C69))); // $BF:B792  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0xBFFF);                                    // $BF:B795  AND #$BFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:B798  STA $0C69,X

block_B79B:
    KIT_BLOCK(0xBFB79B, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x180F)));       // $BF:B79B  LDA $180F
    kit_cmp16(cpu, 0x0001);                                              // $BF:B79E  CMP #$0001
    if (kit_branch(cpu, 0xBFB79B, cpu->flag_z)) goto block_B7B8;         // $BF:B7A1  BEQ $B7B8

    KIT_BLOCK(0xBFB7A3, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB7A3, 0x84))); // $BF:B7A3  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB7A3, 0x0512)));  // $BF:B7A5  LDA $0512,Y
    if (kit_branch(cpu, 0xBFB7A3, !cpu->flag_z)) goto block_B7B8;        // $BF:B7A8  BNE $B7B8

    KIT_BLOCK(0xBFB7AA, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB7AA, 0x16F5)));  // $BF:B7AA  LDA $16F5,Y
    if (kit_branch(cpu, 0xBFB7AA, !cpu->flag_z)) goto block_B7B8;        // $BF:B7AD  BNE $B7B8

    KIT_BLOCK(0xBFB7AF, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0005);                                              // $BF:B7AF  LDA #$0005
    KIT_JSL(lbl::CODE_BFB801, 0xBFB7B2);                                 // $BF:B7B2  JSL $BF:B801

    KIT_BLOCK(0xBFB7B6, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFB7B6, cpu->flag_c)) goto block_B7C3;         // $BF:B7B6  BCS $B7C3

block_B7B8:
    KIT_BLOCK(0xBFB7B8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB4E3, 0xBFB7B8);                                 // $BF:B7B8  JSR $B4E3

    KIT_BLOCK(0xBFB7BB, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:B7BB  STA $0F25,X
    KIT_RTS(0xBFB7BE);                                                   // $BF:B7BE  RTS

block_B7BF:
    KIT_BLOCK(0xBFB7BF, kit_cycles(kW16, kW16, {0x9E, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:B7BF  STZ $0F25,X
    KIT_RTS(0xBFB7C2);                                                   // $BF:B7C2  RTS

block_B7C3:
    KIT_BLOCK(0xBFB7C3, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x9D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB7C3, 0x0C69))); // $BF:B7C3  LDA $0C69,X
    kit_and16(cpu, 0xBFFF);                                              // $BF:B7C6  AND #$BFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:B7C9  STA $0C69,X
    KIT_JSR(lbl::CODE_BFB7D0, 0xBFB7CC);                                 // $BF:B7CC  JSR $B7D0

    KIT_BLOCK(0xBFB7CF, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB7CF);                                                   // $BF:B7CF  RTS
}
