// Light-gimmick controller, frame tail of the blinking mode: toggle-list
// step and display frame words cleared again; RTL. No frame and palette
// choice in this mode.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BEF2 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BEEF block
// stated at: $B6:BEF2 block
//
// precision: reconstructed
//
//   $B6:BEEF  20 86 BF     JSR $BF86
//   $B6:BEF2  A6 82        LDX $82
//   $B6:BEF4  9E 11 0D     STZ $0D11,X
//   $B6:BEF7  9E E5 0A     STZ $0AE5,X
//   $B6:BEFA  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BEEF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BEEF_M0X0", 0xB6BEEF);

    KIT_BLOCK(0xB6BEEF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6BF86, 0xB6BEEF);                          // $B6:BEEF  JSR $BF86

    KIT_BLOCK(0xB6BEF2, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BEF2, 0x82))); // $B6:BEF2  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                     // $B6:BEF4  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                     // $B6:BEF7  STZ $0AE5,X
    KIT_RTL(0xB6BEFA);                                            // $B6:BEFA  RTL
}
