// Facing test: raises the turn request (bit 4 of the follow flag word
// $1917) when the hero's horizontal flip (bit 14 of $0C69,slot) differs
// from the side of the other hero (slot XOR 6): bit 15 of the x difference
// other - own, shifted down to bit 14. Never clears the request. Leaves
// X = the slot, Y = the other hero's slot.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:8CB0)
// fixes the length, which leaves the early return one short branch over
// an RTS.
//
// free bytes: $BF:8C8E $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BF:8C8E  A6 82        LDX $82
//   $BF:8C90  8A           TXA
//   $BF:8C91  49 06 00     EOR #$0006
//   $BF:8C94  A8           TAY
//   $BF:8C95  B9 19 0B     LDA $0B19,Y
//   $BF:8C98  38           SEC
//   $BF:8C99  FD 19 0B     SBC $0B19,X
//   $BF:8C9C  4A           LSR A
//   $BF:8C9D  5D 69 0C     EOR $0C69,X
//   $BF:8CA0  29 00 40     AND #$4000
//   $BF:8CA3  D0 01        BNE $8CA6
//   $BF:8CA5  60           RTS
//   $BF:8CA6  AD 17 19     LDA $1917
//   $BF:8CA9  09 10 00     ORA #$0010
//   $BF:8CAC  8D 17 19     STA $1917
//   $BF:8CAF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8C8E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8C8E_M0X0", 0xBF8C8E);

    KIT_BLOCK(0xBF8C8E, kit_cycles(kW16, kW16, {0xA6, 0x8A, 0x49, 0xA8, 0xB9, 0x38, 0xFD, 0x4A, 0x5D, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8C8E, 0x82))); // $BF:8C8E  LDX $82
    kit_txa16<kNoFlags>(cpu);                                            // $BF:8C90  TXA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:8C91  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $BF:8C94  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8C8E, 0x0B19))); // $BF:8C95  LDA $0B19,Y
    kit_sec(cpu);                                                        // $BF:8C98  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8C8E, 0x0B19))); // $BF:8C99  SBC $0B19,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:8C9C  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8C8E, 0x0C69))); // $BF:8C9D  EOR $0C69,X
    kit_and16(cpu, 0x4000);                                              // $BF:8CA0  AND #$4000
    if (kit_branch(cpu, 0xBF8C8E, !cpu->flag_z)) goto block_8CA6;        // $BF:8CA3  BNE $8CA6

    KIT_BLOCK(0xBF8CA5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF8CA5);                                                   // $BF:8CA5  RTS

block_8CA6:
    KIT_BLOCK(0xBF8CA6, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:8CA6  LDA $1917
    kit_ora16(cpu, 0x0010);                                              // $BF:8CA9  ORA #$0010
    kit_wr16(cpu, kit_abs(cpu, 0x1917), cpu->a);                         // $BF:8CAC  STA $1917
    KIT_RTS(0xBF8CAF);                                                   // $BF:8CAF  RTS
}
