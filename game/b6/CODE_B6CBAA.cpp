// Hop step of sub-controller B: MinigameTimer -= 1, and while it is not negative RTL. At an
// expiry it reloads MinigameInterval, which then shrinks by 1 unless that goes below
// MinigameMinInterval (unsigned); MinigameDrawCount -= 1. While that is not negative a hop: DB =
// $B6, the old pick's ItemDisplayLink = 0, then draws (CODE_BFFA4D, AND 6) a table word
// of $B6:CCBA and takes the controller's field it names as the candidate c, again while c equals
// MinigamePick; MinigamePick = c, c's ItemDisplayLink = the item display (ChildLink5), the
// display's x = c's x, sound $21; RTL. Once the count turns negative: the display's frame is
// saved in its $14F9 and cleared (hidden), MinigamePhase + 1, MinigameResult 0, the hero event
// words $1597 and $1599 = 1; RTL.
//
// The redraw has a bound: when none of the four candidate words differs from MinigamePick the
// first draw is taken as it is (mend no_other_candidate_CBAA at $B6:CBE6, on to the STA of the
// pick; the console's loop would never end there). Whenever the console's loop ends, the draws
// and their use of the random state are the same.
//
// Bytes reconstructed from the routine's steps; they end 2 bytes before the next label
// ($B6:CC20), which stay unlisted.
// extent: $B6:CBAA-$CC1F, up to the next label CODE_B6CC20
// gap: $B6:CC1E-$CC1F before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:CBAA-$CC1D the forms of the steps: the shortest that spell them, ADC $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CBAA  BB           TYX
//   $B6:CBAB  DE 05 11     DEC $1105,X
//   $B6:CBAE  10 50        BPL $CC00
//   $B6:CBB0  BD 6D 11     LDA $116D,X
//   $B6:CBB3  9D 05 11     STA $1105,X
//   $B6:CBB6  3A           DEC A
//   $B6:CBB7  DD 39 11     CMP $1139,X
//   $B6:CBBA  90 03        BCC $CBBF
//   $B6:CBBC  9D 6D 11     STA $116D,X
//   $B6:CBBF  DE 8D 0B     DEC $0B8D,X
//   $B6:CBC2  30 3D        BMI $CC01
//   $B6:CBC4  4B           PHK
//   $B6:CBC5  AB           PLB
//   $B6:CBC6  BC C1 0F     LDY $0FC1,X
//   $B6:CBC9  F0 06        BEQ $CBD1
//   $B6:CBCB  A9 00 00     LDA #$0000
//   $B6:CBCE  99 E9 13     STA $13E9,Y
//   $B6:CBD1  22 4D FA BF  JSL $BF:FA4D
//   $B6:CBD5  29 06 00     AND #$0006
//   $B6:CBD8  A8           TAY
//   $B6:CBD9  B9 BA CC     LDA $CCBA,Y
//   $B6:CBDC  18           CLC
//   $B6:CBDD  65 82        ADC $82
//   $B6:CBDF  A8           TAY
//   $B6:CBE0  B9 00 00     LDA $0000,Y
//   $B6:CBE3  DD C1 0F     CMP $0FC1,X
//   $B6:CBE6  F0 E9        BEQ $CBD1  // mend no_other_candidate_CBAA $CBE8
//   $B6:CBE8  9D C1 0F     STA $0FC1,X
//   $B6:CBEB  A8           TAY
//   $B6:CBEC  BD C5 14     LDA $14C5,X
//   $B6:CBEF  99 E9 13     STA $13E9,Y
//   $B6:CBF2  AA           TAX
//   $B6:CBF3  B9 19 0B     LDA $0B19,Y
//   $B6:CBF6  9D 19 0B     STA $0B19,X
//   $B6:CBF9  A9 21 00     LDA #$0021
//   $B6:CBFC  22 09 FB BF  JSL $BF:FB09
//   $B6:CC00  6B           RTL
//   $B6:CC01  BC C5 14     LDY $14C5,X
//   $B6:CC04  B9 11 0D     LDA $0D11,Y
//   $B6:CC07  99 F9 14     STA $14F9,Y
//   $B6:CC0A  A9 00 00     LDA #$0000
//   $B6:CC0D  99 11 0D     STA $0D11,Y
//   $B6:CC10  FE 61 15     INC $1561,X
//   $B6:CC13  9D 09 12     STA $1209,X
//   $B6:CC16  1A           INC A
//   $B6:CC17  8D 97 15     STA $1597
//   $B6:CC1A  8D 99 15     STA $1599
//   $B6:CC1D  6B           RTL
#include "recomp_labels.h"
#include "mends.h"
#include "wram/minigame.h"
#include "wram/shared.h"

// None of the four candidates differs from MinigamePick (X = the controller): the words the table
// at $B6:CCBA names, at their base + CurrentSpriteSlot in bank $B6 (WRAM below $2000). A table
// word that is not a plain cartridge word, or a candidate or pick outside WRAM, counts as differing.
GAME_MEND(no_other_candidate_CBAA) {
    const uint16_t slot = mend_ram16(cpu, wram::CurrentSpriteSlot);
    const uint16_t pick_at = static_cast<uint16_t>(wram::minigame::MinigamePick + cpu->x);
    if (pick_at >= 0x1FFF) return false;
    const uint16_t pick = mend_ram16(cpu, pick_at);
    for (uint32_t o = 0; o < 8; o += 2) {
        const uint8_t* w = kit_rom_word(0xB6CCBA + o);
        if (!w) return false;
        const uint16_t at = static_cast<uint16_t>((w[0] | w[1] << 8) + slot);
        if (at >= 0x1FFF || mend_ram16(cpu, at) != pick) return false;
    }
    return true;
}

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CBAA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CBAA_M0X0", 0xB6CBAA);

    KIT_BLOCK(0xB6CBAA, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:CBAA  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1105));                              // $B6:CBAB  DEC $1105,X
    if (kit_branch(cpu, 0xB6CBAA, !cpu->flag_n)) goto block_CC00;        // $B6:CBAE  BPL $CC00

    KIT_BLOCK(0xB6CBB0, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x3A, 0xDD, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CBB0, 0x116D))); // $B6:CBB0  LDA $116D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $B6:CBB3  STA $1105,X
    kit_dec_a16<kNoFlags>(cpu);                                          // $B6:CBB6  DEC A
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CBB0, 0x1139))); // $B6:CBB7  CMP $1139,X
    if (kit_branch(cpu, 0xB6CBB0, !cpu->flag_c)) goto block_CBBF;        // $B6:CBBA  BCC $CBBF

    KIT_BLOCK(0xB6CBBC, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $B6:CBBC  STA $116D,X

block_CBBF:
    KIT_BLOCK(0xB6CBBF, kit_cycles(kW16, kW16, {0xDE, 0x30}));
    kit_dec16<kFlagN>(cpu, kit_abs_x(cpu, 0x0B8D));                      // $B6:CBBF  DEC $0B8D,X
    if (kit_branch(cpu, 0xB6CBBF, cpu->flag_n)) goto block_CC01;         // $B6:CBC2  BMI $CC01

    KIT_BLOCK(0xB6CBC4, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBC, 0xF0}));
    kit_phk(cpu);                                                        // $B6:CBC4  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:CBC5  PLB
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CBC4, 0x0FC1)));  // $B6:CBC6  LDY $0FC1,X
    if (kit_branch(cpu, 0xB6CBC4, cpu->flag_z)) goto block_CBD1;         // $B6:CBC9  BEQ $CBD1

    KIT_BLOCK(0xB6CBCB, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16(cpu, 0x0000);                                              // $B6:CBCB  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $B6:CBCE  STA $13E9,Y

block_CBD1:
    KIT_BLOCK(0xB6CBD1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFA4D, 0xB6CBD1);                                 // $B6:CBD1  JSL $BF:FA4D

    KIT_BLOCK(0xB6CBD5, kit_cycles(kW16, kW16, {0x29, 0xA8, 0xB9, 0x18, 0x65, 0xA8, 0xB9, 0xDD}));
    kit_and16<kNoFlags>(cpu, 0x0006);                                    // $B6:CBD5  AND #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $B6:CBD8  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CBD5, 0xCCBA))); // $B6:CBD9  LDA $CCBA,Y
    kit_clc(cpu);                                                        // $B6:CBDC  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CBD5, 0x82))); // $B6:CBDD  ADC $82
    kit_tay16<kNoFlags>(cpu);                                            // $B6:CBDF  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CBD5, 0x0000))); // $B6:CBE0  LDA $0000,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CBD5, 0x0FC1)));  // $B6:CBE3  CMP $0FC1,X
    if (mend::no_other_candidate_CBAA(cpu)) goto block_CBE8;             // mend no_other_candidate_CBAA
    kit_charge(cpu, 0xB6CBD5, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB6CBD5, cpu->flag_z)) goto block_CBD1;         // $B6:CBE6  BEQ $CBD1

block_CBE8:
    KIT_BLOCK(0xB6CBE8, kit_cycles(kW16, kW16, {0x9D, 0xA8, 0xBD, 0x99, 0xAA, 0xB9, 0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $B6:CBE8  STA $0FC1,X
    kit_tay16<kNoFlags>(cpu);                                            // $B6:CBEB  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CBE8, 0x14C5))); // $B6:CBEC  LDA $14C5,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $B6:CBEF  STA $13E9,Y
    kit_tax16<kNoFlags>(cpu);                                            // $B6:CBF2  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CBE8, 0x0B19))); // $B6:CBF3  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:CBF6  STA $0B19,X
    kit_lda16(cpu, 0x0021);                                              // $B6:CBF9  LDA #$0021
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6CBFC);                          // $B6:CBFC  JSL $BF:FB09

block_CC00:
    KIT_BLOCK(0xB6CC00, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CC00);                                                   // $B6:CC00  RTL

block_CC01:
    KIT_BLOCK(0xB6CC01, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0x99, 0xA9, 0x99, 0xFE, 0x9D, 0x1A, 0x8D, 0x8D, 0x6B}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CC01, 0x14C5))); // $B6:CC01  LDY $14C5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CC01, 0x0D11))); // $B6:CC04  LDA $0D11,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x14F9), cpu->a);                       // $B6:CC07  STA $14F9,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:CC0A  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $B6:CC0D  STA $0D11,Y
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $B6:CC10  INC $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), cpu->a);                       // $B6:CC13  STA $1209,X
    kit_inc_a16(cpu);                                                    // $B6:CC16  INC A
    kit_wr16(cpu, kit_abs(cpu, 0x1597), cpu->a);                         // $B6:CC17  STA $1597
    kit_wr16(cpu, kit_abs(cpu, 0x1599), cpu->a);                         // $B6:CC1A  STA $1599
    KIT_RTL(0xB6CC1D);                                                   // $B6:CC1D  RTL
}
