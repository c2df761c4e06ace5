// State 1 of the credits controller: the timed spawn list. The slot's
// $116D names the next 18-byte record in bank $81 (DP $BE). An end record
// (bit 15 of its delay) sets state 2 and the countdown (+2) in $1375.
// Otherwise the record waits until the frame counter $1375 equals its
// delay, counting up; when due, it spawns the object (`CODE_B58041`, three
// VRAM blocks, when the record names a caption, else `CODE_B5804C`; init
// script $B5:FE01, DB saved around the call) and fills the slot that
// SpawnedSpriteSlot names: state, $152D and $1561 cleared, x = $00C8 + x
// offset, y = $013C + y offset, x velocity with its sign as the horizontal
// flip, the display word in $0B8D and $0A7D, the palette from `CODE_BDF1F0`
// in bits 9-11 of $0C69 with priority 3, and the script started by
// `CODE_81D8BA`. A caption record sets the caption line to the word it
// points to, level and step 0. Then $116D moves 18 on and $1375 back to 0.
// A failed spawn (carry set) fills no slot and requests no palette (mend
// spawn_failed at $81:D50B, on to the caption test): the record is consumed
// and a caption still shown. The console's bytes fill the slot the spawn
// left (0, or one still free) whatever the carry says (a deliberate
// departure of the translation).
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call sites fix the instruction lengths (the record index steps by INY
// INY from +2 to +14). The caption block's bytes are not fixed by them:
// its 23 bytes hold two loads of 0 and a TAY of ours.
//
// free bytes: $81:D4D4 $81:D5A0 $BE direct page, not absolute $00BE (shortest)
// free bytes: $81:D50F $81:D55D $86 direct page, not absolute $0086 (shortest)
// free bytes: $81:D557 $8C direct page, not absolute $008C (shortest)
// free bytes: $81:D587 $C0 direct page, not absolute $00C0 (shortest)
// free bytes: $81:D59E $82 direct page, not absolute $0082 (shortest)
// free bytes: $81:D500 BRA, not JMP (shortest)
// stated at: $81:D4CE block
// stated at: $81:D4DA block
// stated at: $81:D4DF block
// stated at: $81:D4E2 RTL
// stated at: $81:D4E3 block
// stated at: $81:D4EF RTL
// stated at: $81:D4F0 block
// stated at: $81:D4F7 block
// stated at: $81:D4FB JSL CODE_B58041
// stated at: $81:D4FF block
// stated at: $81:D502 block
// stated at: $81:D506 JSL CODE_B5804C
// stated at: $81:D50A block
// stated at: $81:D50B block
// stated at: $81:D559 JSL CODE_BDF1F0
// stated at: $81:D55D block
// stated at: $81:D577 JSL CODE_81D8BA
// stated at: $81:D57B block
// stated at: $81:D587 block
// stated at: $81:D59E block
// stated at: $81:D5AC RTL
//
// precision: reconstructed
//
//   $81:D4CE  BB           TYX
//   $81:D4CF  4B           PHK
//   $81:D4D0  AB           PLB
//   $81:D4D1  BD 6D 11     LDA $116D,X
//   $81:D4D4  85 BE        STA $BE
//   $81:D4D6  B2 BE        LDA ($BE)
//   $81:D4D8  30 09        BMI $D4E3
//   $81:D4DA  DD 75 13     CMP $1375,X
//   $81:D4DD  F0 11        BEQ $D4F0
//   $81:D4DF  FE 75 13     INC $1375,X
//   $81:D4E2  6B           RTL
//   $81:D4E3  A9 02 00     LDA #$0002
//   $81:D4E6  9D 29 10     STA $1029,X
//   $81:D4E9  A8           TAY
//   $81:D4EA  B1 BE        LDA ($BE),Y
//   $81:D4EC  9D 75 13     STA $1375,X
//   $81:D4EF  6B           RTL
//   $81:D4F0  A0 10 00     LDY #$0010
//   $81:D4F3  B1 BE        LDA ($BE),Y
//   $81:D4F5  F0 0B        BEQ $D502
//   $81:D4F7  A0 01 FE     LDY #$FE01
//   $81:D4FA  8B           PHB
//   $81:D4FB  22 41 80 B5  JSL $B5:8041
//   $81:D4FF  AB           PLB
//   $81:D500  80 09        BRA $D50B
//   $81:D502  A0 01 FE     LDY #$FE01
//   $81:D505  8B           PHB
//   $81:D506  22 4C 80 B5  JSL $B5:804C
//   $81:D50A  AB           PLB
//   $81:D50B  A9 00 00     LDA #$0000  // mend spawn_failed $D57C
//   $81:D50E  5B           TCD
//   $81:D50F  A6 86        LDX $86
//   $81:D511  A0 02 00     LDY #$0002
//   $81:D514  B1 BE        LDA ($BE),Y
//   $81:D516  9D 29 10     STA $1029,X
//   $81:D519  9E 2D 15     STZ $152D,X
//   $81:D51C  9E 61 15     STZ $1561,X
//   $81:D51F  C8           INY
//   $81:D520  C8           INY
//   $81:D521  18           CLC
//   $81:D522  A9 C8 00     LDA #$00C8
//   $81:D525  71 BE        ADC ($BE),Y
//   $81:D527  9D 19 0B     STA $0B19,X
//   $81:D52A  C8           INY
//   $81:D52B  C8           INY
//   $81:D52C  18           CLC
//   $81:D52D  A9 3C 01     LDA #$013C
//   $81:D530  71 BE        ADC ($BE),Y
//   $81:D532  9D C1 0B     STA $0BC1,X
//   $81:D535  C8           INY
//   $81:D536  C8           INY
//   $81:D537  B1 BE        LDA ($BE),Y
//   $81:D539  9D 89 0E     STA $0E89,X
//   $81:D53C  4A           LSR A
//   $81:D53D  5D 69 0C     EOR $0C69,X
//   $81:D540  29 00 40     AND #$4000
//   $81:D543  5D 69 0C     EOR $0C69,X
//   $81:D546  9D 69 0C     STA $0C69,X
//   $81:D549  C8           INY
//   $81:D54A  C8           INY
//   $81:D54B  B1 BE        LDA ($BE),Y
//   $81:D54D  9D 8D 0B     STA $0B8D,X
//   $81:D550  9D 7D 0A     STA $0A7D,X
//   $81:D553  C8           INY
//   $81:D554  C8           INY
//   $81:D555  B1 BE        LDA ($BE),Y
//   $81:D557  85 8C        STA $8C
//   $81:D559  22 F0 F1 BD  JSL $BD:F1F0
//   $81:D55D  A6 86        LDX $86
//   $81:D55F  5D 69 0C     EOR $0C69,X
//   $81:D562  29 00 0E     AND #$0E00
//   $81:D565  5D 69 0C     EOR $0C69,X
//   $81:D568  09 00 30     ORA #$3000
//   $81:D56B  9D 69 0C     STA $0C69,X
//   $81:D56E  C8           INY
//   $81:D56F  C8           INY
//   $81:D570  A9 00 00     LDA #$0000
//   $81:D573  5B           TCD
//   $81:D574  B1 BE        LDA ($BE),Y
//   $81:D576  8B           PHB
//   $81:D577  22 BA D8 81  JSL $81:D8BA
//   $81:D57B  AB           PLB
//   $81:D57C  A0 10 00     LDY #$0010
//   $81:D57F  A9 00 00     LDA #$0000
//   $81:D582  5B           TCD
//   $81:D583  B1 BE        LDA ($BE),Y
//   $81:D585  F0 17        BEQ $D59E
//   $81:D587  85 C0        STA $C0
//   $81:D589  B2 C0        LDA ($C0)
//   $81:D58B  8F B5 36 7F  STA $7F:36B5
//   $81:D58F  A9 00 00     LDA #$0000
//   $81:D592  8F B7 36 7F  STA $7F:36B7
//   $81:D596  A9 00 00     LDA #$0000
//   $81:D599  8F B9 36 7F  STA $7F:36B9
//   $81:D59D  A8           TAY
//   $81:D59E  A6 82        LDX $82
//   $81:D5A0  A5 BE        LDA $BE
//   $81:D5A2  18           CLC
//   $81:D5A3  69 12 00     ADC #$0012
//   $81:D5A6  9D 6D 11     STA $116D,X
//   $81:D5A9  9E 75 13     STZ $1375,X
//   $81:D5AC  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D4CE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D4CE_M0X0", 0x81D4CE);

    KIT_BLOCK(0x81D4CE, kit_cycles(kW16, kW16, {0xBB, 0x4B, 0xAB, 0xBD, 0x85, 0xB2, 0x30}));
    kit_tyx16<kNoFlags>(cpu);                                            // $81:D4CE  TYX
    kit_phk(cpu);                                                        // $81:D4CF  PHK
    kit_plb<kNoFlags>(cpu);                                              // $81:D4D0  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D4CE, 0x116D))); // $81:D4D1  LDA $116D,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D4CE, 0xBE), cpu->a);                // $81:D4D4  STA $BE
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_ind_c(cpu, 0x81D4CE, 0xBE))); // $81:D4D6  LDA ($BE)
    if (kit_branch(cpu, 0x81D4CE, cpu->flag_n)) goto block_D4E3;         // $81:D4D8  BMI $D4E3

    KIT_BLOCK(0x81D4DA, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D4DA, 0x1375))); // $81:D4DA  CMP $1375,X
    if (kit_branch(cpu, 0x81D4DA, cpu->flag_z)) goto block_D4F0;         // $81:D4DD  BEQ $D4F0

    KIT_BLOCK(0x81D4DF, kit_cycles(kW16, kW16, {0xFE, 0x6B}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1375));                              // $81:D4DF  INC $1375,X
    KIT_RTL(0x81D4E2);                                                   // $81:D4E2  RTL

block_D4E3:
    KIT_BLOCK(0x81D4E3, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA8, 0xB1, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $81:D4E3  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $81:D4E6  STA $1029,X
    kit_tay16<kNoFlags>(cpu);                                            // $81:D4E9  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0x81D4E3, 0xBE))); // $81:D4EA  LDA ($BE),Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $81:D4EC  STA $1375,X
    KIT_RTL(0x81D4EF);                                                   // $81:D4EF  RTL

block_D4F0:
    KIT_BLOCK(0x81D4F0, kit_cycles(kW16, kW16, {0xA0, 0xB1, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, 0x0010);                                    // $81:D4F0  LDY #$0010
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0x81D4F0, 0xBE))); // $81:D4F3  LDA ($BE),Y
    if (kit_branch(cpu, 0x81D4F0, cpu->flag_z)) goto block_D502;         // $81:D4F5  BEQ $D502

    KIT_BLOCK(0x81D4F7, kit_cycles(kW16, kW16, {0xA0, 0x8B, 0x22}));
    kit_ldy16(cpu, 0xFE01);                                              // $81:D4F7  LDY #$FE01
    kit_phb(cpu);                                                        // $81:D4FA  PHB
    KIT_JSL(lbl::CODE_B58041, 0x81D4FB);                                 // $81:D4FB  JSL $B5:8041

    KIT_BLOCK(0x81D4FF, kit_cycles(kW16, kW16, {0xAB, 0x80}));
    kit_plb(cpu);                                                        // $81:D4FF  PLB
    goto block_D50B;                                                     // $81:D500  BRA $D50B

block_D502:
    KIT_BLOCK(0x81D502, kit_cycles(kW16, kW16, {0xA0, 0x8B, 0x22}));
    kit_ldy16(cpu, 0xFE01);                                              // $81:D502  LDY #$FE01
    kit_phb(cpu);                                                        // $81:D505  PHB
    KIT_JSL(lbl::CODE_B5804C, 0x81D506);                                 // $81:D506  JSL $B5:804C

    KIT_BLOCK(0x81D50A, kit_cycles(kW16, kW16, {0xAB}));
    kit_plb(cpu);                                                        // $81:D50A  PLB

block_D50B:
    if (mend::spawn_failed(cpu)) goto block_D57C;                        // mend spawn_failed
    KIT_BLOCK(0x81D50B, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xA6, 0xA0, 0xB1, 0x9D, 0x9E, 0x9E, 0xC8, 0xC8, 0x18, 0xA9, 0x71, 0x9D, 0xC8, 0xC8, 0x18, 0xA9, 0x71, 0x9D, 0xC8, 0xC8, 0xB1, 0x9D, 0x4A, 0x5D, 0x29, 0x5D, 0x9D, 0xC8, 0xC8, 0xB1, 0x9D, 0x9D, 0xC8, 0xC8, 0xB1, 0x85, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $81:D50B  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $81:D50E  TCD
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D50B, 0x86))); // $81:D50F  LDX $86
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $81:D511  LDY #$0002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0x81D50B, 0xBE))); // $81:D514  LDA ($BE),Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $81:D516  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), 0);                            // $81:D519  STZ $152D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), 0);                            // $81:D51C  STZ $1561,X
    kit_iny16<kNoFlags>(cpu);                                            // $81:D51F  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D520  INY
    kit_clc(cpu);                                                        // $81:D521  CLC
    kit_lda16<kNoFlags>(cpu, 0x00C8);                                    // $81:D522  LDA #$00C8
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0x81D50B, 0xBE))); // $81:D525  ADC ($BE),Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $81:D527  STA $0B19,X
    kit_iny16<kNoFlags>(cpu);                                            // $81:D52A  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D52B  INY
    kit_clc(cpu);                                                        // $81:D52C  CLC
    kit_lda16<kNoFlags>(cpu, 0x013C);                                    // $81:D52D  LDA #$013C
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0x81D50B, 0xBE))); // $81:D530  ADC ($BE),Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $81:D532  STA $0BC1,X
    kit_iny16<kNoFlags>(cpu);                                            // $81:D535  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D536  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0x81D50B, 0xBE))); // $81:D537  LDA ($BE),Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $81:D539  STA $0E89,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $81:D53C  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D50B, 0x0C69))); // $81:D53D  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $81:D540  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D50B, 0x0C69))); // $81:D543  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $81:D546  STA $0C69,X
    kit_iny16<kNoFlags>(cpu);                                            // $81:D549  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D54A  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0x81D50B, 0xBE))); // $81:D54B  LDA ($BE),Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $81:D54D  STA $0B8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0A7D), cpu->a);                       // $81:D550  STA $0A7D,X
    kit_iny16<kNoFlags>(cpu);                                            // $81:D553  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D554  INY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0x81D50B, 0xBE))); // $81:D555  LDA ($BE),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D50B, 0x8C), cpu->a);                // $81:D557  STA $8C
    KIT_JSL(lbl::CODE_BDF1F0, 0x81D559);                                 // $81:D559  JSL $BD:F1F0

    KIT_BLOCK(0x81D55D, kit_cycles(kW16, kW16, {0xA6, 0x5D, 0x29, 0x5D, 0x09, 0x9D, 0xC8, 0xC8, 0xA9, 0x5B, 0xB1, 0x8B, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D55D, 0x86))); // $81:D55D  LDX $86
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D55D, 0x0C69))); // $81:D55F  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $81:D562  AND #$0E00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D55D, 0x0C69))); // $81:D565  EOR $0C69,X
    kit_ora16<kNoFlags>(cpu, 0x3000);                                    // $81:D568  ORA #$3000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $81:D56B  STA $0C69,X
    kit_iny16<kNoFlags>(cpu);                                            // $81:D56E  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D56F  INY
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $81:D570  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $81:D573  TCD
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0x81D55D, 0xBE))); // $81:D574  LDA ($BE),Y
    kit_phb(cpu);                                                        // $81:D576  PHB
    KIT_JSL(lbl::CODE_81D8BA, 0x81D577);                                 // $81:D577  JSL $81:D8BA

    KIT_BLOCK(0x81D57B, kit_cycles(kW16, kW16, {0xAB}));
    kit_plb<kNoFlags>(cpu);                                              // $81:D57B  PLB

block_D57C:
    KIT_BLOCK(0x81D57C, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x5B, 0xB1, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, 0x0010);                                    // $81:D57C  LDY #$0010
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $81:D57F  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $81:D582  TCD
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0x81D57C, 0xBE))); // $81:D583  LDA ($BE),Y
    if (kit_branch(cpu, 0x81D57C, cpu->flag_z)) goto block_D59E;         // $81:D585  BEQ $D59E

    KIT_BLOCK(0x81D587, kit_cycles(kW16, kW16, {0x85, 0xB2, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0xA8}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D587, 0xC0), cpu->a);                // $81:D587  STA $C0
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_c(cpu, 0x81D587, 0xC0))); // $81:D589  LDA ($C0)
    kit_wr16(cpu, kit_long(cpu, 0x7F36B5), cpu->a);                      // $81:D58B  STA $7F:36B5
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $81:D58F  LDA #$0000
    kit_wr16(cpu, kit_long(cpu, 0x7F36B7), cpu->a);                      // $81:D592  STA $7F:36B7
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $81:D596  LDA #$0000
    kit_wr16(cpu, kit_long(cpu, 0x7F36B9), cpu->a);                      // $81:D599  STA $7F:36B9
    kit_tay16<kNoFlags>(cpu);                                            // $81:D59D  TAY

block_D59E:
    KIT_BLOCK(0x81D59E, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x18, 0x69, 0x9D, 0x9E, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D59E, 0x82))); // $81:D59E  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D59E, 0xBE))); // $81:D5A0  LDA $BE
    kit_clc(cpu);                                                        // $81:D5A2  CLC
    kit_adc16(cpu, 0x0012);                                              // $81:D5A3  ADC #$0012
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $81:D5A6  STA $116D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $81:D5A9  STZ $1375,X
    KIT_RTL(0x81D5AC);                                                   // $81:D5AC  RTL
}
