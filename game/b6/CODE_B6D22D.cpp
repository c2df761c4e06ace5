// Spawn and record ($B6:D22D, JSR): spawns the sprite of the init script in Y in a main slot with
// three consecutive VRAM blocks (CODE_B58041) and stores SpawnedSpriteSlot in the parent's
// ChildLink1 whatever the outcome (0, or a slot left free, after a failed spawn). RTS with X = A =
// the parent, Y = the stored slot and the spawn's carry.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D23B) fixes their length.
// free bytes: $B6:D231-$D232 LDX $82 direct page (shortest)
// free bytes: $B6:D233-$D234 LDA $86 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D22D  22 41 80 B5  JSL $B5:8041
//   $B6:D231  A6 82        LDX $82
//   $B6:D233  A5 86        LDA $86
//   $B6:D235  9D 75 13     STA $1375,X
//   $B6:D238  A8           TAY
//   $B6:D239  8A           TXA
//   $B6:D23A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D22D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D22D_M0X0", 0xB6D22D);

    KIT_BLOCK(0xB6D22D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B58041, 0xB6D22D);                                 // $B6:D22D  JSL $B5:8041

    KIT_BLOCK(0xB6D231, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x9D, 0xA8, 0x8A, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D231, 0x82))); // $B6:D231  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D231, 0x86))); // $B6:D233  LDA $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:D235  STA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $B6:D238  TAY
    kit_txa16(cpu);                                                      // $B6:D239  TXA
    KIT_RTS(0xB6D23A);                                                   // $B6:D23A  RTS
}
