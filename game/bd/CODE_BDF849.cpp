// Last step of the elevator lift's main routine, entered by a long jump with
// its caller's JSL frame: the one-sided band test CODE_BDF85B; inside it
// returns by RTL, outside the slot is released through CODE_BDF44B, which
// returns to the same caller. The bytes are reconstructed from the routine's
// steps.
//
// free bytes: none
// stated at: $BD:F849 block
// stated at: $BD:F849 JSR CODE_BDF85B
// stated at: $BD:F84C block
// stated at: $BD:F84E block
// stated at: $BD:F851 block
// stated at: $BD:F851 RTL
//
// precision: reconstructed
//
//   $BD:F849  20 5B F8     JSR $F85B
//   $BD:F84C  90 03        BCC $F851
//   $BD:F84E  4C 4B F4     JMP $F44B
//   $BD:F851  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF849_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF849_M0X0", 0xBDF849);

    KIT_BLOCK(0xBDF849, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF85B, 0xBDF849);                          // $BD:F849  JSR $F85B

    KIT_BLOCK(0xBDF84C, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBDF84C, !cpu->flag_c)) goto block_F851; // $BD:F84C  BCC $F851

    KIT_BLOCK(0xBDF84E, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDF44B, 0xBDF84E);                          // $BD:F84E  JMP $F44B

block_F851:
    KIT_BLOCK(0xBDF851, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF851);                                            // $BD:F851  RTL
}
