// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Floor: a running sprite below y $005F (unsigned) is put at $0060, its
// y velocity and deceleration cleared, and sound $4D requested.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:E14D block
// stated at: $BC:E15C JSL Sound_QueueSFX_Far
// stated at: $BC:E160 RTS
//
// precision: reconstructed
//
//   $BC:E145  BD C1 0B     LDA $0BC1,X
//   $BC:E148  C9 5F 00     CMP #$005F
//   $BC:E14B  B0 13        BCS $E160
//   $BC:E14D  A9 60 00     LDA #$0060
//   $BC:E150  9D C1 0B     STA $0BC1,X
//   $BC:E153  9E F1 0E     STZ $0EF1,X
//   $BC:E156  9E 8D 0F     STZ $0F8D,X
//   $BC:E159  A9 4D 00     LDA #$004D
//   $BC:E15C  22 09 FB BF  JSL $BF:FB09
//   $BC:E160  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCE145_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCE145_M0X0", 0xBCE145);

    KIT_BLOCK(0xBCE145, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCE145, 0x0BC1))); // $BC:E145  LDA $0BC1,X
    kit_cmp16(cpu, 0x005F);                                              // $BC:E148  CMP #$005F
    if (kit_branch(cpu, 0xBCE145, cpu->flag_c)) goto block_E160;         // $BC:E14B  BCS $E160

    KIT_BLOCK(0xBCE14D, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0x9E, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0060);                                    // $BC:E14D  LDA #$0060
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BC:E150  STA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BC:E153  STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                            // $BC:E156  STZ $0F8D,X
    kit_lda16(cpu, 0x004D);                                              // $BC:E159  LDA #$004D
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCE15C);                          // $BC:E15C  JSL $BF:FB09

block_E160:
    KIT_BLOCK(0xBCE160, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCE160);                                                   // $BC:E160  RTS
}
