// A hero's sound when it lands on the keg: Y = its slot offset; effect $3F
// for the hero in slot 2, $3E for any other Y (CODE_BFFB2B). RTS.
//
// stated at: $BF:D092 CPY
// stated at: $BF:D095 BEQ $D09A
// stated at: $BF:D097 LDA
// stated at: $BF:D09A JSR CODE_BFFB2B
// stated at: $BF:D09D RTS
//
// precision: instruction
//
//   $BF:D08F  A9 3F 00     LDA #$003F
//   $BF:D092  C0 02 00     CPY #$0002
//   $BF:D095  F0 03        BEQ $D09A
//   $BF:D097  A9 3E 00     LDA #$003E
//   $BF:D09A  20 2B FB     JSR $FB2B
//   $BF:D09D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD08F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD08F_M0X0", 0xBFD08F);

    KIT_BLOCK(0xBFD08F, kit_cycles(kW16, kW16, {0xA9, 0xC0, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x003F);                            // $BF:D08F  LDA #$003F
    kit_cpy16(cpu, 0x0002);                                      // $BF:D092  CPY #$0002
    if (kit_branch(cpu, 0xBFD08F, cpu->flag_z)) goto block_D09A; // $BF:D095  BEQ $D09A

    KIT_BLOCK(0xBFD097, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x003E);                                      // $BF:D097  LDA #$003E

block_D09A:
    KIT_BLOCK(0xBFD09A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFFB2B, 0xBFD09A);                         // $BF:D09A  JSR $FB2B

    KIT_BLOCK(0xBFD09D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFD09D);                                           // $BF:D09D  RTS
}
