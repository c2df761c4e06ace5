// Spawn and link into ChildLink4 ($B6:D274, JSR): spawns the sprite of the init script in Y
// (CODE_B5804C); on success the parent (CurrentSpriteSlot) records the child in its $1491 and the
// child's $1375 names the parent; carry clear, X = A = the parent, Y = the child. On failure
// nothing is written: carry set, X = the parent, A = 0, Y = the script. RTS. It copies the child
// to Y before storing the parent word.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D287) fixes their length.
// free bytes: $B6:D278-$D279 LDX $82 direct page (shortest)
// free bytes: $B6:D27C-$D27D LDA $86 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D274  22 4C 80 B5  JSL $B5:804C
//   $B6:D278  A6 82        LDX $82
//   $B6:D27A  B0 0A        BCS $D286
//   $B6:D27C  A5 86        LDA $86
//   $B6:D27E  A8           TAY
//   $B6:D27F  9D 91 14     STA $1491,X
//   $B6:D282  8A           TXA
//   $B6:D283  99 75 13     STA $1375,Y
//   $B6:D286  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D274_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D274_M0X0", 0xB6D274);

    KIT_BLOCK(0xB6D274, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B5804C, 0xB6D274);                                 // $B6:D274  JSL $B5:804C

    KIT_BLOCK(0xB6D278, kit_cycles(kW16, kW16, {0xA6, 0xB0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D278, 0x82)));        // $B6:D278  LDX $82
    if (kit_branch(cpu, 0xB6D278, cpu->flag_c)) goto block_D286;         // $B6:D27A  BCS $D286

    KIT_BLOCK(0xB6D27C, kit_cycles(kW16, kW16, {0xA5, 0xA8, 0x9D, 0x8A, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D27C, 0x86))); // $B6:D27C  LDA $86
    kit_tay16<kNoFlags>(cpu);                                            // $B6:D27E  TAY
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:D27F  STA $1491,X
    kit_txa16(cpu);                                                      // $B6:D282  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $B6:D283  STA $1375,Y

block_D286:
    KIT_BLOCK(0xB6D286, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D286);                                                   // $B6:D286  RTS
}
