// Light-gimmick controller, frame tail of the switched mode: toggle-list
// step, frame and palette choice (CODE_B6C03F), display frame words cleared
// again; RTL to the sprite pass.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BE53 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BE4D block
// stated at: $B6:BE50 block
// stated at: $B6:BE53 block
//
// precision: reconstructed
//
//   $B6:BE4D  20 86 BF     JSR $BF86
//   $B6:BE50  20 3F C0     JSR $C03F
//   $B6:BE53  A6 82        LDX $82
//   $B6:BE55  9E 11 0D     STZ $0D11,X
//   $B6:BE58  9E E5 0A     STZ $0AE5,X
//   $B6:BE5B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BE4D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BE4D_M0X0", 0xB6BE4D);

    KIT_BLOCK(0xB6BE4D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6BF86, 0xB6BE4D);                          // $B6:BE4D  JSR $BF86

    KIT_BLOCK(0xB6BE50, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C03F, 0xB6BE50);                          // $B6:BE50  JSR $C03F

    KIT_BLOCK(0xB6BE53, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BE53, 0x82))); // $B6:BE53  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                     // $B6:BE55  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                     // $B6:BE58  STZ $0AE5,X
    KIT_RTL(0xB6BE5B);                                            // $B6:BE5B  RTL
}
