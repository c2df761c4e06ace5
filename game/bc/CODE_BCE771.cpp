// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Bounce of slot 0 below y $0060 (unsigned): y $0061, deceleration $0080,
// y velocity $0800.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:E78B RTS
//
// precision: reconstructed
//
//   $BC:E771  AD C1 0B     LDA $0BC1
//   $BC:E774  C9 60 00     CMP #$0060
//   $BC:E777  B0 12        BCS $E78B
//   $BC:E779  A9 61 00     LDA #$0061
//   $BC:E77C  8D C1 0B     STA $0BC1
//   $BC:E77F  A9 80 00     LDA #$0080
//   $BC:E782  8D 8D 0F     STA $0F8D
//   $BC:E785  A9 00 08     LDA #$0800
//   $BC:E788  8D F1 0E     STA $0EF1
//   $BC:E78B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE771_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE771_M0X0", 0xBCE771);

    KIT_BLOCK(0xBCE771, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0BC1))); // $BC:E771  LDA $0BC1
    kit_cmp16(cpu, 0x0060);                                        // $BC:E774  CMP #$0060
    if (kit_branch(cpu, 0xBCE771, cpu->flag_c)) goto block_E78B;   // $BC:E777  BCS $E78B

    KIT_BLOCK(0xBCE779, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0061);                              // $BC:E779  LDA #$0061
    kit_wr16(cpu, kit_abs(cpu, 0x0BC1), cpu->a);                   // $BC:E77C  STA $0BC1
    kit_lda16<kNoFlags>(cpu, 0x0080);                              // $BC:E77F  LDA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x0F8D), cpu->a);                   // $BC:E782  STA $0F8D
    kit_lda16(cpu, 0x0800);                                        // $BC:E785  LDA #$0800
    kit_wr16(cpu, kit_abs(cpu, 0x0EF1), cpu->a);                   // $BC:E788  STA $0EF1

block_E78B:
    KIT_BLOCK(0xBCE78B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCE78B);                                             // $BC:E78B  RTS
}
