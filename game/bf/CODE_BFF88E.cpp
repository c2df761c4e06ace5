// The leg mover's leg run: the leg-end test (CODE_BFF8A3) looks at the
// position before this frame's move; when the leg is complete the sub-state
// $1561 goes one higher and the shake counter $1491 is set to $0100. Every
// frame the sprite then moves by its speeds (Sprite_ApplyVelocity) and the
// y-offset walker (CODE_BFF814) adds the scripted offset, which leaves the
// data bank at $BF.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F88E-$F8A2, up to the next label CODE_BFF8A3
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F88E  20 A3 F8     JSR $F8A3
//   $BF:F891  90 09        BCC $F89C
//   $BF:F893  FE 61 15     INC $1561,X
//   $BF:F896  A9 00 01     LDA #$0100
//   $BF:F899  9D 91 14     STA $1491,X
//   $BF:F89C  20 75 B0     JSR $B075
//   $BF:F89F  20 14 F8     JSR $F814
//   $BF:F8A2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF88E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF88E_M0X0", 0xBFF88E);

    KIT_BLOCK(0xBFF88E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF8A3, 0xBFF88E);                          // $BF:F88E  JSR $F8A3

    KIT_BLOCK(0xBFF891, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFF891, !cpu->flag_c)) goto block_F89C; // $BF:F891  BCC $F89C

    KIT_BLOCK(0xBFF893, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x9D}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));             // $BF:F893  INC $1561,X
    kit_lda16(cpu, 0x0100);                                       // $BF:F896  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                // $BF:F899  STA $1491,X

block_F89C:
    KIT_BLOCK(0xBFF89C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFF89C);                 // $BF:F89C  JSR $B075

    KIT_BLOCK(0xBFF89F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF814, 0xBFF89F);                          // $BF:F89F  JSR $F814

    KIT_BLOCK(0xBFF8A2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF8A2);                                            // $BF:F8A2  RTS
}
