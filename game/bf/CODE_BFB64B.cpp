// Walk or run left (Left button). On a steep slope whose surface code $1209
// has bit 7 set (ground distance $1631 not negative, $12A5 AND $1001 = 1,
// class $1209 AND 7 at or above dp $F3) the target X speed $0F25 becomes 0
// and nothing else changes. Otherwise the hero faces left in animations $4D,
// $52 and $05; then, unless the action index $180F is 1, the hero rides
// ($0512) or holds a sprite ($16F5), the rise probe CODE_BFB801 looks 5
// pixels to the left: on a rise of 8 pixels or more the hero faces left,
// CODE_BFB7D0 runs and the target keeps its value. Else the target becomes
// the negated walk or run speed of CODE_BFB4E3. After the probe's query DB
// may be $81, whose low 8 KB mirror WRAM.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:B64B $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:B64D $BF:B694 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:B66D $F3 direct page, not absolute $00F3 (shortest)
// stated at: $BF:B64B block
// stated at: $BF:B654 block
// stated at: $BF:B65F block
// stated at: $BF:B667 block
// stated at: $BF:B671 block
// stated at: $BF:B679 block
// stated at: $BF:B67E block
// stated at: $BF:B683 block
// stated at: $BF:B68C block
// stated at: $BF:B694 block
// stated at: $BF:B69B block
// stated at: $BF:B6A0 block
// stated at: $BF:B6A3 JSL CODE_BFB801
// stated at: $BF:B6A7 block
// stated at: $BF:B6A9 block
// stated at: $BF:B6AC block
// stated at: $BF:B6B3 RTS
// stated at: $BF:B6B4 block
// stated at: $BF:B6B7 RTS
// stated at: $BF:B6B8 block
// stated at: $BF:B6C4 block
// stated at: $BF:B6C4 RTS
//
// precision: reconstructed
//
//   $BF:B64B  A6 82        LDX $82
//   $BF:B64D  A4 84        LDY $84
//   $BF:B64F  BD 31 16     LDA $1631,X
//   $BF:B652  30 1D        BMI $B671
//   $BF:B654  BD A5 12     LDA $12A5,X
//   $BF:B657  29 01 10     AND #$1001
//   $BF:B65A  C9 01 00     CMP #$0001
//   $BF:B65D  D0 12        BNE $B671
//   $BF:B65F  BD 09 12     LDA $1209,X
//   $BF:B662  29 80 00     AND #$0080
//   $BF:B665  F0 0A        BEQ $B671
//   $BF:B667  BD 09 12     LDA $1209,X
//   $BF:B66A  29 07 00     AND #$0007
//   $BF:B66D  C5 F3        CMP $F3
//   $BF:B66F  10 43        BPL $B6B4
//   $BF:B671  B9 AD 16     LDA $16AD,Y
//   $BF:B674  C9 4D 00     CMP #$004D
//   $BF:B677  F0 0A        BEQ $B683
//   $BF:B679  C9 52 00     CMP #$0052
//   $BF:B67C  F0 05        BEQ $B683
//   $BF:B67E  C9 05 00     CMP #$0005
//   $BF:B681  D0 09        BNE $B68C
//   $BF:B683  BD 69 0C     LDA $0C69,X
//   $BF:B686  09 00 40     ORA #$4000
//   $BF:B689  9D 69 0C     STA $0C69,X
//   $BF:B68C  AD 0F 18     LDA $180F
//   $BF:B68F  C9 01 00     CMP #$0001
//   $BF:B692  F0 15        BEQ $B6A9
//   $BF:B694  A4 84        LDY $84
//   $BF:B696  B9 12 05     LDA $0512,Y
//   $BF:B699  D0 0E        BNE $B6A9
//   $BF:B69B  B9 F5 16     LDA $16F5,Y
//   $BF:B69E  D0 09        BNE $B6A9
//   $BF:B6A0  A9 FB FF     LDA #$FFFB
//   $BF:B6A3  22 01 B8 BF  JSL $BF:B801
//   $BF:B6A7  B0 0F        BCS $B6B8
//   $BF:B6A9  20 E3 B4     JSR $B4E3
//   $BF:B6AC  49 FF FF     EOR #$FFFF
//   $BF:B6AF  1A           INC A
//   $BF:B6B0  9D 25 0F     STA $0F25,X
//   $BF:B6B3  60           RTS
//   $BF:B6B4  9E 25 0F     STZ $0F25,X
//   $BF:B6B7  60           RTS
//   $BF:B6B8  BD 69 0C     LDA $0C69,X
//   $BF:B6BB  09 00 40     ORA #$4000
//   $BF:B6BE  9D 69 0C     STA $0C69,X
//   $BF:B6C1  20 D0 B7     JSR $B7D0
//   $BF:B6C4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB64B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB64B_M0X0", 0xBFB64B);

    KIT_BLOCK(0xBFB64B, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB64B, 0x82))); // $BF:B64B  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB64B, 0x84))); // $BF:B64D  LDY $84
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB64B, 0x1631))); // $BF:B64F  LDA $1631,X
    if (kit_branch(cpu, 0xBFB64B, cpu->flag_n)) goto block_B671;         // $BF:B652  BMI $B671

    KIT_BLOCK(0xBFB654, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB654, 0x12A5))); // $BF:B654  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x1001);                                    // $BF:B657  AND #$1001
    kit_cmp16<kFlagZ>(cpu, 0x0001);                                      // $BF:B65A  CMP #$0001
    if (kit_branch(cpu, 0xBFB654, !cpu->flag_z)) goto block_B671;        // $BF:B65D  BNE $B671

    KIT_BLOCK(0xBFB65F, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB65F, 0x1209))); // $BF:B65F  LDA $1209,X
    kit_and16<kFlagZ>(cpu, 0x0080);                                      // $BF:B662  AND #$0080
    if (kit_branch(cpu, 0xBFB65F, cpu->flag_z)) goto block_B671;         // $BF:B665  BEQ $B671

    KIT_BLOCK(0xBFB667, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB667, 0x1209))); // $BF:B667  LDA $1209,X
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $BF:B66A  AND #$0007
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB667, 0xF3)));        // $BF:B66D  CMP $F3
    if (kit_branch(cpu, 0xBFB667, !cpu->flag_n)) goto block_B6B4;        // $BF:B66F  BPL $B6B4

block_B671:
    KIT_BLOCK(0xBFB671, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB671, 0x16AD))); // $BF:B671  LDA $16AD,Y
    kit_cmp16<kFlagZ>(cpu, 0x004D);                                      // $BF:B674  CMP #$004D
    if (kit_branch(cpu, 0xBFB671, cpu->flag_z)) goto block_B683;         // $BF:B677  BEQ $B683

    KIT_BLOCK(0xBFB679, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0052);                                      // $BF:B679  CMP #$0052
    if (kit_branch(cpu, 0xBFB679, cpu->flag_z)) goto block_B683;         // $BF:B67C  BEQ $B683

    KIT_BLOCK(0xBFB67E, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ>(cpu, 0x0005);                                      // $BF:B67E  CMP #$0005
    if (kit_branch(cpu, 0xBFB67E, !cpu->flag_z)) goto block_B68C;        // $BF:B681  BNE $B68C

block_B683:
    KIT_BLOCK(0xBFB683, kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB683, 0x0C69))); // $BF:B683  LDA $0C69,X
    kit_ora16<kNoFlags>(cpu, 0x4000);                                    // $BF:B686  ORA #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:B689  STA $0C69,X

block_B68C:
    KIT_BLOCK(0xBFB68C, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x180F)));       // $BF:B68C  LDA $180F
    kit_cmp16(cpu, 0x0001);                                              // $BF:B68F  CMP #$0001
    if (kit_branch(cpu, 0xBFB68C, cpu->flag_z)) goto block_B6A9;         // $BF:B692  BEQ $B6A9

    KIT_BLOCK(0xBFB694, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB694, 0x84))); // $BF:B694  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB694, 0x0512)));  // $BF:B696  LDA $0512,Y
    if (kit_branch(cpu, 0xBFB694, !cpu->flag_z)) goto block_B6A9;        // $BF:B699  BNE $B6A9

    KIT_BLOCK(0xBFB69B, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB69B, 0x16F5)));  // $BF:B69B  LDA $16F5,Y
    if (kit_branch(cpu, 0xBFB69B, !cpu->flag_z)) goto block_B6A9;        // $BF:B69E  BNE $B6A9

    KIT_BLOCK(0xBFB6A0, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0xFFFB);                                              // $BF:B6A0  LDA #$FFFB
    KIT_JSL(lbl::CODE_BFB801, 0xBFB6A3);                                 // $BF:B6A3  JSL $BF:B801

    KIT_BLOCK(0xBFB6A7, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFB6A7, cpu->flag_c)) goto block_B6B8;         // $BF:B6A7  BCS $B6B8

block_B6A9:
    KIT_BLOCK(0xBFB6A9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB4E3, 0xBFB6A9);                                 // $BF:B6A9  JSR $B4E3

    KIT_BLOCK(0xBFB6AC, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x9D, 0x60}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:B6AC  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:B6AF  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:B6B0  STA $0F25,X
    KIT_RTS(0xBFB6B3);                                                   // $BF:B6B3  RTS

block_B6B4:
    KIT_BLOCK(0xBFB6B4, kit_cycles(kW16, kW16, {0x9E, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:B6B4  STZ $0F25,X
    KIT_RTS(0xBFB6B7);                                                   // $BF:B6B7  RTS

block_B6B8:
    KIT_BLOCK(0xBFB6B8, kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB6B8, 0x0C69))); // $BF:B6B8  LDA $0C69,X
    kit_ora16(cpu, 0x4000);                                              // $BF:B6BB  ORA #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:B6BE  STA $0C69,X
    KIT_JSR(lbl::CODE_BFB7D0, 0xBFB6C1);                                 // $BF:B6C1  JSR $B7D0

    KIT_BLOCK(0xBFB6C4, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB6C4);                                                   // $BF:B6C4  RTS
}
