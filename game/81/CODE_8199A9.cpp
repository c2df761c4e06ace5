// Copies SpritePaletteTable ($BC:81CC) into SpritePaletteEffectBuffer
// ($7F:2779) from the caller's X up to offset $0DEE: one word at least, then
// until X = $0DF0.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle.
//
// free bytes: none
// extent: $81:99A9-$99B8, the routine's stated addresses, up to the next label CODE_8199B9
// stated at: $81:99A9 block
// stated at: $81:99B8 block
//
// precision: reconstructed
//
//   $81:99A9  BF CC 81 BC  LDA $BC:81CC,X          // cycles 21
//   $81:99AD  9F 79 27 7F  STA $7F:2779,X
//   $81:99B1  E8           INX
//   $81:99B2  E8           INX
//   $81:99B3  E0 F0 0D     CPX #$0DF0
//   $81:99B6  D0 F1        BNE $99A9
//   $81:99B8  60           RTS                     // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8199A9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8199A9_M0X0", 0x8199A9);

block_99A9:
    KIT_BLOCK(0x8199A9, kit_cycles(kW16, kW16, {0xBF, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC))); // $81:99A9  LDA $BC:81CC,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F2779), cpu->a);                   // $81:99AD  STA $7F:2779,X
    kit_inx16<kNoFlags>(cpu);                                           // $81:99B1  INX
    kit_inx16<kNoFlags>(cpu);                                           // $81:99B2  INX
    kit_cpx16(cpu, 0x0DF0);                                             // $81:99B3  CPX #$0DF0
    if (kit_branch(cpu, 0x8199A9, !cpu->flag_z)) goto block_99A9;       // $81:99B6  BNE $99A9

    KIT_BLOCK(0x8199B8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x8199B8);                                                  // $81:99B8  RTS
}
