// Y-press move start (a Y-action sub-state entry): first the Down+Y move
// (CODE_BFBC9A); when it did not start, a new Y press is stamped in $16A1.
// Animations $17 and $16 and a negative ground distance end it; a ground
// distance of 1 or more, or 0 with a vertical speed not negative, goes on in
// CODE_BFBD3A. Otherwise the dash starts (CODE_BFBD4F, CODE_BFBDA9) on a new
// Y press or one stamped 0 to 7 frames ago (16-bit wrapping difference), when
// dp $BA bit 0 is clear and the steepness class ($1209 AND 7) lies below
// dp $F3.
//
// Bytes reconstructed from the routine's steps; its block addresses and block
// cycle counts fix them.
//
// free bytes: $BF:BD1A JMP $BD1E, not BRA: the stated addresses fix its length (stated)
// free bytes: $BF:BCD7 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:BCD9 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:BCE0 $BF:BD06 $80 direct page, not absolute $0080 (shortest)
// free bytes: $BF:BCE7 $BF:BD0D $28 direct page, not absolute $0028 (shortest)
// free bytes: $BF:BD1E $BA direct page, not absolute $00BA (shortest)
// free bytes: $BF:BD2C $F3 direct page, not absolute $00F3 (shortest)
// stated at: $BF:BCD7 block
// stated at: $BF:BCDB JSR CODE_BFBC9A
// stated at: $BF:BCDE block
// stated at: $BF:BCE0 block
// stated at: $BF:BCE7 block
// stated at: $BF:BCEC block
// stated at: $BF:BCF4 block
// stated at: $BF:BCF9 block
// stated at: $BF:BCFE block
// stated at: $BF:BD01 block
// stated at: $BF:BD06 block
// stated at: $BF:BD0D block
// stated at: $BF:BD15 block
// stated at: $BF:BD1A block
// stated at: $BF:BD1D block
// stated at: $BF:BD1D RTS
// stated at: $BF:BD1E block
// stated at: $BF:BD25 block
// stated at: $BF:BD26 block
// stated at: $BF:BD30 block
// stated at: $BF:BD31 block
// stated at: $BF:BD31 JSL CODE_BFBD4F
// stated at: $BF:BD35 block
// stated at: $BF:BD35 JSL CODE_BFBDA9
// stated at: $BF:BD39 block
//
// precision: reconstructed
//
//   $BF:BCD7  A6 82        LDX $82  // cycles 14
//   $BF:BCD9  A4 84        LDY $84
//   $BF:BCDB  20 9A BC     JSR $BC9A
//   $BF:BCDE  B0 3D        BCS $BD1D  // cycles 2
//   $BF:BCE0  A5 80        LDA $80  // cycles 9
//   $BF:BCE2  29 00 40     AND #$4000
//   $BF:BCE5  F0 05        BEQ $BCEC
//   $BF:BCE7  A5 28        LDA $28  // cycles 10
//   $BF:BCE9  99 A1 16     STA $16A1,Y
//   $BF:BCEC  B9 AD 16     LDA $16AD,Y  // cycles 10
//   $BF:BCEF  C9 17 00     CMP #$0017
//   $BF:BCF2  F0 29        BEQ $BD1D
//   $BF:BCF4  C9 16 00     CMP #$0016  // cycles 5
//   $BF:BCF7  F0 24        BEQ $BD1D
//   $BF:BCF9  BD 31 16     LDA $1631,X  // cycles 7
//   $BF:BCFC  30 1F        BMI $BD1D
//   $BF:BCFE  3A           DEC A  // cycles 4
//   $BF:BCFF  10 39        BPL $BD3A
//   $BF:BD01  BD F1 0E     LDA $0EF1,X  // cycles 7
//   $BF:BD04  10 34        BPL $BD3A
//   $BF:BD06  A5 80        LDA $80  // cycles 9
//   $BF:BD08  29 00 40     AND #$4000
//   $BF:BD0B  D0 11        BNE $BD1E
//   $BF:BD0D  A5 28        LDA $28  // cycles 13
//   $BF:BD0F  38           SEC
//   $BF:BD10  F9 A1 16     SBC $16A1,Y
//   $BF:BD13  30 08        BMI $BD1D
//   $BF:BD15  C9 08 00     CMP #$0008  // cycles 5
//   $BF:BD18  10 03        BPL $BD1D
//   $BF:BD1A  4C 1E BD     JMP $BD1E  // cycles 3
//   $BF:BD1D  60           RTS  // cycles 6
//   $BF:BD1E  A5 BA        LDA $BA  // cycles 9
//   $BF:BD20  29 01 00     AND #$0001
//   $BF:BD23  F0 01        BEQ $BD26
//   $BF:BD25  60           RTS  // cycles 6
//   $BF:BD26  BD 09 12     LDA $1209,X  // cycles 14
//   $BF:BD29  29 07 00     AND #$0007
//   $BF:BD2C  C5 F3        CMP $F3
//   $BF:BD2E  30 01        BMI $BD31
//   $BF:BD30  60           RTS  // cycles 6
//   $BF:BD31  22 4F BD BF  JSL $BF:BD4F  // cycles 8
//   $BF:BD35  22 A9 BD BF  JSL $BF:BDA9  // cycles 8
//   $BF:BD39  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBCD7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBCD7_M0X0", 0xBFBCD7);

    KIT_BLOCK(0xBFBCD7, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBCD7, 0x82))); // $BF:BCD7  LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBCD7, 0x84)));        // $BF:BCD9  LDY $84
    KIT_JSR(lbl::CODE_BFBC9A, 0xBFBCDB);                                 // $BF:BCDB  JSR $BC9A

    KIT_BLOCK(0xBFBCDE, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFBCDE, cpu->flag_c)) goto block_BD1D;         // $BF:BCDE  BCS $BD1D

    KIT_BLOCK(0xBFBCE0, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBCE0, 0x80))); // $BF:BCE0  LDA $80
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $BF:BCE2  AND #$4000
    if (kit_branch(cpu, 0xBFBCE0, cpu->flag_z)) goto block_BCEC;         // $BF:BCE5  BEQ $BCEC

    KIT_BLOCK(0xBFBCE7, kit_cycles(kW16, kW16, {0xA5, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBCE7, 0x28))); // $BF:BCE7  LDA $28
    kit_wr16(cpu, kit_abs_y(cpu, 0x16A1), cpu->a);                       // $BF:BCE9  STA $16A1,Y

block_BCEC:
    KIT_BLOCK(0xBFBCEC, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBCEC, 0x16AD))); // $BF:BCEC  LDA $16AD,Y
    kit_cmp16(cpu, 0x0017);                                              // $BF:BCEF  CMP #$0017
    if (kit_branch(cpu, 0xBFBCEC, cpu->flag_z)) goto block_BD1D;         // $BF:BCF2  BEQ $BD1D

    KIT_BLOCK(0xBFBCF4, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0016);                                              // $BF:BCF4  CMP #$0016
    if (kit_branch(cpu, 0xBFBCF4, cpu->flag_z)) goto block_BD1D;         // $BF:BCF7  BEQ $BD1D

    KIT_BLOCK(0xBFBCF9, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBCF9, 0x1631)));  // $BF:BCF9  LDA $1631,X
    if (kit_branch(cpu, 0xBFBCF9, cpu->flag_n)) goto block_BD1D;         // $BF:BCFC  BMI $BD1D

    KIT_BLOCK(0xBFBCFE, kit_cycles(kW16, kW16, {0x3A, 0x10}));
    kit_dec_a16(cpu);                                                    // $BF:BCFE  DEC A
    if (kit_branch(cpu, 0xBFBCFE, !cpu->flag_n)) KIT_JMP(lbl::CODE_BFBD3A, 0xBFBCFF); // $BF:BCFF  BPL $BD3A

    KIT_BLOCK(0xBFBD01, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBD01, 0x0EF1)));  // $BF:BD01  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFBD01, !cpu->flag_n)) KIT_JMP(lbl::CODE_BFBD3A, 0xBFBD04); // $BF:BD04  BPL $BD3A

    KIT_BLOCK(0xBFBD06, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBD06, 0x80))); // $BF:BD06  LDA $80
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $BF:BD08  AND #$4000
    if (kit_branch(cpu, 0xBFBD06, !cpu->flag_z)) goto block_BD1E;        // $BF:BD0B  BNE $BD1E

    KIT_BLOCK(0xBFBD0D, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xF9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBD0D, 0x28))); // $BF:BD0D  LDA $28
    kit_sec(cpu);                                                        // $BF:BD0F  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBD0D, 0x16A1)));  // $BF:BD10  SBC $16A1,Y
    if (kit_branch(cpu, 0xBFBD0D, cpu->flag_n)) goto block_BD1D;         // $BF:BD13  BMI $BD1D

    KIT_BLOCK(0xBFBD15, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x0008);                                              // $BF:BD15  CMP #$0008
    if (kit_branch(cpu, 0xBFBD15, !cpu->flag_n)) goto block_BD1D;        // $BF:BD18  BPL $BD1D

    KIT_BLOCK(0xBFBD1A, kit_cycles(kW16, kW16, {0x4C}));
    goto block_BD1E;                                                     // $BF:BD1A  JMP $BD1E

block_BD1D:
    KIT_BLOCK(0xBFBD1D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBD1D);                                                   // $BF:BD1D  RTS

block_BD1E:
    KIT_BLOCK(0xBFBD1E, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBD1E, 0xBA))); // $BF:BD1E  LDA $BA
    kit_and16(cpu, 0x0001);                                              // $BF:BD20  AND #$0001
    if (kit_branch(cpu, 0xBFBD1E, cpu->flag_z)) goto block_BD26;         // $BF:BD23  BEQ $BD26

    KIT_BLOCK(0xBFBD25, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBD25);                                                   // $BF:BD25  RTS

block_BD26:
    KIT_BLOCK(0xBFBD26, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBD26, 0x1209))); // $BF:BD26  LDA $1209,X
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $BF:BD29  AND #$0007
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBD26, 0xF3)));        // $BF:BD2C  CMP $F3
    if (kit_branch(cpu, 0xBFBD26, cpu->flag_n)) goto block_BD31;         // $BF:BD2E  BMI $BD31

    KIT_BLOCK(0xBFBD30, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBD30);                                                   // $BF:BD30  RTS

block_BD31:
    KIT_BLOCK(0xBFBD31, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFBD4F, 0xBFBD31);                                 // $BF:BD31  JSL $BF:BD4F

    KIT_BLOCK(0xBFBD35, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFBDA9, 0xBFBD35);                                 // $BF:BD35  JSL $BF:BDA9

    KIT_BLOCK(0xBFBD39, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBD39);                                                   // $BF:BD39  RTS
}
