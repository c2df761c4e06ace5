// Spawning set-up state of MinigameKind 4: spawns and links the sprite of the init script in
// ChildLink1 (CODE_B6D23B, which replaces the address by the new slot on success), then
// MinigameState 0, MinigameKind 4, MinigamePhase 0 and CODE_B6CA49; RTL.
//
// Bytes reconstructed from the routine's steps; their length is not fixed by the description: they
// end 1 byte before the next label ($B6:C97B), which stay unlisted.
// extent: $B6:C960-$C97A, up to the next label CODE_B6C97B
// gap: $B6:C97A before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:C960-$C961 LDX $82 direct page (shortest)
// free bytes: $B6:C968-$C969 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C960  A6 82        LDX $82
//   $B6:C962  BC 75 13     LDY $1375,X
//   $B6:C965  20 3B D2     JSR $D23B
//   $B6:C968  A6 82        LDX $82
//   $B6:C96A  9E 29 10     STZ $1029,X
//   $B6:C96D  A9 04 00     LDA #$0004
//   $B6:C970  9D 2D 15     STA $152D,X
//   $B6:C973  9E 61 15     STZ $1561,X
//   $B6:C976  20 49 CA     JSR $CA49
//   $B6:C979  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C960_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C960_M0X0", 0xB6C960);

    KIT_BLOCK(0xB6C960, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C960, 0x82))); // $B6:C960  LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C960, 0x1375)));  // $B6:C962  LDY $1375,X
    KIT_JSR(lbl::CODE_B6D23B, 0xB6C965);                                 // $B6:C965  JSR $D23B

    KIT_BLOCK(0xB6C968, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x9D, 0x9E, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C968, 0x82))); // $B6:C968  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $B6:C96A  STZ $1029,X
    kit_lda16(cpu, 0x0004);                                              // $B6:C96D  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:C970  STA $152D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), 0);                            // $B6:C973  STZ $1561,X
    KIT_JSR(lbl::CODE_B6CA49, 0xB6C976);                                 // $B6:C976  JSR $CA49

    KIT_BLOCK(0xB6C979, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C979);                                                   // $B6:C979  RTL
}
