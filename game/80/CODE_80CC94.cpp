// OAM upload preparation: loads DMA channel 0 with the transfer of the OAM
// shadow ($00:0200, 544 bytes) to OAMDATA without starting it.
//
// Bytes reconstructed from the routine's steps (the register writes in the
// order of its table); they end with the RTS, and the five bytes after it,
// before CODE_80CCB6, hold the map screen's HDMA table at $CCB1.
// free bytes: $80:CCA9-$CCAF SEP #$20, STZ $4304, REP #$20 for the source bank byte (shortest)
// extent: $80:CC94-$CCB0, the routine's stated addresses
// stated at: $80:CCB0 RTS
//
// precision: reconstructed
//
//   $80:CC94  A9 00 02     LDA #$0200
//   $80:CC97  8D 02 43     STA $4302
//   $80:CC9A  8D 08 43     STA $4308
//   $80:CC9D  A9 20 02     LDA #$0220
//   $80:CCA0  8D 05 43     STA $4305
//   $80:CCA3  A9 00 04     LDA #$0400
//   $80:CCA6  8D 00 43     STA $4300
//   $80:CCA9  E2 20        SEP #$20
//   $80:CCAB  9C 04 43     STZ $4304
//   $80:CCAE  C2 20        REP #$20
//   $80:CCB0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80CC94_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80CC94_M0X0", 0x80CC94);

    KIT_BLOCK(0x80CC94, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_lda16<kNoFlags>(cpu, 0x0200);            // $80:CC94  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // $80:CC97  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a); // $80:CC9A  STA $4308
    kit_lda16<kNoFlags>(cpu, 0x0220);            // $80:CC9D  LDA #$0220
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a); // $80:CCA0  STA $4305
    kit_lda16(cpu, 0x0400);                      // $80:CCA3  LDA #$0400
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a); // $80:CCA6  STA $4300
    kit_sep(cpu, 0x20);                          // $80:CCA9  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x4304), 0);       // $80:CCAB  STZ $4304
    kit_rep(cpu, 0x20);                          // $80:CCAE  REP #$20
    KIT_RTS(0x80CCB0);                           // $80:CCB0  RTS
}
