// Main routine of sprite type $15, the banana bunch: Y = the slot, X =
// A = 2 x its state word (no range test), then a jump through the
// nine-word state table at $BF:D734 (cartridge data), handing the sprite
// pass's JSL frame on. The listed labels are the nine state routines; any
// other word runs in the interpreter at that address.
//
// free bytes: $BF:D72A $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:D72A block
// stated at: $BF:D731 JMP
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; the jump's site ($D731)
// and the table's address fix every instruction length.
//
//   $BF:D72A  A4 82        LDY $82
//   $BF:D72C  B9 29 10     LDA $1029,Y
//   $BF:D72F  0A           ASL A
//   $BF:D730  AA           TAX
//   $BF:D731  7C 34 D7     JMP ($D734,X)
//                          // targets CODE_BFD746 CODE_BFD754 CODE_BFD774 CODE_BFD7C9 CODE_BFD7CD
//                          // targets CODE_BFD7E9 CODE_BFD7FD CODE_BFD801 CODE_BFD811
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr15_BananaBunch_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr15_BananaBunch_Main_M0X0", 0xBFD72A);

    KIT_BLOCK(0xBFD72A, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD72A, 0x82))); // $BF:D72A  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD72A, 0x1029))); // $BF:D72C  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:D72F  ASL A
    kit_tax16(cpu);                                                      // $BF:D730  TAX
    KIT_JMP_TABLE(0xBFD731, 0xD734, lbl::CODE_BFD746, lbl::CODE_BFD754, lbl::CODE_BFD774, lbl::CODE_BFD7C9, lbl::CODE_BFD7CD, lbl::CODE_BFD7E9, lbl::CODE_BFD7FD, lbl::CODE_BFD801, lbl::CODE_BFD811); // $BF:D731  JMP ($D734,X)
}
