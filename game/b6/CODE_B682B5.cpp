// Scaling by sixteenths, the dispatch (JSR; A = the index n, 0 to 15, Y = the value v): X = 2n, A
// = v and the jump through the sixteen-word table at $B6:82BB to the routine for n/16, whose RTS
// returns to this routine's caller; any other table word runs in the interpreter.
// extent: $B6:82B5-$82BA, the routine's stated addresses
// stated at: $B6:82B8 JMP
//
// precision: instruction
//
//   $B6:82B5  0A           ASL A
//   $B6:82B6  AA           TAX
//   $B6:82B7  98           TYA
//   $B6:82B8  7C BB 82     JMP ($82BB,X)
//                          // targets CODE_B682DB CODE_B682DF CODE_B682E4 CODE_B682E8 CODE_B682F2
//                          // targets CODE_B682F5 CODE_B682FF CODE_B68308 CODE_B68317 CODE_B68319
//                          // targets CODE_B68323 CODE_B6832C CODE_B6833B CODE_B68343 CODE_B68352
//                          // targets CODE_B68360
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B682B5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B682B5_M0X0", 0xB682B5);

    KIT_BLOCK(0xB682B5, kit_cycles(kW16, kW16, {0x0A, 0xAA, 0x98, 0x7C}));
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:82B5  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B6:82B6  TAX
    kit_tya16(cpu);                                                      // $B6:82B7  TYA
    KIT_JMP_TABLE(0xB682B8, 0x82BB, lbl::CODE_B682DB, lbl::CODE_B682DF, lbl::CODE_B682E4, lbl::CODE_B682E8, lbl::CODE_B682F2, lbl::CODE_B682F5, lbl::CODE_B682FF, lbl::CODE_B68308, lbl::CODE_B68317, lbl::CODE_B68319, lbl::CODE_B68323, lbl::CODE_B6832C, lbl::CODE_B6833B, lbl::CODE_B68343, lbl::CODE_B68352, lbl::CODE_B68360); // $B6:82B8  JMP ($82BB,X)
}
