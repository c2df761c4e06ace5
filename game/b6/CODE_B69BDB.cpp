// Throw-list step: with DB = PB ($B6), takes the entry at the current sprite's list pointer $13E9
// (4 bytes in bank $B6): a first word with bit 15 set is a marker, whose second word names the
// entry taken instead (that entry is not tested again, so a marker reached that way is taken as
// data). The entry's words go to $1491 and $14C5 and the pointer moves past it. Leaves DB = $B6, X
// = the slot, A = Y = the new pointer and the carry clear.
//
// Bytes reconstructed from the routine's steps; they end 1 byte before the next label ($B6:9C02),
// which stays unlisted.
// extent: $B6:9BDB-$9C01, up to the next label CODE_B69C02
// gap: $B6:9C01 before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:9BDD-$9BDE LDX $82 direct page (shortest)
// free bytes: $B6:9BF8 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:9BF9 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:9BFA INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:9BFB INY for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:9BDB  4B           PHK
//   $B6:9BDC  AB           PLB
//   $B6:9BDD  A6 82        LDX $82
//   $B6:9BDF  BC E9 13     LDY $13E9,X
//   $B6:9BE2  B9 00 00     LDA $0000,Y
//   $B6:9BE5  10 07        BPL $9BEE
//   $B6:9BE7  B9 02 00     LDA $0002,Y
//   $B6:9BEA  A8           TAY
//   $B6:9BEB  B9 00 00     LDA $0000,Y
//   $B6:9BEE  9D 91 14     STA $1491,X
//   $B6:9BF1  B9 02 00     LDA $0002,Y
//   $B6:9BF4  18           CLC
//   $B6:9BF5  9D C5 14     STA $14C5,X
//   $B6:9BF8  C8           INY
//   $B6:9BF9  C8           INY
//   $B6:9BFA  C8           INY
//   $B6:9BFB  C8           INY
//   $B6:9BFC  98           TYA
//   $B6:9BFD  9D E9 13     STA $13E9,X
//   $B6:9C00  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69BDB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69BDB_M0X0", 0xB69BDB);

    KIT_BLOCK(0xB69BDB, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xBC, 0xB9, 0x10}));
    kit_phk(cpu);                                                        // $B6:9BDB  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:9BDC  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69BDB, 0x82))); // $B6:9BDD  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69BDB, 0x13E9))); // $B6:9BDF  LDY $13E9,X
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB69BDB, 0x0000))); // $B6:9BE2  LDA $0000,Y
    if (kit_branch(cpu, 0xB69BDB, !cpu->flag_n)) goto block_9BEE;        // $B6:9BE5  BPL $9BEE

    KIT_BLOCK(0xB69BE7, kit_cycles(kW16, kW16, {0xB9, 0xA8, 0xB9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB69BE7, 0x0002))); // $B6:9BE7  LDA $0002,Y
    kit_tay16<kNoFlags>(cpu);                                            // $B6:9BEA  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB69BE7, 0x0000))); // $B6:9BEB  LDA $0000,Y

block_9BEE:
    KIT_BLOCK(0xB69BEE, kit_cycles(kW16, kW16, {0x9D, 0xB9, 0x18, 0x9D, 0xC8, 0xC8, 0xC8, 0xC8, 0x98, 0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:9BEE  STA $1491,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB69BEE, 0x0002))); // $B6:9BF1  LDA $0002,Y
    kit_clc(cpu);                                                        // $B6:9BF4  CLC
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:9BF5  STA $14C5,X
    kit_iny16<kNoFlags>(cpu);                                            // $B6:9BF8  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:9BF9  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:9BFA  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:9BFB  INY
    kit_tya16(cpu);                                                      // $B6:9BFC  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:9BFD  STA $13E9,X
    KIT_RTL(0xB69C00);                                                   // $B6:9C00  RTL
}
