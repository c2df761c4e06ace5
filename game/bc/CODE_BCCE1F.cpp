// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Recasts the running sprite as type $1C; both heroes' x velocities ($0E89,
// $0E8B) get the running slot's offset and their target x ($0F25, $0F27)
// $FE00.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BC:CE1F  A9 1C 00     LDA #$001C
//   $BC:CE22  9D 45 0D     STA $0D45,X
//   $BC:CE25  8E 89 0E     STX $0E89
//   $BC:CE28  8E 8B 0E     STX $0E8B
//   $BC:CE2B  A9 00 FE     LDA #$FE00
//   $BC:CE2E  8D 25 0F     STA $0F25
//   $BC:CE31  8D 27 0F     STA $0F27
//   $BC:CE34  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCCE1F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCCE1F_M0X0", 0xBCCE1F);

    KIT_BLOCK(0xBCCE1F, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x8E, 0x8E, 0xA9, 0x8D, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x001C);              // $BC:CE1F  LDA #$001C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), cpu->a); // $BC:CE22  STA $0D45,X
    kit_wr16(cpu, kit_abs(cpu, 0x0E89), cpu->x);   // $BC:CE25  STX $0E89
    kit_wr16(cpu, kit_abs(cpu, 0x0E8B), cpu->x);   // $BC:CE28  STX $0E8B
    kit_lda16(cpu, 0xFE00);                        // $BC:CE2B  LDA #$FE00
    kit_wr16(cpu, kit_abs(cpu, 0x0F25), cpu->a);   // $BC:CE2E  STA $0F25
    kit_wr16(cpu, kit_abs(cpu, 0x0F27), cpu->a);   // $BC:CE31  STA $0F27
    KIT_RTS(0xBCCE34);                             // $BC:CE34  RTS
}
