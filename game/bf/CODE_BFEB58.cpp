// Landing step of one rider (dp $88) on the platform (dp $82): a falling
// rider whose box bottom (dp $B4) lies 0 to 15 pixels below the platform's
// top edge (dp $A8) is lifted onto it, given a standing y speed ($FF00, or
// for a hero on a platform that is not rising the platform's y speed -
// $0300, with the camera offset $1A69 set to $0060/$FFA0 when that speed
// shares a bit with the platform's x speed) and marked on ground. A hero
// whose $1271 bit 15 is clear also sets bit 3 of GameStateFlags, bit 15 of
// the platform's ride history and the low byte of $1AFB (8-bit section).
// Heroes are refused while the landing lock timer runs. Carry set = landed.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:EB58 $BF:EB7B $BF:EBCF $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:EB5A $88 direct page, not absolute $0088 (shortest)
// free bytes: $BF:EB6B $A8 direct page, not absolute $00A8 (shortest)
// free bytes: $BF:EB6E $B4 direct page, not absolute $00B4 (shortest)
// free bytes: $BF:EBA3 BRA, not JMP (shortest)
// stated at: $BF:EB58 block
// stated at: $BF:EB61 block
// stated at: $BF:EB66 block
// stated at: $BF:EB6B block
// stated at: $BF:EB75 block
// stated at: $BF:EB82 block
// stated at: $BF:EB88 block
// stated at: $BF:EB94 block
// stated at: $BF:EB9C block
// stated at: $BF:EBA0 block
// stated at: $BF:EBA5 block
// stated at: $BF:EBAB block
// stated at: $BF:EBBF block
// stated at: $BF:EBC4 block
// stated at: $BF:EBDE block
// stated at: $BF:EBE0 block
//
// precision: reconstructed
//
//   $BF:EB58  A6 82        LDX $82
//   $BF:EB5A  A4 88        LDY $88
//   $BF:EB5C  B9 F1 0E     LDA $0EF1,Y
//   $BF:EB5F  10 7F        BPL $EBE0
//   $BF:EB61  C0 05 00     CPY #$0005
//   $BF:EB64  10 05        BPL $EB6B
//   $BF:EB66  BD D5 11     LDA $11D5,X
//   $BF:EB69  D0 75        BNE $EBE0
//   $BF:EB6B  A5 A8        LDA $A8
//   $BF:EB6D  38           SEC
//   $BF:EB6E  E5 B4        SBC $B4
//   $BF:EB70  C9 10 00     CMP #$0010
//   $BF:EB73  B0 6B        BCS $EBE0
//   $BF:EB75  79 C1 0B     ADC $0BC1,Y
//   $BF:EB78  99 C1 0B     STA $0BC1,Y
//   $BF:EB7B  A6 82        LDX $82
//   $BF:EB7D  C0 05 00     CPY #$0005
//   $BF:EB80  10 23        BPL $EBA5
//   $BF:EB82  BD F1 0E     LDA $0EF1,X
//   $BF:EB85  3A           DEC A
//   $BF:EB86  10 1D        BPL $EBA5
//   $BF:EB88  18           CLC
//   $BF:EB89  69 01 FD     ADC #$FD01
//   $BF:EB8C  99 F1 0E     STA $0EF1,Y
//   $BF:EB8F  3C 89 0E     BIT $0E89,X
//   $BF:EB92  F0 17        BEQ $EBAB
//   $BF:EB94  A9 60 00     LDA #$0060
//   $BF:EB97  3C 89 0E     BIT $0E89,X
//   $BF:EB9A  10 04        BPL $EBA0
//   $BF:EB9C  49 FF FF     EOR #$FFFF
//   $BF:EB9F  1A           INC A
//   $BF:EBA0  8D 69 1A     STA $1A69
//   $BF:EBA3  80 06        BRA $EBAB
//   $BF:EBA5  A9 00 FF     LDA #$FF00
//   $BF:EBA8  99 F1 0E     STA $0EF1,Y
//   $BF:EBAB  A9 00 00     LDA #$0000
//   $BF:EBAE  99 31 16     STA $1631,Y
//   $BF:EBB1  B9 A5 12     LDA $12A5,Y
//   $BF:EBB4  09 10 00     ORA #$0010
//   $BF:EBB7  99 A5 12     STA $12A5,Y
//   $BF:EBBA  C0 05 00     CPY #$0005
//   $BF:EBBD  10 1F        BPL $EBDE
//   $BF:EBBF  B9 71 12     LDA $1271,Y
//   $BF:EBC2  30 1A        BMI $EBDE
//   $BF:EBC4  AD 79 05     LDA $0579
//   $BF:EBC7  09 08 00     ORA #$0008
//   $BF:EBCA  8D 79 05     STA $0579
//   $BF:EBCD  E2 30        SEP #$30
//   $BF:EBCF  A6 82        LDX $82
//   $BF:EBD1  A9 80        LDA #$80
//   $BF:EBD3  1D 72 12     ORA $1272,X
//   $BF:EBD6  9D 72 12     STA $1272,X
//   $BF:EBD9  8E FB 1A     STX $1AFB
//   $BF:EBDC  C2 30        REP #$30
//   $BF:EBDE  38           SEC
//   $BF:EBDF  60           RTS
//   $BF:EBE0  18           CLC
//   $BF:EBE1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEB58_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEB58_M0X0", 0xBFEB58);

    KIT_BLOCK(0xBFEB58, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEB58, 0x82))); // $BF:EB58  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEB58, 0x88))); // $BF:EB5A  LDY $88
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEB58, 0x0EF1)));  // $BF:EB5C  LDA $0EF1,Y
    if (kit_branch(cpu, 0xBFEB58, !cpu->flag_n)) goto block_EBE0;        // $BF:EB5F  BPL $EBE0

    KIT_BLOCK(0xBFEB61, kit_cycles(kW16, kW16, {0xC0, 0x10}));
    kit_cpy16<kFlagN>(cpu, 0x0005);                                      // $BF:EB61  CPY #$0005
    if (kit_branch(cpu, 0xBFEB61, !cpu->flag_n)) goto block_EB6B;        // $BF:EB64  BPL $EB6B

    KIT_BLOCK(0xBFEB66, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEB66, 0x11D5)));  // $BF:EB66  LDA $11D5,X
    if (kit_branch(cpu, 0xBFEB66, !cpu->flag_z)) goto block_EBE0;        // $BF:EB69  BNE $EBE0

block_EB6B:
    KIT_BLOCK(0xBFEB6B, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE5, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEB6B, 0xA8))); // $BF:EB6B  LDA $A8
    kit_sec(cpu);                                                        // $BF:EB6D  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEB6B, 0xB4))); // $BF:EB6E  SBC $B4
    kit_cmp16(cpu, 0x0010);                                              // $BF:EB70  CMP #$0010
    if (kit_branch(cpu, 0xBFEB6B, cpu->flag_c)) goto block_EBE0;         // $BF:EB73  BCS $EBE0

    KIT_BLOCK(0xBFEB75, kit_cycles(kW16, kW16, {0x79, 0x99, 0xA6, 0xC0, 0x10}));
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEB75, 0x0BC1))); // $BF:EB75  ADC $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:EB78  STA $0BC1,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEB75, 0x82))); // $BF:EB7B  LDX $82
    kit_cpy16<kFlagN>(cpu, 0x0005);                                      // $BF:EB7D  CPY #$0005
    if (kit_branch(cpu, 0xBFEB75, !cpu->flag_n)) goto block_EBA5;        // $BF:EB80  BPL $EBA5

    KIT_BLOCK(0xBFEB82, kit_cycles(kW16, kW16, {0xBD, 0x3A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEB82, 0x0EF1))); // $BF:EB82  LDA $0EF1,X
    kit_dec_a16<kFlagN>(cpu);                                            // $BF:EB85  DEC A
    if (kit_branch(cpu, 0xBFEB82, !cpu->flag_n)) goto block_EBA5;        // $BF:EB86  BPL $EBA5

    KIT_BLOCK(0xBFEB88, kit_cycles(kW16, kW16, {0x18, 0x69, 0x99, 0x3C, 0xF0}));
    kit_clc(cpu);                                                        // $BF:EB88  CLC
    kit_adc16<kFlagC>(cpu, 0xFD01);                                      // $BF:EB89  ADC #$FD01
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:EB8C  STA $0EF1,Y
    kit_bit16<kFlagV | kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEB88, 0x0E89))); // $BF:EB8F  BIT $0E89,X
    if (kit_branch(cpu, 0xBFEB88, cpu->flag_z)) goto block_EBAB;         // $BF:EB92  BEQ $EBAB

    KIT_BLOCK(0xBFEB94, kit_cycles(kW16, kW16, {0xA9, 0x3C, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x0060);                                    // $BF:EB94  LDA #$0060
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEB94, 0x0E89)));  // $BF:EB97  BIT $0E89,X
    if (kit_branch(cpu, 0xBFEB94, !cpu->flag_n)) goto block_EBA0;        // $BF:EB9A  BPL $EBA0

    KIT_BLOCK(0xBFEB9C, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:EB9C  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:EB9F  INC A

block_EBA0:
    KIT_BLOCK(0xBFEBA0, kit_cycles(kW16, kW16, {0x8D, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), cpu->a);                         // $BF:EBA0  STA $1A69
    goto block_EBAB;                                                     // $BF:EBA3  BRA $EBAB

block_EBA5:
    KIT_BLOCK(0xBFEBA5, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16<kNoFlags>(cpu, 0xFF00);                                    // $BF:EBA5  LDA #$FF00
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:EBA8  STA $0EF1,Y

block_EBAB:
    KIT_BLOCK(0xBFEBAB, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xB9, 0x09, 0x99, 0xC0, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:EBAB  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1631), cpu->a);                       // $BF:EBAE  STA $1631,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEBAB, 0x12A5))); // $BF:EBB1  LDA $12A5,Y
    kit_ora16<kNoFlags>(cpu, 0x0010);                                    // $BF:EBB4  ORA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x12A5), cpu->a);                       // $BF:EBB7  STA $12A5,Y
    kit_cpy16(cpu, 0x0005);                                              // $BF:EBBA  CPY #$0005
    if (kit_branch(cpu, 0xBFEBAB, !cpu->flag_n)) goto block_EBDE;        // $BF:EBBD  BPL $EBDE

    KIT_BLOCK(0xBFEBBF, kit_cycles(kW16, kW16, {0xB9, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEBBF, 0x1271)));  // $BF:EBBF  LDA $1271,Y
    if (kit_branch(cpu, 0xBFEBBF, cpu->flag_n)) goto block_EBDE;         // $BF:EBC2  BMI $EBDE

    KIT_BLOCK(0xBFEBC4, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0xE2}) + kit_cycles(kW8, kW8, {0xA6, 0xA9, 0x1D, 0x9D, 0x8E, 0xC2}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:EBC4  LDA $0579
    kit_ora16(cpu, 0x0008);                                              // $BF:EBC7  ORA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:EBCA  STA $0579
    kit_sep(cpu, 0x30);                                                  // $BF:EBCD  SEP #$30
    kit_ldx8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBFEBC4, 0x82))); // $BF:EBCF  LDX $82
    kit_lda8<kNoFlags>(cpu, 0x80);                                       // $BF:EBD1  LDA #$80
    kit_ora8(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xBFEBC4, 0x1272)));    // $BF:EBD3  ORA $1272,X
    kit_wr8(cpu, kit_abs_x(cpu, 0x1272), cpu->a);                        // $BF:EBD6  STA $1272,X
    kit_wr8(cpu, kit_abs(cpu, 0x1AFB), cpu->x);                          // $BF:EBD9  STX $1AFB
    kit_rep(cpu, 0x30);                                                  // $BF:EBDC  REP #$30

block_EBDE:
    KIT_BLOCK(0xBFEBDE, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:EBDE  SEC
    KIT_RTS(0xBFEBDF);                                                   // $BF:EBDF  RTS

block_EBE0:
    KIT_BLOCK(0xBFEBE0, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:EBE0  CLC
    KIT_RTS(0xBFEBE1);                                                   // $BF:EBE1  RTS
}
