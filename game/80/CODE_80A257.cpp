// Joypad read of the level frames: waits until the automatic joypad read
// has finished, stores both pads' held buttons ($0500, $0502) and the
// buttons newly pressed since the previous frame ($0504, $0506), lets
// CODE_80C0F8 blank a missing or non-standard pad, and copies the words of
// the controlling pad to $050E/$0510: by ActivePlayerIndex in player mode 2,
// by bit 1 of ActiveHeroSelector in player mode 1, else pad 1. Returns A =
// GameStateFlags AND $0040 (the pause bit) with the zero flag from it.
//
// Bytes reconstructed from the routine's steps; its block addresses (the
// call's return address $80:A286 included) fix the instruction lengths.
//
// free bytes: $80:A287 $42 direct page, not absolute $0042 (shortest)
// free bytes: $80:A28E $44 direct page, not absolute $0044 (shortest)
// free bytes: $80:A29E $80:A2B8 BRA, not JMP (shortest)
// stated at: $80:A25B block
// stated at: $80:A260 block
// stated at: $80:A284 JSR CODE_80C0F8
// stated at: $80:A287 block
// stated at: $80:A28E block
// stated at: $80:A2A0 block
// stated at: $80:A2A5 block
// stated at: $80:A2BA block
// stated at: $80:A2C6 block
//
// precision: reconstructed
//
//   $80:A257  E2 20        SEP #$20
//   $80:A259  A9 01        LDA #$01
//   $80:A25B  2C 12 42     BIT $4212
//   $80:A25E  D0 FB        BNE $A25B
//   $80:A260  C2 20        REP #$20
//   $80:A262  AD 18 42     LDA $4218
//   $80:A265  AA           TAX
//   $80:A266  4D 00 05     EOR $0500
//   $80:A269  2D 18 42     AND $4218
//   $80:A26C  8D 04 05     STA $0504
//   $80:A26F  8A           TXA
//   $80:A270  8D 00 05     STA $0500
//   $80:A273  AD 1A 42     LDA $421A
//   $80:A276  AA           TAX
//   $80:A277  4D 02 05     EOR $0502
//   $80:A27A  2D 1A 42     AND $421A
//   $80:A27D  8D 06 05     STA $0506
//   $80:A280  8A           TXA
//   $80:A281  8D 02 05     STA $0502
//   $80:A284  20 F8 C0     JSR $C0F8
//   $80:A287  A5 42        LDA $42
//   $80:A289  C9 02 00     CMP #$0002
//   $80:A28C  D0 12        BNE $A2A0
//   $80:A28E  A5 44        LDA $44
//   $80:A290  0A           ASL A
//   $80:A291  AA           TAX
//   $80:A292  BD 00 05     LDA $0500,X
//   $80:A295  8D 0E 05     STA $050E
//   $80:A298  BD 04 05     LDA $0504,X
//   $80:A29B  8D 10 05     STA $0510
//   $80:A29E  80 26        BRA $A2C6
//   $80:A2A0  C9 01 00     CMP #$0001
//   $80:A2A3  D0 15        BNE $A2BA
//   $80:A2A5  AD 6F 05     LDA $056F
//   $80:A2A8  29 02 00     AND #$0002
//   $80:A2AB  AA           TAX
//   $80:A2AC  BD 00 05     LDA $0500,X
//   $80:A2AF  8D 0E 05     STA $050E
//   $80:A2B2  BD 04 05     LDA $0504,X
//   $80:A2B5  8D 10 05     STA $0510
//   $80:A2B8  80 0C        BRA $A2C6
//   $80:A2BA  AD 00 05     LDA $0500
//   $80:A2BD  8D 0E 05     STA $050E
//   $80:A2C0  AD 04 05     LDA $0504
//   $80:A2C3  8D 10 05     STA $0510
//   $80:A2C6  AD 79 05     LDA $0579
//   $80:A2C9  29 40 00     AND #$0040
//   $80:A2CC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A257_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A257_M0X0", 0x80A257);

    KIT_BLOCK(0x80A257, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9}));
    kit_sep(cpu, 0x20);                                                  // $80:A257  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x01);                                       // $80:A259  LDA #$01

block_A25B:
    KIT_BLOCK(0x80A25B, kit_cycles(kW8, kW16, {0x2C, 0xD0}));
    kit_bit8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4212)));                   // $80:A25B  BIT $4212
    if (kit_branch(cpu, 0x80A25B, !cpu->flag_z)) goto block_A25B;        // $80:A25E  BNE $A25B

    KIT_BLOCK(0x80A260, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0xAA, 0x4D, 0x2D, 0x8D, 0x8A, 0x8D, 0xAD, 0xAA, 0x4D, 0x2D, 0x8D, 0x8A, 0x8D, 0x20}));
    kit_rep(cpu, 0x20);                                                  // $80:A260  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4218)));       // $80:A262  LDA $4218
    kit_tax16<kNoFlags>(cpu);                                            // $80:A265  TAX
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $80:A266  EOR $0500
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4218)));       // $80:A269  AND $4218
    kit_wr16(cpu, kit_abs(cpu, 0x0504), cpu->a);                         // $80:A26C  STA $0504
    kit_txa16<kNoFlags>(cpu);                                            // $80:A26F  TXA
    kit_wr16(cpu, kit_abs(cpu, 0x0500), cpu->a);                         // $80:A270  STA $0500
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x421A)));       // $80:A273  LDA $421A
    kit_tax16<kNoFlags>(cpu);                                            // $80:A276  TAX
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0502)));       // $80:A277  EOR $0502
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x421A)));       // $80:A27A  AND $421A
    kit_wr16(cpu, kit_abs(cpu, 0x0506), cpu->a);                         // $80:A27D  STA $0506
    kit_txa16(cpu);                                                      // $80:A280  TXA
    kit_wr16(cpu, kit_abs(cpu, 0x0502), cpu->a);                         // $80:A281  STA $0502
    KIT_JSR(lbl::CODE_80C0F8, 0x80A284);                                 // $80:A284  JSR $C0F8

    KIT_BLOCK(0x80A287, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A287, 0x42))); // $80:A287  LDA $42
    kit_cmp16<kFlagZ>(cpu, 0x0002);                                      // $80:A289  CMP #$0002
    if (kit_branch(cpu, 0x80A287, !cpu->flag_z)) goto block_A2A0;        // $80:A28C  BNE $A2A0

    KIT_BLOCK(0x80A28E, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0xBD, 0x8D, 0xBD, 0x8D, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A28E, 0x44))); // $80:A28E  LDA $44
    kit_asl_a16<kFlagC>(cpu);                                            // $80:A290  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:A291  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A28E, 0x0500))); // $80:A292  LDA $0500,X
    kit_wr16(cpu, kit_abs(cpu, 0x050E), cpu->a);                         // $80:A295  STA $050E
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A28E, 0x0504)));  // $80:A298  LDA $0504,X
    kit_wr16(cpu, kit_abs(cpu, 0x0510), cpu->a);                         // $80:A29B  STA $0510
    goto block_A2C6;                                                     // $80:A29E  BRA $A2C6

block_A2A0:
    KIT_BLOCK(0x80A2A0, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $80:A2A0  CMP #$0001
    if (kit_branch(cpu, 0x80A2A0, !cpu->flag_z)) goto block_A2BA;        // $80:A2A3  BNE $A2BA

    KIT_BLOCK(0x80A2A5, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xAA, 0xBD, 0x8D, 0xBD, 0x8D, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));       // $80:A2A5  LDA $056F
    kit_and16<kNoFlags>(cpu, 0x0002);                                    // $80:A2A8  AND #$0002
    kit_tax16<kNoFlags>(cpu);                                            // $80:A2AB  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A2A5, 0x0500))); // $80:A2AC  LDA $0500,X
    kit_wr16(cpu, kit_abs(cpu, 0x050E), cpu->a);                         // $80:A2AF  STA $050E
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A2A5, 0x0504)));  // $80:A2B2  LDA $0504,X
    kit_wr16(cpu, kit_abs(cpu, 0x0510), cpu->a);                         // $80:A2B5  STA $0510
    goto block_A2C6;                                                     // $80:A2B8  BRA $A2C6

block_A2BA:
    KIT_BLOCK(0x80A2BA, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0xAD, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $80:A2BA  LDA $0500
    kit_wr16(cpu, kit_abs(cpu, 0x050E), cpu->a);                         // $80:A2BD  STA $050E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));       // $80:A2C0  LDA $0504
    kit_wr16(cpu, kit_abs(cpu, 0x0510), cpu->a);                         // $80:A2C3  STA $0510

block_A2C6:
    KIT_BLOCK(0x80A2C6, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:A2C6  LDA $0579
    kit_and16(cpu, 0x0040);                                              // $80:A2C9  AND #$0040
    KIT_RTS(0x80A2CC);                                                   // $80:A2CC  RTS
}
