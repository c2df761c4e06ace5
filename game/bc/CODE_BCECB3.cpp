// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Floor bounce below y $0064 (unsigned): y $0065, y velocity $0800, timer
// cleared, sound $0D.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:ECCD JSL Sound_QueueSFX_Far
// stated at: $BC:ECD1 RTS
//
// precision: reconstructed
//
//   $BC:ECB3  BD C1 0B     LDA $0BC1,X
//   $BC:ECB6  C9 64 00     CMP #$0064
//   $BC:ECB9  B0 16        BCS $ECD1
//   $BC:ECBB  A9 65 00     LDA #$0065
//   $BC:ECBE  9D C1 0B     STA $0BC1,X
//   $BC:ECC1  A9 00 08     LDA #$0800
//   $BC:ECC4  9D F1 0E     STA $0EF1,X
//   $BC:ECC7  9E D1 10     STZ $10D1,X
//   $BC:ECCA  A9 0D 00     LDA #$000D
//   $BC:ECCD  22 09 FB BF  JSL $BF:FB09
//   $BC:ECD1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCECB3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCECB3_M0X0", 0xBCECB3);

    KIT_BLOCK(0xBCECB3, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCECB3, 0x0BC1))); // $BC:ECB3  LDA $0BC1,X
    kit_cmp16(cpu, 0x0064);                                              // $BC:ECB6  CMP #$0064
    if (kit_branch(cpu, 0xBCECB3, cpu->flag_c)) goto block_ECD1;         // $BC:ECB9  BCS $ECD1

    KIT_BLOCK(0xBCECBB, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0x9E, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0065);                                    // $BC:ECBB  LDA #$0065
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BC:ECBE  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0x0800);                                    // $BC:ECC1  LDA #$0800
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BC:ECC4  STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), 0);                            // $BC:ECC7  STZ $10D1,X
    kit_lda16(cpu, 0x000D);                                              // $BC:ECCA  LDA #$000D
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCECCD);                          // $BC:ECCD  JSL $BF:FB09

block_ECD1:
    KIT_BLOCK(0xBCECD1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCECD1);                                                   // $BC:ECD1  RTS
}
