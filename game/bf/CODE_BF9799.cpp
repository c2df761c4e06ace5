// Vertical-speed step of the slow-fall hero states. The float counter $145D
// of the current slot (bits 0-14 a count, bit 15 a re-arm flag) chooses:
// - 0: fall;
// - $8000 (flag set, count spent): reload $000C (clearing the flag) and
//   hold;
// - a count of 8 or more: count down and hold;
// - a count of 1 to 7: count down and fall.
// Hold: a downward Y speed becomes 0, an upward one is kept. Fall: the Y
// speed gains $FF90, and a negative sum below $FD00 (unsigned) is limited to
// $FD00. Leaves X = CurrentSpriteSlot; makes no calls.
//
// free bytes: $BF:9799 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:97BC BRA, not JMP (shortest)
// stated at: $BF:9799 block
// stated at: $BF:97A0 block
// stated at: $BF:97A5 block
// stated at: $BF:97AA block
// stated at: $BF:97AD block
// stated at: $BF:97B2 block
// stated at: $BF:97B5 block
// stated at: $BF:97B6 block
// stated at: $BF:97BE block
// stated at: $BF:97C1 block
// stated at: $BF:97CA block
// stated at: $BF:97CF block
// stated at: $BF:97D2 block
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its 13 block starts and the
// next label at $97D6 fix every instruction length (the reload block jumps
// back into the hold with BRA).
//
//   $BF:9799  A6 82        LDX $82
//   $BF:979B  BD 5D 14     LDA $145D,X
//   $BF:979E  F0 21        BEQ $97C1
//   $BF:97A0  29 FF 7F     AND #$7FFF
//   $BF:97A3  F0 11        BEQ $97B6
//   $BF:97A5  C9 08 00     CMP #$0008
//   $BF:97A8  30 14        BMI $97BE
//   $BF:97AA  DE 5D 14     DEC $145D,X
//   $BF:97AD  BD F1 0E     LDA $0EF1,X
//   $BF:97B0  10 03        BPL $97B5
//   $BF:97B2  9E F1 0E     STZ $0EF1,X
//   $BF:97B5  60           RTS
//   $BF:97B6  A9 0C 00     LDA #$000C
//   $BF:97B9  9D 5D 14     STA $145D,X
//   $BF:97BC  80 EF        BRA $97AD
//   $BF:97BE  DE 5D 14     DEC $145D,X
//   $BF:97C1  BD F1 0E     LDA $0EF1,X
//   $BF:97C4  18           CLC
//   $BF:97C5  69 90 FF     ADC #$FF90
//   $BF:97C8  10 08        BPL $97D2
//   $BF:97CA  C9 00 FD     CMP #$FD00
//   $BF:97CD  B0 03        BCS $97D2
//   $BF:97CF  A9 00 FD     LDA #$FD00
//   $BF:97D2  9D F1 0E     STA $0EF1,X
//   $BF:97D5  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9799_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9799_M0X0", 0xBF9799);

    KIT_BLOCK(0xBF9799, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9799, 0x82))); // $BF:9799  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9799, 0x145D))); // $BF:979B  LDA $145D,X
    if (kit_branch(cpu, 0xBF9799, cpu->flag_z)) goto block_97C1;         // $BF:979E  BEQ $97C1

    KIT_BLOCK(0xBF97A0, kit_cycles(kW16, kW16, {0x29, 0xF0}));
    kit_and16<kFlagZ>(cpu, 0x7FFF);                                      // $BF:97A0  AND #$7FFF
    if (kit_branch(cpu, 0xBF97A0, cpu->flag_z)) goto block_97B6;         // $BF:97A3  BEQ $97B6

    KIT_BLOCK(0xBF97A5, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0008);                             // $BF:97A5  CMP #$0008
    if (kit_branch(cpu, 0xBF97A5, cpu->flag_n)) goto block_97BE;         // $BF:97A8  BMI $97BE

    KIT_BLOCK(0xBF97AA, kit_cycles(kW16, kW16, {0xDE}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x145D));                    // $BF:97AA  DEC $145D,X

block_97AD:
    KIT_BLOCK(0xBF97AD, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF97AD, 0x0EF1)));  // $BF:97AD  LDA $0EF1,X
    if (kit_branch(cpu, 0xBF97AD, !cpu->flag_n)) goto block_97B5;        // $BF:97B0  BPL $97B5

    KIT_BLOCK(0xBF97B2, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:97B2  STZ $0EF1,X

block_97B5:
    KIT_BLOCK(0xBF97B5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF97B5);                                                   // $BF:97B5  RTS

block_97B6:
    KIT_BLOCK(0xBF97B6, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x80}));
    kit_lda16(cpu, 0x000C);                                              // $BF:97B6  LDA #$000C
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:97B9  STA $145D,X
    goto block_97AD;                                                     // $BF:97BC  BRA $97AD

block_97BE:
    KIT_BLOCK(0xBF97BE, kit_cycles(kW16, kW16, {0xDE}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x145D));                    // $BF:97BE  DEC $145D,X

block_97C1:
    KIT_BLOCK(0xBF97C1, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF97C1, 0x0EF1))); // $BF:97C1  LDA $0EF1,X
    kit_clc(cpu);                                                        // $BF:97C4  CLC
    kit_adc16(cpu, 0xFF90);                                              // $BF:97C5  ADC #$FF90
    if (kit_branch(cpu, 0xBF97C1, !cpu->flag_n)) goto block_97D2;        // $BF:97C8  BPL $97D2

    KIT_BLOCK(0xBF97CA, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xFD00);                                              // $BF:97CA  CMP #$FD00
    if (kit_branch(cpu, 0xBF97CA, cpu->flag_c)) goto block_97D2;         // $BF:97CD  BCS $97D2

    KIT_BLOCK(0xBF97CF, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFD00);                                              // $BF:97CF  LDA #$FD00

block_97D2:
    KIT_BLOCK(0xBF97D2, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:97D2  STA $0EF1,X
    KIT_RTS(0xBF97D5);                                                   // $BF:97D5  RTS
}
