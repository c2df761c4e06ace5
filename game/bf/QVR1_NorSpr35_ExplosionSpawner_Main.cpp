// Main routine of sprite type $35, the explosion spawner, once per frame:
// it moves by its speeds (Sprite_ApplyVelocity); once the strike delay
// $1491 has run out (decremented below 0) and while pieces remain ($145D
// not 0) it runs the strike test CODE_BFE2E5. The period countdown $1375
// is decremented; when it goes below 0 a piece is due: the remaining count
// is decremented (below 0: a long jump into CODE_BDF488 frees the slot),
// the period $14C5 reloads the countdown and a piece is spawned from
// template $8B83 (CODE_B5802F; no free slot: the piece is lost, RTL). A
// spawned piece: data bank $BF again, the offset index $13E9 steps by one
// modulo 8, the offset of the table at $BF:E2C5 (x word, y word) moves it
// and its signs set the flip bits 14 and 15 of its $0C69, its Y speed is
// halved (logical shift) when the decremented count is odd, its X speed is
// half the spawner's (arithmetic shift), and sound effect $14 is queued.
//
// Bytes reconstructed from the routine's steps; its calls fix the lengths,
// and the code ends before the offset table at $BF:E2C5 (the five bytes
// $E2C0-$E2C4 between them are not known).
// free bytes: $BF:E27B-$E2A3 each flip bit copied from its offset word by
// EOR $0C69,X, AND with the one bit and EOR $0C69,X (bit 14 after one
// LSR A), with no separate mask of bit 15 (shortest)
// free bytes: $BF:E2BF one RTL for the three returns (shortest)
// free bytes: $BF:E249 BPL over the JML for the end (shortest)
// free bytes: $BF:E230 $BF:E23F $BF:E260 $BF:E26F $BF:E2A4 the slots from
// dp $82 and $86, direct page (shortest)
// stated at: $BF:E22D JSR Sprite_ApplyVelocity
//
// precision: reconstructed
//
//   $BF:E22D  20 75 B0     JSR $B075
//   $BF:E230  A6 82        LDX $82
//   $BF:E232  DE 91 14     DEC $1491,X
//   $BF:E235  10 08        BPL $E23F
//   $BF:E237  BD 5D 14     LDA $145D,X
//   $BF:E23A  F0 03        BEQ $E23F
//   $BF:E23C  20 E5 E2     JSR $E2E5
//   $BF:E23F  A6 82        LDX $82
//   $BF:E241  DE 75 13     DEC $1375,X
//   $BF:E244  10 79        BPL $E2BF
//   $BF:E246  DE 5D 14     DEC $145D,X
//   $BF:E249  10 04        BPL $E24F
//   $BF:E24B  5C 88 F4 BD  JML $BD:F488
//   $BF:E24F  BD C5 14     LDA $14C5,X
//   $BF:E252  9D 75 13     STA $1375,X
//   $BF:E255  A0 83 8B     LDY #$8B83
//   $BF:E258  22 2F 80 B5  JSL $B5:802F
//   $BF:E25C  B0 61        BCS $E2BF
//   $BF:E25E  4B           PHK
//   $BF:E25F  AB           PLB
//   $BF:E260  A6 82        LDX $82
//   $BF:E262  BD E9 13     LDA $13E9,X
//   $BF:E265  1A           INC A
//   $BF:E266  29 07 00     AND #$0007
//   $BF:E269  9D E9 13     STA $13E9,X
//   $BF:E26C  0A           ASL A
//   $BF:E26D  0A           ASL A
//   $BF:E26E  A8           TAY
//   $BF:E26F  A6 86        LDX $86
//   $BF:E271  BD 19 0B     LDA $0B19,X
//   $BF:E274  18           CLC
//   $BF:E275  79 C5 E2     ADC $E2C5,Y
//   $BF:E278  9D 19 0B     STA $0B19,X
//   $BF:E27B  B9 C5 E2     LDA $E2C5,Y
//   $BF:E27E  4A           LSR A
//   $BF:E27F  5D 69 0C     EOR $0C69,X
//   $BF:E282  29 00 40     AND #$4000
//   $BF:E285  5D 69 0C     EOR $0C69,X
//   $BF:E288  9D 69 0C     STA $0C69,X
//   $BF:E28B  BD C1 0B     LDA $0BC1,X
//   $BF:E28E  18           CLC
//   $BF:E28F  79 C7 E2     ADC $E2C7,Y
//   $BF:E292  9D C1 0B     STA $0BC1,X
//   $BF:E295  B9 C7 E2     LDA $E2C7,Y
//   $BF:E298  5D 69 0C     EOR $0C69,X
//   $BF:E29B  29 00 80     AND #$8000
//   $BF:E29E  5D 69 0C     EOR $0C69,X
//   $BF:E2A1  9D 69 0C     STA $0C69,X
//   $BF:E2A4  A4 82        LDY $82
//   $BF:E2A6  B9 5D 14     LDA $145D,Y
//   $BF:E2A9  4A           LSR A
//   $BF:E2AA  90 03        BCC $E2AF
//   $BF:E2AC  5E F1 0E     LSR $0EF1,X
//   $BF:E2AF  B9 89 0E     LDA $0E89,Y
//   $BF:E2B2  C9 00 80     CMP #$8000
//   $BF:E2B5  6A           ROR A
//   $BF:E2B6  9D 89 0E     STA $0E89,X
//   $BF:E2B9  A9 14 00     LDA #$0014
//   $BF:E2BC  20 0D FB     JSR $FB0D
//   $BF:E2BF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr35_ExplosionSpawner_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr35_ExplosionSpawner_Main_M0X0", 0xBFE22D);

    KIT_BLOCK(0xBFE22D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFE22D);                        // $BF:E22D  JSR $B075

    KIT_BLOCK(0xBFE230, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE230, 0x82))); // $BF:E230  LDX $82
    kit_dec16<kFlagN>(cpu, kit_abs_x(cpu, 0x1491));                      // $BF:E232  DEC $1491,X
    if (kit_branch(cpu, 0xBFE230, !cpu->flag_n)) goto block_E23F;        // $BF:E235  BPL $E23F

    KIT_BLOCK(0xBFE237, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE237, 0x145D)));  // $BF:E237  LDA $145D,X
    if (kit_branch(cpu, 0xBFE237, cpu->flag_z)) goto block_E23F;         // $BF:E23A  BEQ $E23F

    KIT_BLOCK(0xBFE23C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE2E5, 0xBFE23C);                                 // $BF:E23C  JSR $E2E5

block_E23F:
    KIT_BLOCK(0xBFE23F, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE23F, 0x82))); // $BF:E23F  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $BF:E241  DEC $1375,X
    if (kit_branch(cpu, 0xBFE23F, !cpu->flag_n)) goto block_E2BF;        // $BF:E244  BPL $E2BF

    KIT_BLOCK(0xBFE246, kit_cycles(kW16, kW16, {0xDE, 0x10}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x145D));                              // $BF:E246  DEC $145D,X
    if (kit_branch(cpu, 0xBFE246, !cpu->flag_n)) goto block_E24F;        // $BF:E249  BPL $E24F

    KIT_BLOCK(0xBFE24B, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF488, 0xBFE24B);                                 // $BF:E24B  JML $BD:F488

block_E24F:
    KIT_BLOCK(0xBFE24F, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE24F, 0x14C5))); // $BF:E24F  LDA $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:E252  STA $1375,X
    kit_ldy16(cpu, 0x8B83);                                              // $BF:E255  LDY #$8B83
    KIT_JSL(lbl::CODE_B5802F, 0xBFE258);                                 // $BF:E258  JSL $B5:802F

    KIT_BLOCK(0xBFE25C, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFE25C, cpu->flag_c)) goto block_E2BF;         // $BF:E25C  BCS $E2BF

    KIT_BLOCK(0xBFE25E, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xBD, 0x1A, 0x29, 0x9D, 0x0A, 0x0A, 0xA8, 0xA6, 0xBD, 0x18, 0x79, 0x9D, 0xB9, 0x4A, 0x5D, 0x29, 0x5D, 0x9D, 0xBD, 0x18, 0x79, 0x9D, 0xB9, 0x5D, 0x29, 0x5D, 0x9D, 0xA4, 0xB9, 0x4A, 0x90}));
    kit_phk(cpu);                                                        // $BF:E25E  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BF:E25F  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE25E, 0x82))); // $BF:E260  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE25E, 0x13E9))); // $BF:E262  LDA $13E9,X
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:E265  INC A
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $BF:E266  AND #$0007
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BF:E269  STA $13E9,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:E26C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:E26D  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $BF:E26E  TAY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE25E, 0x86))); // $BF:E26F  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE25E, 0x0B19))); // $BF:E271  LDA $0B19,X
    kit_clc(cpu);                                                        // $BF:E274  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE25E, 0xE2C5))); // $BF:E275  ADC $E2C5,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:E278  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE25E, 0xE2C5))); // $BF:E27B  LDA $E2C5,Y
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:E27E  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE25E, 0x0C69))); // $BF:E27F  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BF:E282  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE25E, 0x0C69))); // $BF:E285  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:E288  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE25E, 0x0BC1))); // $BF:E28B  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BF:E28E  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE25E, 0xE2C7))); // $BF:E28F  ADC $E2C7,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:E292  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE25E, 0xE2C7))); // $BF:E295  LDA $E2C7,Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE25E, 0x0C69))); // $BF:E298  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x8000);                                    // $BF:E29B  AND #$8000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE25E, 0x0C69))); // $BF:E29E  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:E2A1  STA $0C69,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE25E, 0x82))); // $BF:E2A4  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE25E, 0x145D))); // $BF:E2A6  LDA $145D,Y
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:E2A9  LSR A
    if (kit_branch(cpu, 0xBFE25E, !cpu->flag_c)) goto block_E2AF;        // $BF:E2AA  BCC $E2AF

    KIT_BLOCK(0xBFE2AC, kit_cycles(kW16, kW16, {0x5E}));
    kit_lsr16<kNoFlags>(cpu, kit_abs_x(cpu, 0x0EF1));                    // $BF:E2AC  LSR $0EF1,X

block_E2AF:
    KIT_BLOCK(0xBFE2AF, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0x6A, 0x9D, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE2AF, 0x0E89))); // $BF:E2AF  LDA $0E89,Y
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:E2B2  CMP #$8000
    kit_ror_a16<kFlagC>(cpu);                                            // $BF:E2B5  ROR A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:E2B6  STA $0E89,X
    kit_lda16(cpu, 0x0014);                                              // $BF:E2B9  LDA #$0014
    KIT_JSR(lbl::Sound_QueueSFX, 0xBFE2BC);                              // $BF:E2BC  JSR $FB0D

block_E2BF:
    KIT_BLOCK(0xBFE2BF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE2BF);                                                   // $BF:E2BF  RTL
}
