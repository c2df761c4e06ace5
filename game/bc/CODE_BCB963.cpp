// The level-exit progress step: the level's ResumeEntranceTable byte gets
// its own progress index n, NewMapLinks is emptied, the completing hero is
// recorded, the level's node is linked with the node of
// ReturnEntranceNumber, EntranceNumber becomes n and the MapLinkRuleTable
// records of level n are applied. The bytes are reconstructed from the
// routine's steps.
//
// free bytes: $BC:B963 $BC:B987 $BC:B98E $BC:B993 $3E direct page, not absolute $003E (shortest)
// free bytes: $BC:B989 $40 direct page, not absolute $0040 (shortest)
// stated at: $BC:B963 block
// stated at: $BC:B965 JSR CODE_BCBAB1
// stated at: $BC:B968 block
// stated at: $BC:B984 JSR CODE_BCB99D
// stated at: $BC:B987 block
// stated at: $BC:B98B JSR CODE_BCB9C6
// stated at: $BC:B98E block
// stated at: $BC:B990 JSR CODE_BCBAB1
// stated at: $BC:B993 block
// stated at: $BC:B995 JSR CODE_BCBA3C
// stated at: $BC:B998 block
//
// precision: reconstructed
//
//   $BC:B963  A5 3E        LDA $3E
//   $BC:B965  20 B1 BA     JSR $BAB1
//   $BC:B968  AA           TAX
//   $BC:B969  E2 20        SEP #$20
//   $BC:B96B  9F FC F9 7E  STA $7E:F9FC,X
//   $BC:B96F  C2 20        REP #$20
//   $BC:B971  A9 00 00     LDA #$0000
//   $BC:B974  8F FC FB 7E  STA $7E:FBFC
//   $BC:B978  8F FE FB 7E  STA $7E:FBFE
//   $BC:B97C  8F 00 FC 7E  STA $7E:FC00
//   $BC:B980  8F 02 FC 7E  STA $7E:FC02
//   $BC:B984  20 9D B9     JSR $B99D
//   $BC:B987  A4 3E        LDY $3E
//   $BC:B989  A6 40        LDX $40
//   $BC:B98B  20 C6 B9     JSR $B9C6
//   $BC:B98E  A5 3E        LDA $3E
//   $BC:B990  20 B1 BA     JSR $BAB1
//   $BC:B993  85 3E        STA $3E
//   $BC:B995  20 3C BA     JSR $BA3C
//   $BC:B998  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB963_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB963_M0X0", 0xBCB963);

    KIT_BLOCK(0xBCB963, kit_cycles(kW16, kW16, {0xA5, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB963, 0x3E)));        // $BC:B963  LDA $3E
    KIT_JSR(lbl::CODE_BCBAB1, 0xBCB965);                                 // $BC:B965  JSR $BAB1

    KIT_BLOCK(0xBCB968, kit_cycles(kW16, kW16, {0xAA, 0xE2}) + kit_cycles(kW8, kW16, {0x9F, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8F, 0x8F, 0x8F, 0x8F, 0x20}));
    kit_tax16(cpu);                                                      // $BC:B968  TAX
    kit_sep(cpu, 0x20);                                                  // $BC:B969  SEP #$20
    kit_wr8(cpu, kit_long_x(cpu, 0x7EF9FC), cpu->a);                     // $BC:B96B  STA $7E:F9FC,X
    kit_rep(cpu, 0x20);                                                  // $BC:B96F  REP #$20
    kit_lda16(cpu, 0x0000);                                              // $BC:B971  LDA #$0000
    kit_wr16(cpu, kit_long(cpu, 0x7EFBFC), cpu->a);                      // $BC:B974  STA $7E:FBFC
    kit_wr16(cpu, kit_long(cpu, 0x7EFBFE), cpu->a);                      // $BC:B978  STA $7E:FBFE
    kit_wr16(cpu, kit_long(cpu, 0x7EFC00), cpu->a);                      // $BC:B97C  STA $7E:FC00
    kit_wr16(cpu, kit_long(cpu, 0x7EFC02), cpu->a);                      // $BC:B980  STA $7E:FC02
    KIT_JSR(lbl::CODE_BCB99D, 0xBCB984);                                 // $BC:B984  JSR $B99D

    KIT_BLOCK(0xBCB987, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB987, 0x3E))); // $BC:B987  LDY $3E
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB987, 0x40)));        // $BC:B989  LDX $40
    KIT_JSR(lbl::CODE_BCB9C6, 0xBCB98B);                                 // $BC:B98B  JSR $B9C6

    KIT_BLOCK(0xBCB98E, kit_cycles(kW16, kW16, {0xA5, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB98E, 0x3E)));        // $BC:B98E  LDA $3E
    KIT_JSR(lbl::CODE_BCBAB1, 0xBCB990);                                 // $BC:B990  JSR $BAB1

    KIT_BLOCK(0xBCB993, kit_cycles(kW16, kW16, {0x85, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB993, 0x3E), cpu->a);                // $BC:B993  STA $3E
    KIT_JSR(lbl::CODE_BCBA3C, 0xBCB995);                                 // $BC:B995  JSR $BA3C

    KIT_BLOCK(0xBCB998, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCB998);                                                   // $BC:B998  RTL
}
