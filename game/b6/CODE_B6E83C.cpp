// Step-script boss, step script: the controller's step countdown $1341 goes down; at 0 or below
// the step record at $B6:EB45 + the controller's $116D (16-bit sum, pointer in dp $4C-$4E with
// bank $B6, controller in dp $50) is applied: pairs of a field address F and a value V, V stored
// at $00:(F + controller) until a zero word, then the word after it becomes $116D. Every frame the
// controller's $130D becomes the boss's sub-state. RTL.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6E87E exactly.
// free bytes: $B6:E846-$E847 STX $50 direct page (shortest)
// free bytes: $B6:E84F-$E850 STA $4C direct page (shortest)
// free bytes: $B6:E854-$E855 STA $4E direct page (shortest)
// free bytes: $B6:E85A-$E85B INC $4C direct page (shortest)
// free bytes: $B6:E85C-$E85D INC $4C direct page (shortest)
// free bytes: $B6:E85F-$E860 ADC $50 direct page (shortest)
// free bytes: $B6:E864-$E865 STA $00,X direct page (shortest)
// free bytes: $B6:E866-$E867 INC $4C direct page (shortest)
// free bytes: $B6:E868-$E869 INC $4C direct page (shortest)
// free bytes: $B6:E86A-$E86B BRA $E856 over JMP (shortest)
// free bytes: $B6:E86C-$E86D INC $4C direct page (shortest)
// free bytes: $B6:E86E-$E86F INC $4C direct page (shortest)
// free bytes: $B6:E872-$E873 LDX $50 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:E83C  BE ED 0D     LDX $0DED,Y
//   $B6:E83F  DE 41 13     DEC $1341,X
//   $B6:E842  F0 02        BEQ $E846
//   $B6:E844  10 31        BPL $E877
//   $B6:E846  86 50        STX $50
//   $B6:E848  BD 6D 11     LDA $116D,X
//   $B6:E84B  18           CLC
//   $B6:E84C  69 45 EB     ADC #$EB45
//   $B6:E84F  85 4C        STA $4C
//   $B6:E851  A9 B6 00     LDA #$00B6
//   $B6:E854  85 4E        STA $4E
//   $B6:E856  A7 4C        LDA [$4C]
//   $B6:E858  F0 12        BEQ $E86C
//   $B6:E85A  E6 4C        INC $4C
//   $B6:E85C  E6 4C        INC $4C
//   $B6:E85E  18           CLC
//   $B6:E85F  65 50        ADC $50
//   $B6:E861  AA           TAX
//   $B6:E862  A7 4C        LDA [$4C]
//   $B6:E864  95 00        STA $00,X
//   $B6:E866  E6 4C        INC $4C
//   $B6:E868  E6 4C        INC $4C
//   $B6:E86A  80 EA        BRA $E856
//   $B6:E86C  E6 4C        INC $4C
//   $B6:E86E  E6 4C        INC $4C
//   $B6:E870  A7 4C        LDA [$4C]
//   $B6:E872  A6 50        LDX $50
//   $B6:E874  9D 6D 11     STA $116D,X
//   $B6:E877  BD 0D 13     LDA $130D,X
//   $B6:E87A  99 2D 15     STA $152D,Y
//   $B6:E87D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E83C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E83C_M0X0", 0xB6E83C);

    KIT_BLOCK(0xB6E83C, kit_cycles(kW16, kW16, {0xBE, 0xDE, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E83C, 0x0DED))); // $B6:E83C  LDX $0DED,Y
    kit_dec16(cpu, kit_abs_x(cpu, 0x1341));                              // $B6:E83F  DEC $1341,X
    if (kit_branch(cpu, 0xB6E83C, cpu->flag_z)) goto block_E846;         // $B6:E842  BEQ $E846

    KIT_BLOCK(0xB6E844, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xB6E844, !cpu->flag_n)) goto block_E877;        // $B6:E844  BPL $E877

block_E846:
    KIT_BLOCK(0xB6E846, kit_cycles(kW16, kW16, {0x86, 0xBD, 0x18, 0x69, 0x85, 0xA9, 0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E846, 0x50), cpu->x);                // $B6:E846  STX $50
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E846, 0x116D))); // $B6:E848  LDA $116D,X
    kit_clc(cpu);                                                        // $B6:E84B  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0xEB45);                             // $B6:E84C  ADC #$EB45
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E846, 0x4C), cpu->a);                // $B6:E84F  STA $4C
    kit_lda16<kNoFlags>(cpu, 0x00B6);                                    // $B6:E851  LDA #$00B6
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E846, 0x4E), cpu->a);                // $B6:E854  STA $4E

block_E856:
    KIT_BLOCK(0xB6E856, kit_cycles(kW16, kW16, {0xA7, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_ind_long_c(cpu, 0xB6E856, 0x4C))); // $B6:E856  LDA [$4C]
    if (kit_branch(cpu, 0xB6E856, cpu->flag_z)) goto block_E86C;         // $B6:E858  BEQ $E86C

    KIT_BLOCK(0xB6E85A, kit_cycles(kW16, kW16, {0xE6, 0xE6, 0x18, 0x65, 0xAA, 0xA7, 0x95, 0xE6, 0xE6, 0x80}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6E85A, 0x4C));             // $B6:E85A  INC $4C
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6E85A, 0x4C));             // $B6:E85C  INC $4C
    kit_clc(cpu);                                                        // $B6:E85E  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E85A, 0x50))); // $B6:E85F  ADC $50
    kit_tax16<kNoFlags>(cpu);                                            // $B6:E861  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_c(cpu, 0xB6E85A, 0x4C))); // $B6:E862  LDA [$4C]
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB6E85A, 0x00), cpu->a);              // $B6:E864  STA $00,X
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6E85A, 0x4C));             // $B6:E866  INC $4C
    kit_inc16(cpu, kit_dp_c(cpu, 0xB6E85A, 0x4C));                       // $B6:E868  INC $4C
    goto block_E856;                                                     // $B6:E86A  BRA $E856

block_E86C:
    KIT_BLOCK(0xB6E86C, kit_cycles(kW16, kW16, {0xE6, 0xE6, 0xA7, 0xA6, 0x9D}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6E86C, 0x4C));             // $B6:E86C  INC $4C
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6E86C, 0x4C));             // $B6:E86E  INC $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_c(cpu, 0xB6E86C, 0x4C))); // $B6:E870  LDA [$4C]
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E86C, 0x50))); // $B6:E872  LDX $50
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $B6:E874  STA $116D,X

block_E877:
    KIT_BLOCK(0xB6E877, kit_cycles(kW16, kW16, {0xBD, 0x99, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E877, 0x130D)));  // $B6:E877  LDA $130D,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x152D), cpu->a);                       // $B6:E87A  STA $152D,Y
    KIT_RTL(0xB6E87D);                                                   // $B6:E87D  RTL
}
