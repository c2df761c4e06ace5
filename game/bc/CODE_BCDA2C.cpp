// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Once FrameCounter has reached $0090, the running sprite's requested
// script grows by 4 (16-bit, wrapping).
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: $BC:DA2C $28 direct page, not absolute $0028 (shortest)
// stated at: $BC:DA33 block
// stated at: $BC:DA3D RTS
//
// precision: reconstructed
//
//   $BC:DA2C  A5 28        LDA $28
//   $BC:DA2E  C9 90 00     CMP #$0090
//   $BC:DA31  90 0A        BCC $DA3D
//   $BC:DA33  BD 05 11     LDA $1105,X
//   $BC:DA36  18           CLC
//   $BC:DA37  69 04 00     ADC #$0004
//   $BC:DA3A  9D 05 11     STA $1105,X
//   $BC:DA3D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCDA2C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCDA2C_M0X0", 0xBCDA2C);

    KIT_BLOCK(0xBCDA2C, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCDA2C, 0x28))); // $BC:DA2C  LDA $28
    kit_cmp16(cpu, 0x0090);                                              // $BC:DA2E  CMP #$0090
    if (kit_branch(cpu, 0xBCDA2C, !cpu->flag_c)) goto block_DA3D;        // $BC:DA31  BCC $DA3D

    KIT_BLOCK(0xBCDA33, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCDA33, 0x1105))); // $BC:DA33  LDA $1105,X
    kit_clc(cpu);                                                        // $BC:DA36  CLC
    kit_adc16(cpu, 0x0004);                                              // $BC:DA37  ADC #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BC:DA3A  STA $1105,X

block_DA3D:
    KIT_BLOCK(0xBCDA3D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCDA3D);                                                   // $BC:DA3D  RTS
}
