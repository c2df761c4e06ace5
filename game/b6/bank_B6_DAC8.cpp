// Move start of the boss, an animation-script callback (X = the boss slot, DB = $BE): Anim_Start
// $0109, state word $1029 = 1, magnitude m = |$145D| + the horizontal speed $0E89 of the linked
// sprite ($14F9), capped at $0800 (unsigned), stored in $145D; it falls into CODE_B6DAF0, which
// sets the target speed $0F25 to m, negated while the boss faces left, and returns.
//
// Bytes reconstructed from the routine's steps; they fill the routine's range up to the next
// label.
// free bytes: $B6:DADD INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:DAC8  A9 09 01     LDA #$0109
//   $B6:DACB  22 AF 80 BE  JSL $BE:80AF
//   $B6:DACF  A9 01 00     LDA #$0001
//   $B6:DAD2  9D 29 10     STA $1029,X
//   $B6:DAD5  BD 5D 14     LDA $145D,X
//   $B6:DAD8  10 04        BPL $DADE
//   $B6:DADA  49 FF FF     EOR #$FFFF
//   $B6:DADD  1A           INC A
//   $B6:DADE  BC F9 14     LDY $14F9,X
//   $B6:DAE1  18           CLC
//   $B6:DAE2  79 89 0E     ADC $0E89,Y
//   $B6:DAE5  C9 00 08     CMP #$0800
//   $B6:DAE8  90 03        BCC $DAED
//   $B6:DAEA  A9 00 08     LDA #$0800
//   $B6:DAED  9D 5D 14     STA $145D,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_B6_DAC8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_B6_DAC8_M0X0", 0xB6DAC8);

    KIT_BLOCK(0xB6DAC8, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0109);                                              // $B6:DAC8  LDA #$0109
    KIT_JSL(lbl::Anim_Start, 0xB6DACB);                                  // $B6:DACB  JSL $BE:80AF

    KIT_BLOCK(0xB6DACF, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:DACF  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:DAD2  STA $1029,X
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DACF, 0x145D))); // $B6:DAD5  LDA $145D,X
    if (kit_branch(cpu, 0xB6DACF, !cpu->flag_n)) goto block_DADE;        // $B6:DAD8  BPL $DADE

    KIT_BLOCK(0xB6DADA, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:DADA  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:DADD  INC A

block_DADE:
    KIT_BLOCK(0xB6DADE, kit_cycles(kW16, kW16, {0xBC, 0x18, 0x79, 0xC9, 0x90}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DADE, 0x14F9))); // $B6:DADE  LDY $14F9,X
    kit_clc(cpu);                                                        // $B6:DAE1  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DADE, 0x0E89))); // $B6:DAE2  ADC $0E89,Y
    kit_cmp16(cpu, 0x0800);                                              // $B6:DAE5  CMP #$0800
    if (kit_branch(cpu, 0xB6DADE, !cpu->flag_c)) goto block_DAED;        // $B6:DAE8  BCC $DAED

    KIT_BLOCK(0xB6DAEA, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0800);                                              // $B6:DAEA  LDA #$0800

block_DAED:
    KIT_BLOCK(0xB6DAED, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:DAED  STA $145D,X
    KIT_JMP(lbl::CODE_B6DAF0, 0xB6DAED);                                 // falls into $B6:DAF0
}
