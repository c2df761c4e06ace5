// Octopus, state 0 (waiting): one animation tick (X = the slot), then the trigger test
// CODE_B6AA85; when it fires the chase starts: state 1, the speed word $13E9 cleared (so the path
// step reads the path at once) and animation $0177. The wide off-screen check runs every frame of
// the state, the firing one included.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AA4F) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:AA34  22 E1 80 BE  JSL $BE:80E1
//   $B6:AA38  20 85 AA     JSR $AA85
//   $B6:AA3B  90 0D        BCC $AA4A
//   $B6:AA3D  FE 29 10     INC $1029,X
//   $B6:AA40  9E E9 13     STZ $13E9,X
//   $B6:AA43  A9 77 01     LDA #$0177
//   $B6:AA46  22 AF 80 BE  JSL $BE:80AF
//   $B6:AA4A  22 EE F4 BD  JSL $BD:F4EE
//   $B6:AA4E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AA34_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AA34_M0X0", 0xB6AA34);

    KIT_BLOCK(0xB6AA34, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6AA34);                         // $B6:AA34  JSL $BE:80E1

    KIT_BLOCK(0xB6AA38, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AA85, 0xB6AA38);                          // $B6:AA38  JSR $AA85

    KIT_BLOCK(0xB6AA3B, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6AA3B, !cpu->flag_c)) goto block_AA4A; // $B6:AA3B  BCC $AA4A

    KIT_BLOCK(0xB6AA3D, kit_cycles(kW16, kW16, {0xFE, 0x9E, 0xA9, 0x22}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));             // $B6:AA3D  INC $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                     // $B6:AA40  STZ $13E9,X
    kit_lda16(cpu, 0x0177);                                       // $B6:AA43  LDA #$0177
    KIT_JSL(lbl::Anim_Start, 0xB6AA46);                           // $B6:AA46  JSL $BE:80AF

block_AA4A:
    KIT_BLOCK(0xB6AA4A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xB6AA4A);                          // $B6:AA4A  JSL $BD:F4EE

    KIT_BLOCK(0xB6AA4E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6AA4E);                                            // $B6:AA4E  RTL
}
