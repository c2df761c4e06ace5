// Half tyre, state 0: waits for the active hero. Without contact
// (CODE_BFDC08) the animation steps and the off-screen check runs. On
// contact: an upside-down tyre (bit 15 of $0C69) turns back a hero that is
// not falling (its vertical speed negated, animation $0116, sound 1); a type
// $1C tyre bounces a falling hero at once (set on top by CODE_BFDC17, speed
// $0600, or $0900 when FrameCounter - the hero's B-press stamp $16A5 lies in
// 0..39, event $0080, animation $0116, sound 1); any other tyre catches a
// falling hero whose box reaches less than 16 into its top (no depth test
// while the hero's $12A5 has both bits $0101): bit 3 of GameStateFlags is
// cleared unless the hero's $1631 is below $FFD0 (sign of the difference),
// the hero is set on top, the tyre enters state 1 and starts animation $0116
// ($0118 for type $1F). A hero that is not falling meets an upright tyre
// without effect, and that frame runs neither the animation nor the check.
//
// Bytes assembled from the routine's steps; its block addresses fix every
// length (dp $76 cleared by STZ, the one two-byte form that fits).
//
// extent: $BF:DCCB-$DD93, the routine's stated addresses
// free bytes: $BF:DCD9 $BF:DD18 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:DCE8 $BF:DD38 $BF:DD54 $BF:DD5E $88 direct page, not absolute $0088 (shortest)
// free bytes: $BF:DCFA $A8 direct page, not absolute $00A8 (shortest)
// free bytes: $BF:DCFD $B4 direct page, not absolute $00B4 (shortest)
// free bytes: $BF:DD63 $BF:DD75 $BF:DD7B $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:DD65 $28 direct page, not absolute $0028 (shortest)
// stated at: $BF:DCCB block
// stated at: $BF:DCCB JSR CODE_BFDC08
// stated at: $BF:DCCE block
// stated at: $BF:DCD0 block
// stated at: $BF:DCD4 block
// stated at: $BF:DCD8 block
// stated at: $BF:DCD9 block
// stated at: $BF:DCE0 block
// stated at: $BF:DCE8 block
// stated at: $BF:DCEF block
// stated at: $BF:DCFA block
// stated at: $BF:DD04 block
// stated at: $BF:DD0C block
// stated at: $BF:DD15 block
// stated at: $BF:DD18 block
// stated at: $BF:DD28 block
// stated at: $BF:DD2F block
// stated at: $BF:DD30 block
// stated at: $BF:DD37 block
// stated at: $BF:DD38 block
// stated at: $BF:DD3F block
// stated at: $BF:DD4D block
// stated at: $BF:DD53 block
// stated at: $BF:DD54 block
// stated at: $BF:DD5B block
// stated at: $BF:DD5E block
// stated at: $BF:DD6D block
// stated at: $BF:DD72 block
// stated at: $BF:DD77 block
// stated at: $BF:DD8D block
// stated at: $BF:DD93 block
//
// precision: reconstructed
//
//   $BF:DCCB  20 08 DC     JSR $DC08
//   $BF:DCCE  B0 09        BCS $DCD9
//   $BF:DCD0  22 E1 80 BE  JSL $BE:80E1
//   $BF:DCD4  22 DF F4 BD  JSL $BD:F4DF
//   $BF:DCD8  6B           RTL
//   $BF:DCD9  A6 82        LDX $82
//   $BF:DCDB  BD 69 0C     LDA $0C69,X
//   $BF:DCDE  30 58        BMI $DD38
//   $BF:DCE0  BD 45 0D     LDA $0D45,X
//   $BF:DCE3  C9 1C 00     CMP #$001C
//   $BF:DCE6  F0 6C        BEQ $DD54
//   $BF:DCE8  A6 88        LDX $88
//   $BF:DCEA  BD F1 0E     LDA $0EF1,X
//   $BF:DCED  10 40        BPL $DD2F
//   $BF:DCEF  BD A5 12     LDA $12A5,X
//   $BF:DCF2  29 01 01     AND #$0101
//   $BF:DCF5  C9 01 01     CMP #$0101
//   $BF:DCF8  F0 0A        BEQ $DD04
//   $BF:DCFA  A5 A8        LDA $A8
//   $BF:DCFC  38           SEC
//   $BF:DCFD  E5 B4        SBC $B4
//   $BF:DCFF  C9 10 00     CMP #$0010
//   $BF:DD02  10 2B        BPL $DD2F
//   $BF:DD04  BD 31 16     LDA $1631,X
//   $BF:DD07  C9 D0 FF     CMP #$FFD0
//   $BF:DD0A  30 09        BMI $DD15
//   $BF:DD0C  AD 79 05     LDA $0579
//   $BF:DD0F  29 F7 FF     AND #$FFF7
//   $BF:DD12  8D 79 05     STA $0579
//   $BF:DD15  20 17 DC     JSR $DC17
//   $BF:DD18  A6 82        LDX $82
//   $BF:DD1A  A9 01 00     LDA #$0001
//   $BF:DD1D  9D 29 10     STA $1029,X
//   $BF:DD20  BD 45 0D     LDA $0D45,X
//   $BF:DD23  C9 1F 00     CMP #$001F
//   $BF:DD26  F0 08        BEQ $DD30
//   $BF:DD28  A9 16 01     LDA #$0116
//   $BF:DD2B  22 AF 80 BE  JSL $BE:80AF
//   $BF:DD2F  6B           RTL
//   $BF:DD30  A9 18 01     LDA #$0118
//   $BF:DD33  22 AF 80 BE  JSL $BE:80AF
//   $BF:DD37  6B           RTL
//   $BF:DD38  A6 88        LDX $88
//   $BF:DD3A  BD F1 0E     LDA $0EF1,X
//   $BF:DD3D  30 F0        BMI $DD2F
//   $BF:DD3F  49 FF FF     EOR #$FFFF
//   $BF:DD42  1A           INC A
//   $BF:DD43  9D F1 0E     STA $0EF1,X
//   $BF:DD46  A9 16 01     LDA #$0116
//   $BF:DD49  22 AF 80 BE  JSL $BE:80AF
//   $BF:DD4D  A9 01 00     LDA #$0001
//   $BF:DD50  20 2B FB     JSR $FB2B
//   $BF:DD53  6B           RTL
//   $BF:DD54  A6 88        LDX $88
//   $BF:DD56  BD F1 0E     LDA $0EF1,X
//   $BF:DD59  10 D4        BPL $DD2F
//   $BF:DD5B  20 17 DC     JSR $DC17
//   $BF:DD5E  A6 88        LDX $88
//   $BF:DD60  9B           TXY
//   $BF:DD61  88           DEY
//   $BF:DD62  88           DEY
//   $BF:DD63  64 76        STZ $76
//   $BF:DD65  A5 28        LDA $28
//   $BF:DD67  38           SEC
//   $BF:DD68  F9 A5 16     SBC $16A5,Y
//   $BF:DD6B  30 0A        BMI $DD77
//   $BF:DD6D  C9 28 00     CMP #$0028
//   $BF:DD70  10 05        BPL $DD77
//   $BF:DD72  A9 00 03     LDA #$0300
//   $BF:DD75  85 76        STA $76
//   $BF:DD77  A9 00 06     LDA #$0600
//   $BF:DD7A  18           CLC
//   $BF:DD7B  65 76        ADC $76
//   $BF:DD7D  9D F1 0E     STA $0EF1,X
//   $BF:DD80  A9 80 00     LDA #$0080
//   $BF:DD83  9D 95 15     STA $1595,X
//   $BF:DD86  A9 16 01     LDA #$0116
//   $BF:DD89  22 AF 80 BE  JSL $BE:80AF
//   $BF:DD8D  A9 01 00     LDA #$0001
//   $BF:DD90  20 2B FB     JSR $FB2B
//   $BF:DD93  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDCCB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDCCB_M0X0", 0xBFDCCB);

    KIT_BLOCK(0xBFDCCB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDC08, 0xBFDCCB);                                 // $BF:DCCB  JSR $DC08

    KIT_BLOCK(0xBFDCCE, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFDCCE, cpu->flag_c)) goto block_DCD9;         // $BF:DCCE  BCS $DCD9

    KIT_BLOCK(0xBFDCD0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFDCD0);                                // $BF:DCD0  JSL $BE:80E1

    KIT_BLOCK(0xBFDCD4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4DF, 0xBFDCD4);                                 // $BF:DCD4  JSL $BD:F4DF

    KIT_BLOCK(0xBFDCD8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDCD8);                                                   // $BF:DCD8  RTL

block_DCD9:
    KIT_BLOCK(0xBFDCD9, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDCD9, 0x82))); // $BF:DCD9  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDCD9, 0x0C69))); // $BF:DCDB  LDA $0C69,X
    if (kit_branch(cpu, 0xBFDCD9, cpu->flag_n)) goto block_DD38;         // $BF:DCDE  BMI $DD38

    KIT_BLOCK(0xBFDCE0, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDCE0, 0x0D45))); // $BF:DCE0  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x001C);                             // $BF:DCE3  CMP #$001C
    if (kit_branch(cpu, 0xBFDCE0, cpu->flag_z)) goto block_DD54;         // $BF:DCE6  BEQ $DD54

    KIT_BLOCK(0xBFDCE8, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDCE8, 0x88))); // $BF:DCE8  LDX $88
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDCE8, 0x0EF1)));  // $BF:DCEA  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFDCE8, !cpu->flag_n)) goto block_DD2F;        // $BF:DCED  BPL $DD2F

    KIT_BLOCK(0xBFDCEF, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDCEF, 0x12A5))); // $BF:DCEF  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x0101);                                    // $BF:DCF2  AND #$0101
    kit_cmp16<kFlagZ>(cpu, 0x0101);                                      // $BF:DCF5  CMP #$0101
    if (kit_branch(cpu, 0xBFDCEF, cpu->flag_z)) goto block_DD04;         // $BF:DCF8  BEQ $DD04

    KIT_BLOCK(0xBFDCFA, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE5, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDCFA, 0xA8))); // $BF:DCFA  LDA $A8
    kit_sec(cpu);                                                        // $BF:DCFC  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDCFA, 0xB4))); // $BF:DCFD  SBC $B4
    kit_cmp16(cpu, 0x0010);                                              // $BF:DCFF  CMP #$0010
    if (kit_branch(cpu, 0xBFDCFA, !cpu->flag_n)) goto block_DD2F;        // $BF:DD02  BPL $DD2F

block_DD04:
    KIT_BLOCK(0xBFDD04, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDD04, 0x1631))); // $BF:DD04  LDA $1631,X
    kit_cmp16(cpu, 0xFFD0);                                              // $BF:DD07  CMP #$FFD0
    if (kit_branch(cpu, 0xBFDD04, cpu->flag_n)) goto block_DD15;         // $BF:DD0A  BMI $DD15

    KIT_BLOCK(0xBFDD0C, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:DD0C  LDA $0579
    kit_and16(cpu, 0xFFF7);                                              // $BF:DD0F  AND #$FFF7
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:DD12  STA $0579

block_DD15:
    KIT_BLOCK(0xBFDD15, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDC17, 0xBFDD15);                                 // $BF:DD15  JSR $DC17

    KIT_BLOCK(0xBFDD18, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xBD, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDD18, 0x82))); // $BF:DD18  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:DD1A  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:DD1D  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDD18, 0x0D45))); // $BF:DD20  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x001F);                             // $BF:DD23  CMP #$001F
    if (kit_branch(cpu, 0xBFDD18, cpu->flag_z)) goto block_DD30;         // $BF:DD26  BEQ $DD30

    KIT_BLOCK(0xBFDD28, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0116);                                              // $BF:DD28  LDA #$0116
    KIT_JSL(lbl::Anim_Start, 0xBFDD2B);                                  // $BF:DD2B  JSL $BE:80AF

block_DD2F:
    KIT_BLOCK(0xBFDD2F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDD2F);                                                   // $BF:DD2F  RTL

block_DD30:
    KIT_BLOCK(0xBFDD30, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0118);                                              // $BF:DD30  LDA #$0118
    KIT_JSL(lbl::Anim_Start, 0xBFDD33);                                  // $BF:DD33  JSL $BE:80AF

    KIT_BLOCK(0xBFDD37, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDD37);                                                   // $BF:DD37  RTL

block_DD38:
    KIT_BLOCK(0xBFDD38, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDD38, 0x88))); // $BF:DD38  LDX $88
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDD38, 0x0EF1)));  // $BF:DD3A  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFDD38, cpu->flag_n)) goto block_DD2F;         // $BF:DD3D  BMI $DD2F

    KIT_BLOCK(0xBFDD3F, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x9D, 0xA9, 0x22}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:DD3F  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:DD42  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:DD43  STA $0EF1,X
    kit_lda16(cpu, 0x0116);                                              // $BF:DD46  LDA #$0116
    KIT_JSL(lbl::Anim_Start, 0xBFDD49);                                  // $BF:DD49  JSL $BE:80AF

    KIT_BLOCK(0xBFDD4D, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                                              // $BF:DD4D  LDA #$0001
    KIT_JSR(lbl::CODE_BFFB2B, 0xBFDD50);                                 // $BF:DD50  JSR $FB2B

    KIT_BLOCK(0xBFDD53, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDD53);                                                   // $BF:DD53  RTL

block_DD54:
    KIT_BLOCK(0xBFDD54, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDD54, 0x88))); // $BF:DD54  LDX $88
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDD54, 0x0EF1)));  // $BF:DD56  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFDD54, !cpu->flag_n)) goto block_DD2F;        // $BF:DD59  BPL $DD2F

    KIT_BLOCK(0xBFDD5B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDC17, 0xBFDD5B);                                 // $BF:DD5B  JSR $DC17

    KIT_BLOCK(0xBFDD5E, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0x88, 0x88, 0x64, 0xA5, 0x38, 0xF9, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDD5E, 0x88))); // $BF:DD5E  LDX $88
    kit_txy16<kNoFlags>(cpu);                                            // $BF:DD60  TXY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:DD61  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:DD62  DEY
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFDD5E, 0x76), 0);                     // $BF:DD63  STZ $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDD5E, 0x28))); // $BF:DD65  LDA $28
    kit_sec(cpu);                                                        // $BF:DD67  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDD5E, 0x16A5))); // $BF:DD68  SBC $16A5,Y
    if (kit_branch(cpu, 0xBFDD5E, cpu->flag_n)) goto block_DD77;         // $BF:DD6B  BMI $DD77

    KIT_BLOCK(0xBFDD6D, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN>(cpu, 0x0028);                                      // $BF:DD6D  CMP #$0028
    if (kit_branch(cpu, 0xBFDD6D, !cpu->flag_n)) goto block_DD77;        // $BF:DD70  BPL $DD77

    KIT_BLOCK(0xBFDD72, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16<kNoFlags>(cpu, 0x0300);                                    // $BF:DD72  LDA #$0300
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFDD72, 0x76), cpu->a);                // $BF:DD75  STA $76

block_DD77:
    KIT_BLOCK(0xBFDD77, kit_cycles(kW16, kW16, {0xA9, 0x18, 0x65, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $BF:DD77  LDA #$0600
    kit_clc(cpu);                                                        // $BF:DD7A  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDD77, 0x76))); // $BF:DD7B  ADC $76
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:DD7D  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0080);                                    // $BF:DD80  LDA #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $BF:DD83  STA $1595,X
    kit_lda16(cpu, 0x0116);                                              // $BF:DD86  LDA #$0116
    KIT_JSL(lbl::Anim_Start, 0xBFDD89);                                  // $BF:DD89  JSL $BE:80AF

    KIT_BLOCK(0xBFDD8D, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                                              // $BF:DD8D  LDA #$0001
    KIT_JSR(lbl::CODE_BFFB2B, 0xBFDD90);                                 // $BF:DD90  JSR $FB2B

    KIT_BLOCK(0xBFDD93, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDD93);                                                   // $BF:DD93  RTL
}
