// Main routine of sprite type $42, the flying banana: adds its row speed to
// its row and, unless the row is then $F000 or more (unsigned), its column
// speed to its column. When either has passed the screen's top or left edge
// ($F000 or more) it adds one banana through CODE_BFD8DE and clears its type
// word, nothing else. A banana on the corner with both speeds 0 stays there.
//
// free bytes: $BF:D466 $BF:D48D $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:D466 block
// stated at: $BF:D477 block
// stated at: $BF:D486 block
// stated at: $BF:D486 RTL
// stated at: $BF:D487 block
// stated at: $BF:D48A JSR CODE_BFD8DE
// stated at: $BF:D48D block
// stated at: $BF:D492 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks, call site
// ($D48A) and returns ($D486, $D492) fix every instruction length.
//
//   $BF:D466  A6 82        LDX $82
//   $BF:D468  BD C1 0B     LDA $0BC1,X
//   $BF:D46B  18           CLC
//   $BF:D46C  7D E9 13     ADC $13E9,X
//   $BF:D46F  9D C1 0B     STA $0BC1,X
//   $BF:D472  C9 00 F0     CMP #$F000
//   $BF:D475  B0 10        BCS $D487
//   $BF:D477  BD 19 0B     LDA $0B19,X
//   $BF:D47A  18           CLC
//   $BF:D47B  7D 75 13     ADC $1375,X
//   $BF:D47E  9D 19 0B     STA $0B19,X
//   $BF:D481  C9 00 F0     CMP #$F000
//   $BF:D484  B0 01        BCS $D487
//   $BF:D486  6B           RTL
//   $BF:D487  A9 01 00     LDA #$0001
//   $BF:D48A  20 DE D8     JSR $D8DE
//   $BF:D48D  A6 82        LDX $82
//   $BF:D48F  9E 45 0D     STZ $0D45,X
//   $BF:D492  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr42_Bananas_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr42_Bananas_Main_M0X0", 0xBFD466);

    KIT_BLOCK(0xBFD466, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x18, 0x7D, 0x9D, 0xC9, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD466, 0x82))); // $BF:D466  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD466, 0x0BC1))); // $BF:D468  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BF:D46B  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD466, 0x13E9))); // $BF:D46C  ADC $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:D46F  STA $0BC1,X
    kit_cmp16<kFlagC>(cpu, 0xF000);                                      // $BF:D472  CMP #$F000
    if (kit_branch(cpu, 0xBFD466, cpu->flag_c)) goto block_D487;         // $BF:D475  BCS $D487

    KIT_BLOCK(0xBFD477, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x7D, 0x9D, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD477, 0x0B19))); // $BF:D477  LDA $0B19,X
    kit_clc(cpu);                                                        // $BF:D47A  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD477, 0x1375))); // $BF:D47B  ADC $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:D47E  STA $0B19,X
    kit_cmp16(cpu, 0xF000);                                              // $BF:D481  CMP #$F000
    if (kit_branch(cpu, 0xBFD477, cpu->flag_c)) goto block_D487;         // $BF:D484  BCS $D487

    KIT_BLOCK(0xBFD486, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD486);                                                   // $BF:D486  RTL

block_D487:
    KIT_BLOCK(0xBFD487, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                                              // $BF:D487  LDA #$0001
    KIT_JSR(lbl::CODE_BFD8DE, 0xBFD48A);                                 // $BF:D48A  JSR $D8DE

    KIT_BLOCK(0xBFD48D, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD48D, 0x82)));        // $BF:D48D  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0);                            // $BF:D48F  STZ $0D45,X
    KIT_RTL(0xBFD492);                                                   // $BF:D492  RTL
}
