// Shellspit behaviour script, animation start at the script rate: Anim_Start
// with A, then the animation rate $1139 = the script animation rate $145D;
// X and Y are kept on the stack around it.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BE1D $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BE17 block
// stated at: $B6:BE1D block
//
// precision: reconstructed
//
//   $B6:BE17  DA           PHX
//   $B6:BE18  5A           PHY
//   $B6:BE19  22 AF 80 BE  JSL $BE:80AF
//   $B6:BE1D  A6 82        LDX $82
//   $B6:BE1F  BD 5D 14     LDA $145D,X
//   $B6:BE22  9D 39 11     STA $1139,X
//   $B6:BE25  7A           PLY
//   $B6:BE26  FA           PLX
//   $B6:BE27  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BE17_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BE17_M0X0", 0xB6BE17);

    KIT_BLOCK(0xB6BE17, kit_cycles(kW16, kW16, {0xDA, 0x5A, 0x22}));
    kit_phx16(cpu);                                                      // $B6:BE17  PHX
    kit_phy16(cpu);                                                      // $B6:BE18  PHY
    KIT_JSL(lbl::Anim_Start, 0xB6BE19);                                  // $B6:BE19  JSL $BE:80AF

    KIT_BLOCK(0xB6BE1D, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x9D, 0x7A, 0xFA, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BE1D, 0x82))); // $B6:BE1D  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BE1D, 0x145D))); // $B6:BE1F  LDA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $B6:BE22  STA $1139,X
    kit_ply16<kNoFlags>(cpu);                                            // $B6:BE25  PLY
    kit_plx16(cpu);                                                      // $B6:BE26  PLX
    KIT_RTS(0xB6BE27);                                                   // $B6:BE27  RTS
}
