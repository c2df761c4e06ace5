// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Slot $10 becomes an explosive barrel (type $0E); the running sprite is
// launched from y $FFD0 with y velocity $0400 and deceleration $0C.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BC:E722  A9 0E 00     LDA #$000E
//   $BC:E725  8D 55 0D     STA $0D55
//   $BC:E728  A9 D0 FF     LDA #$FFD0
//   $BC:E72B  9D C1 0B     STA $0BC1,X
//   $BC:E72E  A9 00 04     LDA #$0400
//   $BC:E731  9D F1 0E     STA $0EF1,X
//   $BC:E734  A9 0C 00     LDA #$000C
//   $BC:E737  9D 8D 0F     STA $0F8D,X
//   $BC:E73A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE722_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE722_M0X0", 0xBCE722);

    KIT_BLOCK(0xBCE722, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x000E);              // $BC:E722  LDA #$000E
    kit_wr16(cpu, kit_abs(cpu, 0x0D55), cpu->a);   // $BC:E725  STA $0D55
    kit_lda16<kNoFlags>(cpu, 0xFFD0);              // $BC:E728  LDA #$FFD0
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a); // $BC:E72B  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0x0400);              // $BC:E72E  LDA #$0400
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a); // $BC:E731  STA $0EF1,X
    kit_lda16(cpu, 0x000C);                        // $BC:E734  LDA #$000C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a); // $BC:E737  STA $0F8D,X
    KIT_RTS(0xBCE73A);                             // $BC:E73A  RTS
}
