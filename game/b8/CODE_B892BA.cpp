// Two-player exchange, restore: the first 292 bytes of the current player's
// state block, read through the WRAM port, back into direct page $3E-$49 and
// WRAM $056F-$0686; then the HUD counter word and digits from the restored
// banana count. The port is left on the block's map progress copy.
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:92C5 $3E direct page, not absolute $003E (shortest)
//
// precision: reconstructed
//
//   $B8:92BA  20 33 93     JSR $9333
//   $B8:92BD  E2 20        SEP #$20
//   $B8:92BF  A2 00 00     LDX #$0000
//   $B8:92C2  AD 80 21     LDA $2180
//   $B8:92C5  95 3E        STA $3E,X
//   $B8:92C7  E8           INX
//   $B8:92C8  E0 0C 00     CPX #$000C
//   $B8:92CB  D0 F5        BNE $92C2
//   $B8:92CD  A2 00 00     LDX #$0000
//   $B8:92D0  AD 80 21     LDA $2180
//   $B8:92D3  9D 6F 05     STA $056F,X
//   $B8:92D6  E8           INX
//   $B8:92D7  E0 18 01     CPX #$0118
//   $B8:92DA  D0 F4        BNE $92D0
//   $B8:92DC  C2 20        REP #$20
//   $B8:92DE  AD 7B 05     LDA $057B
//   $B8:92E1  8D 29 05     STA $0529
//   $B8:92E4  22 4E 99 B8  JSL $B8:994E
//   $B8:92E8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B892BA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B892BA_M0X0", 0xB892BA);

    KIT_BLOCK(0xB892BA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B89333, 0xB892BA);                          // $B8:92BA  JSR $9333

    KIT_BLOCK(0xB892BD, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2}));
    kit_sep(cpu, 0x20);                                           // $B8:92BD  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0000);                             // $B8:92BF  LDX #$0000

block_92C2:
    KIT_BLOCK(0xB892C2, kit_cycles(kW8, kW16, {0xAD, 0x95, 0xE8, 0xE0, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2180)));  // $B8:92C2  LDA $2180
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xB892C2, 0x3E), cpu->a);        // $B8:92C5  STA $3E,X
    kit_inx16<kNoFlags>(cpu);                                     // $B8:92C7  INX
    kit_cpx16<kFlagZ>(cpu, 0x000C);                               // $B8:92C8  CPX #$000C
    if (kit_branch(cpu, 0xB892C2, !cpu->flag_z)) goto block_92C2; // $B8:92CB  BNE $92C2

    KIT_BLOCK(0xB892CD, kit_cycles(kW8, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                             // $B8:92CD  LDX #$0000

block_92D0:
    KIT_BLOCK(0xB892D0, kit_cycles(kW8, kW16, {0xAD, 0x9D, 0xE8, 0xE0, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2180)));  // $B8:92D0  LDA $2180
    kit_wr8(cpu, kit_abs_x(cpu, 0x056F), cpu->a);                 // $B8:92D3  STA $056F,X
    kit_inx16<kNoFlags>(cpu);                                     // $B8:92D6  INX
    kit_cpx16(cpu, 0x0118);                                       // $B8:92D7  CPX #$0118
    if (kit_branch(cpu, 0xB892D0, !cpu->flag_z)) goto block_92D0; // $B8:92DA  BNE $92D0

    KIT_BLOCK(0xB892DC, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_rep(cpu, 0x20);                                           // $B8:92DC  REP #$20
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057B)));          // $B8:92DE  LDA $057B
    kit_wr16(cpu, kit_abs(cpu, 0x0529), cpu->a);                  // $B8:92E1  STA $0529
    KIT_JSL(lbl::CODE_B8994E, 0xB892E4);                          // $B8:92E4  JSL $B8:994E

    KIT_BLOCK(0xB892E8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB892E8);                                            // $B8:92E8  RTS
}
