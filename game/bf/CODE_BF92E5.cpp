// Display priority 2 for the walk: both hero slots and the active hero's
// mount (the mount slot word of the hero that ActiveHeroSelector names). The
// held-sprite word $16F5 of the active hero is loaded and copied into X, but
// X is reloaded from CurrentSpriteSlot right after, so the held sprite keeps
// its priority (as the console does) and A returns holding that word.
// Returns X = CurrentSpriteSlot and Y = the active hero's record index.
//
// extent: $BF:92E5-$9308, the routine's stated addresses
// free bytes: $BF:9306 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:92E8 JSR CODE_BF9309
// stated at: $BF:92EE JSR CODE_BF9309
// stated at: $BF:92F1 JSL Player_GetIndexOffset_Far
// stated at: $BF:92F5 DEY
// stated at: $BF:92FC TAX
// stated at: $BF:92FD JSR CODE_BF9309
// stated at: $BF:9300 block
// stated at: $BF:9305 block
// stated at: $BF:9306 block
// stated at: $BF:9308 RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its block addresses, the
// copy into X at $9305 and the return at $9308 fix every instruction length.
//
//   $BF:92E5  A2 02 00     LDX #$0002
//   $BF:92E8  20 09 93     JSR $9309
//   $BF:92EB  A2 04 00     LDX #$0004
//   $BF:92EE  20 09 93     JSR $9309
//   $BF:92F1  22 9C 9B 80  JSL $80:9B9C
//   $BF:92F5  88           DEY
//   $BF:92F6  88           DEY
//   $BF:92F7  B9 12 05     LDA $0512,Y
//   $BF:92FA  F0 04        BEQ $9300
//   $BF:92FC  AA           TAX
//   $BF:92FD  20 09 93     JSR $9309
//   $BF:9300  B9 F5 16     LDA $16F5,Y
//   $BF:9303  F0 01        BEQ $9306
//   $BF:9305  AA           TAX
//   $BF:9306  A6 82        LDX $82
//   $BF:9308  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF92E5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF92E5_M0X0", 0xBF92E5);

    KIT_BLOCK(0xBF92E5, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x0002);                                              // $BF:92E5  LDX #$0002
    KIT_JSR(lbl::CODE_BF9309, 0xBF92E8);                                 // $BF:92E8  JSR $9309

    KIT_BLOCK(0xBF92EB, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x0004);                                              // $BF:92EB  LDX #$0004
    KIT_JSR(lbl::CODE_BF9309, 0xBF92EE);                                 // $BF:92EE  JSR $9309

    KIT_BLOCK(0xBF92F1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBF92F1);                   // $BF:92F1  JSL $80:9B9C

    KIT_BLOCK(0xBF92F5, kit_cycles(kW16, kW16, {0x88, 0x88, 0xB9, 0xF0}));
    kit_dey16<kNoFlags>(cpu);                                            // $BF:92F5  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:92F6  DEY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF92F5, 0x0512))); // $BF:92F7  LDA $0512,Y
    if (kit_branch(cpu, 0xBF92F5, cpu->flag_z)) goto block_9300;         // $BF:92FA  BEQ $9300

    KIT_BLOCK(0xBF92FC, kit_cycles(kW16, kW16, {0xAA, 0x20}));
    kit_tax16(cpu);                                                      // $BF:92FC  TAX
    KIT_JSR(lbl::CODE_BF9309, 0xBF92FD);                                 // $BF:92FD  JSR $9309

block_9300:
    KIT_BLOCK(0xBF9300, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9300, 0x16F5))); // $BF:9300  LDA $16F5,Y
    if (kit_branch(cpu, 0xBF9300, cpu->flag_z)) goto block_9306;         // $BF:9303  BEQ $9306

    KIT_BLOCK(0xBF9305, kit_cycles(kW16, kW16, {0xAA}));
    kit_tax16<kNoFlags>(cpu);                                            // $BF:9305  TAX

block_9306:
    KIT_BLOCK(0xBF9306, kit_cycles(kW16, kW16, {0xA6, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9306, 0x82)));        // $BF:9306  LDX $82
    KIT_RTS(0xBF9308);                                                   // $BF:9308  RTS
}
