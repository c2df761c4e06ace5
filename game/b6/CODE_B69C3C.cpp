// Minecart, ready for a rider (first kind): state 1 and the field reset (CODE_B69FA9, JSR
// from $B6:9C3F), button action 0, collision class 8 (other carts can find it) and rolling-sound id 0;
// then on into CODE_B69C4E in the same frame.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9C4E) fixes their length.
// free bytes: none
// stated at: $B6:9C3F JSR CODE_B69FA9
//
// precision: reconstructed
//
//   $B6:9C3C  A9 01 00     LDA #$0001
//   $B6:9C3F  20 A9 9F     JSR $9FA9
//   $B6:9C42  9E 2D 15     STZ $152D,X
//   $B6:9C45  A9 08 00     LDA #$0008
//   $B6:9C48  9D A1 11     STA $11A1,X
//   $B6:9C4B  9E ED 0D     STZ $0DED,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69C3C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69C3C_M0X0", 0xB69C3C);

    KIT_BLOCK(0xB69C3C, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                        // $B6:9C3C  LDA #$0001
    KIT_JSR(lbl::CODE_B69FA9, 0xB69C3F);           // $B6:9C3F  JSR $9FA9

    KIT_BLOCK(0xB69C42, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x9D, 0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), 0);      // $B6:9C42  STZ $152D,X
    kit_lda16(cpu, 0x0008);                        // $B6:9C45  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a); // $B6:9C48  STA $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DED), 0);      // $B6:9C4B  STZ $0DED,X
    KIT_JMP(lbl::CODE_B69C4E, 0xB69C4B);           // falls into $B6:9C4E
}
