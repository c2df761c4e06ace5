// Main routine of sprite type $41, the letter display: Y = the slot, X =
// A = 2 x its state word, then a jump through the nine-word state table
// at $BF:D49D (cartridge data), handing the sprite pass's JSL frame on. The
// listed labels are the nine state routines; any other word runs in the
// interpreter at that address.
//
// free bytes: $BF:D493 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:D493 block
// stated at: $BF:D49A JMP
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; the jump's site ($D49A)
// and the table's address fix every instruction length.
//
//   $BF:D493  A4 82        LDY $82
//   $BF:D495  B9 29 10     LDA $1029,Y
//   $BF:D498  0A           ASL A
//   $BF:D499  AA           TAX
//   $BF:D49A  7C 9D D4     JMP ($D49D,X)
//                          // targets CODE_BFD4AF CODE_BFD4D4 CODE_BFD4F5 CODE_BFD50E CODE_BFD526
//                          // targets CODE_BFD551 CODE_BFD57B CODE_BFD5C6 CODE_BFD5D3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr41_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr41_UnknownSprite_Main_M0X0", 0xBFD493);

    KIT_BLOCK(0xBFD493, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD493, 0x82))); // $BF:D493  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD493, 0x1029))); // $BF:D495  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:D498  ASL A
    kit_tax16(cpu);                                                      // $BF:D499  TAX
    KIT_JMP_TABLE(0xBFD49A, 0xD49D, lbl::CODE_BFD4AF, lbl::CODE_BFD4D4, lbl::CODE_BFD4F5, lbl::CODE_BFD50E, lbl::CODE_BFD526, lbl::CODE_BFD551, lbl::CODE_BFD57B, lbl::CODE_BFD5C6, lbl::CODE_BFD5D3); // $BF:D49A  JMP ($D49D,X)
}
