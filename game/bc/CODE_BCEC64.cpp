// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Floor bounce below y $0064 (unsigned): y $0065, y velocity $1000, timer
// cleared; slot 0 becomes type 8 (script 2, y velocity $1000, x velocity
// $FE00), slot 2 type $0C (script $12), slots 10 and 12 type $0C, slot 8
// type 4; sound $0C.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// Which stores reuse the accumulator ($0C for slots 2, 10 and 12) is not
// fixed by them; the order of the stores is.
//
// free bytes: none
// stated at: $BC:EC6C block
// stated at: $BC:ECAE JSL Sound_QueueSFX_Far
// stated at: $BC:ECB2 RTS
//
// precision: reconstructed
//
//   $BC:EC64  BD C1 0B     LDA $0BC1,X
//   $BC:EC67  C9 64 00     CMP #$0064
//   $BC:EC6A  B0 46        BCS $ECB2
//   $BC:EC6C  A9 65 00     LDA #$0065
//   $BC:EC6F  9D C1 0B     STA $0BC1,X
//   $BC:EC72  A9 00 10     LDA #$1000
//   $BC:EC75  9D F1 0E     STA $0EF1,X
//   $BC:EC78  9E D1 10     STZ $10D1,X
//   $BC:EC7B  A9 02 00     LDA #$0002
//   $BC:EC7E  8D 05 11     STA $1105
//   $BC:EC81  A9 08 00     LDA #$0008
//   $BC:EC84  8D 45 0D     STA $0D45
//   $BC:EC87  A9 00 10     LDA #$1000
//   $BC:EC8A  8D F1 0E     STA $0EF1
//   $BC:EC8D  A9 00 FE     LDA #$FE00
//   $BC:EC90  8D 89 0E     STA $0E89
//   $BC:EC93  A9 12 00     LDA #$0012
//   $BC:EC96  8D 07 11     STA $1107
//   $BC:EC99  A9 0C 00     LDA #$000C
//   $BC:EC9C  8D 47 0D     STA $0D47
//   $BC:EC9F  8D 4F 0D     STA $0D4F
//   $BC:ECA2  8D 51 0D     STA $0D51
//   $BC:ECA5  A9 04 00     LDA #$0004
//   $BC:ECA8  8D 4D 0D     STA $0D4D
//   $BC:ECAB  A9 0C 00     LDA #$000C
//   $BC:ECAE  22 09 FB BF  JSL $BF:FB09
//   $BC:ECB2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCEC64_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCEC64_M0X0", 0xBCEC64);

    KIT_BLOCK(0xBCEC64, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCEC64, 0x0BC1))); // $BC:EC64  LDA $0BC1,X
    kit_cmp16(cpu, 0x0064);                                              // $BC:EC67  CMP #$0064
    if (kit_branch(cpu, 0xBCEC64, cpu->flag_c)) goto block_ECB2;         // $BC:EC6A  BCS $ECB2

    KIT_BLOCK(0xBCEC6C, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0x9E, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0065);                                    // $BC:EC6C  LDA #$0065
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BC:EC6F  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0x1000);                                    // $BC:EC72  LDA #$1000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BC:EC75  STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), 0);                            // $BC:EC78  STZ $10D1,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BC:EC7B  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x1105), cpu->a);                         // $BC:EC7E  STA $1105
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $BC:EC81  LDA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0D45), cpu->a);                         // $BC:EC84  STA $0D45
    kit_lda16<kNoFlags>(cpu, 0x1000);                                    // $BC:EC87  LDA #$1000
    kit_wr16(cpu, kit_abs(cpu, 0x0EF1), cpu->a);                         // $BC:EC8A  STA $0EF1
    kit_lda16<kNoFlags>(cpu, 0xFE00);                                    // $BC:EC8D  LDA #$FE00
    kit_wr16(cpu, kit_abs(cpu, 0x0E89), cpu->a);                         // $BC:EC90  STA $0E89
    kit_lda16<kNoFlags>(cpu, 0x0012);                                    // $BC:EC93  LDA #$0012
    kit_wr16(cpu, kit_abs(cpu, 0x1107), cpu->a);                         // $BC:EC96  STA $1107
    kit_lda16<kNoFlags>(cpu, 0x000C);                                    // $BC:EC99  LDA #$000C
    kit_wr16(cpu, kit_abs(cpu, 0x0D47), cpu->a);                         // $BC:EC9C  STA $0D47
    kit_wr16(cpu, kit_abs(cpu, 0x0D4F), cpu->a);                         // $BC:EC9F  STA $0D4F
    kit_wr16(cpu, kit_abs(cpu, 0x0D51), cpu->a);                         // $BC:ECA2  STA $0D51
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $BC:ECA5  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x0D4D), cpu->a);                         // $BC:ECA8  STA $0D4D
    kit_lda16(cpu, 0x000C);                                              // $BC:ECAB  LDA #$000C
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCECAE);                          // $BC:ECAE  JSL $BF:FB09

block_ECB2:
    KIT_BLOCK(0xBCECB2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCECB2);                                                   // $BC:ECB2  RTS
}
