// Off-screen countdown of the walking buddy: inside the camera window the
// word $14C5 is set to 300 (carry clear); outside it is decremented, and
// carry is set (remove now) when it goes negative.
//
// stated at: $BF:CBF9 JSL CODE_BDF7D0
// stated at: $BF:CBFD BCC $BF:CC0A
// stated at: $BF:CBFF LDX
// stated at: $BF:CC04 BMI $BF:CC08
// stated at: $BF:CC06 CLC
// stated at: $BF:CC08 SEC
// stated at: $BF:CC0A LDX
// stated at: $BF:CC13 RTS
//
// precision: instruction
//
//   $BF:CBF9  22 D0 F7 BD  JSL $BD:F7D0
//   $BF:CBFD  90 0B        BCC $CC0A
//   $BF:CBFF  A6 82        LDX $82
//   $BF:CC01  DE C5 14     DEC $14C5,X
//   $BF:CC04  30 02        BMI $CC08
//   $BF:CC06  18           CLC
//   $BF:CC07  60           RTS
//   $BF:CC08  38           SEC
//   $BF:CC09  60           RTS
//   $BF:CC0A  A6 82        LDX $82
//   $BF:CC0C  A9 2C 01     LDA #$012C
//   $BF:CC0F  9D C5 14     STA $14C5,X
//   $BF:CC12  18           CLC
//   $BF:CC13  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCBF9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCBF9_M0X0", 0xBFCBF9);

    KIT_BLOCK(0xBFCBF9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF7D0, 0xBFCBF9);                                 // $BF:CBF9  JSL $BD:F7D0

    KIT_BLOCK(0xBFCBFD, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFCBFD, !cpu->flag_c)) goto block_CC0A;        // $BF:CBFD  BCC $CC0A

    KIT_BLOCK(0xBFCBFF, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCBFF, 0x82))); // $BF:CBFF  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x14C5));                              // $BF:CC01  DEC $14C5,X
    if (kit_branch(cpu, 0xBFCBFF, cpu->flag_n)) goto block_CC08;         // $BF:CC04  BMI $CC08

    KIT_BLOCK(0xBFCC06, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:CC06  CLC
    KIT_RTS(0xBFCC07);                                                   // $BF:CC07  RTS

block_CC08:
    KIT_BLOCK(0xBFCC08, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:CC08  SEC
    KIT_RTS(0xBFCC09);                                                   // $BF:CC09  RTS

block_CC0A:
    KIT_BLOCK(0xBFCC0A, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x18, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCC0A, 0x82))); // $BF:CC0A  LDX $82
    kit_lda16(cpu, 0x012C);                                              // $BF:CC0C  LDA #$012C
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $BF:CC0F  STA $14C5,X
    kit_clc(cpu);                                                        // $BF:CC12  CLC
    KIT_RTS(0xBFCC13);                                                   // $BF:CC13  RTS
}
