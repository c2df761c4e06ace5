// Closes an OAM build: every entry of OamShadowBuffer from OamWritePointer
// to the end of the 128 entries gets x = $FF and y = $F0 (below the visible
// lines); the tile and attribute bytes and the high table stay.
//
// The console loop runs until X equals $0400, so a pointer off the 4-byte
// grid or outside $0200-$0400 would write far outside the entry area. The
// translation keeps every write inside $0200-$03FF (mend
// oam_close_outside_80A203 at $80:A20D, on to the RTS at $80:A218): before
// each store, an X below $0200 or at or above $03FF ends the loop, so it
// writes nothing for a pointer below $0200 and stops at the first X at or
// above $03FF. For every pointer a writer leaves (a multiple of 4 from $0200
// to $0400) it does exactly what the console does.
//
// Bytes reconstructed from the routine's steps; its block addresses fix
// the instruction lengths.
//
// free bytes: $80:A203 $8E direct page, not absolute $008E (shortest)
// free bytes: $80:A20D $00 direct page, not absolute $0000 (shortest)
// stated at: $80:A20A block
// stated at: $80:A20D block
// stated at: $80:A218 RTS
//
// precision: reconstructed
//
//   $80:A203  A6 8E        LDX $8E
//   $80:A205  E0 00 04     CPX #$0400
//   $80:A208  F0 0E        BEQ $A218
//   $80:A20A  A9 FF F0     LDA #$F0FF
//   $80:A20D  95 00        STA $00,X  // mend oam_close_outside_80A203 $A218
//   $80:A20F  E8           INX
//   $80:A210  E8           INX
//   $80:A211  E8           INX
//   $80:A212  E8           INX
//   $80:A213  E0 00 04     CPX #$0400
//   $80:A216  D0 F5        BNE $A20D
//   $80:A218  60           RTS
#include "recomp_labels.h"
#include "mends.h"

// The word store at X would leave the entry area $0200-$03FF.
GAME_MEND(oam_close_outside_80A203) { return cpu->x < 0x0200 || cpu->x >= 0x03FF; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A203_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A203_M0X0", 0x80A203);

    KIT_BLOCK(0x80A203, kit_cycles(kW16, kW16, {0xA6, 0xE0, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A203, 0x8E))); // $80:A203  LDX $8E
    kit_cpx16(cpu, 0x0400);                                              // $80:A205  CPX #$0400
    if (kit_branch(cpu, 0x80A203, cpu->flag_z)) goto block_A218;         // $80:A208  BEQ $A218

    KIT_BLOCK(0x80A20A, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xF0FF);                                              // $80:A20A  LDA #$F0FF

block_A20D:
    if (mend::oam_close_outside_80A203(cpu)) goto block_A218;            // mend oam_close_outside_80A203
    KIT_BLOCK(0x80A20D, kit_cycles(kW16, kW16, {0x95, 0xE8, 0xE8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x80A20D, 0x00), cpu->a);              // $80:A20D  STA $00,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:A20F  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:A210  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:A211  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:A212  INX
    kit_cpx16(cpu, 0x0400);                                              // $80:A213  CPX #$0400
    if (kit_branch(cpu, 0x80A20D, !cpu->flag_z)) goto block_A20D;        // $80:A216  BNE $A20D

block_A218:
    KIT_BLOCK(0x80A218, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A218);                                                   // $80:A218  RTS
}
