// Spawn and link into ChildLink1 ($B6:D23B, JSR): spawns the sprite of the init script in Y
// (CODE_B5804C); on success the parent (CurrentSpriteSlot) records the child in its $1375 and the
// child's $1375 names the parent; carry clear, X = A = the parent, Y = the child. On failure
// nothing is written: carry set, X = the parent, A = 0, Y = the script. RTS. It stores the parent
// word before copying the child to Y.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D24E) fixes their length.
// free bytes: $B6:D23F-$D240 LDX $82 direct page (shortest)
// free bytes: $B6:D243-$D244 LDA $86 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D23B  22 4C 80 B5  JSL $B5:804C
//   $B6:D23F  A6 82        LDX $82
//   $B6:D241  B0 0A        BCS $D24D
//   $B6:D243  A5 86        LDA $86
//   $B6:D245  9D 75 13     STA $1375,X
//   $B6:D248  A8           TAY
//   $B6:D249  8A           TXA
//   $B6:D24A  99 75 13     STA $1375,Y
//   $B6:D24D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D23B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D23B_M0X0", 0xB6D23B);

    KIT_BLOCK(0xB6D23B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B5804C, 0xB6D23B);                                 // $B6:D23B  JSL $B5:804C

    KIT_BLOCK(0xB6D23F, kit_cycles(kW16, kW16, {0xA6, 0xB0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D23F, 0x82)));        // $B6:D23F  LDX $82
    if (kit_branch(cpu, 0xB6D23F, cpu->flag_c)) goto block_D24D;         // $B6:D241  BCS $D24D

    KIT_BLOCK(0xB6D243, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0xA8, 0x8A, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D243, 0x86))); // $B6:D243  LDA $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:D245  STA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $B6:D248  TAY
    kit_txa16(cpu);                                                      // $B6:D249  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $B6:D24A  STA $1375,Y

block_D24D:
    KIT_BLOCK(0xB6D24D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D24D);                                                   // $B6:D24D  RTS
}
