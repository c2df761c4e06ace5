// Applies the MapLinkRuleTable records ($BC:BA67, three bytes each, ended by
// a record whose byte 0 is 0) of the level in EntranceNumber: every record
// whose byte 0 equals it links the node of byte 1's entrance with the node
// of byte 2's entrance. The bytes are reconstructed from the routine's steps.
//
// free bytes: $BC:BA41 $3E direct page, not absolute $003E (shortest)
// free bytes: $BC:BA3F BRA, not JMP (shortest)
// stated at: $BC:BA3C block
// stated at: $BC:BA41 block
// stated at: $BC:BA45 block
// stated at: $BC:BA56 JSR CODE_BCB9C6
// stated at: $BC:BA59 block
// stated at: $BC:BA5A block
// stated at: $BC:BA5D block
// stated at: $BC:BA66 block
//
// precision: reconstructed
//
//   $BC:BA3C  A2 00 00     LDX #$0000  // cycles 6
//   $BC:BA3F  80 1C        BRA $BA5D
//   $BC:BA41  C5 3E        CMP $3E
//   $BC:BA43  D0 15        BNE $BA5A
//   $BC:BA45  BF 68 BA BC  LDA $BC:BA68,X
//   $BC:BA49  29 FF 00     AND #$00FF
//   $BC:BA4C  A8           TAY
//   $BC:BA4D  BF 69 BA BC  LDA $BC:BA69,X
//   $BC:BA51  29 FF 00     AND #$00FF
//   $BC:BA54  DA           PHX
//   $BC:BA55  AA           TAX
//   $BC:BA56  20 C6 B9     JSR $B9C6
//   $BC:BA59  FA           PLX
//   $BC:BA5A  E8           INX
//   $BC:BA5B  E8           INX
//   $BC:BA5C  E8           INX
//   $BC:BA5D  BF 67 BA BC  LDA $BC:BA67,X  // cycles 11
//   $BC:BA61  29 FF 00     AND #$00FF
//   $BC:BA64  D0 DB        BNE $BA41
//   $BC:BA66  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBA3C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBA3C_M0X0", 0xBCBA3C);

    KIT_BLOCK(0xBCBA3C, kit_cycles(kW16, kW16, {0xA2, 0x80}));
    kit_ldx16(cpu, 0x0000);                                              // $BC:BA3C  LDX #$0000
    goto block_BA5D;                                                     // $BC:BA3F  BRA $BA5D

block_BA41:
    KIT_BLOCK(0xBCBA41, kit_cycles(kW16, kW16, {0xC5, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCBA41, 0x3E))); // $BC:BA41  CMP $3E
    if (kit_branch(cpu, 0xBCBA41, !cpu->flag_z)) goto block_BA5A;        // $BC:BA43  BNE $BA5A

    KIT_BLOCK(0xBCBA45, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xA8, 0xBF, 0x29, 0xDA, 0xAA, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCBA68)));  // $BC:BA45  LDA $BC:BA68,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BC:BA49  AND #$00FF
    kit_tay16<kNoFlags>(cpu);                                            // $BC:BA4C  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCBA69)));  // $BC:BA4D  LDA $BC:BA69,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BC:BA51  AND #$00FF
    kit_phx16(cpu);                                                      // $BC:BA54  PHX
    kit_tax16(cpu);                                                      // $BC:BA55  TAX
    KIT_JSR(lbl::CODE_BCB9C6, 0xBCBA56);                                 // $BC:BA56  JSR $B9C6

    KIT_BLOCK(0xBCBA59, kit_cycles(kW16, kW16, {0xFA}));
    kit_plx16<kNoFlags>(cpu);                                            // $BC:BA59  PLX

block_BA5A:
    KIT_BLOCK(0xBCBA5A, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE8}));
    kit_inx16<kNoFlags>(cpu);                                            // $BC:BA5A  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BC:BA5B  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BC:BA5C  INX

block_BA5D:
    KIT_BLOCK(0xBCBA5D, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCBA67)));  // $BC:BA5D  LDA $BC:BA67,X
    kit_and16(cpu, 0x00FF);                                              // $BC:BA61  AND #$00FF
    if (kit_branch(cpu, 0xBCBA5D, !cpu->flag_z)) goto block_BA41;        // $BC:BA64  BNE $BA41

    KIT_BLOCK(0xBCBA66, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCBA66);                                                   // $BC:BA66  RTS
}
