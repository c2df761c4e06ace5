// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Launches the running sprite from ($5CD0, $FFE0): y velocity $01E0,
// deceleration 4, x velocity 0.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BC:E73B  A9 E0 FF     LDA #$FFE0
//   $BC:E73E  9D C1 0B     STA $0BC1,X
//   $BC:E741  A9 E0 01     LDA #$01E0
//   $BC:E744  9D F1 0E     STA $0EF1,X
//   $BC:E747  A9 04 00     LDA #$0004
//   $BC:E74A  9D 8D 0F     STA $0F8D,X
//   $BC:E74D  9E 89 0E     STZ $0E89,X
//   $BC:E750  A9 D0 5C     LDA #$5CD0
//   $BC:E753  9D 19 0B     STA $0B19,X
//   $BC:E756  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE73B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE73B_M0X0", 0xBCE73B);

    KIT_BLOCK(0xBCE73B, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0xFFE0);              // $BC:E73B  LDA #$FFE0
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a); // $BC:E73E  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0x01E0);              // $BC:E741  LDA #$01E0
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a); // $BC:E744  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0004);              // $BC:E747  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a); // $BC:E74A  STA $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);      // $BC:E74D  STZ $0E89,X
    kit_lda16(cpu, 0x5CD0);                        // $BC:E750  LDA #$5CD0
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a); // $BC:E753  STA $0B19,X
    KIT_RTS(0xBCE756);                             // $BC:E756  RTS
}
