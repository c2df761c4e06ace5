// Camera x bounds of the current entrance, read by the level-view set-up at
// level entry: with S the entrance's list start (CameraSpanTable), X = S - 4,
// Y = the right bound at $BC:S - 2 and A = the left bound at $BC:S - 4, read
// by long indexed loads (the data bank is neither used nor changed). RTL.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:B052-$B068 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B052  A5 3E        LDA $3E
//   $BC:B054  0A           ASL A
//   $BC:B055  AA           TAX
//   $BC:B056  BF 00 80 BC  LDA $BC:8000,X
//   $BC:B05A  AA           TAX
//   $BC:B05B  CA           DEX
//   $BC:B05C  CA           DEX
//   $BC:B05D  CA           DEX
//   $BC:B05E  CA           DEX
//   $BC:B05F  BF 02 00 BC  LDA $BC:0002,X
//   $BC:B063  A8           TAY
//   $BC:B064  BF 00 00 BC  LDA $BC:0000,X
//   $BC:B068  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB052_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB052_M0X0", 0xBCB052);

    KIT_BLOCK(0xBCB052, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0xBF, 0xAA, 0xCA, 0xCA, 0xCA, 0xCA, 0xBF, 0xA8, 0xBF, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB052, 0x3E))); // $BC:B052  LDA $3E
    kit_asl_a16<kFlagC>(cpu);                                            // $BC:B054  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BC:B055  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC8000)));  // $BC:B056  LDA $BC:8000,X
    kit_tax16<kNoFlags>(cpu);                                            // $BC:B05A  TAX
    kit_dex16<kNoFlags>(cpu);                                            // $BC:B05B  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $BC:B05C  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $BC:B05D  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $BC:B05E  DEX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC0002)));  // $BC:B05F  LDA $BC:0002,X
    kit_tay16<kNoFlags>(cpu);                                            // $BC:B063  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC0000)));            // $BC:B064  LDA $BC:0000,X
    KIT_RTL(0xBCB068);                                                   // $BC:B068  RTL
}
