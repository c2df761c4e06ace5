// Closes an OAM build: every entry of OamShadowBuffer from OamWritePointer
// to the end of the 128 entries gets x = $FF and y = $F0 (below the visible
// lines); the tile and attribute bytes and the high table stay.
//
// The console loop runs until X equals $0400, so a pointer off the 4-byte
// grid or outside $0200-$0400 would write far outside the entry area. The
// translation keeps every write inside $0200-$03FF: it writes nothing for a
// pointer below $0200 and stops at the first X at or above $03FF. For every
// pointer a writer leaves (a multiple of 4 from $0200 to $0400) it does
// exactly what the console does.
//
// Kept by hand: it mends the console loop on purpose (the listing says the loop, this body bounds it).
//
// Bytes reconstructed from the routine's steps; its block addresses fix
// the instruction lengths.
//
// free bytes: $80:A203 $8E direct page, not absolute $008E (shortest)
// free bytes: $80:A20D $00 direct page, not absolute $0000 (shortest)
//
// precision: reconstructed
//
//   $80:A203  A6 8E        LDX $8E
//   $80:A205  E0 00 04     CPX #$0400
//   $80:A208  F0 0E        BEQ $A218
//   $80:A20A  A9 FF F0     LDA #$F0FF
//   $80:A20D  95 00        STA $00,X
//   $80:A20F  E8           INX
//   $80:A210  E8           INX
//   $80:A211  E8           INX
//   $80:A212  E8           INX
//   $80:A213  E0 00 04     CPX #$0400
//   $80:A216  D0 F5        BNE $A20D
//   $80:A218  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_80A203_ns {
// The entry area's bounds: a word store at X must stay below $0400.
inline bool outside_entries(uint16_t x) { return x < 0x0200 || x >= 0x03FF; }
} // namespace CODE_80A203_ns

int CODE_80A203_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A203_M0X0", 0x80A203);

    KIT_BLOCK(0x80A203, kit_cycles(kW16, kW16, {0xA6, 0xE0, 0xF0}));
    kit_charge_dp(cpu, 0x80A203);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::OamWritePointer))); // LDX $8E
    kit_cpx16(cpu, 0x0400);                                            // CPX #$0400
    if (cpu->flag_z) {                                                 // BEQ $A218
        kit_charge_branch(cpu, 0x80A203);
        goto block_A218;
    }
    if (CODE_80A203_ns::outside_entries(cpu->x)) goto block_A218; // mended: nothing outside the entries

    KIT_BLOCK(0x80A20A, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xF0FF); // LDA #$F0FF

block_A20D:
    KIT_BLOCK(0x80A20D, kit_cycles(kW16, kW16, {0x95, 0xE8, 0xE8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_charge_dp(cpu, 0x80A20D);
    kit_wr16(cpu, kit_dp_x(cpu, 0x00), cpu->a); // STA $00,X
    kit_inx16(cpu);                             // INX
    kit_inx16(cpu);                             // INX
    kit_inx16(cpu);                             // INX
    kit_inx16(cpu);                             // INX
    kit_cpx16(cpu, 0x0400);                     // CPX #$0400
    if (!cpu->flag_z && !CODE_80A203_ns::outside_entries(cpu->x)) { // BNE $A20D (mended: stops at $03FF)
        kit_charge_branch(cpu, 0x80A20D);
        goto block_A20D;
    }

block_A218:
    KIT_BLOCK(0x80A218, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A218); // RTS
}
