// Free motion at the target x speed: on the first run (sub-state $1561 = 0)
// the target x speed $0F25 becomes the x speed and the base walking speed
// $145D and the sub-state becomes 1; every run then moves the sprite by its
// speeds (Sprite_ApplyVelocity) and reloads X from CurrentSpriteSlot.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F900-$F918, up to the next label CODE_BFF919
// free bytes: none
// stated at: $BF:F918 RTS
//
// precision: reconstructed
//
//   $BF:F900  BB           TYX
//   $BF:F901  B9 61 15     LDA $1561,Y
//   $BF:F904  D0 0D        BNE $F913
//   $BF:F906  B9 25 0F     LDA $0F25,Y
//   $BF:F909  99 89 0E     STA $0E89,Y
//   $BF:F90C  99 5D 14     STA $145D,Y
//   $BF:F90F  BB           TYX
//   $BF:F910  FE 61 15     INC $1561,X
//   $BF:F913  20 75 B0     JSR $B075
//   $BF:F916  A6 82        LDX $82
//   $BF:F918  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF900_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF900_M0X0", 0xBFF900);

    KIT_BLOCK(0xBFF900, kit_cycles(kW16, kW16, {0xBB, 0xB9, 0xD0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F900  TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF900, 0x1561)));  // $BF:F901  LDA $1561,Y
    if (kit_branch(cpu, 0xBFF900, !cpu->flag_z)) goto block_F913;        // $BF:F904  BNE $F913

    KIT_BLOCK(0xBFF906, kit_cycles(kW16, kW16, {0xB9, 0x99, 0x99, 0xBB, 0xFE}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF906, 0x0F25))); // $BF:F906  LDA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:F909  STA $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F90C  STA $145D,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F90F  TYX
    kit_inc16(cpu, kit_abs_x(cpu, 0x1561));                              // $BF:F910  INC $1561,X

block_F913:
    KIT_BLOCK(0xBFF913, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFF913);                        // $BF:F913  JSR $B075

    KIT_BLOCK(0xBFF916, kit_cycles(kW16, kW16, {0xA6, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF916, 0x82)));        // $BF:F916  LDX $82
    KIT_RTS(0xBFF918);                                                   // $BF:F918  RTS
}
