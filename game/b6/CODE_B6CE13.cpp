// Release phase (phase 1, Y = the controller): MinigameTimer - 1, a branch into CODE_B6CE00 while
// the result is not negative. On the run it turns negative the controller moves to its release
// point (x + (byte $0DB9 - byte $0DBA, 8-bit) / 2, y + $60), an effect sprite ($B5:F63F,
// CODE_B5802F) is spawned there, and the code in MinigameItemList decides the outcome: codes 5-7
// spawn the template sprite of CODE_B6CD69 (DP $4C = the controller) with sound $31; every other
// code spawns an item sprite ($B5:F463, CODE_B5804C) with ItemCode = the code, its frame set by
// CODE_B6D466, its state + 1, y speed $0500, x speed 0, linked in ChildLink1 with ChildLink2 = 0.
// MinigameState = 1; own RTL at $B6:CE99. The accumulator is 8 bits wide for the byte difference
// only.
//
// A failed item spawn (carry set) leaves the item's words and its frame out (mend spawn_failed at
// $B6:CE6E, on to the controller's stores), so nothing is written in the name of slot 0 or of a
// slot still free; ChildLink1 takes what SpawnedSpriteSlot holds. The console's bytes write the
// item's words whatever the carry says (a deliberate departure of the translation).
//
// Bytes reconstructed from the routine's steps; the branch into $B6:CE00 and the RTL at $B6:CE99
// fix their length; the template road storing the state itself and branching to that RTL is a
// guess that fills it.
// free bytes: $B6:CE40-$CE41 LDX $82 direct page (shortest)
// free bytes: $B6:CE4F-$CE50 STX $4C direct page (shortest)
// free bytes: $B6:CE54-$CE55 STX $82 direct page (shortest)
// free bytes: $B6:CE5D-$CE5E LDX $82 direct page (shortest)
// free bytes: $B6:CE65-$CE66 BRA $CE99 over JMP (shortest)
// free bytes: $B6:CE6E-$CE6F LDY $82 direct page (shortest)
// free bytes: $B6:CE70-$CE71 LDX $86 direct page (shortest)
// free bytes: $B6:CE7B-$CE7C LDX $86 direct page (shortest)
// free bytes: $B6:CE89-$CE8A LDX $82 direct page (shortest)
// free bytes: $B6:CE8B-$CE8C LDA $86 direct page (shortest)
// stated at: $B6:CE99 RTL
//
// precision: reconstructed
//
//   $B6:CE13  BB           TYX
//   $B6:CE14  DE 05 11     DEC $1105,X
//   $B6:CE17  10 E7        BPL $CE00
//   $B6:CE19  A9 00 00     LDA #$0000
//   $B6:CE1C  E2 20        SEP #$20
//   $B6:CE1E  BD B9 0D     LDA $0DB9,X
//   $B6:CE21  38           SEC
//   $B6:CE22  FD BA 0D     SBC $0DBA,X
//   $B6:CE25  4A           LSR A
//   $B6:CE26  C2 20        REP #$20
//   $B6:CE28  18           CLC
//   $B6:CE29  7D 19 0B     ADC $0B19,X
//   $B6:CE2C  9D 19 0B     STA $0B19,X
//   $B6:CE2F  BD C1 0B     LDA $0BC1,X
//   $B6:CE32  18           CLC
//   $B6:CE33  69 60 00     ADC #$0060
//   $B6:CE36  9D C1 0B     STA $0BC1,X
//   $B6:CE39  A0 3F F6     LDY #$F63F
//   $B6:CE3C  22 2F 80 B5  JSL $B5:802F
//   $B6:CE40  A6 82        LDX $82
//   $B6:CE42  BD D1 10     LDA $10D1,X
//   $B6:CE45  C9 08 00     CMP #$0008
//   $B6:CE48  B0 1D        BCS $CE67
//   $B6:CE4A  C9 05 00     CMP #$0005
//   $B6:CE4D  90 18        BCC $CE67
//   $B6:CE4F  86 4C        STX $4C
//   $B6:CE51  20 69 CD     JSR $CD69
//   $B6:CE54  86 82        STX $82
//   $B6:CE56  A9 31 00     LDA #$0031
//   $B6:CE59  22 F6 FA BF  JSL $BF:FAF6
//   $B6:CE5D  A6 82        LDX $82
//   $B6:CE5F  A9 01 00     LDA #$0001
//   $B6:CE62  9D 29 10     STA $1029,X
//   $B6:CE65  80 32        BRA $CE99
//   $B6:CE67  A0 63 F4     LDY #$F463
//   $B6:CE6A  22 4C 80 B5  JSL $B5:804C
//   $B6:CE6E  A4 82        LDY $82  // mend spawn_failed $CE89
//   $B6:CE70  A6 86        LDX $86
//   $B6:CE72  B9 D1 10     LDA $10D1,Y
//   $B6:CE75  9D C5 14     STA $14C5,X
//   $B6:CE78  20 66 D4     JSR $D466
//   $B6:CE7B  A6 86        LDX $86
//   $B6:CE7D  FE 29 10     INC $1029,X
//   $B6:CE80  A9 00 05     LDA #$0500
//   $B6:CE83  9D F1 0E     STA $0EF1,X
//   $B6:CE86  9E 89 0E     STZ $0E89,X
//   $B6:CE89  A6 82        LDX $82
//   $B6:CE8B  A5 86        LDA $86
//   $B6:CE8D  9D 75 13     STA $1375,X
//   $B6:CE90  9E E9 13     STZ $13E9,X
//   $B6:CE93  A9 01 00     LDA #$0001
//   $B6:CE96  9D 29 10     STA $1029,X
//   $B6:CE99  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CE13_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CE13_M0X0", 0xB6CE13);

    KIT_BLOCK(0xB6CE13, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:CE13  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1105));                              // $B6:CE14  DEC $1105,X
    if (kit_branch(cpu, 0xB6CE13, !cpu->flag_n)) KIT_JMP(lbl::CODE_B6CE00, 0xB6CE17); // $B6:CE17  BPL $CE00

    KIT_BLOCK(0xB6CE19, kit_cycles(kW16, kW16, {0xA9, 0xE2}) + kit_cycles(kW8, kW16, {0xBD, 0x38, 0xFD, 0x4A, 0xC2}) + kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xBD, 0x18, 0x69, 0x9D, 0xA0, 0x22}));
    kit_lda16(cpu, 0x0000);                                              // $B6:CE19  LDA #$0000
    kit_sep(cpu, 0x20);                                                  // $B6:CE1C  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xB6CE19, 0x0DB9))); // $B6:CE1E  LDA $0DB9,X
    kit_sec(cpu);                                                        // $B6:CE21  SEC
    kit_sbc8<kFlagV>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xB6CE19, 0x0DBA))); // $B6:CE22  SBC $0DBA,X
    kit_lsr_a8(cpu);                                                     // $B6:CE25  LSR A
    kit_rep(cpu, 0x20);                                                  // $B6:CE26  REP #$20
    kit_clc(cpu);                                                        // $B6:CE28  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CE19, 0x0B19))); // $B6:CE29  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:CE2C  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CE19, 0x0BC1))); // $B6:CE2F  LDA $0BC1,X
    kit_clc(cpu);                                                        // $B6:CE32  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0060);                             // $B6:CE33  ADC #$0060
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:CE36  STA $0BC1,X
    kit_ldy16(cpu, 0xF63F);                                              // $B6:CE39  LDY #$F63F
    KIT_JSL(lbl::CODE_B5802F, 0xB6CE3C);                                 // $B6:CE3C  JSL $B5:802F

    KIT_BLOCK(0xB6CE40, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CE40, 0x82))); // $B6:CE40  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CE40, 0x10D1))); // $B6:CE42  LDA $10D1,X
    kit_cmp16<kFlagC>(cpu, 0x0008);                                      // $B6:CE45  CMP #$0008
    if (kit_branch(cpu, 0xB6CE40, cpu->flag_c)) goto block_CE67;         // $B6:CE48  BCS $CE67

    KIT_BLOCK(0xB6CE4A, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x0005);                                              // $B6:CE4A  CMP #$0005
    if (kit_branch(cpu, 0xB6CE4A, !cpu->flag_c)) goto block_CE67;        // $B6:CE4D  BCC $CE67

    KIT_BLOCK(0xB6CE4F, kit_cycles(kW16, kW16, {0x86, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CE4F, 0x4C), cpu->x);                // $B6:CE4F  STX $4C
    KIT_JSR(lbl::CODE_B6CD69, 0xB6CE51);                                 // $B6:CE51  JSR $CD69

    KIT_BLOCK(0xB6CE54, kit_cycles(kW16, kW16, {0x86, 0xA9, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CE54, 0x82), cpu->x);                // $B6:CE54  STX $82
    kit_lda16(cpu, 0x0031);                                              // $B6:CE56  LDA #$0031
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6CE59);                      // $B6:CE59  JSL $BF:FAF6

    KIT_BLOCK(0xB6CE5D, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x80}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CE5D, 0x82))); // $B6:CE5D  LDX $82
    kit_lda16(cpu, 0x0001);                                              // $B6:CE5F  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:CE62  STA $1029,X
    goto block_CE99;                                                     // $B6:CE65  BRA $CE99

block_CE67:
    KIT_BLOCK(0xB6CE67, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xF463);                                              // $B6:CE67  LDY #$F463
    KIT_JSL(lbl::CODE_B5804C, 0xB6CE6A);                                 // $B6:CE6A  JSL $B5:804C

    if (mend::spawn_failed(cpu)) goto block_CE89;                        // mend spawn_failed
    KIT_BLOCK(0xB6CE6E, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0xB9, 0x9D, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CE6E, 0x82))); // $B6:CE6E  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CE6E, 0x86))); // $B6:CE70  LDX $86
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CE6E, 0x10D1)));  // $B6:CE72  LDA $10D1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:CE75  STA $14C5,X
    KIT_JSR(lbl::CODE_B6D466, 0xB6CE78);                                 // $B6:CE78  JSR $D466

    KIT_BLOCK(0xB6CE7B, kit_cycles(kW16, kW16, {0xA6, 0xFE, 0xA9, 0x9D, 0x9E}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CE7B, 0x86))); // $B6:CE7B  LDX $86
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:CE7D  INC $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0500);                                    // $B6:CE80  LDA #$0500
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:CE83  STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:CE86  STZ $0E89,X

block_CE89:
    KIT_BLOCK(0xB6CE89, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x9D, 0x9E, 0xA9, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CE89, 0x82))); // $B6:CE89  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CE89, 0x86))); // $B6:CE8B  LDA $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:CE8D  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:CE90  STZ $13E9,X
    kit_lda16(cpu, 0x0001);                                              // $B6:CE93  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:CE96  STA $1029,X

block_CE99:
    KIT_BLOCK(0xB6CE99, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CE99);                                                   // $B6:CE99  RTL
}
