// Frame routine of the player-mode menu: resets S to $01FF, writes the
// frame's scroll, HDMA and brightness registers (BG2VOFS and channel 1's
// table address from the three mode tables at $80:E08B/$80:E08E/$80:E091),
// reads the pads, steps the fade, counts idle frames in $056D (a new press on
// pad 1 clears it below 1200), moves PlayerModeFlag with Select/Down and Up
// once the fade-in has ended, starts the fade-out on a confirm button or at
// exactly 1200 idle frames, and once the fade-out has ended leaves: a new
// game (CODE_8083B1 with entrance 0, then CODE_80E165) after a button, song
// 9 and the shared screen initialiser CODE_80C9B4 after the time-out.
// Otherwise the frame ends at the WAI (resume $80:E163, where the console
// code branches back to the wait; that branch is left out of the listing, as
// the generated body ends at the WAI).
//
// Bytes reconstructed from the routine's steps; its block addresses fix
// every instruction length. The two direction tests keep the new-press word
// in A and test it with BIT, as the block at $80:E114 requires.
//
// free bytes: $80:E104 BIT #$2400 for the bit test: A is read again (mnemonic)
// free bytes: $80:E10F AND #$0800 for the bit test: A is loaded again before it is read (mnemonic)
// free bytes: $80:E0BC $80:E109 $80:E10D $80:E114 $80:E116 $80:E11D $42 direct page, not absolute $0042 (shortest)
// free bytes: $80:E0DB $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:E14D $3E direct page, not absolute $003E (shortest)
// gap: $80:E163-$E164 after the wait point, where the yield resumes in the interpreter; no
//      translated body, not known
// stated at: $80:E094 block
// stated at: $80:E0DD JSR CODE_80C157
// stated at: $80:E0E0 block
// stated at: $80:E0E0 JSR CODE_80AF77
// stated at: $80:E0E3 block
// stated at: $80:E0EE block
// stated at: $80:E0F3 block
// stated at: $80:E0F6 block
// stated at: $80:E0FE block
// stated at: $80:E109 block
// stated at: $80:E10D block
// stated at: $80:E10F block
// stated at: $80:E10F AND
// stated at: $80:E114 block
// stated at: $80:E11D block
// stated at: $80:E11F block
// stated at: $80:E127 block
// stated at: $80:E12F block
// stated at: $80:E137 block
// stated at: $80:E13D block
// stated at: $80:E142 block
// stated at: $80:E14A block
// stated at: $80:E14A JSR CODE_80C955
// stated at: $80:E14D block
// stated at: $80:E14F JSR CODE_8083B1
// stated at: $80:E152 block
// stated at: $80:E152 JMP CODE_80E165
// stated at: $80:E155 block
// stated at: $80:E155 JSR CODE_80C955
// stated at: $80:E158 block
// stated at: $80:E15B JSL CODE_B99036
// stated at: $80:E15F block
// stated at: $80:E15F JMP CODE_80C9B4
// stated at: $80:E162 block
//
// precision: reconstructed
//
//   $80:E094  A2 FF 01     LDX #$01FF
//   $80:E097  9A           TXS
//   $80:E098  9C 02 21     STZ $2102
//   $80:E09B  9C 11 21     STZ $2111
//   $80:E09E  9C 11 21     STZ $2111
//   $80:E0A1  E2 20        SEP #$20
//   $80:E0A3  A9 02        LDA #$02
//   $80:E0A5  8D 0C 42     STA $420C
//   $80:E0A8  9C 0F 21     STZ $210F
//   $80:E0AB  9C 0F 21     STZ $210F
//   $80:E0AE  9C 0D 21     STZ $210D
//   $80:E0B1  9C 0D 21     STZ $210D
//   $80:E0B4  A9 FF        LDA #$FF
//   $80:E0B6  8D 0E 21     STA $210E
//   $80:E0B9  9C 0E 21     STZ $210E
//   $80:E0BC  A4 42        LDY $42
//   $80:E0BE  B9 8B E0     LDA $E08B,Y
//   $80:E0C1  8D 10 21     STA $2110
//   $80:E0C4  9C 10 21     STZ $2110
//   $80:E0C7  B9 91 E0     LDA $E091,Y
//   $80:E0CA  8D 12 43     STA $4312
//   $80:E0CD  B9 8E E0     LDA $E08E,Y
//   $80:E0D0  8D 13 43     STA $4313
//   $80:E0D3  AD 1A 05     LDA $051A
//   $80:E0D6  8D 00 21     STA $2100
//   $80:E0D9  C2 20        REP #$20
//   $80:E0DB  E6 28        INC $28
//   $80:E0DD  20 57 C1     JSR $C157
//   $80:E0E0  20 77 AF     JSR $AF77
//   $80:E0E3  EE 6D 05     INC $056D
//   $80:E0E6  AD 6D 05     LDA $056D
//   $80:E0E9  C9 B0 04     CMP #$04B0
//   $80:E0EC  B0 08        BCS $E0F6
//   $80:E0EE  AD 04 05     LDA $0504
//   $80:E0F1  F0 03        BEQ $E0F6
//   $80:E0F3  9C 6D 05     STZ $056D
//   $80:E0F6  AD 1A 05     LDA $051A
//   $80:E0F9  C9 0F 00     CMP #$000F
//   $80:E0FC  D0 21        BNE $E11F
//   $80:E0FE  A0 02 00     LDY #$0002
//   $80:E101  AD 04 05     LDA $0504
//   $80:E104  89 00 24     BIT #$2400
//   $80:E107  F0 06        BEQ $E10F
//   $80:E109  C6 42        DEC $42
//   $80:E10B  10 02        BPL $E10F
//   $80:E10D  84 42        STY $42
//   $80:E10F  29 00 08     AND #$0800
//   $80:E112  F0 0B        BEQ $E11F
//   $80:E114  E6 42        INC $42
//   $80:E116  A5 42        LDA $42
//   $80:E118  C9 03 00     CMP #$0003
//   $80:E11B  D0 02        BNE $E11F
//   $80:E11D  64 42        STZ $42
//   $80:E11F  AD 6D 05     LDA $056D
//   $80:E122  C9 B0 04     CMP #$04B0
//   $80:E125  F0 10        BEQ $E137
//   $80:E127  AD 1A 05     LDA $051A
//   $80:E12A  C9 0F 00     CMP #$000F
//   $80:E12D  D0 0E        BNE $E13D
//   $80:E12F  AD 04 05     LDA $0504
//   $80:E132  29 C0 90     AND #$90C0
//   $80:E135  F0 06        BEQ $E13D
//   $80:E137  A9 82 00     LDA #$0082
//   $80:E13A  8D 1B 05     STA $051B
//   $80:E13D  AD 1A 05     LDA $051A
//   $80:E140  D0 20        BNE $E162
//   $80:E142  AD 6D 05     LDA $056D
//   $80:E145  C9 B0 04     CMP #$04B0
//   $80:E148  B0 0B        BCS $E155
//   $80:E14A  20 55 C9     JSR $C955
//   $80:E14D  64 3E        STZ $3E
//   $80:E14F  20 B1 83     JSR $83B1
//   $80:E152  4C 65 E1     JMP $E165
//   $80:E155  20 55 C9     JSR $C955
//   $80:E158  A9 09 00     LDA #$0009
//   $80:E15B  22 36 90 B9  JSL $B9:9036
//   $80:E15F  4C B4 C9     JMP $C9B4
//   $80:E162  CB           WAI
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80E094_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80E094_M0X0", 0x80E094);

    KIT_BLOCK(0x80E094, kit_cycles(kW16, kW16, {0xA2, 0x9A, 0x9C, 0x9C, 0x9C, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x9C, 0x9C, 0x9C, 0x9C, 0xA9, 0x8D, 0x9C, 0xA4, 0xB9, 0x8D, 0x9C, 0xB9, 0x8D, 0xB9, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE6, 0x20}));
    kit_ldx16(cpu, 0x01FF);                                              // $80:E094  LDX #$01FF
    kit_txs(cpu);                                                        // $80:E097  TXS
    kit_wr16(cpu, kit_abs(cpu, 0x2102), 0);                              // $80:E098  STZ $2102
    kit_wr16(cpu, kit_abs(cpu, 0x2111), 0);                              // $80:E09B  STZ $2111
    kit_wr16(cpu, kit_abs(cpu, 0x2111), 0);                              // $80:E09E  STZ $2111
    kit_sep(cpu, 0x20);                                                  // $80:E0A1  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x02);                                       // $80:E0A3  LDA #$02
    kit_wr8(cpu, kit_abs(cpu, 0x420C), cpu->a);                          // $80:E0A5  STA $420C
    kit_wr8(cpu, kit_abs(cpu, 0x210F), 0);                               // $80:E0A8  STZ $210F
    kit_wr8(cpu, kit_abs(cpu, 0x210F), 0);                               // $80:E0AB  STZ $210F
    kit_wr8(cpu, kit_abs(cpu, 0x210D), 0);                               // $80:E0AE  STZ $210D
    kit_wr8(cpu, kit_abs(cpu, 0x210D), 0);                               // $80:E0B1  STZ $210D
    kit_lda8<kNoFlags>(cpu, 0xFF);                                       // $80:E0B4  LDA #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                          // $80:E0B6  STA $210E
    kit_wr8(cpu, kit_abs(cpu, 0x210E), 0);                               // $80:E0B9  STZ $210E
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E094, 0x42))); // $80:E0BC  LDY $42
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0x80E094, 0xE08B))); // $80:E0BE  LDA $E08B,Y
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                          // $80:E0C1  STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), 0);                               // $80:E0C4  STZ $2110
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0x80E094, 0xE091))); // $80:E0C7  LDA $E091,Y
    kit_wr8(cpu, kit_abs(cpu, 0x4312), cpu->a);                          // $80:E0CA  STA $4312
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0x80E094, 0xE08E))); // $80:E0CD  LDA $E08E,Y
    kit_wr8(cpu, kit_abs(cpu, 0x4313), cpu->a);                          // $80:E0D0  STA $4313
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));                   // $80:E0D3  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                          // $80:E0D6  STA $2100
    kit_rep(cpu, 0x20);                                                  // $80:E0D9  REP #$20
    kit_inc16(cpu, kit_dp_c(cpu, 0x80E094, 0x28));                       // $80:E0DB  INC $28
    KIT_JSR(lbl::CODE_80C157, 0x80E0DD);                                 // $80:E0DD  JSR $C157

    KIT_BLOCK(0x80E0E0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80AF77, 0x80E0E0);                                 // $80:E0E0  JSR $AF77

    KIT_BLOCK(0x80E0E3, kit_cycles(kW16, kW16, {0xEE, 0xAD, 0xC9, 0xB0}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x056D));                      // $80:E0E3  INC $056D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056D)));       // $80:E0E6  LDA $056D
    kit_cmp16<kFlagC>(cpu, 0x04B0);                                      // $80:E0E9  CMP #$04B0
    if (kit_branch(cpu, 0x80E0E3, cpu->flag_c)) goto block_E0F6;         // $80:E0EC  BCS $E0F6

    KIT_BLOCK(0x80E0EE, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:E0EE  LDA $0504
    if (kit_branch(cpu, 0x80E0EE, cpu->flag_z)) goto block_E0F6;         // $80:E0F1  BEQ $E0F6

    KIT_BLOCK(0x80E0F3, kit_cycles(kW16, kW16, {0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x056D), 0);                              // $80:E0F3  STZ $056D

block_E0F6:
    KIT_BLOCK(0x80E0F6, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));       // $80:E0F6  LDA $051A
    kit_cmp16<kFlagZ>(cpu, 0x000F);                                      // $80:E0F9  CMP #$000F
    if (kit_branch(cpu, 0x80E0F6, !cpu->flag_z)) goto block_E11F;        // $80:E0FC  BNE $E11F

    KIT_BLOCK(0x80E0FE, kit_cycles(kW16, kW16, {0xA0, 0xAD, 0x89, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $80:E0FE  LDY #$0002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));       // $80:E101  LDA $0504
    kit_bit_imm16(cpu, 0x2400);                                          // $80:E104  BIT #$2400
    if (kit_branch(cpu, 0x80E0FE, cpu->flag_z)) goto block_E10F;         // $80:E107  BEQ $E10F

    KIT_BLOCK(0x80E109, kit_cycles(kW16, kW16, {0xC6, 0x10}));
    kit_dec16<kFlagN>(cpu, kit_dp_c(cpu, 0x80E109, 0x42));               // $80:E109  DEC $42
    if (kit_branch(cpu, 0x80E109, !cpu->flag_n)) goto block_E10F;        // $80:E10B  BPL $E10F

    KIT_BLOCK(0x80E10D, kit_cycles(kW16, kW16, {0x84}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E10D, 0x42), cpu->y);                // $80:E10D  STY $42

block_E10F:
    KIT_BLOCK(0x80E10F, kit_cycles(kW16, kW16, {0x29, 0xF0}));
    kit_and16<kFlagZ>(cpu, 0x0800);                                      // $80:E10F  AND #$0800
    if (kit_branch(cpu, 0x80E10F, cpu->flag_z)) goto block_E11F;         // $80:E112  BEQ $E11F

    KIT_BLOCK(0x80E114, kit_cycles(kW16, kW16, {0xE6, 0xA5, 0xC9, 0xD0}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80E114, 0x42));             // $80:E114  INC $42
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E114, 0x42))); // $80:E116  LDA $42
    kit_cmp16<kFlagZ>(cpu, 0x0003);                                      // $80:E118  CMP #$0003
    if (kit_branch(cpu, 0x80E114, !cpu->flag_z)) goto block_E11F;        // $80:E11B  BNE $E11F

    KIT_BLOCK(0x80E11D, kit_cycles(kW16, kW16, {0x64}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E11D, 0x42), 0);                     // $80:E11D  STZ $42

block_E11F:
    KIT_BLOCK(0x80E11F, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056D)));       // $80:E11F  LDA $056D
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x04B0);                             // $80:E122  CMP #$04B0
    if (kit_branch(cpu, 0x80E11F, cpu->flag_z)) goto block_E137;         // $80:E125  BEQ $E137

    KIT_BLOCK(0x80E127, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));       // $80:E127  LDA $051A
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000F);                             // $80:E12A  CMP #$000F
    if (kit_branch(cpu, 0x80E127, !cpu->flag_z)) goto block_E13D;        // $80:E12D  BNE $E13D

    KIT_BLOCK(0x80E12F, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));       // $80:E12F  LDA $0504
    kit_and16<kFlagZ>(cpu, 0x90C0);                                      // $80:E132  AND #$90C0
    if (kit_branch(cpu, 0x80E12F, cpu->flag_z)) goto block_E13D;         // $80:E135  BEQ $E13D

block_E137:
    KIT_BLOCK(0x80E137, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0082);                                    // $80:E137  LDA #$0082
    kit_wr16(cpu, kit_abs(cpu, 0x051B), cpu->a);                         // $80:E13A  STA $051B

block_E13D:
    KIT_BLOCK(0x80E13D, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));                 // $80:E13D  LDA $051A
    if (kit_branch(cpu, 0x80E13D, !cpu->flag_z)) goto block_E162;        // $80:E140  BNE $E162

    KIT_BLOCK(0x80E142, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056D)));       // $80:E142  LDA $056D
    kit_cmp16(cpu, 0x04B0);                                              // $80:E145  CMP #$04B0
    if (kit_branch(cpu, 0x80E142, cpu->flag_c)) goto block_E155;         // $80:E148  BCS $E155

    KIT_BLOCK(0x80E14A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80E14A);                                 // $80:E14A  JSR $C955

    KIT_BLOCK(0x80E14D, kit_cycles(kW16, kW16, {0x64, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E14D, 0x3E), 0);                     // $80:E14D  STZ $3E
    KIT_JSR(lbl::CODE_8083B1, 0x80E14F);                                 // $80:E14F  JSR $83B1

    KIT_BLOCK(0x80E152, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80E165, 0x80E152);                                 // $80:E152  JMP $E165

block_E155:
    KIT_BLOCK(0x80E155, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80E155);                                 // $80:E155  JSR $C955

    KIT_BLOCK(0x80E158, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0009);                                              // $80:E158  LDA #$0009
    KIT_JSL(lbl::CODE_B99036, 0x80E15B);                                 // $80:E15B  JSL $B9:9036

    KIT_BLOCK(0x80E15F, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80C9B4, 0x80E15F);                                 // $80:E15F  JMP $C9B4

block_E162:
    KIT_BLOCK(0x80E162, kit_cycles(kW16, kW16, {0xCB}));
    KIT_WAI(0x80E163);                                                   // $80:E162  WAI
}
