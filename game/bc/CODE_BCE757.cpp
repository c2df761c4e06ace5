// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Slot $0E becomes a falling object (type $0C) at slot 0's position.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BC:E757  AD 19 0B     LDA $0B19
//   $BC:E75A  8D 27 0B     STA $0B27
//   $BC:E75D  AD C1 0B     LDA $0BC1
//   $BC:E760  8D CF 0B     STA $0BCF
//   $BC:E763  A9 0C 00     LDA #$000C
//   $BC:E766  8D 53 0D     STA $0D53
//   $BC:E769  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE757_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE757_M0X0", 0xBCE757);

    KIT_BLOCK(0xBCE757, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xA9, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0B19))); // $BC:E757  LDA $0B19
    kit_wr16(cpu, kit_abs(cpu, 0x0B27), cpu->a);                   // $BC:E75A  STA $0B27
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0BC1))); // $BC:E75D  LDA $0BC1
    kit_wr16(cpu, kit_abs(cpu, 0x0BCF), cpu->a);                   // $BC:E760  STA $0BCF
    kit_lda16(cpu, 0x000C);                                        // $BC:E763  LDA #$000C
    kit_wr16(cpu, kit_abs(cpu, 0x0D53), cpu->a);                   // $BC:E766  STA $0D53
    KIT_RTS(0xBCE769);                                             // $BC:E769  RTS
}
