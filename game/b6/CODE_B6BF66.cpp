// Light-gimmick controller, duplicate test: another slot among offsets 6 to
// $32 with the controller's own type word makes the controller free its own
// slot (CODE_BDF488) and return carry set; else carry clear.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BF66 $B6:BF7C $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BF66 block
// stated at: $B6:BF6E block
// stated at: $B6:BF73 block
// stated at: $B6:BF7A block
// stated at: $B6:BF7C block
// stated at: $B6:BF80 block
// stated at: $B6:BF84 block
//
// precision: reconstructed
//
//   $B6:BF66  A6 82        LDX $82
//   $B6:BF68  BD 45 0D     LDA $0D45,X
//   $B6:BF6B  A2 06 00     LDX #$0006
//   $B6:BF6E  DD 45 0D     CMP $0D45,X
//   $B6:BF71  F0 09        BEQ $BF7C
//   $B6:BF73  E8           INX
//   $B6:BF74  E8           INX
//   $B6:BF75  E0 34 00     CPX #$0034
//   $B6:BF78  90 F4        BCC $BF6E
//   $B6:BF7A  18           CLC
//   $B6:BF7B  60           RTS
//   $B6:BF7C  E4 82        CPX $82
//   $B6:BF7E  F0 F3        BEQ $BF73
//   $B6:BF80  22 88 F4 BD  JSL $BD:F488
//   $B6:BF84  38           SEC
//   $B6:BF85  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BF66_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BF66_M0X0", 0xB6BF66);

    KIT_BLOCK(0xB6BF66, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA2}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BF66, 0x82))); // $B6:BF66  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BF66, 0x0D45))); // $B6:BF68  LDA $0D45,X
    kit_ldx16<kNoFlags>(cpu, 0x0006);                                    // $B6:BF6B  LDX #$0006

block_BF6E:
    KIT_BLOCK(0xB6BF6E, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BF6E, 0x0D45))); // $B6:BF6E  CMP $0D45,X
    if (kit_branch(cpu, 0xB6BF6E, cpu->flag_z)) goto block_BF7C;         // $B6:BF71  BEQ $BF7C

block_BF73:
    KIT_BLOCK(0xB6BF73, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16<kNoFlags>(cpu);                                            // $B6:BF73  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B6:BF74  INX
    kit_cpx16(cpu, 0x0034);                                              // $B6:BF75  CPX #$0034
    if (kit_branch(cpu, 0xB6BF73, !cpu->flag_c)) goto block_BF6E;        // $B6:BF78  BCC $BF6E

    KIT_BLOCK(0xB6BF7A, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:BF7A  CLC
    KIT_RTS(0xB6BF7B);                                                   // $B6:BF7B  RTS

block_BF7C:
    KIT_BLOCK(0xB6BF7C, kit_cycles(kW16, kW16, {0xE4, 0xF0}));
    kit_cpx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BF7C, 0x82)));        // $B6:BF7C  CPX $82
    if (kit_branch(cpu, 0xB6BF7C, cpu->flag_z)) goto block_BF73;         // $B6:BF7E  BEQ $BF73

    KIT_BLOCK(0xB6BF80, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF488, 0xB6BF80);                                 // $B6:BF80  JSL $BD:F488

    KIT_BLOCK(0xB6BF84, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:BF84  SEC
    KIT_RTS(0xB6BF85);                                                   // $B6:BF85  RTS
}
