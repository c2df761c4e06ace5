// Vertical rope hero reach test: unless the band test puts the active
// hero's y inside one of the rope's bands, the rope's slot goes to $1AFD
// when the hero is at most 24 pixels below the rope's y and horizontally
// closer than the tolerance (4 pixels when |hero x speed| >= $0040, else
// 12).
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:EF10 $BF:EF30 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:EF1B $BF:EF2E $BF:EF4C $76 direct page, not absolute $0076 (shortest)
// stated at: $BF:EF0C block
// stated at: $BF:EF10 block
// stated at: $BF:EF16 block
// stated at: $BF:EF18 block
// stated at: $BF:EF22 block
// stated at: $BF:EF26 block
// stated at: $BF:EF2B block
// stated at: $BF:EF30 block
// stated at: $BF:EF3F block
// stated at: $BF:EF48 block
// stated at: $BF:EF4C block
// stated at: $BF:EF50 block
// stated at: $BF:EF51 block
// stated at: $BF:EF54 block
//
// precision: reconstructed
//
//   $BF:EF0C  22 9C 9B 80  JSL $80:9B9C
//   $BF:EF10  A6 82        LDX $82
//   $BF:EF12  22 84 FC B6  JSL $B6:FC84
//   $BF:EF16  B0 3C        BCS $EF54
//   $BF:EF18  A9 04 00     LDA #$0004
//   $BF:EF1B  85 76        STA $76
//   $BF:EF1D  B9 89 0E     LDA $0E89,Y
//   $BF:EF20  10 04        BPL $EF26
//   $BF:EF22  49 FF FF     EOR #$FFFF
//   $BF:EF25  1A           INC A
//   $BF:EF26  C9 40 00     CMP #$0040
//   $BF:EF29  10 05        BPL $EF30
//   $BF:EF2B  A9 0C 00     LDA #$000C
//   $BF:EF2E  85 76        STA $76
//   $BF:EF30  A6 82        LDX $82
//   $BF:EF32  B9 C1 0B     LDA $0BC1,Y
//   $BF:EF35  38           SEC
//   $BF:EF36  FD C1 0B     SBC $0BC1,X
//   $BF:EF39  18           CLC
//   $BF:EF3A  69 18 00     ADC #$0018
//   $BF:EF3D  30 15        BMI $EF54
//   $BF:EF3F  B9 19 0B     LDA $0B19,Y
//   $BF:EF42  38           SEC
//   $BF:EF43  FD 19 0B     SBC $0B19,X
//   $BF:EF46  10 04        BPL $EF4C
//   $BF:EF48  49 FF FF     EOR #$FFFF
//   $BF:EF4B  1A           INC A
//   $BF:EF4C  C5 76        CMP $76
//   $BF:EF4E  30 01        BMI $EF51
//   $BF:EF50  60           RTS
//   $BF:EF51  8E FD 1A     STX $1AFD
//   $BF:EF54  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEF0C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEF0C_M0X0", 0xBFEF0C);

    KIT_BLOCK(0xBFEF0C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBFEF0C);                   // $BF:EF0C  JSL $80:9B9C

    KIT_BLOCK(0xBFEF10, kit_cycles(kW16, kW16, {0xA6, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEF10, 0x82)));        // $BF:EF10  LDX $82
    KIT_JSL(lbl::CODE_B6FC84, 0xBFEF12);                                 // $BF:EF12  JSL $B6:FC84

    KIT_BLOCK(0xBFEF16, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFEF16, cpu->flag_c)) goto block_EF54;         // $BF:EF16  BCS $EF54

    KIT_BLOCK(0xBFEF18, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xB9, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $BF:EF18  LDA #$0004
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFEF18, 0x76), cpu->a);                // $BF:EF1B  STA $76
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEF18, 0x0E89))); // $BF:EF1D  LDA $0E89,Y
    if (kit_branch(cpu, 0xBFEF18, !cpu->flag_n)) goto block_EF26;        // $BF:EF20  BPL $EF26

    KIT_BLOCK(0xBFEF22, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:EF22  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:EF25  INC A

block_EF26:
    KIT_BLOCK(0xBFEF26, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN>(cpu, 0x0040);                                      // $BF:EF26  CMP #$0040
    if (kit_branch(cpu, 0xBFEF26, !cpu->flag_n)) goto block_EF30;        // $BF:EF29  BPL $EF30

    KIT_BLOCK(0xBFEF2B, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16<kNoFlags>(cpu, 0x000C);                                    // $BF:EF2B  LDA #$000C
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFEF2B, 0x76), cpu->a);                // $BF:EF2E  STA $76

block_EF30:
    KIT_BLOCK(0xBFEF30, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x38, 0xFD, 0x18, 0x69, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEF30, 0x82))); // $BF:EF30  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEF30, 0x0BC1))); // $BF:EF32  LDA $0BC1,Y
    kit_sec(cpu);                                                        // $BF:EF35  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEF30, 0x0BC1))); // $BF:EF36  SBC $0BC1,X
    kit_clc(cpu);                                                        // $BF:EF39  CLC
    kit_adc16(cpu, 0x0018);                                              // $BF:EF3A  ADC #$0018
    if (kit_branch(cpu, 0xBFEF30, cpu->flag_n)) goto block_EF54;         // $BF:EF3D  BMI $EF54

    KIT_BLOCK(0xBFEF3F, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEF3F, 0x0B19))); // $BF:EF3F  LDA $0B19,Y
    kit_sec(cpu);                                                        // $BF:EF42  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEF3F, 0x0B19))); // $BF:EF43  SBC $0B19,X
    if (kit_branch(cpu, 0xBFEF3F, !cpu->flag_n)) goto block_EF4C;        // $BF:EF46  BPL $EF4C

    KIT_BLOCK(0xBFEF48, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:EF48  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:EF4B  INC A

block_EF4C:
    KIT_BLOCK(0xBFEF4C, kit_cycles(kW16, kW16, {0xC5, 0x30}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEF4C, 0x76)));        // $BF:EF4C  CMP $76
    if (kit_branch(cpu, 0xBFEF4C, cpu->flag_n)) goto block_EF51;         // $BF:EF4E  BMI $EF51

    KIT_BLOCK(0xBFEF50, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFEF50);                                                   // $BF:EF50  RTS

block_EF51:
    KIT_BLOCK(0xBFEF51, kit_cycles(kW16, kW16, {0x8E}));
    kit_wr16(cpu, kit_abs(cpu, 0x1AFD), cpu->x);                         // $BF:EF51  STX $1AFD

block_EF54:
    KIT_BLOCK(0xBFEF54, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFEF54);                                                   // $BF:EF54  RTS
}
