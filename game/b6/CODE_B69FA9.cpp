// Minecart: the state reset. X := CurrentSpriteSlot; the state word := A;
// both rider words 0; $14C5,X and $14F9,X := 60; the tilt index $10D1,X :=
// $8000 (not set yet); the tilt step delay, both speeds, the slope base
// speed, the second-spark countdown, the pose offset and the collision class
// := 0. Returns with X = the cart and A = $8000.
//
// Bytes reconstructed from the routine's steps; its one block and the
// address of its RTS fix the instruction lengths.
//
// free bytes: $B6:9FA9 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:9FA9 block
// stated at: $B6:9FD8 RTS
//
// precision: reconstructed
//
//   $B6:9FA9  A6 82        LDX $82
//   $B6:9FAB  9D 29 10     STA $1029,X
//   $B6:9FAE  9E 75 13     STZ $1375,X
//   $B6:9FB1  9E E9 13     STZ $13E9,X
//   $B6:9FB4  A9 3C 00     LDA #$003C
//   $B6:9FB7  9D C5 14     STA $14C5,X
//   $B6:9FBA  9D F9 14     STA $14F9,X
//   $B6:9FBD  A9 00 80     LDA #$8000
//   $B6:9FC0  9D D1 10     STA $10D1,X
//   $B6:9FC3  9E 39 11     STZ $1139,X
//   $B6:9FC6  9E 89 0E     STZ $0E89,X
//   $B6:9FC9  9E F1 0E     STZ $0EF1,X
//   $B6:9FCC  9E 3D 12     STZ $123D,X
//   $B6:9FCF  9E 5D 14     STZ $145D,X
//   $B6:9FD2  9E 41 13     STZ $1341,X
//   $B6:9FD5  9E A1 11     STZ $11A1,X
//   $B6:9FD8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69FA9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69FA9_M0X0", 0xB69FA9);

    KIT_BLOCK(0xB69FA9, kit_cycles(kW16, kW16, {0xA6, 0x9D, 0x9E, 0x9E, 0xA9, 0x9D, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69FA9, 0x82))); // $B6:9FA9  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:9FAB  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $B6:9FAE  STZ $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:9FB1  STZ $13E9,X
    kit_lda16<kNoFlags>(cpu, 0x003C);                                    // $B6:9FB4  LDA #$003C
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:9FB7  STA $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:9FBA  STA $14F9,X
    kit_lda16(cpu, 0x8000);                                              // $B6:9FBD  LDA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), cpu->a);                       // $B6:9FC0  STA $10D1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), 0);                            // $B6:9FC3  STZ $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:9FC6  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $B6:9FC9  STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), 0);                            // $B6:9FCC  STZ $123D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                            // $B6:9FCF  STZ $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1341), 0);                            // $B6:9FD2  STZ $1341,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:9FD5  STZ $11A1,X
    KIT_RTS(0xB69FD8);                                                   // $B6:9FD8  RTS
}
