// Finishing state of the colour ramp (Y = the controller): MinigameRunFlag = 0 and the linked
// sprite's (ChildLink1) sub-state $152D = 2; runs into the lone RTL CODE_B6D118.
//
// Bytes reconstructed from the routine's steps; they run up to the lone RTL at $B6:D118, which
// fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D109  BE 75 13     LDX $1375,Y
//   $B6:D10C  A9 00 00     LDA #$0000
//   $B6:D10F  99 35 0C     STA $0C35,Y
//   $B6:D112  A9 02 00     LDA #$0002
//   $B6:D115  9D 2D 15     STA $152D,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D109_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D109_M0X0", 0xB6D109);

    KIT_BLOCK(0xB6D109, kit_cycles(kW16, kW16, {0xBE, 0xA9, 0x99, 0xA9, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D109, 0x1375))); // $B6:D109  LDX $1375,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:D10C  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C35), cpu->a);                       // $B6:D10F  STA $0C35,Y
    kit_lda16(cpu, 0x0002);                                              // $B6:D112  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:D115  STA $152D,X
    KIT_JMP(lbl::CODE_B6D118, 0xB6D115);                                 // falls into $B6:D118
}
