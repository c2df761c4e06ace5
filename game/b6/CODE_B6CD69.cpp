// Replacement spawn of the minigame controller (A = item code 5-7, DP $4C = the parent): DB = $B6,
// Y = the word at $B6:CD75 + 2 x A (the table words $B6:CD7F-$B6:CD84), the sprite of that init
// script spawned (CODE_B5804C, carry not tested), the parent's ChildLink1 = SpawnedSpriteSlot and
// ChildLink2 = 0. RTS with X = the parent, A = its new ChildLink1.
//
// Bytes reconstructed from the routine's steps; the table words right after them ($B6:CD7F) fix
// their length, not the choice of instructions.
// free bytes: $B6:CD74-$CD75 LDX $4C direct page (shortest)
// free bytes: $B6:CD76-$CD77 LDA $86 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CD69  4B           PHK
//   $B6:CD6A  AB           PLB
//   $B6:CD6B  0A           ASL A
//   $B6:CD6C  AA           TAX
//   $B6:CD6D  BC 75 CD     LDY $CD75,X
//   $B6:CD70  22 4C 80 B5  JSL $B5:804C
//   $B6:CD74  A6 4C        LDX $4C
//   $B6:CD76  A5 86        LDA $86
//   $B6:CD78  9D 75 13     STA $1375,X
//   $B6:CD7B  9E E9 13     STZ $13E9,X
//   $B6:CD7E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CD69_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CD69_M0X0", 0xB6CD69);

    KIT_BLOCK(0xB6CD69, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x0A, 0xAA, 0xBC, 0x22}));
    kit_phk(cpu);                                                        // $B6:CD69  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:CD6A  PLB
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:CD6B  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B6:CD6C  TAX
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CD69, 0xCD75)));  // $B6:CD6D  LDY $CD75,X
    KIT_JSL(lbl::CODE_B5804C, 0xB6CD70);                                 // $B6:CD70  JSL $B5:804C

    KIT_BLOCK(0xB6CD74, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x9D, 0x9E, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CD74, 0x4C))); // $B6:CD74  LDX $4C
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CD74, 0x86)));        // $B6:CD76  LDA $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:CD78  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:CD7B  STZ $13E9,X
    KIT_RTS(0xB6CD7E);                                                   // $B6:CD7E  RTS
}
