// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Landing of slot 0 below y $0060 (unsigned): y $0061, its y velocity,
// deceleration and x velocity cleared.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BC:E78C  AD C1 0B     LDA $0BC1
//   $BC:E78F  C9 60 00     CMP #$0060
//   $BC:E792  B0 0F        BCS $E7A3
//   $BC:E794  A9 61 00     LDA #$0061
//   $BC:E797  8D C1 0B     STA $0BC1
//   $BC:E79A  9C F1 0E     STZ $0EF1
//   $BC:E79D  9C 8D 0F     STZ $0F8D
//   $BC:E7A0  9C 89 0E     STZ $0E89
//   $BC:E7A3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE78C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE78C_M0X0", 0xBCE78C);

    KIT_BLOCK(0xBCE78C, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0BC1))); // $BC:E78C  LDA $0BC1
    kit_cmp16(cpu, 0x0060);                                        // $BC:E78F  CMP #$0060
    if (kit_branch(cpu, 0xBCE78C, cpu->flag_c)) goto block_E7A3;   // $BC:E792  BCS $E7A3

    KIT_BLOCK(0xBCE794, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x9C, 0x9C, 0x9C}));
    kit_lda16(cpu, 0x0061);                                        // $BC:E794  LDA #$0061
    kit_wr16(cpu, kit_abs(cpu, 0x0BC1), cpu->a);                   // $BC:E797  STA $0BC1
    kit_wr16(cpu, kit_abs(cpu, 0x0EF1), 0);                        // $BC:E79A  STZ $0EF1
    kit_wr16(cpu, kit_abs(cpu, 0x0F8D), 0);                        // $BC:E79D  STZ $0F8D
    kit_wr16(cpu, kit_abs(cpu, 0x0E89), 0);                        // $BC:E7A0  STZ $0E89

block_E7A3:
    KIT_BLOCK(0xBCE7A3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCE7A3);                                             // $BC:E7A3  RTS
}
