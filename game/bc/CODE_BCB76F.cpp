// One OAM entry of the hitbox corner overlay: the word at Y + 2 = A OR $0062
// (tile $62, the attribute byte in A's high byte), the word at Y = the
// position pair at dp X; X + 2, Y + 4. A = the pair. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:B76F-$B780 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B76F  09 62 00     ORA #$0062
//   $BC:B772  99 02 00     STA $0002,Y
//   $BC:B775  B5 00        LDA $00,X
//   $BC:B777  99 00 00     STA $0000,Y
//   $BC:B77A  E8           INX
//   $BC:B77B  E8           INX
//   $BC:B77C  C8           INY
//   $BC:B77D  C8           INY
//   $BC:B77E  C8           INY
//   $BC:B77F  C8           INY
//   $BC:B780  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB76F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB76F_M0X0", 0xBCB76F);

    KIT_BLOCK(0xBCB76F, kit_cycles(kW16, kW16, {0x09, 0x99, 0xB5, 0x99, 0xE8, 0xE8, 0xC8, 0xC8, 0xC8, 0xC8, 0x60}));
    kit_ora16<kNoFlags>(cpu, 0x0062);                                    // $BC:B76F  ORA #$0062
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $BC:B772  STA $0002,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, 0xBCB76F, 0x00))); // $BC:B775  LDA $00,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $BC:B777  STA $0000,Y
    kit_inx16<kNoFlags>(cpu);                                            // $BC:B77A  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BC:B77B  INX
    kit_iny16<kNoFlags>(cpu);                                            // $BC:B77C  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BC:B77D  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BC:B77E  INY
    kit_iny16(cpu);                                                      // $BC:B77F  INY
    KIT_RTS(0xBCB780);                                                   // $BC:B780  RTS
}
