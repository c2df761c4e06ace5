// Facing of the boss from its horizontal speed: X = CurrentSpriteSlot; a speed $0E89 of 0 keeps
// the facing; otherwise bit 14 of $0C69 becomes bit 15 of the speed, every other bit kept. RTS.
//
// Bytes reconstructed from the routine's steps; they fill the routine's range up to the next
// label.
// free bytes: $B6:DBE7-$DBE8 LDX $82 direct page (shortest)
// free bytes: $B6:DBF2-$DBF4 AND #$4000 for the step's bit test (mnemonic)
// extent: $B6:DBE7-$DBFB, the routine's stated addresses, up to the next label CODE_B6DBFC
// stated at: $B6:DBFB RTS
//
// precision: reconstructed
//
//   $B6:DBE7  A6 82        LDX $82
//   $B6:DBE9  BD 89 0E     LDA $0E89,X
//   $B6:DBEC  F0 0D        BEQ $DBFB
//   $B6:DBEE  4A           LSR A
//   $B6:DBEF  5D 69 0C     EOR $0C69,X
//   $B6:DBF2  29 00 40     AND #$4000
//   $B6:DBF5  5D 69 0C     EOR $0C69,X
//   $B6:DBF8  9D 69 0C     STA $0C69,X
//   $B6:DBFB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DBE7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DBE7_M0X0", 0xB6DBE7);

    KIT_BLOCK(0xB6DBE7, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DBE7, 0x82))); // $B6:DBE7  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DBE7, 0x0E89)));  // $B6:DBE9  LDA $0E89,X
    if (kit_branch(cpu, 0xB6DBE7, cpu->flag_z)) goto block_DBFB;         // $B6:DBEC  BEQ $DBFB

    KIT_BLOCK(0xB6DBEE, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0x5D, 0x9D}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:DBEE  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DBEE, 0x0C69))); // $B6:DBEF  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $B6:DBF2  AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DBEE, 0x0C69)));  // $B6:DBF5  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:DBF8  STA $0C69,X

block_DBFB:
    KIT_BLOCK(0xB6DBFB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6DBFB);                                                   // $B6:DBFB  RTS
}
