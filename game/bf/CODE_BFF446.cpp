// First frame of the hop-sequence state: the next record $1491 is the
// list's first ($1375), the sub-state becomes 1, the target x speed becomes
// the x speed and the remembered speed $145D, and the vertical acceleration
// $14C5 starts at $FFCE. Nothing moves this frame. Leaves A = $FFCE,
// X = Y = the slot.
//
// Bytes reconstructed from the routine's steps. The steps in absolute
// addressing take three bytes fewer than the routine's length (its RTS is at
// $BF:F462): taken here as long addressing of the three accesses of the x
// speeds after TYX, which the description does not fix.
//
// free bytes: none
// stated at: $BF:F446 block
// stated at: $BF:F462 RTS
//
// precision: reconstructed
//
//   $BF:F446  B9 75 13     LDA $1375,Y
//   $BF:F449  99 91 14     STA $1491,Y
//   $BF:F44C  BB           TYX
//   $BF:F44D  FE 61 15     INC $1561,X
//   $BF:F450  BF 25 0F 00  LDA $00:0F25,X
//   $BF:F454  9F 89 0E 00  STA $00:0E89,X
//   $BF:F458  9F 5D 14 00  STA $00:145D,X
//   $BF:F45C  A9 CE FF     LDA #$FFCE
//   $BF:F45F  9D C5 14     STA $14C5,X
//   $BF:F462  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF446_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF446_M0X0", 0xBFF446);

    KIT_BLOCK(0xBFF446, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE, 0xBF, 0x9F, 0x9F, 0xA9, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF446, 0x1375))); // $BF:F446  LDA $1375,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1491), cpu->a);                       // $BF:F449  STA $1491,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F44C  TYX
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $BF:F44D  INC $1561,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x000F25)));  // $BF:F450  LDA $00:0F25,X
    kit_wr16(cpu, kit_long_x(cpu, 0x000E89), cpu->a);                    // $BF:F454  STA $00:0E89,X
    kit_wr16(cpu, kit_long_x(cpu, 0x00145D), cpu->a);                    // $BF:F458  STA $00:145D,X
    kit_lda16(cpu, 0xFFCE);                                              // $BF:F45C  LDA #$FFCE
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $BF:F45F  STA $14C5,X
    KIT_RTS(0xBFF462);                                                   // $BF:F462  RTS
}
