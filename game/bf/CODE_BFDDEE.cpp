// Contact response of sprite type $21: on contact (CODE_BFDC08) the overlap
// centre goes to $1B09 (CODE_B897DA) and the hero's y is saved in dp $76.
// When the overlap lies in the sprite's upper half (sign of box centre -
// overlap centre) the hero is lifted so that its box's lower edge lies on
// the sprite's top; otherwise, only while the hero's $1631 is $8000..$FFF9,
// pushed so that its box's upper edge lies on the sprite's underside. The
// terrain query then runs at the hero (CurrentSpriteSlot is the hero's slot
// during it, the sprite's saved on the stack): dp $78 = surface - new y - 1,
// and when it is not negative the hero's y is put back. Only the hero's y
// changes.
// extent: $BF:DDEE-$DE48, the routine's stated addresses
// stated at: $BF:DDEE JSR CODE_BFDC08
// stated at: $BF:DDF1 BCS $BF:DDF4
// stated at: $BF:DDF3 RTS
// stated at: $BF:DDF4 JSL CODE_B897DA
// stated at: $BF:DDF8 LDX
// stated at: $BF:DE0B BMI
// stated at: $BF:DE0D LDA
// stated at: $BF:DE12 CMP
// stated at: $BF:DE17 LDA
// stated at: $BF:DE1C BRA
// stated at: $BF:DE1E LDA
// stated at: $BF:DE23 CLC
// stated at: $BF:DE2F JSL Collision_GetSurfaceYAtPoint
// stated at: $BF:DE33 SEC
// stated at: $BF:DE3F BMI
// stated at: $BF:DE41 LDX
// stated at: $BF:DE48 RTS
//
// precision: instruction
//
//   $BF:DDEE  20 08 DC     JSR $DC08
//   $BF:DDF1  B0 01        BCS $DDF4
//   $BF:DDF3  60           RTS
//   $BF:DDF4  22 DA 97 B8  JSL $B8:97DA
//   $BF:DDF8  A6 88        LDX $88
//   $BF:DDFA  BD C1 0B     LDA $0BC1,X
//   $BF:DDFD  85 76        STA $76
//   $BF:DDFF  A5 A8        LDA $A8
//   $BF:DE01  38           SEC
//   $BF:DE02  E5 AC        SBC $AC
//   $BF:DE04  4A           LSR A
//   $BF:DE05  18           CLC
//   $BF:DE06  65 AC        ADC $AC
//   $BF:DE08  CD 09 1B     CMP $1B09
//   $BF:DE0B  30 11        BMI $DE1E
//   $BF:DE0D  BD 31 16     LDA $1631,X
//   $BF:DE10  10 36        BPL $DE48
//   $BF:DE12  C9 FA FF     CMP #$FFFA
//   $BF:DE15  10 31        BPL $DE48
//   $BF:DE17  A5 AC        LDA $AC
//   $BF:DE19  38           SEC
//   $BF:DE1A  E5 B0        SBC $B0
//   $BF:DE1C  80 05        BRA $DE23
//   $BF:DE1E  A5 A8        LDA $A8
//   $BF:DE20  38           SEC
//   $BF:DE21  E5 B4        SBC $B4
//   $BF:DE23  18           CLC
//   $BF:DE24  7D C1 0B     ADC $0BC1,X
//   $BF:DE27  9D C1 0B     STA $0BC1,X
//   $BF:DE2A  A5 82        LDA $82
//   $BF:DE2C  48           PHA
//   $BF:DE2D  86 82        STX $82
//   $BF:DE2F  22 00 80 81  JSL $81:8000
//   $BF:DE33  38           SEC
//   $BF:DE34  FD C1 0B     SBC $0BC1,X
//   $BF:DE37  3A           DEC A
//   $BF:DE38  85 78        STA $78
//   $BF:DE3A  68           PLA
//   $BF:DE3B  85 82        STA $82
//   $BF:DE3D  A5 78        LDA $78
//   $BF:DE3F  30 07        BMI $DE48
//   $BF:DE41  A6 88        LDX $88
//   $BF:DE43  A5 76        LDA $76
//   $BF:DE45  9D C1 0B     STA $0BC1,X
//   $BF:DE48  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDDEE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDDEE_M0X0", 0xBFDDEE);

    KIT_BLOCK(0xBFDDEE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDC08, 0xBFDDEE);                                 // $BF:DDEE  JSR $DC08

    KIT_BLOCK(0xBFDDF1, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFDDF1, cpu->flag_c)) goto block_DDF4;         // $BF:DDF1  BCS $DDF4

    KIT_BLOCK(0xBFDDF3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFDDF3);                                                   // $BF:DDF3  RTS

block_DDF4:
    KIT_BLOCK(0xBFDDF4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B897DA, 0xBFDDF4);                                 // $BF:DDF4  JSL $B8:97DA

    KIT_BLOCK(0xBFDDF8, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x85, 0xA5, 0x38, 0xE5, 0x4A, 0x18, 0x65, 0xCD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDDF8, 0x88))); // $BF:DDF8  LDX $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDDF8, 0x0BC1))); // $BF:DDFA  LDA $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFDDF8, 0x76), cpu->a);                // $BF:DDFD  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDDF8, 0xA8))); // $BF:DDFF  LDA $A8
    kit_sec(cpu);                                                        // $BF:DE01  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDDF8, 0xAC))); // $BF:DE02  SBC $AC
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:DE04  LSR A
    kit_clc(cpu);                                                        // $BF:DE05  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDDF8, 0xAC))); // $BF:DE06  ADC $AC
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B09))); // $BF:DE08  CMP $1B09
    if (kit_branch(cpu, 0xBFDDF8, cpu->flag_n)) goto block_DE1E;         // $BF:DE0B  BMI $DE1E

    KIT_BLOCK(0xBFDE0D, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDE0D, 0x1631)));  // $BF:DE0D  LDA $1631,X
    if (kit_branch(cpu, 0xBFDE0D, !cpu->flag_n)) goto block_DE48;        // $BF:DE10  BPL $DE48

    KIT_BLOCK(0xBFDE12, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0xFFFA);                                              // $BF:DE12  CMP #$FFFA
    if (kit_branch(cpu, 0xBFDE12, !cpu->flag_n)) goto block_DE48;        // $BF:DE15  BPL $DE48

    KIT_BLOCK(0xBFDE17, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE5, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDE17, 0xAC))); // $BF:DE17  LDA $AC
    kit_sec(cpu);                                                        // $BF:DE19  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDE17, 0xB0)));        // $BF:DE1A  SBC $B0
    goto block_DE23;                                                     // $BF:DE1C  BRA $DE23

block_DE1E:
    KIT_BLOCK(0xBFDE1E, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDE1E, 0xA8))); // $BF:DE1E  LDA $A8
    kit_sec(cpu);                                                        // $BF:DE20  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDE1E, 0xB4))); // $BF:DE21  SBC $B4

block_DE23:
    KIT_BLOCK(0xBFDE23, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xA5, 0x48, 0x86, 0x22}));
    kit_clc(cpu);                                                        // $BF:DE23  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDE23, 0x0BC1))); // $BF:DE24  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:DE27  STA $0BC1,X
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDE23, 0x82)));        // $BF:DE2A  LDA $82
    kit_pha16(cpu);                                                      // $BF:DE2C  PHA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFDE23, 0x82), cpu->x);                // $BF:DE2D  STX $82
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFDE2F);                // $BF:DE2F  JSL $81:8000

    KIT_BLOCK(0xBFDE33, kit_cycles(kW16, kW16, {0x38, 0xFD, 0x3A, 0x85, 0x68, 0x85, 0xA5, 0x30}));
    kit_sec(cpu);                                                        // $BF:DE33  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDE33, 0x0BC1))); // $BF:DE34  SBC $0BC1,X
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:DE37  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFDE33, 0x78), cpu->a);                // $BF:DE38  STA $78
    kit_pla16<kNoFlags>(cpu);                                            // $BF:DE3A  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFDE33, 0x82), cpu->a);                // $BF:DE3B  STA $82
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDE33, 0x78)));        // $BF:DE3D  LDA $78
    if (kit_branch(cpu, 0xBFDE33, cpu->flag_n)) goto block_DE48;         // $BF:DE3F  BMI $DE48

    KIT_BLOCK(0xBFDE41, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDE41, 0x88))); // $BF:DE41  LDX $88
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDE41, 0x76)));        // $BF:DE43  LDA $76
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:DE45  STA $0BC1,X

block_DE48:
    KIT_BLOCK(0xBFDE48, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFDE48);                                                   // $BF:DE48  RTS
}
