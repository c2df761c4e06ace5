// Boulderback's lights-on state: the speeds forced to 0 and $FE00 (2 pixels per frame downward),
// the generic state routine $70, one animation tick and the wide off-screen check; RTL. No contact
// test.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C299) fixes their length.
// free bytes: $B6:C27E-$C27F LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C27E  A6 82        LDX $82
//   $B6:C280  9E 89 0E     STZ $0E89,X
//   $B6:C283  A9 00 FE     LDA #$FE00
//   $B6:C286  9D F1 0E     STA $0EF1,X
//   $B6:C289  A9 70 00     LDA #$0070
//   $B6:C28C  22 75 F1 BF  JSL $BF:F175
//   $B6:C290  22 E1 80 BE  JSL $BE:80E1
//   $B6:C294  22 EE F4 BD  JSL $BD:F4EE
//   $B6:C298  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C27E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C27E_M0X0", 0xB6C27E);

    KIT_BLOCK(0xB6C27E, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C27E, 0x82))); // $B6:C27E  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:C280  STZ $0E89,X
    kit_lda16<kNoFlags>(cpu, 0xFE00);                                    // $B6:C283  LDA #$FE00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:C286  STA $0EF1,X
    kit_lda16(cpu, 0x0070);                                              // $B6:C289  LDA #$0070
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6C28C);                 // $B6:C28C  JSL $BF:F175

    KIT_BLOCK(0xB6C290, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6C290);                                // $B6:C290  JSL $BE:80E1

    KIT_BLOCK(0xB6C294, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xB6C294);                                 // $B6:C294  JSL $BD:F4EE

    KIT_BLOCK(0xB6C298, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C298);                                                   // $B6:C298  RTL
}
