// Vertical rope draw-list append: $1B2B + $1B29 = the rope's slot, the
// index advances by 2 and wraps from $10 to 0 (a ninth append in one frame
// overwrites entry 0).
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:EEBA $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:EEB7 block
// stated at: $BF:EEC6 block
// stated at: $BF:EEC9 block
//
// precision: reconstructed
//
//   $BF:EEB7  AE 29 1B     LDX $1B29
//   $BF:EEBA  A5 82        LDA $82
//   $BF:EEBC  9D 2B 1B     STA $1B2B,X
//   $BF:EEBF  E8           INX
//   $BF:EEC0  E8           INX
//   $BF:EEC1  E0 10 00     CPX #$0010
//   $BF:EEC4  D0 03        BNE $EEC9
//   $BF:EEC6  A2 00 00     LDX #$0000
//   $BF:EEC9  8E 29 1B     STX $1B29
//   $BF:EECC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEEB7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEEB7_M0X0", 0xBFEEB7);

    KIT_BLOCK(0xBFEEB7, kit_cycles(kW16, kW16, {0xAE, 0xA5, 0x9D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B29)));       // $BF:EEB7  LDX $1B29
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEEB7, 0x82))); // $BF:EEBA  LDA $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1B2B), cpu->a);                       // $BF:EEBC  STA $1B2B,X
    kit_inx16<kNoFlags>(cpu);                                            // $BF:EEBF  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BF:EEC0  INX
    kit_cpx16(cpu, 0x0010);                                              // $BF:EEC1  CPX #$0010
    if (kit_branch(cpu, 0xBFEEB7, !cpu->flag_z)) goto block_EEC9;        // $BF:EEC4  BNE $EEC9

    KIT_BLOCK(0xBFEEC6, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0000);                                              // $BF:EEC6  LDX #$0000

block_EEC9:
    KIT_BLOCK(0xBFEEC9, kit_cycles(kW16, kW16, {0x8E, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1B29), cpu->x);                         // $BF:EEC9  STX $1B29
    KIT_RTS(0xBFEECC);                                                   // $BF:EECC  RTS
}
