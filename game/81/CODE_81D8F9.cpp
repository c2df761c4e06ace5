// Script stepper (X = the slot, Y = the next entry, DB = $81): reads the
// word before the entry, so that its high byte is the entry's first byte. A
// command byte (bit 7) goes to the dispatcher `CODE_81D941`. A frame entry
// adds its duration x 256 to the timer: when the timer is then zero or
// above the frame is shown ($0D11 = its frame word, the script pointer =
// the next entry) and the step ends in the per-frame call `CODE_81D931`;
// otherwise the entry is skipped (nothing written) and the next one read.
// Each skip starts a block, so a script that never shows a frame yields at
// each frame and a frame abort ends it.
//
// The bytes are reconstructed from the routine's steps.
// gap: $81:D911-$D922 after the BRA at $81:D90F: no path of this routine runs them; the routine that the
// script's long call (CODE_81D95A) calls returns to $81:D911, and that cartridge code runs in the
// interpreter; the steps do not give these bytes
// free bytes: $81:D8F9-$D930 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:D8F9  88           DEY
//   $81:D8FA  B9 00 00     LDA $0000,Y
//   $81:D8FD  30 42        BMI $D941
//   $81:D8FF  29 00 FF     AND #$FF00
//   $81:D902  18           CLC
//   $81:D903  7D 05 11     ADC $1105,X
//   $81:D906  9D 05 11     STA $1105,X
//   $81:D909  10 18        BPL $D923
//   $81:D90B  C8           INY
//   $81:D90C  C8           INY
//   $81:D90D  C8           INY
//   $81:D90E  C8           INY
//   $81:D90F  80 E8        BRA $D8F9
//
//   $81:D923  C8           INY
//   $81:D924  C8           INY
//   $81:D925  B9 00 00     LDA $0000,Y
//   $81:D928  9D 11 0D     STA $0D11,X
//   $81:D92B  C8           INY
//   $81:D92C  C8           INY
//   $81:D92D  98           TYA
//   $81:D92E  9D 6D 11     STA $116D,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D8F9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D8F9_M0X0", 0x81D8F9);

block_D8F9:
    KIT_BLOCK(0x81D8F9, kit_cycles(kW16, kW16, {0x88, 0xB9, 0x30}));
    kit_dey16<kNoFlags>(cpu);                                            // $81:D8F9  DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81D8F9, 0x0000)));  // $81:D8FA  LDA $0000,Y
    if (kit_branch(cpu, 0x81D8F9, cpu->flag_n)) KIT_JMP(lbl::CODE_81D941, 0x81D8FD); // $81:D8FD  BMI $D941

    KIT_BLOCK(0x81D8FF, kit_cycles(kW16, kW16, {0x29, 0x18, 0x7D, 0x9D, 0x10}));
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $81:D8FF  AND #$FF00
    kit_clc(cpu);                                                        // $81:D902  CLC
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D8FF, 0x1105))); // $81:D903  ADC $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $81:D906  STA $1105,X
    if (kit_branch(cpu, 0x81D8FF, !cpu->flag_n)) goto block_D923;        // $81:D909  BPL $D923

    KIT_BLOCK(0x81D90B, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC8, 0xC8, 0x80}));
    kit_iny16<kNoFlags>(cpu);                                            // $81:D90B  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D90C  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D90D  INY
    kit_iny16(cpu);                                                      // $81:D90E  INY
    goto block_D8F9;                                                     // $81:D90F  BRA $D8F9

block_D923:
    KIT_BLOCK(0x81D923, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xB9, 0x9D, 0xC8, 0xC8, 0x98, 0x9D}));
    kit_iny16<kNoFlags>(cpu);                                            // $81:D923  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D924  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81D923, 0x0000))); // $81:D925  LDA $0000,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $81:D928  STA $0D11,X
    kit_iny16<kNoFlags>(cpu);                                            // $81:D92B  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D92C  INY
    kit_tya16(cpu);                                                      // $81:D92D  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $81:D92E  STA $116D,X
    KIT_JMP(lbl::CODE_81D931, 0x81D92E);                                 // falls into $81:D931
}
