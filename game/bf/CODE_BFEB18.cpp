// Terrain probe under the hero of the lift: makes the hero (dp $88) the
// current sprite for the surface query, then restores the lift's slot in
// dp $82 and X. Returns the surface height in A and dp $4C.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:EB18 $BF:EB1D $BF:EB27 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:EB1B $88 direct page, not absolute $0088 (shortest)
// free bytes: $BF:EB24 $4C direct page, not absolute $004C (shortest)
// stated at: $BF:EB18 block
// stated at: $BF:EB24 block
//
// precision: reconstructed
//
//   $BF:EB18  A6 82        LDX $82
//   $BF:EB1A  DA           PHX
//   $BF:EB1B  A5 88        LDA $88
//   $BF:EB1D  85 82        STA $82
//   $BF:EB1F  AA           TAX
//   $BF:EB20  22 00 80 81  JSL $81:8000
//   $BF:EB24  85 4C        STA $4C
//   $BF:EB26  FA           PLX
//   $BF:EB27  86 82        STX $82
//   $BF:EB29  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEB18_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEB18_M0X0", 0xBFEB18);

    KIT_BLOCK(0xBFEB18, kit_cycles(kW16, kW16, {0xA6, 0xDA, 0xA5, 0x85, 0xAA, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEB18, 0x82))); // $BF:EB18  LDX $82
    kit_phx16(cpu);                                                      // $BF:EB1A  PHX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEB18, 0x88))); // $BF:EB1B  LDA $88
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFEB18, 0x82), cpu->a);                // $BF:EB1D  STA $82
    kit_tax16(cpu);                                                      // $BF:EB1F  TAX
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFEB20);                // $BF:EB20  JSL $81:8000

    KIT_BLOCK(0xBFEB24, kit_cycles(kW16, kW16, {0x85, 0xFA, 0x86, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFEB24, 0x4C), cpu->a);                // $BF:EB24  STA $4C
    kit_plx16(cpu);                                                      // $BF:EB26  PLX
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFEB24, 0x82), cpu->x);                // $BF:EB27  STX $82
    KIT_RTS(0xBFEB29);                                                   // $BF:EB29  RTS
}
