// Boss rise-and-exit, timed stand: $1375 counts down (16-bit); in the frame it goes negative the
// sub-state moves on by one and sound 4 is requested; every frame the contact test CODE_BFC6EE,
// then the long jump to Anim_Advance.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6F06C exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F054  BB           TYX
//   $B6:F055  DE 75 13     DEC $1375,X
//   $B6:F058  10 0A        BPL $F064
//   $B6:F05A  FE 2D 15     INC $152D,X
//   $B6:F05D  A9 04 00     LDA #$0004
//   $B6:F060  22 09 FB BF  JSL $BF:FB09
//   $B6:F064  22 EE C6 BF  JSL $BF:C6EE
//   $B6:F068  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F054_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F054_M0X0", 0xB6F054);

    KIT_BLOCK(0xB6F054, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                     // $B6:F054  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                       // $B6:F055  DEC $1375,X
    if (kit_branch(cpu, 0xB6F054, !cpu->flag_n)) goto block_F064; // $B6:F058  BPL $F064

    KIT_BLOCK(0xB6F05A, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x22}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));             // $B6:F05A  INC $152D,X
    kit_lda16(cpu, 0x0004);                                       // $B6:F05D  LDA #$0004
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6F060);                   // $B6:F060  JSL $BF:FB09

block_F064:
    KIT_BLOCK(0xB6F064, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6F064);                          // $B6:F064  JSL $BF:C6EE

    KIT_BLOCK(0xB6F068, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6F068);                         // $B6:F068  JML $BE:80E1
}
