// Ledge stop: when the walking ledge test (CODE_BFAC45) reports a drop of 48
// pixels or more just ahead of a slowly walking hero, the hero's X velocity
// and X target velocity become 0 and the routine returns with carry set (X =
// CurrentSpriteSlot); otherwise nothing changes and carry is clear.
//
// stated at: $BF:902B JSL CODE_BFAC45
// stated at: $BF:902F BCS $BF:9032
// stated at: $BF:9031 RTS
// stated at: $BF:9032 LDX
// stated at: $BF:903A RTS
//
// precision: instruction
//
//   $BF:902B  22 45 AC BF  JSL $BF:AC45
//   $BF:902F  B0 01        BCS $9032
//   $BF:9031  60           RTS
//   $BF:9032  A6 82        LDX $82
//   $BF:9034  9E 89 0E     STZ $0E89,X
//   $BF:9037  9E 25 0F     STZ $0F25,X
//   $BF:903A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF902B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF902B_M0X0", 0xBF902B);

    KIT_BLOCK(0xBF902B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFAC45, 0xBF902B);                          // $BF:902B  JSL $BF:AC45

    KIT_BLOCK(0xBF902F, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF902F, cpu->flag_c)) goto block_9032;  // $BF:902F  BCS $9032

    KIT_BLOCK(0xBF9031, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF9031);                                            // $BF:9031  RTS

block_9032:
    KIT_BLOCK(0xBF9032, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9032, 0x82))); // $BF:9032  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                     // $BF:9034  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                     // $BF:9037  STZ $0F25,X
    KIT_RTS(0xBF903A);                                            // $BF:903A  RTS
}
