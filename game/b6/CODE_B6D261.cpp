// Spawn and link into ChildLink3 ($B6:D261, JSR): spawns the sprite of the init script in Y
// (CODE_B5804C); on success the parent (CurrentSpriteSlot) records the child in its $145D and the
// child's $1375 names the parent; carry clear, X = A = the parent, Y = the child. On failure
// nothing is written: carry set, X = the parent, A = 0, Y = the script. RTS. It copies the child
// to Y before storing the parent word.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D274) fixes their length.
// free bytes: $B6:D265-$D266 LDX $82 direct page (shortest)
// free bytes: $B6:D269-$D26A LDA $86 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D261  22 4C 80 B5  JSL $B5:804C
//   $B6:D265  A6 82        LDX $82
//   $B6:D267  B0 0A        BCS $D273
//   $B6:D269  A5 86        LDA $86
//   $B6:D26B  A8           TAY
//   $B6:D26C  9D 5D 14     STA $145D,X
//   $B6:D26F  8A           TXA
//   $B6:D270  99 75 13     STA $1375,Y
//   $B6:D273  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D261_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D261_M0X0", 0xB6D261);

    KIT_BLOCK(0xB6D261, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B5804C, 0xB6D261);                                 // $B6:D261  JSL $B5:804C

    KIT_BLOCK(0xB6D265, kit_cycles(kW16, kW16, {0xA6, 0xB0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D265, 0x82)));        // $B6:D265  LDX $82
    if (kit_branch(cpu, 0xB6D265, cpu->flag_c)) goto block_D273;         // $B6:D267  BCS $D273

    KIT_BLOCK(0xB6D269, kit_cycles(kW16, kW16, {0xA5, 0xA8, 0x9D, 0x8A, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D269, 0x86))); // $B6:D269  LDA $86
    kit_tay16<kNoFlags>(cpu);                                            // $B6:D26B  TAY
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:D26C  STA $145D,X
    kit_txa16(cpu);                                                      // $B6:D26F  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $B6:D270  STA $1375,Y

block_D273:
    KIT_BLOCK(0xB6D273, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D273);                                                   // $B6:D273  RTS
}
