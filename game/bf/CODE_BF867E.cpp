// Animation rate $1139,slot by the hero's animation ($16AD,HeroIndex):
// $60 decays the rate by $10 a frame to a floor of $0100; $21 and $29 take
// the larger speed magnitude (vertical one left in DP $4E) with a floor of
// $00C0; $65 sets $0100; any other animation leaves it. Each comparison
// tests bit 15 of the difference. Leaves X = the slot, Y = HeroIndex.
//
// Bytes reconstructed from the routine's steps. Only the entry and the next
// routine's address ($BF:86DE) are given: the compares, branch forms and
// the order of the paths are not fixed by them, and these forms end at
// $BF:86D8, leaving five bytes before $BF:86DE unknown and not listed.
//
// free bytes: $BF:867E $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:8680 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:86BC $BF:86C7 $BF:86CB $4E direct page, not absolute $004E (shortest)
//
// precision: reconstructed
//
//   $BF:867E  A6 82        LDX $82
//   $BF:8680  A4 84        LDY $84
//   $BF:8682  B9 AD 16     LDA $16AD,Y
//   $BF:8685  C9 60 00     CMP #$0060
//   $BF:8688  F0 16        BEQ $86A0
//   $BF:868A  C9 21 00     CMP #$0021
//   $BF:868D  F0 24        BEQ $86B3
//   $BF:868F  C9 29 00     CMP #$0029
//   $BF:8692  F0 1F        BEQ $86B3
//   $BF:8694  C9 65 00     CMP #$0065
//   $BF:8697  D0 06        BNE $869F
//   $BF:8699  A9 00 01     LDA #$0100
//   $BF:869C  9D 39 11     STA $1139,X
//   $BF:869F  60           RTS
//   $BF:86A0  BD 39 11     LDA $1139,X
//   $BF:86A3  38           SEC
//   $BF:86A4  E9 10 00     SBC #$0010
//   $BF:86A7  C9 00 01     CMP #$0100
//   $BF:86AA  10 03        BPL $86AF
//   $BF:86AC  A9 00 01     LDA #$0100
//   $BF:86AF  9D 39 11     STA $1139,X
//   $BF:86B2  60           RTS
//   $BF:86B3  BD F1 0E     LDA $0EF1,X
//   $BF:86B6  10 04        BPL $86BC
//   $BF:86B8  49 FF FF     EOR #$FFFF
//   $BF:86BB  1A           INC A
//   $BF:86BC  85 4E        STA $4E
//   $BF:86BE  BD 89 0E     LDA $0E89,X
//   $BF:86C1  10 04        BPL $86C7
//   $BF:86C3  49 FF FF     EOR #$FFFF
//   $BF:86C6  1A           INC A
//   $BF:86C7  C5 4E        CMP $4E
//   $BF:86C9  10 02        BPL $86CD
//   $BF:86CB  A5 4E        LDA $4E
//   $BF:86CD  C9 C0 00     CMP #$00C0
//   $BF:86D0  10 03        BPL $86D5
//   $BF:86D2  A9 C0 00     LDA #$00C0
//   $BF:86D5  9D 39 11     STA $1139,X
//   $BF:86D8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF867E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF867E_M0X0", 0xBF867E);

    KIT_BLOCK(0xBF867E, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF867E, 0x82))); // $BF:867E  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF867E, 0x84))); // $BF:8680  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF867E, 0x16AD))); // $BF:8682  LDA $16AD,Y
    kit_cmp16<kFlagZ>(cpu, 0x0060);                                      // $BF:8685  CMP #$0060
    if (kit_branch(cpu, 0xBF867E, cpu->flag_z)) goto block_86A0;         // $BF:8688  BEQ $86A0

    KIT_BLOCK(0xBF868A, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0021);                                      // $BF:868A  CMP #$0021
    if (kit_branch(cpu, 0xBF868A, cpu->flag_z)) goto block_86B3;         // $BF:868D  BEQ $86B3

    KIT_BLOCK(0xBF868F, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0029);                                      // $BF:868F  CMP #$0029
    if (kit_branch(cpu, 0xBF868F, cpu->flag_z)) goto block_86B3;         // $BF:8692  BEQ $86B3

    KIT_BLOCK(0xBF8694, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0065);                                              // $BF:8694  CMP #$0065
    if (kit_branch(cpu, 0xBF8694, !cpu->flag_z)) goto block_869F;        // $BF:8697  BNE $869F

    KIT_BLOCK(0xBF8699, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0100);                                              // $BF:8699  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:869C  STA $1139,X

block_869F:
    KIT_BLOCK(0xBF869F, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF869F);                                                   // $BF:869F  RTS

block_86A0:
    KIT_BLOCK(0xBF86A0, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF86A0, 0x1139))); // $BF:86A0  LDA $1139,X
    kit_sec(cpu);                                                        // $BF:86A3  SEC
    kit_sbc16<kFlagV>(cpu, 0x0010);                                      // $BF:86A4  SBC #$0010
    kit_cmp16(cpu, 0x0100);                                              // $BF:86A7  CMP #$0100
    if (kit_branch(cpu, 0xBF86A0, !cpu->flag_n)) goto block_86AF;        // $BF:86AA  BPL $86AF

    KIT_BLOCK(0xBF86AC, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0100);                                              // $BF:86AC  LDA #$0100

block_86AF:
    KIT_BLOCK(0xBF86AF, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:86AF  STA $1139,X
    KIT_RTS(0xBF86B2);                                                   // $BF:86B2  RTS

block_86B3:
    KIT_BLOCK(0xBF86B3, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF86B3, 0x0EF1))); // $BF:86B3  LDA $0EF1,X
    if (kit_branch(cpu, 0xBF86B3, !cpu->flag_n)) goto block_86BC;        // $BF:86B6  BPL $86BC

    KIT_BLOCK(0xBF86B8, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:86B8  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:86BB  INC A

block_86BC:
    KIT_BLOCK(0xBF86BC, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF86BC, 0x4E), cpu->a);                // $BF:86BC  STA $4E
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF86BC, 0x0E89))); // $BF:86BE  LDA $0E89,X
    if (kit_branch(cpu, 0xBF86BC, !cpu->flag_n)) goto block_86C7;        // $BF:86C1  BPL $86C7

    KIT_BLOCK(0xBF86C3, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:86C3  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:86C6  INC A

block_86C7:
    KIT_BLOCK(0xBF86C7, kit_cycles(kW16, kW16, {0xC5, 0x10}));
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF86C7, 0x4E))); // $BF:86C7  CMP $4E
    if (kit_branch(cpu, 0xBF86C7, !cpu->flag_n)) goto block_86CD;        // $BF:86C9  BPL $86CD

    KIT_BLOCK(0xBF86CB, kit_cycles(kW16, kW16, {0xA5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF86CB, 0x4E))); // $BF:86CB  LDA $4E

block_86CD:
    KIT_BLOCK(0xBF86CD, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x00C0);                                              // $BF:86CD  CMP #$00C0
    if (kit_branch(cpu, 0xBF86CD, !cpu->flag_n)) goto block_86D5;        // $BF:86D0  BPL $86D5

    KIT_BLOCK(0xBF86D2, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x00C0);                                              // $BF:86D2  LDA #$00C0

block_86D5:
    KIT_BLOCK(0xBF86D5, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:86D5  STA $1139,X
    KIT_RTS(0xBF86D8);                                                   // $BF:86D8  RTS
}
