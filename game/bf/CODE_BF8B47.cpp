// End of the exchange (reached by a branch from CODE_BF8AC8): $16E5 and
// $16E7 cleared; the running hero onto its target (CODE_BF8BB8) in state 0;
// the other hero (slot XOR 6) onto its target in state 2, or $36 in scene
// mode 3 (CODE_BFA02C); the two heroes' $0B8D words exchanged through DP
// $76 and $78; SpritePassFlags 0; bit 3 of the running hero's flags $1699
// cleared; both heroes stopped with animation 1 (CODE_BF8B8E); the follow
// trail rebuilt (CODE_BCB872). The RTL ends the state.
//
// Bytes reconstructed from the routine's steps; the RTL at $BF:8B8D fixes
// the length, which leaves the running hero's state 0 a load and a store
// (not fixed by it).
//
// free bytes: $BF:8B4D $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:8B5B $BF:8B6D $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:8B5D $BF:8B72 $78 direct page, not absolute $0078 (shortest)
// free bytes: $BF:8B7B $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:8B8D RTL
//
// precision: reconstructed
//
//   $BF:8B47  9C E5 16     STZ $16E5
//   $BF:8B4A  9C E7 16     STZ $16E7
//   $BF:8B4D  A6 82        LDX $82
//   $BF:8B4F  20 B8 8B     JSR $8BB8
//   $BF:8B52  A9 00 00     LDA #$0000
//   $BF:8B55  9D 29 10     STA $1029,X
//   $BF:8B58  BD 8D 0B     LDA $0B8D,X
//   $BF:8B5B  85 76        STA $76
//   $BF:8B5D  86 78        STX $78
//   $BF:8B5F  8A           TXA
//   $BF:8B60  49 06 00     EOR #$0006
//   $BF:8B63  AA           TAX
//   $BF:8B64  20 B8 8B     JSR $8BB8
//   $BF:8B67  20 2C A0     JSR $A02C
//   $BF:8B6A  BC 8D 0B     LDY $0B8D,X
//   $BF:8B6D  A5 76        LDA $76
//   $BF:8B6F  9D 8D 0B     STA $0B8D,X
//   $BF:8B72  A6 78        LDX $78
//   $BF:8B74  98           TYA
//   $BF:8B75  9D 8D 0B     STA $0B8D,X
//   $BF:8B78  9C 29 19     STZ $1929
//   $BF:8B7B  A4 84        LDY $84
//   $BF:8B7D  B9 99 16     LDA $1699,Y
//   $BF:8B80  29 F7 FF     AND #$FFF7
//   $BF:8B83  99 99 16     STA $1699,Y
//   $BF:8B86  20 8E 8B     JSR $8B8E
//   $BF:8B89  22 72 B8 BC  JSL $BC:B872
//   $BF:8B8D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8B47_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8B47_M0X0", 0xBF8B47);

    KIT_BLOCK(0xBF8B47, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xA6, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x16E5), 0);                              // $BF:8B47  STZ $16E5
    kit_wr16(cpu, kit_abs(cpu, 0x16E7), 0);                              // $BF:8B4A  STZ $16E7
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8B47, 0x82)));        // $BF:8B4D  LDX $82
    KIT_JSR(lbl::CODE_BF8BB8, 0xBF8B4F);                                 // $BF:8B4F  JSR $8BB8

    KIT_BLOCK(0xBF8B52, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0x85, 0x86, 0x8A, 0x49, 0xAA, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:8B52  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:8B55  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8B52, 0x0B8D))); // $BF:8B58  LDA $0B8D,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8B52, 0x76), cpu->a);                // $BF:8B5B  STA $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8B52, 0x78), cpu->x);                // $BF:8B5D  STX $78
    kit_txa16<kNoFlags>(cpu);                                            // $BF:8B5F  TXA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:8B60  EOR #$0006
    kit_tax16(cpu);                                                      // $BF:8B63  TAX
    KIT_JSR(lbl::CODE_BF8BB8, 0xBF8B64);                                 // $BF:8B64  JSR $8BB8

    KIT_BLOCK(0xBF8B67, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA02C, 0xBF8B67);                                 // $BF:8B67  JSR $A02C

    KIT_BLOCK(0xBF8B6A, kit_cycles(kW16, kW16, {0xBC, 0xA5, 0x9D, 0xA6, 0x98, 0x9D, 0x9C, 0xA4, 0xB9, 0x29, 0x99, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8B6A, 0x0B8D))); // $BF:8B6A  LDY $0B8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8B6A, 0x76))); // $BF:8B6D  LDA $76
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:8B6F  STA $0B8D,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8B6A, 0x78))); // $BF:8B72  LDX $78
    kit_tya16<kNoFlags>(cpu);                                            // $BF:8B74  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:8B75  STA $0B8D,X
    kit_wr16(cpu, kit_abs(cpu, 0x1929), 0);                              // $BF:8B78  STZ $1929
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8B6A, 0x84))); // $BF:8B7B  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8B6A, 0x1699))); // $BF:8B7D  LDA $1699,Y
    kit_and16(cpu, 0xFFF7);                                              // $BF:8B80  AND #$FFF7
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:8B83  STA $1699,Y
    KIT_JSR(lbl::CODE_BF8B8E, 0xBF8B86);                                 // $BF:8B86  JSR $8B8E

    KIT_BLOCK(0xBF8B89, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB872, 0xBF8B89);                                 // $BF:8B89  JSL $BC:B872

    KIT_BLOCK(0xBF8B8D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8B8D);                                                   // $BF:8B8D  RTL
}
