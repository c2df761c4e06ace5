// Main routine of sprite type $18, the animal-buddy box. Entered by the
// sprite-type dispatcher's jump with the sprite pass's JSL frame on the
// stack: Y = the box's slot, X = 2 x its state word, then a jump through the
// four-word state table at $BF:D373 (cartridge data). The listed labels are
// the four state routines the table names; any other word (a state above 3
// reads the bytes behind the table) runs in the interpreter at that address.
//
// free bytes: $BF:D368 $82 direct page, not absolute $0082 (shortest)
//
// stated at: $BF:D370 JMP
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; the jump's site ($D370)
// and the table's address fix every instruction length.
//
//   $BF:D368  A6 82        LDX $82
//   $BF:D36A  9B           TXY
//   $BF:D36B  BD 29 10     LDA $1029,X
//   $BF:D36E  0A           ASL A
//   $BF:D36F  AA           TAX
//   $BF:D370  7C 73 D3     JMP ($D373,X)
//                          // targets CODE_BFD39F CODE_BFD3B0 CODE_BFD3B5 CODE_BFD3BE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr18_AnimalBuddyBox_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr18_AnimalBuddyBox_Main_M0X0", 0xBFD368);

    KIT_BLOCK(0xBFD368, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD368, 0x82))); // $BF:D368  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $BF:D36A  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD368, 0x1029))); // $BF:D36B  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:D36E  ASL A
    kit_tax16(cpu);                                                      // $BF:D36F  TAX
    KIT_JMP_TABLE(0xBFD370, 0xD373, lbl::CODE_BFD39F, lbl::CODE_BFD3B0, lbl::CODE_BFD3B5, lbl::CODE_BFD3BE); // $BF:D370  JMP ($D373,X)
}
