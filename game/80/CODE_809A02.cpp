// Level frame routine with a sequencer step: joypads and the pause branch;
// the camera y words ($0895, $0897) kept across scanner, sprite pass and
// camera; the vertical shake offset shifted right arithmetically by 9; OAM
// and HUD, sequencer operation 6, one extra sprite (slot offset in dp $DD)
// for the draw list, element step, hidden OAM entries; then 64 pairs of words
// of the per-line table in bank $7F from the camera x; palette effects end
// the frame. The bytes are reconstructed from the routine's steps.
//
// free bytes: $80:9A55 $DD direct page, not absolute $00DD (shortest)
// free bytes: $80:9A74 $80:9A82 $6C direct page, not absolute $006C (shortest)
// free bytes: $80:9A80 $80:9A93 $4C direct page, not absolute $004C (shortest)
// extent: $80:9A02-$9AA4, the routine's stated addresses, up to the next label CODE_809AA5
// stated at: $80:9A02 block
// stated at: $80:9A02 JSR CODE_80A257
// stated at: $80:9A05 block
// stated at: $80:9A05 BNE
// stated at: $80:9A07 block
// stated at: $80:9A0F JSL CODE_BDF8A2
// stated at: $80:9A13 block
// stated at: $80:9A13 JSL CODE_BF8000
// stated at: $80:9A17 block
// stated at: $80:9A17 JSR CODE_809BEC
// stated at: $80:9A1A block
// stated at: $80:9A27 block
// stated at: $80:9A4B STA
// stated at: $80:9A4E block
// stated at: $80:9A4E JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:9A51 block
// stated at: $80:9A51 JSL CODE_81D311
// stated at: $80:9A55 block
// stated at: $80:9A59 block
// stated at: $80:9A5F JSL CODE_BBA772
// stated at: $80:9A63 block
// stated at: $80:9A63 JSL CODE_B8B503
// stated at: $80:9A67 block
// stated at: $80:9A67 JSR CODE_80A203
// stated at: $80:9A6A block
// stated at: $80:9A8B block
// stated at: $80:9AA1 block
// stated at: $80:9AA1 PLB
// stated at: $80:9AA2 JMP CODE_80AFBA
//
// precision: reconstructed
//
//   $80:9A02  20 57 A2     JSR $A257
//   $80:9A05  D0 F8        BNE $99FF
//   $80:9A07  AD 95 08     LDA $0895
//   $80:9A0A  48           PHA
//   $80:9A0B  AD 97 08     LDA $0897
//   $80:9A0E  48           PHA
//   $80:9A0F  22 A2 F8 BD  JSL $BD:F8A2
//   $80:9A13  22 00 80 BF  JSL $BF:8000
//   $80:9A17  20 EC 9B     JSR $9BEC
//   $80:9A1A  68           PLA
//   $80:9A1B  8D 97 08     STA $0897
//   $80:9A1E  68           PLA
//   $80:9A1F  8D 95 08     STA $0895
//   $80:9A22  AD F7 1A     LDA $1AF7
//   $80:9A25  F0 27        BEQ $9A4E
//   $80:9A27  C9 00 80     CMP #$8000
//   $80:9A2A  6A           ROR A
//   $80:9A2B  C9 00 80     CMP #$8000
//   $80:9A2E  6A           ROR A
//   $80:9A2F  C9 00 80     CMP #$8000
//   $80:9A32  6A           ROR A
//   $80:9A33  C9 00 80     CMP #$8000
//   $80:9A36  6A           ROR A
//   $80:9A37  C9 00 80     CMP #$8000
//   $80:9A3A  6A           ROR A
//   $80:9A3B  C9 00 80     CMP #$8000
//   $80:9A3E  6A           ROR A
//   $80:9A3F  C9 00 80     CMP #$8000
//   $80:9A42  6A           ROR A
//   $80:9A43  C9 00 80     CMP #$8000
//   $80:9A46  6A           ROR A
//   $80:9A47  C9 00 80     CMP #$8000
//   $80:9A4A  6A           ROR A
//   $80:9A4B  8D F7 1A     STA $1AF7
//   $80:9A4E  20 50 A1     JSR $A150
//   $80:9A51  22 11 D3 81  JSL $81:D311
//   $80:9A55  A4 DD        LDY $DD
//   $80:9A57  F0 0A        BEQ $9A63
//   $80:9A59  A2 A0 10     LDX #$10A0
//   $80:9A5C  A9 10 0E     LDA #$0E10
//   $80:9A5F  22 72 A7 BB  JSL $BB:A772
//   $80:9A63  22 03 B5 B8  JSL $B8:B503
//   $80:9A67  20 03 A2     JSR $A203
//   $80:9A6A  F4 7F 80     PEA $807F
//   $80:9A6D  AB           PLB
//   $80:9A6E  AF 8B 08 00  LDA $00:088B
//   $80:9A72  4A           LSR A
//   $80:9A73  4A           LSR A
//   $80:9A74  85 6C        STA $6C
//   $80:9A76  4A           LSR A
//   $80:9A77  4A           LSR A
//   $80:9A78  18           CLC
//   $80:9A79  6F 8B 08 00  ADC $00:088B
//   $80:9A7D  49 FF FF     EOR #$FFFF
//   $80:9A80  85 4C        STA $4C
//   $80:9A82  A5 6C        LDA $6C
//   $80:9A84  A2 01 00     LDX #$0001
//   $80:9A87  A0 E1 01     LDY #$01E1
//   $80:9A8A  18           CLC
//   $80:9A8B  9D 00 02     STA $0200,X
//   $80:9A8E  99 00 02     STA $0200,Y
//   $80:9A91  EB           XBA
//   $80:9A92  18           CLC
//   $80:9A93  65 4C        ADC $4C
//   $80:9A95  EB           XBA
//   $80:9A96  88           DEY
//   $80:9A97  88           DEY
//   $80:9A98  88           DEY
//   $80:9A99  E8           INX
//   $80:9A9A  E8           INX
//   $80:9A9B  E8           INX
//   $80:9A9C  E0 C1 00     CPX #$00C1
//   $80:9A9F  D0 EA        BNE $9A8B
//   $80:9AA1  AB           PLB
//   $80:9AA2  4C BA AF     JMP $AFBA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809A02_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809A02_M0X0", 0x809A02);

    KIT_BLOCK(0x809A02, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x809A02);                                 // $80:9A02  JSR $A257

    KIT_BLOCK(0x809A05, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x809A05, !cpu->flag_z)) KIT_JMP(lbl::CODE_8099FF, 0x809A05); // $80:9A05  BNE $99FF

    KIT_BLOCK(0x809A07, kit_cycles(kW16, kW16, {0xAD, 0x48, 0xAD, 0x48, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $80:9A07  LDA $0895
    kit_pha16(cpu);                                                      // $80:9A0A  PHA
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0897)));                 // $80:9A0B  LDA $0897
    kit_pha16(cpu);                                                      // $80:9A0E  PHA
    KIT_JSL(lbl::CODE_BDF8A2, 0x809A0F);                                 // $80:9A0F  JSL $BD:F8A2

    KIT_BLOCK(0x809A13, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x809A13);                                 // $80:9A13  JSL $BF:8000

    KIT_BLOCK(0x809A17, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x809A17);                                 // $80:9A17  JSR $9BEC

    KIT_BLOCK(0x809A1A, kit_cycles(kW16, kW16, {0x68, 0x8D, 0x68, 0x8D, 0xAD, 0xF0}));
    kit_pla16<kNoFlags>(cpu);                                            // $80:9A1A  PLA
    kit_wr16(cpu, kit_abs(cpu, 0x0897), cpu->a);                         // $80:9A1B  STA $0897
    kit_pla16<kNoFlags>(cpu);                                            // $80:9A1E  PLA
    kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);                         // $80:9A1F  STA $0895
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AF7)));                 // $80:9A22  LDA $1AF7
    if (kit_branch(cpu, 0x809A1A, cpu->flag_z)) goto block_9A4E;         // $80:9A25  BEQ $9A4E

    KIT_BLOCK(0x809A27, kit_cycles(kW16, kW16, {0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x8D}));
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9A27  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:9A2A  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9A2B  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:9A2E  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9A2F  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:9A32  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9A33  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:9A36  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9A37  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:9A3A  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9A3B  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:9A3E  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9A3F  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:9A42  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9A43  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:9A46  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:9A47  CMP #$8000
    kit_ror_a16(cpu);                                                    // $80:9A4A  ROR A
    kit_wr16(cpu, kit_abs(cpu, 0x1AF7), cpu->a);                         // $80:9A4B  STA $1AF7

block_9A4E:
    KIT_BLOCK(0x809A4E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x809A4E);                    // $80:9A4E  JSR $A150

    KIT_BLOCK(0x809A51, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81D311, 0x809A51);                                 // $80:9A51  JSL $81:D311

    KIT_BLOCK(0x809A55, kit_cycles(kW16, kW16, {0xA4, 0xF0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809A55, 0xDD)));        // $80:9A55  LDY $DD
    if (kit_branch(cpu, 0x809A55, cpu->flag_z)) goto block_9A63;         // $80:9A57  BEQ $9A63

    KIT_BLOCK(0x809A59, kit_cycles(kW16, kW16, {0xA2, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x10A0);                                    // $80:9A59  LDX #$10A0
    kit_lda16(cpu, 0x0E10);                                              // $80:9A5C  LDA #$0E10
    KIT_JSL(lbl::CODE_BBA772, 0x809A5F);                                 // $80:9A5F  JSL $BB:A772

block_9A63:
    KIT_BLOCK(0x809A63, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x809A63);                                 // $80:9A63  JSL $B8:B503

    KIT_BLOCK(0x809A67, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x809A67);                                 // $80:9A67  JSR $A203

    KIT_BLOCK(0x809A6A, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xAF, 0x4A, 0x4A, 0x85, 0x4A, 0x4A, 0x18, 0x6F, 0x49, 0x85, 0xA5, 0xA2, 0xA0, 0x18}));
    kit_pea(cpu, 0x807F);                                                // $80:9A6A  PEA $807F
    kit_plb<kNoFlags>(cpu);                                              // $80:9A6D  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x00088B)));    // $80:9A6E  LDA $00:088B
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:9A72  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:9A73  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x809A6A, 0x6C), cpu->a);                // $80:9A74  STA $6C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:9A76  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:9A77  LSR A
    kit_clc(cpu);                                                        // $80:9A78  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x00088B)));    // $80:9A79  ADC $00:088B
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:9A7D  EOR #$FFFF
    kit_wr16(cpu, kit_dp_c(cpu, 0x809A6A, 0x4C), cpu->a);                // $80:9A80  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809A6A, 0x6C))); // $80:9A82  LDA $6C
    kit_ldx16<kNoFlags>(cpu, 0x0001);                                    // $80:9A84  LDX #$0001
    kit_ldy16<kNoFlags>(cpu, 0x01E1);                                    // $80:9A87  LDY #$01E1
    kit_clc(cpu);                                                        // $80:9A8A  CLC

block_9A8B:
    KIT_BLOCK(0x809A8B, kit_cycles(kW16, kW16, {0x9D, 0x99, 0xEB, 0x18, 0x65, 0xEB, 0x88, 0x88, 0x88, 0xE8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0200), cpu->a);                       // $80:9A8B  STA $0200,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0200), cpu->a);                       // $80:9A8E  STA $0200,Y
    kit_xba<kNoFlags>(cpu);                                              // $80:9A91  XBA
    kit_clc(cpu);                                                        // $80:9A92  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809A8B, 0x4C))); // $80:9A93  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $80:9A95  XBA
    kit_dey16<kNoFlags>(cpu);                                            // $80:9A96  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $80:9A97  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $80:9A98  DEY
    kit_inx16<kNoFlags>(cpu);                                            // $80:9A99  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:9A9A  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:9A9B  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x00C1);                             // $80:9A9C  CPX #$00C1
    if (kit_branch(cpu, 0x809A8B, !cpu->flag_z)) goto block_9A8B;        // $80:9A9F  BNE $9A8B

    KIT_BLOCK(0x809AA1, kit_cycles(kW16, kW16, {0xAB, 0x4C}));
    kit_plb(cpu);                                                        // $80:9AA1  PLB
    KIT_JMP(lbl::CODE_80AFBA, 0x809AA2);                                 // $80:9AA2  JMP $AFBA
}
