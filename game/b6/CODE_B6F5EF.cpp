// Follow point of the parrot buddy: 12 pixels behind the active hero (+12
// when bit 14 of the hero's $0C69 is set, else -12) and 48 above it, in DP
// $76/$78; a point below screen row 224 (YReference - y - camera y) is moved
// up onto that row. Then the target speeds (CODE_B6F632, CODE_B6F664); RTS
// with X = the parrot's slot.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
// Not fixed by them: the negations are EOR #$FFFF, INC A (as the animation
// rate's are), and the row limit is applied as y + (r - $E0).
//
// free bytes: $B6:F604 $76 direct page, not absolute $0076 (shortest)
// free bytes: $B6:F60D $B6:F612 $B6:F627 $B6:F629 $78 direct page, not absolute $0078 (shortest)
// free bytes: $B6:F60F $4A direct page, not absolute $004A (shortest)
// stated at: $B6:F5EF JSL Player_GetIndexOffset_Far
// stated at: $B6:F5F3 block
// stated at: $B6:F5FC block
// stated at: $B6:F600 block
// stated at: $B6:F622 block
// stated at: $B6:F62B block
// stated at: $B6:F62B JSR CODE_B6F632
// stated at: $B6:F62E block
// stated at: $B6:F62E JSR CODE_B6F664
// stated at: $B6:F631 block
//
// precision: reconstructed
//
//   $B6:F5EF  22 9C 9B 80  JSL $80:9B9C
//   $B6:F5F3  BB           TYX
//   $B6:F5F4  A9 F4 FF     LDA #$FFF4
//   $B6:F5F7  3C 69 0C     BIT $0C69,X
//   $B6:F5FA  50 04        BVC $F600
//   $B6:F5FC  49 FF FF     EOR #$FFFF
//   $B6:F5FF  1A           INC A
//   $B6:F600  18           CLC
//   $B6:F601  7D 19 0B     ADC $0B19,X
//   $B6:F604  85 76        STA $76
//   $B6:F606  BD C1 0B     LDA $0BC1,X
//   $B6:F609  18           CLC
//   $B6:F60A  69 30 00     ADC #$0030
//   $B6:F60D  85 78        STA $78
//   $B6:F60F  A5 4A        LDA $4A
//   $B6:F611  38           SEC
//   $B6:F612  E5 78        SBC $78
//   $B6:F614  38           SEC
//   $B6:F615  ED 95 08     SBC $0895
//   $B6:F618  49 FF FF     EOR #$FFFF
//   $B6:F61B  1A           INC A
//   $B6:F61C  18           CLC
//   $B6:F61D  69 E0 00     ADC #$00E0
//   $B6:F620  10 09        BPL $F62B
//   $B6:F622  49 FF FF     EOR #$FFFF
//   $B6:F625  1A           INC A
//   $B6:F626  18           CLC
//   $B6:F627  65 78        ADC $78
//   $B6:F629  85 78        STA $78
//   $B6:F62B  20 32 F6     JSR $F632
//   $B6:F62E  20 64 F6     JSR $F664
//   $B6:F631  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F5EF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F5EF_M0X0", 0xB6F5EF);

    KIT_BLOCK(0xB6F5EF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6F5EF);                   // $B6:F5EF  JSL $80:9B9C

    KIT_BLOCK(0xB6F5F3, kit_cycles(kW16, kW16, {0xBB, 0xA9, 0x3C, 0x50}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:F5F3  TYX
    kit_lda16<kNoFlags>(cpu, 0xFFF4);                                    // $B6:F5F4  LDA #$FFF4
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F5F3, 0x0C69))); // $B6:F5F7  BIT $0C69,X
    if (kit_branch(cpu, 0xB6F5F3, !cpu->flag_v)) goto block_F600;        // $B6:F5FA  BVC $F600

    KIT_BLOCK(0xB6F5FC, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:F5FC  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:F5FF  INC A

block_F600:
    KIT_BLOCK(0xB6F600, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x85, 0xBD, 0x18, 0x69, 0x85, 0xA5, 0x38, 0xE5, 0x38, 0xED, 0x49, 0x1A, 0x18, 0x69, 0x10}));
    kit_clc(cpu);                                                        // $B6:F600  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F600, 0x0B19))); // $B6:F601  ADC $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F600, 0x76), cpu->a);                // $B6:F604  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F600, 0x0BC1))); // $B6:F606  LDA $0BC1,X
    kit_clc(cpu);                                                        // $B6:F609  CLC
    kit_adc16<kNoFlags>(cpu, 0x0030);                                    // $B6:F60A  ADC #$0030
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F600, 0x78), cpu->a);                // $B6:F60D  STA $78
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F600, 0x4A))); // $B6:F60F  LDA $4A
    kit_sec(cpu);                                                        // $B6:F611  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F600, 0x78))); // $B6:F612  SBC $78
    kit_sec(cpu);                                                        // $B6:F614  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $B6:F615  SBC $0895
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:F618  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:F61B  INC A
    kit_clc(cpu);                                                        // $B6:F61C  CLC
    kit_adc16(cpu, 0x00E0);                                              // $B6:F61D  ADC #$00E0
    if (kit_branch(cpu, 0xB6F600, !cpu->flag_n)) goto block_F62B;        // $B6:F620  BPL $F62B

    KIT_BLOCK(0xB6F622, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x18, 0x65, 0x85}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:F622  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:F625  INC A
    kit_clc(cpu);                                                        // $B6:F626  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F622, 0x78)));        // $B6:F627  ADC $78
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F622, 0x78), cpu->a);                // $B6:F629  STA $78

block_F62B:
    KIT_BLOCK(0xB6F62B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F632, 0xB6F62B);                                 // $B6:F62B  JSR $F632

    KIT_BLOCK(0xB6F62E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F664, 0xB6F62E);                                 // $B6:F62E  JSR $F664

    KIT_BLOCK(0xB6F631, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6F631);                                                   // $B6:F631  RTS
}
