// Joypad read of the stand-alone screens: waits for the automatic joypad read
// to finish, stores held and newly pressed buttons of both pads in
// JoypadState, runs the presence check and copies the controlling pad's words
// (chosen by PlayerModeFlag, ActivePlayer and ActiveHeroSelector) to
// $050E/$0510. Returns A = the controlling pad's new word, X = its byte
// offset. Under the scheduler it yields at its own entry, so the interpreter
// runs it from the cartridge.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $80:C189 $42 direct page, not absolute $0042 (shortest)
// free bytes: $80:C190 $44 direct page, not absolute $0044 (shortest)
// free bytes: $80:C194 $80:C1A2 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $80:C157  E2 20        SEP #$20  // yield_at_entry
//   $80:C159  A9 01        LDA #$01
//   $80:C15B  2C 12 42     BIT $4212
//   $80:C15E  D0 FB        BNE $C15B
//   $80:C160  C2 20        REP #$20
//   $80:C162  AD 18 42     LDA $4218
//   $80:C165  4D 00 05     EOR $0500
//   $80:C168  2D 18 42     AND $4218
//   $80:C16B  8D 04 05     STA $0504
//   $80:C16E  AD 18 42     LDA $4218
//   $80:C171  8D 00 05     STA $0500
//   $80:C174  AD 1A 42     LDA $421A
//   $80:C177  4D 02 05     EOR $0502
//   $80:C17A  2D 1A 42     AND $421A
//   $80:C17D  8D 06 05     STA $0506
//   $80:C180  AD 1A 42     LDA $421A
//   $80:C183  8D 02 05     STA $0502
//   $80:C186  20 F8 C0     JSR $C0F8
//   $80:C189  A5 42        LDA $42
//   $80:C18B  C9 02 00     CMP #$0002
//   $80:C18E  D0 06        BNE $C196
//   $80:C190  A5 44        LDA $44
//   $80:C192  0A           ASL A
//   $80:C193  AA           TAX
//   $80:C194  80 11        BRA $C1A7
//   $80:C196  C9 01 00     CMP #$0001
//   $80:C199  D0 09        BNE $C1A4
//   $80:C19B  AD 6F 05     LDA $056F
//   $80:C19E  29 02 00     AND #$0002
//   $80:C1A1  AA           TAX
//   $80:C1A2  80 03        BRA $C1A7
//   $80:C1A4  A2 00 00     LDX #$0000
//   $80:C1A7  BD 00 05     LDA $0500,X
//   $80:C1AA  8D 0E 05     STA $050E
//   $80:C1AD  BD 04 05     LDA $0504,X
//   $80:C1B0  8D 10 05     STA $0510
//   $80:C1B3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C157_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C157_M0X0", 0x80C157);
    KIT_YIELD_AT_ENTRY_IF_SCHEDULED();

    KIT_BLOCK(0x80C157, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9}));
    kit_sep(cpu, 0x20);                                                  // $80:C157  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x01);                                       // $80:C159  LDA #$01

block_C15B:
    KIT_BLOCK(0x80C15B, kit_cycles(kW8, kW16, {0x2C, 0xD0}));
    kit_bit8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4212)));                   // $80:C15B  BIT $4212
    if (kit_branch(cpu, 0x80C15B, !cpu->flag_z)) goto block_C15B;        // $80:C15E  BNE $C15B

    KIT_BLOCK(0x80C160, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4D, 0x2D, 0x8D, 0xAD, 0x8D, 0xAD, 0x4D, 0x2D, 0x8D, 0xAD, 0x8D, 0x20}));
    kit_rep(cpu, 0x20);                                                  // $80:C160  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4218)));       // $80:C162  LDA $4218
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $80:C165  EOR $0500
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4218)));       // $80:C168  AND $4218
    kit_wr16(cpu, kit_abs(cpu, 0x0504), cpu->a);                         // $80:C16B  STA $0504
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4218)));       // $80:C16E  LDA $4218
    kit_wr16(cpu, kit_abs(cpu, 0x0500), cpu->a);                         // $80:C171  STA $0500
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x421A)));       // $80:C174  LDA $421A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0502)));       // $80:C177  EOR $0502
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x421A)));       // $80:C17A  AND $421A
    kit_wr16(cpu, kit_abs(cpu, 0x0506), cpu->a);                         // $80:C17D  STA $0506
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x421A)));                 // $80:C180  LDA $421A
    kit_wr16(cpu, kit_abs(cpu, 0x0502), cpu->a);                         // $80:C183  STA $0502
    KIT_JSR(lbl::CODE_80C0F8, 0x80C186);                                 // $80:C186  JSR $C0F8

    KIT_BLOCK(0x80C189, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C189, 0x42))); // $80:C189  LDA $42
    kit_cmp16<kFlagZ>(cpu, 0x0002);                                      // $80:C18B  CMP #$0002
    if (kit_branch(cpu, 0x80C189, !cpu->flag_z)) goto block_C196;        // $80:C18E  BNE $C196

    KIT_BLOCK(0x80C190, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C190, 0x44))); // $80:C190  LDA $44
    kit_asl_a16<kFlagC>(cpu);                                            // $80:C192  ASL A
    kit_tax16(cpu);                                                      // $80:C193  TAX
    goto block_C1A7;                                                     // $80:C194  BRA $C1A7

block_C196:
    KIT_BLOCK(0x80C196, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $80:C196  CMP #$0001
    if (kit_branch(cpu, 0x80C196, !cpu->flag_z)) goto block_C1A4;        // $80:C199  BNE $C1A4

    KIT_BLOCK(0x80C19B, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xAA, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));       // $80:C19B  LDA $056F
    kit_and16<kNoFlags>(cpu, 0x0002);                                    // $80:C19E  AND #$0002
    kit_tax16(cpu);                                                      // $80:C1A1  TAX
    goto block_C1A7;                                                     // $80:C1A2  BRA $C1A7

block_C1A4:
    KIT_BLOCK(0x80C1A4, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:C1A4  LDX #$0000

block_C1A7:
    KIT_BLOCK(0x80C1A7, kit_cycles(kW16, kW16, {0xBD, 0x8D, 0xBD, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80C1A7, 0x0500))); // $80:C1A7  LDA $0500,X
    kit_wr16(cpu, kit_abs(cpu, 0x050E), cpu->a);                         // $80:C1AA  STA $050E
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80C1A7, 0x0504)));  // $80:C1AD  LDA $0504,X
    kit_wr16(cpu, kit_abs(cpu, 0x0510), cpu->a);                         // $80:C1B0  STA $0510
    KIT_RTS(0x80C1B3);                                                   // $80:C1B3  RTS
}
