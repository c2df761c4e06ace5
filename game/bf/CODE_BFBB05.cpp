// Long entry of the jump out of a carrying sprite (long-called by the minecart
// code): runs CODE_BFBB0F for the carrier in CurrentSpriteSlot and puts
// CurrentSpriteSlot back; HeroIndex is left as CODE_BFBB0F leaves it.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:BB05 $BF:BB0C $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:BB05 block
// stated at: $BF:BB08 JSR CODE_BFBB0F
// stated at: $BF:BB0B block
//
// precision: reconstructed
//
//   $BF:BB05  A6 82        LDX $82
//   $BF:BB07  DA           PHX
//   $BF:BB08  20 0F BB     JSR $BB0F
//   $BF:BB0B  FA           PLX
//   $BF:BB0C  86 82        STX $82
//   $BF:BB0E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBB05_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBB05_M0X0", 0xBFBB05);

    KIT_BLOCK(0xBFBB05, kit_cycles(kW16, kW16, {0xA6, 0xDA, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBB05, 0x82))); // $BF:BB05  LDX $82
    kit_phx16(cpu);                                               // $BF:BB07  PHX
    KIT_JSR(lbl::CODE_BFBB0F, 0xBFBB08);                          // $BF:BB08  JSR $BB0F

    KIT_BLOCK(0xBFBB0B, kit_cycles(kW16, kW16, {0xFA, 0x86, 0x6B}));
    kit_plx16(cpu);                                               // $BF:BB0B  PLX
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFBB0B, 0x82), cpu->x);         // $BF:BB0C  STX $82
    KIT_RTL(0xBFBB0E);                                            // $BF:BB0E  RTL
}
