// Target speed of the boss from a speed magnitude (A, X = the boss slot): the magnitude, negated
// when the boss faces toward smaller x (bit 14 of $0C69,X), goes to the target horizontal speed
// $0F25,X. RTL.
//
// Bytes reconstructed from the routine's steps; they fill the routine's range up to the next
// label.
// free bytes: $B6:DAF8 INC A for the step's +1/-1 within the extent (shortest)
// extent: $B6:DAF0-$DAFC, the routine's stated addresses, up to the next label CODE_B6DAFD
// stated at: $B6:DAFC RTL
//
// precision: reconstructed
//
//   $B6:DAF0  3C 69 0C     BIT $0C69,X
//   $B6:DAF3  50 04        BVC $DAF9
//   $B6:DAF5  49 FF FF     EOR #$FFFF
//   $B6:DAF8  1A           INC A
//   $B6:DAF9  9D 25 0F     STA $0F25,X
//   $B6:DAFC  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DAF0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DAF0_M0X0", 0xB6DAF0);

    KIT_BLOCK(0xB6DAF0, kit_cycles(kW16, kW16, {0x3C, 0x50}));
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DAF0, 0x0C69))); // $B6:DAF0  BIT $0C69,X
    if (kit_branch(cpu, 0xB6DAF0, !cpu->flag_v)) goto block_DAF9;       // $B6:DAF3  BVC $DAF9

    KIT_BLOCK(0xB6DAF5, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                   // $B6:DAF5  EOR #$FFFF
    kit_inc_a16(cpu);                                                   // $B6:DAF8  INC A

block_DAF9:
    KIT_BLOCK(0xB6DAF9, kit_cycles(kW16, kW16, {0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                      // $B6:DAF9  STA $0F25,X
    KIT_RTL(0xB6DAFC);                                                  // $B6:DAFC  RTL
}
