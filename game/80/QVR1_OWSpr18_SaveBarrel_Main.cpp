// World-map type $18, the save barrel: runs the slot's animation script
// (CODE_BCEF9A), moves vertically (CODE_80D0ED, whose A is the new y), then
// bobs about the band y 376-379: at 380 or more (unsigned) the Y speed loses
// $0080, below 376 it gains $0080, inside the band it is kept. No damping.
//
// Bytes reconstructed from the routine's steps (the compare takes the new y
// from the vertical step's A); the two bytes before the next label are not
// fixed by the steps and are left unlisted.
// extent: $80:CFBE-$CFE6, up to the next label QVR1_OWSpr14_JumpingSimia_Main
// gap: $80:CFE5-$CFE6 before the next label: bytes the steps' forms leave over, not known
// free bytes: $80:CFC5-$CFE4 CMP #$017C/BCC and CMP #$0178/BCS, each step ending in its own RTS (shortest)
//
// precision: reconstructed
//
//   $80:CFBE  22 9A EF BC  JSL $BC:EF9A
//   $80:CFC2  20 ED D0     JSR $D0ED
//   $80:CFC5  C9 7C 01     CMP #$017C
//   $80:CFC8  90 0B        BCC $CFD5
//   $80:CFCA  BD F1 0E     LDA $0EF1,X
//   $80:CFCD  38           SEC
//   $80:CFCE  E9 80 00     SBC #$0080
//   $80:CFD1  9D F1 0E     STA $0EF1,X
//   $80:CFD4  60           RTS
//   $80:CFD5  C9 78 01     CMP #$0178
//   $80:CFD8  B0 0A        BCS $CFE4
//   $80:CFDA  BD F1 0E     LDA $0EF1,X
//   $80:CFDD  18           CLC
//   $80:CFDE  69 80 00     ADC #$0080
//   $80:CFE1  9D F1 0E     STA $0EF1,X
//   $80:CFE4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr18_SaveBarrel_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr18_SaveBarrel_Main_M0X0", 0x80CFBE);

    KIT_BLOCK(0x80CFBE, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCEF9A, 0x80CFBE);                                 // $80:CFBE  JSL $BC:EF9A

    KIT_BLOCK(0x80CFC2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80D0ED, 0x80CFC2);                                 // $80:CFC2  JSR $D0ED

    KIT_BLOCK(0x80CFC5, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x017C);                                      // $80:CFC5  CMP #$017C
    if (kit_branch(cpu, 0x80CFC5, !cpu->flag_c)) goto block_CFD5;        // $80:CFC8  BCC $CFD5

    KIT_BLOCK(0x80CFCA, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80CFCA, 0x0EF1))); // $80:CFCA  LDA $0EF1,X
    kit_sec(cpu);                                                        // $80:CFCD  SEC
    kit_sbc16(cpu, 0x0080);                                              // $80:CFCE  SBC #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $80:CFD1  STA $0EF1,X
    KIT_RTS(0x80CFD4);                                                   // $80:CFD4  RTS

block_CFD5:
    KIT_BLOCK(0x80CFD5, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0178);                                              // $80:CFD5  CMP #$0178
    if (kit_branch(cpu, 0x80CFD5, cpu->flag_c)) goto block_CFE4;         // $80:CFD8  BCS $CFE4

    KIT_BLOCK(0x80CFDA, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80CFDA, 0x0EF1))); // $80:CFDA  LDA $0EF1,X
    kit_clc(cpu);                                                        // $80:CFDD  CLC
    kit_adc16(cpu, 0x0080);                                              // $80:CFDE  ADC #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $80:CFE1  STA $0EF1,X

block_CFE4:
    KIT_BLOCK(0x80CFE4, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80CFE4);                                                   // $80:CFE4  RTS
}
