// Minecart: the active hero boards. The effect sprite of template $B5:884B (CODE_B5802F; its
// result not looked at), $1E0F := the cart's slot, state 46 into the hero found by the boarding
// test (OtherSpriteSlot), the hero linked to the cart (CODE_B69F6F) and the other hero's join
// (CODE_B69F36); the cart's state 3, target X speed word 1, camera offset $1A69 := $50, the
// rolling sound and the hero release step (CODE_BFA244). Far return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9CB0) fixes their length.
// free bytes: $B6:9C82-$9C83 LDX $82 direct page (shortest)
// free bytes: $B6:9C87-$9C88 LDA $88 direct page (shortest)
// stated at: $B6:9C7E JSL CODE_B5802F
// stated at: $B6:9C90 JSR CODE_B69F6F
// stated at: $B6:9C93 JSR CODE_B69F36
// stated at: $B6:9CA8 JSR CODE_B69F08
// stated at: $B6:9CAB JSL CODE_BFA244
// stated at: $B6:9CAF RTL
//
// precision: reconstructed
//
//   $B6:9C7B  A0 4B 88     LDY #$884B
//   $B6:9C7E  22 2F 80 B5  JSL $B5:802F
//   $B6:9C82  A6 82        LDX $82
//   $B6:9C84  8E 0F 1E     STX $1E0F
//   $B6:9C87  A5 88        LDA $88
//   $B6:9C89  A8           TAY
//   $B6:9C8A  A9 2E 00     LDA #$002E
//   $B6:9C8D  99 29 10     STA $1029,Y
//   $B6:9C90  20 6F 9F     JSR $9F6F
//   $B6:9C93  20 36 9F     JSR $9F36
//   $B6:9C96  A9 03 00     LDA #$0003
//   $B6:9C99  9D 29 10     STA $1029,X
//   $B6:9C9C  A9 01 00     LDA #$0001
//   $B6:9C9F  9D 25 0F     STA $0F25,X
//   $B6:9CA2  A9 50 00     LDA #$0050
//   $B6:9CA5  8D 69 1A     STA $1A69
//   $B6:9CA8  20 08 9F     JSR $9F08
//   $B6:9CAB  22 44 A2 BF  JSL $BF:A244
//   $B6:9CAF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69C7B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69C7B_M0X0", 0xB69C7B);

    KIT_BLOCK(0xB69C7B, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x884B);                                              // $B6:9C7B  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xB69C7E);                                 // $B6:9C7E  JSL $B5:802F

    KIT_BLOCK(0xB69C82, kit_cycles(kW16, kW16, {0xA6, 0x8E, 0xA5, 0xA8, 0xA9, 0x99, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69C82, 0x82))); // $B6:9C82  LDX $82
    kit_wr16(cpu, kit_abs(cpu, 0x1E0F), cpu->x);                         // $B6:9C84  STX $1E0F
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69C82, 0x88))); // $B6:9C87  LDA $88
    kit_tay16<kNoFlags>(cpu);                                            // $B6:9C89  TAY
    kit_lda16(cpu, 0x002E);                                              // $B6:9C8A  LDA #$002E
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:9C8D  STA $1029,Y
    KIT_JSR(lbl::CODE_B69F6F, 0xB69C90);                                 // $B6:9C90  JSR $9F6F

    KIT_BLOCK(0xB69C93, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69F36, 0xB69C93);                                 // $B6:9C93  JSR $9F36

    KIT_BLOCK(0xB69C96, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x8D, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $B6:9C96  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:9C99  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:9C9C  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:9C9F  STA $0F25,X
    kit_lda16(cpu, 0x0050);                                              // $B6:9CA2  LDA #$0050
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), cpu->a);                         // $B6:9CA5  STA $1A69
    KIT_JSR(lbl::CODE_B69F08, 0xB69CA8);                                 // $B6:9CA8  JSR $9F08

    KIT_BLOCK(0xB69CAB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFA244, 0xB69CAB);                                 // $B6:9CAB  JSL $BF:A244

    KIT_BLOCK(0xB69CAF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69CAF);                                                   // $B6:9CAF  RTL
}
