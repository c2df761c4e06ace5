// Timer state 5, final wait (Y = the timer): $052F = 60 on every frame;
// $1375 goes down by one and at 0 SpritePassFlags is cleared and the end
// routine CODE_B6F983 runs.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call site fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:F918 block
// stated at: $B6:F91B JSR CODE_B6F983
// stated at: $B6:F91E block
// stated at: $B6:F91E RTL
//
// precision: reconstructed
//
//   $B6:F90C  A9 3C 00     LDA #$003C
//   $B6:F90F  8D 2F 05     STA $052F
//   $B6:F912  BB           TYX
//   $B6:F913  DE 75 13     DEC $1375,X
//   $B6:F916  D0 06        BNE $F91E
//   $B6:F918  9C 29 19     STZ $1929
//   $B6:F91B  20 83 F9     JSR $F983
//   $B6:F91E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F90C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F90C_M0X0", 0xB6F90C);

    KIT_BLOCK(0xB6F90C, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xBB, 0xDE, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x003C);                             // $B6:F90C  LDA #$003C
    kit_wr16(cpu, kit_abs(cpu, 0x052F), cpu->a);                  // $B6:F90F  STA $052F
    kit_tyx16<kNoFlags>(cpu);                                     // $B6:F912  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                       // $B6:F913  DEC $1375,X
    if (kit_branch(cpu, 0xB6F90C, !cpu->flag_z)) goto block_F91E; // $B6:F916  BNE $F91E

    KIT_BLOCK(0xB6F918, kit_cycles(kW16, kW16, {0x9C, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x1929), 0);                       // $B6:F918  STZ $1929
    KIT_JSR(lbl::CODE_B6F983, 0xB6F91B);                          // $B6:F91B  JSR $F983

block_F91E:
    KIT_BLOCK(0xB6F91E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F91E);                                            // $B6:F91E  RTL
}
