// Revealed item, ground phase: speed step, flag ageing and terrain collision
// (CODE_BFFB78); ground contact in two frames in a row (flags AND $0101 =
// $0101) gives the next state with no window test, else CODE_BDF421
// despawns the item outside the camera window.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BC6E $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BC6A JSL CODE_BFFB78
// stated at: $B6:BC6E block
// stated at: $B6:BC7B JSL CODE_BDF421
// stated at: $B6:BC7F RTL
// stated at: $B6:BC80 block
//
// precision: reconstructed
//
//   $B6:BC67  20 D4 BC     JSR $BCD4
//   $B6:BC6A  22 78 FB BF  JSL $BF:FB78
//   $B6:BC6E  A6 82        LDX $82
//   $B6:BC70  BD A5 12     LDA $12A5,X
//   $B6:BC73  29 01 01     AND #$0101
//   $B6:BC76  C9 01 01     CMP #$0101
//   $B6:BC79  F0 05        BEQ $BC80
//   $B6:BC7B  22 21 F4 BD  JSL $BD:F421
//   $B6:BC7F  6B           RTL
//   $B6:BC80  FE 29 10     INC $1029,X
//   $B6:BC83  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BC67_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BC67_M0X0", 0xB6BC67);

    KIT_BLOCK(0xB6BC67, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6BCD4, 0xB6BC67);                                 // $B6:BC67  JSR $BCD4

    KIT_BLOCK(0xB6BC6A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFB78, 0xB6BC6A);                                 // $B6:BC6A  JSL $BF:FB78

    KIT_BLOCK(0xB6BC6E, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BC6E, 0x82))); // $B6:BC6E  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BC6E, 0x12A5))); // $B6:BC70  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x0101);                                    // $B6:BC73  AND #$0101
    kit_cmp16(cpu, 0x0101);                                              // $B6:BC76  CMP #$0101
    if (kit_branch(cpu, 0xB6BC6E, cpu->flag_z)) goto block_BC80;         // $B6:BC79  BEQ $BC80

    KIT_BLOCK(0xB6BC7B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xB6BC7B);                                 // $B6:BC7B  JSL $BD:F421

    KIT_BLOCK(0xB6BC7F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6BC7F);                                                   // $B6:BC7F  RTL

block_BC80:
    KIT_BLOCK(0xB6BC80, kit_cycles(kW16, kW16, {0xFE, 0x6B}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:BC80  INC $1029,X
    KIT_RTL(0xB6BC83);                                                   // $B6:BC83  RTL
}
