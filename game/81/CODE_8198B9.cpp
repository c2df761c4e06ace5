// The inversion transform: copies the whole of SpritePaletteTable into
// SpritePaletteEffectBuffer (CODE_8199A9 with X = 0), writes the fixed
// entries (CODE_8199B9), then complements every word of the buffer (XOR
// $FFFF). Returns X = $0DF0.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle.
//
// free bytes: none
// extent: $81:98B9-$98D7, the routine's stated addresses, up to the next label CODE_8198D8
// stated at: $81:98B9 block
// stated at: $81:98BC JSR CODE_8199A9
// stated at: $81:98BF block
// stated at: $81:98BF JSR CODE_8199B9
// stated at: $81:98C2 block
// stated at: $81:98C5 block
// stated at: $81:98D7 block
//
// precision: reconstructed
//
//   $81:98B9  A2 00 00     LDX #$0000              // cycles 9
//   $81:98BC  20 A9 99     JSR $99A9
//   $81:98BF  20 B9 99     JSR $99B9               // cycles 6
//   $81:98C2  A2 00 00     LDX #$0000              // cycles 3
//   $81:98C5  BF 79 27 7F  LDA $7F:2779,X          // cycles 24
//   $81:98C9  49 FF FF     EOR #$FFFF
//   $81:98CC  9F 79 27 7F  STA $7F:2779,X
//   $81:98D0  E8           INX
//   $81:98D1  E8           INX
//   $81:98D2  E0 F0 0D     CPX #$0DF0
//   $81:98D5  D0 EE        BNE $98C5
//   $81:98D7  6B           RTL                     // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8198B9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8198B9_M0X0", 0x8198B9);

    KIT_BLOCK(0x8198B9, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x0000);                                             // $81:98B9  LDX #$0000
    KIT_JSR(lbl::CODE_8199A9, 0x8198BC);                                // $81:98BC  JSR $99A9

    KIT_BLOCK(0x8198BF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8199B9, 0x8198BF);                                // $81:98BF  JSR $99B9

    KIT_BLOCK(0x8198C2, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $81:98C2  LDX #$0000

block_98C5:
    KIT_BLOCK(0x8198C5, kit_cycles(kW16, kW16, {0xBF, 0x49, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2779))); // $81:98C5  LDA $7F:2779,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                   // $81:98C9  EOR #$FFFF
    kit_wr16(cpu, kit_long_x(cpu, 0x7F2779), cpu->a);                   // $81:98CC  STA $7F:2779,X
    kit_inx16<kNoFlags>(cpu);                                           // $81:98D0  INX
    kit_inx16<kNoFlags>(cpu);                                           // $81:98D1  INX
    kit_cpx16(cpu, 0x0DF0);                                             // $81:98D2  CPX #$0DF0
    if (kit_branch(cpu, 0x8198C5, !cpu->flag_z)) goto block_98C5;       // $81:98D5  BNE $98C5

    KIT_BLOCK(0x8198D7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x8198D7);                                                  // $81:98D7  RTL
}
