// Caption draw (X = OamWritePointer, Y = the first byte of the line at DP
// $7A, 8-bit accumulator inside): per byte an OAM entry at X with x = the
// low byte of DP $4C, y = the low byte of DP $4E, attribute = the low byte
// of $7F:36BB and tile = byte + $80; a space ($20) takes its cell but
// no entry, except as the last byte (bit 7 set), whose entry is always
// made; the x byte steps by 8 per cell. Leaves X = OamWritePointer.
//
// The console's code does not test the end of the OAM buffer: here no entry
// is made at or past $0400 (mend oam_full_81D3B7 at $81:D3BB, the loop's
// head, on to the exit's STX at $81:D3EF). Once the pointer stands past
// $03FC the rest of the line is dropped and the pointer stays there (no
// write past $03FF).
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $81:D3B7-$D3F3 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:D3B7  E2 20        SEP #$20
//   $81:D3B9  A6 8E        LDX $8E
//   $81:D3BB  A5 4C        LDA $4C  // mend oam_full_81D3B7 $D3EF
//   $81:D3BD  95 00        STA $00,X
//   $81:D3BF  A5 4E        LDA $4E
//   $81:D3C1  95 01        STA $01,X
//   $81:D3C3  AF BB 36 7F  LDA $7F:36BB
//   $81:D3C7  95 03        STA $03,X
//   $81:D3C9  B1 7A        LDA ($7A),Y
//   $81:D3CB  30 17        BMI $D3E4
//   $81:D3CD  C9 20        CMP #$20
//   $81:D3CF  F0 09        BEQ $D3DA
//   $81:D3D1  18           CLC
//   $81:D3D2  69 80        ADC #$80
//   $81:D3D4  95 02        STA $02,X
//   $81:D3D6  E8           INX
//   $81:D3D7  E8           INX
//   $81:D3D8  E8           INX
//   $81:D3D9  E8           INX
//   $81:D3DA  A5 4C        LDA $4C
//   $81:D3DC  18           CLC
//   $81:D3DD  69 08        ADC #$08
//   $81:D3DF  85 4C        STA $4C
//   $81:D3E1  C8           INY
//   $81:D3E2  80 D7        BRA $D3BB
//   $81:D3E4  29 7F        AND #$7F
//   $81:D3E6  18           CLC
//   $81:D3E7  69 80        ADC #$80
//   $81:D3E9  95 02        STA $02,X
//   $81:D3EB  E8           INX
//   $81:D3EC  E8           INX
//   $81:D3ED  E8           INX
//   $81:D3EE  E8           INX
//   $81:D3EF  86 8E        STX $8E
//   $81:D3F1  C2 20        REP #$20
//   $81:D3F3  60           RTS
#include "recomp_labels.h"
#include "mends.h"

// The next entry would reach past the end of the OAM buffer ($03FF).
GAME_MEND(oam_full_81D3B7) { return cpu->x > 0x03FC; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D3B7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D3B7_M0X0", 0x81D3B7);

    KIT_BLOCK(0x81D3B7, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA6}));
    kit_sep(cpu, 0x20);                                                  // $81:D3B7  SEP #$20
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D3B7, 0x8E)));        // $81:D3B9  LDX $8E

block_D3BB:
    if (mend::oam_full_81D3B7(cpu)) goto block_D3EF;                     // mend oam_full_81D3B7
    KIT_BLOCK(0x81D3BB, kit_cycles(kW8, kW16, {0xA5, 0x95, 0xA5, 0x95, 0xAF, 0x95, 0xB1, 0x30}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81D3BB, 0x4C))); // $81:D3BB  LDA $4C
    kit_wr8(cpu, kit_dp_x_c(cpu, 0x81D3BB, 0x00), cpu->a);               // $81:D3BD  STA $00,X
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81D3BB, 0x4E))); // $81:D3BF  LDA $4E
    kit_wr8(cpu, kit_dp_x_c(cpu, 0x81D3BB, 0x01), cpu->a);               // $81:D3C1  STA $01,X
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long(cpu, 0x7F36BB)));      // $81:D3C3  LDA $7F:36BB
    kit_wr8(cpu, kit_dp_x_c(cpu, 0x81D3BB, 0x03), cpu->a);               // $81:D3C7  STA $03,X
    kit_lda8<kFlagN>(cpu, kit_rd8(cpu, kit_dp_ind_y_rd(cpu, 0x81D3BB, 0x7A))); // $81:D3C9  LDA ($7A),Y
    if (kit_branch(cpu, 0x81D3BB, cpu->flag_n)) goto block_D3E4;         // $81:D3CB  BMI $D3E4

    KIT_BLOCK(0x81D3CD, kit_cycles(kW8, kW16, {0xC9, 0xF0}));
    kit_cmp8<kFlagZ>(cpu, 0x20);                                         // $81:D3CD  CMP #$20
    if (kit_branch(cpu, 0x81D3CD, cpu->flag_z)) goto block_D3DA;         // $81:D3CF  BEQ $D3DA

    KIT_BLOCK(0x81D3D1, kit_cycles(kW8, kW16, {0x18, 0x69, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_clc(cpu);                                                        // $81:D3D1  CLC
    kit_adc8<kNoFlags>(cpu, 0x80);                                       // $81:D3D2  ADC #$80
    kit_wr8(cpu, kit_dp_x_c(cpu, 0x81D3D1, 0x02), cpu->a);               // $81:D3D4  STA $02,X
    kit_inx16<kNoFlags>(cpu);                                            // $81:D3D6  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:D3D7  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:D3D8  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:D3D9  INX

block_D3DA:
    KIT_BLOCK(0x81D3DA, kit_cycles(kW8, kW16, {0xA5, 0x18, 0x69, 0x85, 0xC8, 0x80}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81D3DA, 0x4C))); // $81:D3DA  LDA $4C
    kit_clc(cpu);                                                        // $81:D3DC  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, 0x08);                                // $81:D3DD  ADC #$08
    kit_wr8(cpu, kit_dp_c(cpu, 0x81D3DA, 0x4C), cpu->a);                 // $81:D3DF  STA $4C
    kit_iny16(cpu);                                                      // $81:D3E1  INY
    goto block_D3BB;                                                     // $81:D3E2  BRA $D3BB

block_D3E4:
    KIT_BLOCK(0x81D3E4, kit_cycles(kW8, kW16, {0x29, 0x18, 0x69, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_and8<kNoFlags>(cpu, 0x7F);                                       // $81:D3E4  AND #$7F
    kit_clc(cpu);                                                        // $81:D3E6  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, 0x80);                                // $81:D3E7  ADC #$80
    kit_wr8(cpu, kit_dp_x_c(cpu, 0x81D3E4, 0x02), cpu->a);               // $81:D3E9  STA $02,X
    kit_inx16<kNoFlags>(cpu);                                            // $81:D3EB  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:D3EC  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:D3ED  INX
    kit_inx16(cpu);                                                      // $81:D3EE  INX

block_D3EF:
    KIT_BLOCK(0x81D3EF, kit_cycles(kW8, kW16, {0x86, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D3EF, 0x8E), cpu->x);                // $81:D3EF  STX $8E
    kit_rep(cpu, 0x20);                                                  // $81:D3F1  REP #$20
    KIT_RTS(0x81D3F3);                                                   // $81:D3F3  RTS
}
