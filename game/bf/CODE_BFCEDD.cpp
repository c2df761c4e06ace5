// Release of a steel keg that hit a sprite while carried (X = the slot; run
// on from CODE_BFCEC6, jumped to from CODE_BFD11F): collision class 0, the
// carrying hero (index $1375,X - 2) carries nothing any more ($16F5 = 0;
// the keg's own $1375 keeps the hero's slot), Y speed $0500 (straight up),
// X speed and target 0, state word 7; RTL to the sprite pass without an
// animation tick.
//
// The description gives the instructions at $BF:CEDD-$BF:CEF1 and
// $BF:CEFB-$BF:CF07 but neither bytes nor an effect for the nine bytes at
// $BF:CEF2-$BF:CEFA between them. The listing is partial: after the Y speed
// store the interpreter runs on from $BF:CEF2 through the cartridge's own
// bytes; the stores after the gap are listed for the load-time check.
//
// stated at: $BF:CEDD STZ
// stated at: $BF:CEE0 LDA
// stated at: $BF:CEE3 TAY
// stated at: $BF:CEE6 LDA
// stated at: $BF:CEE9 STA
// stated at: $BF:CEEC LDA
// stated at: $BF:CEEF STA
// stated at: $BF:CEFB STZ
// stated at: $BF:CEFE STZ
// stated at: $BF:CF01 LDA
// stated at: $BF:CF04 STA
// stated at: $BF:CF07 RTL
//
// precision: instruction
//
//   $BF:CEDD  9E A1 11     STZ $11A1,X
//   $BF:CEE0  BD 75 13     LDA $1375,X
//   $BF:CEE3  A8           TAY
//   $BF:CEE4  88           DEY
//   $BF:CEE5  88           DEY
//   $BF:CEE6  A9 00 00     LDA #$0000
//   $BF:CEE9  99 F5 16     STA $16F5,Y
//   $BF:CEEC  A9 00 05     LDA #$0500
//   $BF:CEEF  9D F1 0E     STA $0EF1,X  // interpret
//
//   $BF:CEFB  9E 89 0E     STZ $0E89,X
//   $BF:CEFE  9E 25 0F     STZ $0F25,X
//   $BF:CF01  A9 07 00     LDA #$0007
//   $BF:CF04  9D 29 10     STA $1029,X
//   $BF:CF07  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCEDD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCEDD_M0X0", 0xBFCEDD);

    KIT_BLOCK(0xBFCEDD, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0xA8, 0x88, 0x88, 0xA9, 0x99, 0xA9, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:CEDD  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCEDD, 0x1375))); // $BF:CEE0  LDA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:CEE3  TAY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:CEE4  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:CEE5  DEY
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:CEE6  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F5), cpu->a);                       // $BF:CEE9  STA $16F5,Y
    kit_lda16(cpu, 0x0500);                                              // $BF:CEEC  LDA #$0500
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:CEEF  STA $0EF1,X
    KIT_JMP_OTHER(0xBFCEF2, 0xBFCEF2);                                   // the interpreter runs on from $BF:CEF2
}
