// The dispatcher's continuation, reached by its branch when a command
// returned carry set: Y = the next entry (Y + 8), EntryIndex + 1, and on
// into the dispatcher CODE_BDFE70 (nothing pushed, so a chain of any length
// keeps the console stack's depth). The bytes are reconstructed from the
// routine's steps; they fill the stretch up to the dispatcher exactly.
//
// free bytes: $BD:FE6E $A4 direct page, not absolute $00A4 (shortest)
//
// precision: reconstructed
//
//   $BD:FE68  98           TYA
//   $BD:FE69  18           CLC
//   $BD:FE6A  69 08 00     ADC #$0008
//   $BD:FE6D  A8           TAY
//   $BD:FE6E  E6 A4        INC $A4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFE68_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFE68_M0X0", 0xBDFE68);

    KIT_BLOCK(0xBDFE68, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0xE6}));
    kit_tya16<kNoFlags>(cpu);                      // $BD:FE68  TYA
    kit_clc(cpu);                                  // $BD:FE69  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);       // $BD:FE6A  ADC #$0008
    kit_tay16<kNoFlags>(cpu);                      // $BD:FE6D  TAY
    kit_inc16(cpu, kit_dp_c(cpu, 0xBDFE68, 0xA4)); // $BD:FE6E  INC $A4
    KIT_JMP(lbl::CODE_BDFE70, 0xBDFE6E);           // falls into $BD:FE70
}
