// Set-up state of MinigameKind 8: the span $0DB9 = x - ChildLink2 and $0FC1 = x + ChildLink2
// (16-bit, wrapping); spawns the child of the init script in ChildLink1 through CODE_B58041,
// ChildLink1 = SpawnedSpriteSlot and the child's $0DED = the controller; MinigameState 0,
// MinigameKind 8, MinigamePhase 0, MinigameItemSwap 0; releases one reference of the palettes
// $8CCE, $8F80 and $829E (CODE_B6CA35) and runs CODE_B6CA49; RTL.
//
// A failed spawn (carry set; the loads and transfers after the spawn keep it) leaves the $0DED
// store out (mend spawn_failed at $B6:CA0B, on to the LDX $82 of the state stores), so nothing
// is written in the name of a slot without a sprite; ChildLink1 keeps what the state stored.
// The console's bytes make the store whatever the carry says (a deliberate departure of the
// translation).
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CA35) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:CA02-$CA03 LDX $82 direct page (shortest)
// free bytes: $B6:CA04-$CA05 LDA $86 direct page (shortest)
// free bytes: $B6:CA0E-$CA0F LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C9E6  BB           TYX
//   $B6:C9E7  BD 19 0B     LDA $0B19,X
//   $B6:C9EA  38           SEC
//   $B6:C9EB  FD E9 13     SBC $13E9,X
//   $B6:C9EE  9D B9 0D     STA $0DB9,X
//   $B6:C9F1  BD 19 0B     LDA $0B19,X
//   $B6:C9F4  18           CLC
//   $B6:C9F5  7D E9 13     ADC $13E9,X
//   $B6:C9F8  9D C1 0F     STA $0FC1,X
//   $B6:C9FB  BC 75 13     LDY $1375,X
//   $B6:C9FE  22 41 80 B5  JSL $B5:8041
//   $B6:CA02  A6 82        LDX $82
//   $B6:CA04  A5 86        LDA $86
//   $B6:CA06  9D 75 13     STA $1375,X
//   $B6:CA09  A8           TAY
//   $B6:CA0A  8A           TXA
//   $B6:CA0B  99 ED 0D     STA $0DED,Y  // mend spawn_failed $CA0E
//   $B6:CA0E  A6 82        LDX $82
//   $B6:CA10  9E 29 10     STZ $1029,X
//   $B6:CA13  A9 08 00     LDA #$0008
//   $B6:CA16  9D 2D 15     STA $152D,X
//   $B6:CA19  9E 61 15     STZ $1561,X
//   $B6:CA1C  9E 35 0C     STZ $0C35,X
//   $B6:CA1F  A9 CE 8C     LDA #$8CCE
//   $B6:CA22  20 35 CA     JSR $CA35
//   $B6:CA25  A9 80 8F     LDA #$8F80
//   $B6:CA28  20 35 CA     JSR $CA35
//   $B6:CA2B  A9 9E 82     LDA #$829E
//   $B6:CA2E  20 35 CA     JSR $CA35
//   $B6:CA31  20 49 CA     JSR $CA49
//   $B6:CA34  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C9E6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C9E6_M0X0", 0xB6C9E6);

    KIT_BLOCK(0xB6C9E6, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x38, 0xFD, 0x9D, 0xBD, 0x18, 0x7D, 0x9D, 0xBC, 0x22}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:C9E6  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C9E6, 0x0B19))); // $B6:C9E7  LDA $0B19,X
    kit_sec(cpu);                                                        // $B6:C9EA  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C9E6, 0x13E9))); // $B6:C9EB  SBC $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $B6:C9EE  STA $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C9E6, 0x0B19))); // $B6:C9F1  LDA $0B19,X
    kit_clc(cpu);                                                        // $B6:C9F4  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C9E6, 0x13E9))); // $B6:C9F5  ADC $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $B6:C9F8  STA $0FC1,X
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C9E6, 0x1375)));  // $B6:C9FB  LDY $1375,X
    KIT_JSL(lbl::CODE_B58041, 0xB6C9FE);                                 // $B6:C9FE  JSL $B5:8041

    KIT_BLOCK(0xB6CA02, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x9D, 0xA8, 0x8A}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CA02, 0x82))); // $B6:CA02  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CA02, 0x86))); // $B6:CA04  LDA $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:CA06  STA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $B6:CA09  TAY
    kit_txa16(cpu);                                                      // $B6:CA0A  TXA
    if (mend::spawn_failed(cpu)) goto block_CA0E;                        // mend spawn_failed
    kit_charge(cpu, 0xB6CA02, kit_cycles(kW16, kW16, {0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0DED), cpu->a);                       // $B6:CA0B  STA $0DED,Y

block_CA0E:
    KIT_BLOCK(0xB6CA0E, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x9D, 0x9E, 0x9E, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CA0E, 0x82))); // $B6:CA0E  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $B6:CA10  STZ $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $B6:CA13  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:CA16  STA $152D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), 0);                            // $B6:CA19  STZ $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C35), 0);                            // $B6:CA1C  STZ $0C35,X
    kit_lda16(cpu, 0x8CCE);                                              // $B6:CA1F  LDA #$8CCE
    KIT_JSR(lbl::CODE_B6CA35, 0xB6CA22);                                 // $B6:CA22  JSR $CA35

    KIT_BLOCK(0xB6CA25, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x8F80);                                              // $B6:CA25  LDA #$8F80
    KIT_JSR(lbl::CODE_B6CA35, 0xB6CA28);                                 // $B6:CA28  JSR $CA35

    KIT_BLOCK(0xB6CA2B, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x829E);                                              // $B6:CA2B  LDA #$829E
    KIT_JSR(lbl::CODE_B6CA35, 0xB6CA2E);                                 // $B6:CA2E  JSR $CA35

    KIT_BLOCK(0xB6CA31, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6CA49, 0xB6CA31);                                 // $B6:CA31  JSR $CA49

    KIT_BLOCK(0xB6CA34, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CA34);                                                   // $B6:CA34  RTL
}
