// The intro screen's frame routine, entered once per NMI (16-bit registers,
// D = 0, DB = $80); it never returns. S = $01FF; the vertical-blank work:
// the palette buffer $7F:0000 (320 bytes) to CGRAM by DMA channel 1, at
// FrameCounter $0400 the 15 sprite colours of $BC:8F44 (staged at
// $7F:0140) to CGRAM colour 177, BG2VOFS = 15 and BG1VOFS = 255 (from
// $0600 on shaken by 2 lines in odd frames), from $0620 on the white-out
// (grey t = 2 x (FrameCounter - $0620), capped at 31, as the backdrop
// colour, TM/TS = $00/$13, CGWSEL/CGADSUB = $02/$20), the MDMAEN/HDMAEN word
// ($0C01, in the white-out $0401), the sprite-graphics queue, $0688 =
// FrameCounter / 4 and INIDISP = $051A. Then FrameCounter + 1; in frame 1
// and $03A0-$03DF the palette cross-fade (the 160 colours of $B9:B5A3
// scaled by f = ((a AND $3F) x 4) XOR $FF for colours 0-15 and 255 - f for
// the rest, on the PPU multiplier, with DB = $B9 from the pushed word $80B9
// and the $80 left on the stack pulled back after); the boom box (type $06
// at slot offset 4) at $0308 and the hero (type $0A at offset 6) at $0330;
// the pads (CODE_80C157) and the fade step (CODE_80AF77); the five-step
// button code of $80:F86E while $056B is 0 (complete: sounds $0A and $0B,
// screen off, a delay of 655,360 rounds of DEC A/BNE, the entrance $34
// words, JMP CODE_80806F); the fade-out ($0082 to $051B) at $0630 or on
// Start at full brightness (which sets bit 1 of $0569); when the word at
// $051A is 0 the exit by bits 0 and 1 of $0569 (CODE_80F351, CODE_80D4C5,
// or CODE_80F70E after $057D = 0 and $0523 = $00FF); otherwise the sprite
// pass (CODE_80CF2D), the OAM pass (CODE_80C96F), the OAM DMA set-up
// (CODE_80CC94) and the wait at $80:CF2A.
//
// Described by its steps, without block addresses: it yields only at its
// entry and at its wait, and holds the yield barrier while it runs (effect
// form; its calls push the kit's rule return addresses). The listing holds
// the instructions the description gives: the stack reset at the entry and
// the wait at $80:CF2A.
//
// precision: effect
//
//   $80:CCB6  A2 FF 01     LDX #$01FF
//   $80:CCB9  9A           TXS
//
//   $80:CF2A  CB           WAI
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_80CCB6_ns {

using namespace wram;

constexpr uint16_t kCodeFlags = 0x056B, kCodeProgress = 0x057D, kExitFlags = 0x0569;
constexpr uint16_t kFadeControl = 0x051B, kPressed = 0x0504, kSong = 0x0523;
constexpr uint16_t kScratch = 0x4C, kFactor = 0x4E;
constexpr uint32_t kAt = 0x80CCB6;

inline uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, kit_abs(cpu, a)); }
inline void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, kit_abs(cpu, a), v); }
inline void wr8(RecompCpu* cpu, uint16_t a, uint8_t v) { kit_wr8(cpu, kit_abs(cpu, a), v); }
inline uint16_t frame(RecompCpu* cpu) { return kit_rd16(cpu, kit_dp_c(cpu, kAt, FrameCounter)); }

// Step 2 and the second half of step 3: DMA channel 1 from $7F to CGDATA.
void cgram_dma(RecompCpu* cpu, uint16_t source, uint16_t count, bool address_first) {
    if (address_first) {
        wr(cpu, 0x4312, 0);                                          // STZ $4312
        kit_lda16(cpu, count);
        wr(cpu, 0x4315, cpu->a);
    } else {
        kit_lda16(cpu, source);
        wr(cpu, 0x4312, cpu->a);
        kit_lda16(cpu, count);
        wr(cpu, 0x4315, cpu->a);
    }
    kit_lda16(cpu, 0x2200);
    wr(cpu, 0x4310, cpu->a);                                         // DMAP1/BBAD1 = $00/$22
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, 0x7F);
    wr8(cpu, 0x4314, 0x7F);                                          // A1B1 = $7F
}

// Steps 2 to 5: uploads, scroll, white-out; returns with the enable word's
// value in A, not yet written.
void vblank_uploads(RecompCpu* cpu) {
    kit_charge(cpu, kAt, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) +
                             kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0xC2}));
    wr(cpu, 0x2102, 0);                                              // OAMADD = 0
    cgram_dma(cpu, 0, 0x0140, true);                                 // the palette buffer, 320 bytes
    wr8(cpu, 0x2121, 0);                                             // CGADD = 0
    kit_lda8(cpu, 0x02);
    wr8(cpu, 0x420B, cpu->a);                                        // MDMAEN: channel 1
    kit_rep(cpu, 0x20);

    kit_charge(cpu, kAt, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16(cpu, frame(cpu));
    kit_cmp16(cpu, 0x0400);
    if (cpu->flag_z) {                                               // the sprite colours
        kit_charge(cpu, kAt, kit_cycles(kW16, kW16, {0xA2}));
        kit_ldx16(cpu, 0x001C);
        do {
            kit_charge(cpu, kAt, kit_cycles(kW16, kW16, {0xBF, 0x9F, 0xCA, 0xCA, 0x10}) + 1);
            kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC8F44)));
            kit_wr16(cpu, kit_long_x(cpu, 0x7F0140), cpu->a);
            kit_dex16(cpu);
            kit_dex16(cpu);
        } while (!cpu->flag_n);
        kit_charge(cpu, kAt, kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) +
                                 kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) +
                                 kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xC2}));
        kit_sep(cpu, 0x20);
        kit_lda8(cpu, 0xB1);
        wr8(cpu, 0x2121, cpu->a);                                    // CGADD = 177
        kit_rep(cpu, 0x20);
        cgram_dma(cpu, 0x0140, 0x001E, false);                       // 30 bytes from $7F:0140
        kit_lda8(cpu, 0x02);
        wr8(cpu, 0x420B, cpu->a);
        kit_rep(cpu, 0x20);
    } else {
        kit_charge_branch(cpu, kAt);
    }

    // The vertical scroll, shaken from $0600 on.
    kit_charge(cpu, kAt, kit_cycles(kW8, kW16, {0xE2, 0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0x9C, 0xC2}) +
                             kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x90}));
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, 0x0F);
    wr8(cpu, 0x2110, cpu->a);
    wr8(cpu, 0x2110, 0);
    kit_lda8(cpu, 0xFF);
    wr8(cpu, 0x210E, cpu->a);
    wr8(cpu, 0x210E, 0);
    kit_rep(cpu, 0x20);
    kit_lda16(cpu, frame(cpu));
    kit_cmp16(cpu, 0x0600);
    if (cpu->flag_c) {
        kit_charge(cpu, kAt, kit_cycles(kW16, kW16, {0x29, 0x0A, 0x18, 0x69, 0xE2}) +
                                 kit_cycles(kW8, kW16, {0x8D, 0x9C, 0x38, 0xE9, 0x8D, 0x9C, 0xC2}));
        kit_and16(cpu, 0x0001);
        kit_asl_a16(cpu);
        kit_clc(cpu);
        kit_adc16(cpu, 0x000F);
        kit_sep(cpu, 0x20);
        wr8(cpu, 0x2110, static_cast<uint8_t>(cpu->a));              // BG2VOFS = 15 + s
        wr8(cpu, 0x2110, 0);
        kit_sec(cpu);
        kit_sbc8(cpu, 0x10);
        wr8(cpu, 0x210E, static_cast<uint8_t>(cpu->a));              // BG1VOFS = 15 + s - 16
        wr8(cpu, 0x210E, 0);
        kit_rep(cpu, 0x20);
    } else {
        kit_charge_branch(cpu, kAt);
    }

    // The white-out from $0620 on.
    kit_charge(cpu, kAt, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0xB0}));
    kit_lda16(cpu, frame(cpu));
    kit_sec(cpu);
    kit_sbc16(cpu, 0x0620);
    if (!cpu->flag_c) {
        kit_charge(cpu, kAt, kit_cycles(kW16, kW16, {0xA9, 0x80}) + 1);
        kit_lda16(cpu, 0x0C01);
        return;
    }
    kit_charge_branch(cpu, kAt);
    kit_charge(cpu, kAt, kit_cycles(kW16, kW16, {0x0A, 0xC9, 0x90}));
    kit_asl_a16(cpu);
    kit_cmp16(cpu, 0x001F);
    if (cpu->flag_c) {
        kit_charge(cpu, kAt, kit_cycles(kW16, kW16, {0xA9}));
        kit_lda16(cpu, 0x001F);
    } else {
        kit_charge_branch(cpu, kAt);
    }
    kit_charge(cpu, kAt, kit_cycles(kW16, kW16, {0x85, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x04, 0x0A, 0x0A, 0x0A,
                                                0x0A, 0x0A, 0x05, 0x8F, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9}));
    kit_wr16(cpu, kit_dp_c(cpu, kAt, kScratch), cpu->a);
    for (int i = 0; i < 5; ++i) kit_asl_a16(cpu);
    kit_tsb16(cpu, kit_dp_c(cpu, kAt, kScratch));
    for (int i = 0; i < 5; ++i) kit_asl_a16(cpu);
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, kAt, kScratch)));
    kit_wr16(cpu, kit_long(cpu, 0x7F0000), cpu->a);                  // the backdrop grey
    kit_lda16(cpu, 0x1300);
    wr(cpu, 0x212C, cpu->a);                                         // TM/TS = $00/$13
    kit_lda16(cpu, 0x2002);
    wr(cpu, 0x2130, cpu->a);                                         // CGWSEL/CGADSUB = $02/$20
    kit_lda16(cpu, 0x0401);
}

// MPYM of the multiplier after M7B = the table byte AND $1F, capped at 31.
void component(RecompCpu* cpu, uint16_t table) {
    kit_charge(cpu, kAt, kit_cycles(kW8, kW16, {0xB9, 0x29, 0x8D, 0xAD, 0xC9, 0x90}));
    kit_lda8(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, kAt, table)));
    kit_and8(cpu, 0x1F);
    wr8(cpu, 0x211C, static_cast<uint8_t>(cpu->a));                  // M7B
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2135)));               // MPYM
    kit_cmp8(cpu, 0x1F);
    if (cpu->flag_c) {
        kit_charge(cpu, kAt, kit_cycles(kW8, kW16, {0xA9}));
        kit_lda8(cpu, 0x1F);
    } else {
        kit_charge_branch(cpu, kAt);
    }
}

// Step 9: the cross-fade, A = FrameCounter (1) or FrameCounter - $03A0.
void cross_fade(RecompCpu* cpu) {
    kit_charge(cpu, kAt, kit_cycles(kW8, kW16, {0xE2, 0x29, 0x0A, 0x0A, 0x49, 0x85, 0x8D, 0x9C, 0xC2}) +
                             kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xA2, 0xA0}));
    kit_sep(cpu, 0x20);
    kit_and8(cpu, 0x3F);
    kit_asl_a8(cpu);
    kit_asl_a8(cpu);
    kit_eor8(cpu, 0xFF);                                             // f
    kit_wr8(cpu, kit_dp_c(cpu, kAt, kFactor), static_cast<uint8_t>(cpu->a));
    wr8(cpu, 0x211B, static_cast<uint8_t>(cpu->a));                  // M7A = f
    wr8(cpu, 0x211B, 0);
    kit_rep(cpu, 0x20);
    kit_pea(cpu, 0x80B9);
    kit_plb(cpu);                                                    // DB = $B9, $80 left on the stack
    kit_ldx16(cpu, 0x0000);
    kit_ldy16(cpu, 0x0000);
    do {
        kit_charge(cpu, kAt, kit_cycles(kW16, kW16, {0x64, 0xE2}) + kit_cycles(kW8, kW16, {0xE0, 0xD0}));
        kit_wr16(cpu, kit_dp_c(cpu, kAt, kScratch), 0);
        kit_sep(cpu, 0x20);
        kit_cpx16(cpu, 0x0020);
        if (cpu->flag_z) {                                           // colour 16: the factor 255 - f
            kit_charge(cpu, kAt, kit_cycles(kW8, kW16, {0xA5, 0x49, 0x8D, 0x9C}));
            kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, kAt, kFactor)));
            kit_eor8(cpu, 0xFF);
            wr8(cpu, 0x211B, static_cast<uint8_t>(cpu->a));
            wr8(cpu, 0x211B, 0);
        } else {
            kit_charge_branch(cpu, kAt);
        }
        component(cpu, 0xB5A3);                                      // red
        kit_charge(cpu, kAt, kit_cycles(kW8, kW16, {0x85}));
        kit_wr8(cpu, kit_dp_c(cpu, kAt, kScratch), static_cast<uint8_t>(cpu->a));
        component(cpu, 0xB5A4);                                      // green
        kit_charge(cpu, kAt, kit_cycles(kW8, kW16, {0xC2}) +
                                 kit_cycles(kW16, kW16, {0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x04, 0xE2}));
        kit_rep(cpu, 0x20);
        kit_and16(cpu, 0x001F);
        for (int i = 0; i < 5; ++i) kit_asl_a16(cpu);
        kit_tsb16(cpu, kit_dp_c(cpu, kAt, kScratch));
        kit_sep(cpu, 0x20);
        component(cpu, 0xB5A5);                                      // blue
        kit_charge(cpu, kAt, kit_cycles(kW8, kW16, {0xC2}) +
                                 kit_cycles(kW16, kW16, {0x29, 0xEB, 0x0A, 0x0A, 0x05, 0x9F, 0xE8, 0xE8, 0xC8,
                                                         0xC8, 0xC8, 0xC0, 0xD0}) + 1);
        kit_rep(cpu, 0x20);
        kit_and16(cpu, 0x001F);
        kit_xba(cpu);
        kit_asl_a16(cpu);
        kit_asl_a16(cpu);
        kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, kAt, kScratch)));
        kit_wr16(cpu, kit_long_x(cpu, 0x7F0000), cpu->a);
        kit_inx16(cpu);
        kit_inx16(cpu);
        kit_iny16(cpu);
        kit_iny16(cpu);
        kit_iny16(cpu);
        kit_cpy16(cpu, 0x01E0);
    } while (!cpu->flag_z);
    kit_charge(cpu, kAt, kit_cycles(kW16, kW16, {0xAB}));
    kit_plb(cpu);                                                    // DB = $80 again
}

KIT_EFFECT_BODY(intro_frame) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA2, 0x9A}));
    kit_ldx16(cpu, 0x01FF);
    kit_txs(cpu);                                                    // the NMI's frame is dropped

    vblank_uploads(cpu);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x8D, 0x22}));
    wr(cpu, 0x420B, cpu->a);                                         // MDMAEN/HDMAEN
    KIT_EFFECT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0x8D, 0xE2}) +
                            kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE6}));
    kit_lda16(cpu, frame(cpu));
    kit_lsr_a16(cpu);
    kit_lsr_a16(cpu);
    wr(cpu, 0x0688, cpu->a);                                         // BG2HOFS of the top 80 lines
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, InidispShadow)));
    wr8(cpu, 0x2100, static_cast<uint8_t>(cpu->a));                  // INIDISP: the blank ends
    kit_rep(cpu, 0x20);
    kit_inc16(cpu, kit_dp_c(cpu, at, FrameCounter));

    // The cross-fade in frame 1 and $03A0-$03DF.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16(cpu, frame(cpu));
    kit_cmp16(cpu, 0x0001);
    bool fade = cpu->flag_z;
    if (!fade) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0xE9, 0xC9, 0x90}));
        kit_sec(cpu);
        kit_sbc16(cpu, 0x03A0);
        kit_cmp16(cpu, 0x0040);
        fade = !cpu->flag_c;
        if (!fade) kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    }
    if (fade) {
        kit_charge_branch(cpu, at);
        cross_fade(cpu);
    }

    // The figures.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0, 0xA5, 0xC9, 0xD0}) + 2);
    kit_lda16(cpu, frame(cpu));
    kit_cmp16(cpu, 0x0308);
    if (cpu->flag_z) {
        kit_lda16(cpu, 0x0006);
        wr(cpu, 0x0D49, cpu->a);                                     // the boom box, slot offset 4
    }
    kit_lda16(cpu, frame(cpu));
    kit_cmp16(cpu, 0x0330);
    if (cpu->flag_z) {
        kit_lda16(cpu, 0x000A);
        wr(cpu, 0x0D4B, cpu->a);                                     // the hero, slot offset 6
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80C157);                                // the pads
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80AF77);                                // the fade step

    // The button code, while no code has been entered.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, rd(cpu, kCodeFlags));
    bool advance = false;
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
        kit_lda16(cpu, rd(cpu, kPressed));
        if (!cpu->flag_z) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAE, 0xBD, 0x2D, 0xD0}));
            kit_ldx16(cpu, rd(cpu, kCodeProgress));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0xF86E)));
            kit_and16(cpu, rd(cpu, kPressed));
            advance = !cpu->flag_z;
            if (!advance) {                                          // a mismatch restarts the code
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0xA2, 0xAD, 0x2D, 0xF0}));
                wr(cpu, kCodeProgress, 0);
                kit_ldx16(cpu, 0x0000);
                kit_lda16(cpu, rd(cpu, 0xF86E));
                kit_and16(cpu, rd(cpu, kPressed));
                advance = !cpu->flag_z;
            }
        }
    }
    if (advance) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xEE, 0xEE, 0xAD, 0xC9, 0xD0}));
        kit_inc16(cpu, kit_abs(cpu, kCodeProgress));
        kit_inc16(cpu, kit_abs(cpu, kCodeProgress));
        kit_lda16(cpu, rd(cpu, kCodeProgress));
        kit_cmp16(cpu, 0x000A);
        if (cpu->flag_z) {                                           // complete: leave for entrance $34
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0xA9, 0x22}));
            wr(cpu, kCodeProgress, 0);
            kit_lda16(cpu, 0x0002);
            wr(cpu, kCodeFlags, cpu->a);
            kit_lda16(cpu, 0x000A);
            KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Alt_Far);
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
            kit_lda16(cpu, 0x000B);
            KIT_EFFECT_JSL(lbl::CODE_BFFB3A);
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
            KIT_EFFECT_JSR(lbl::CODE_80C955);                        // screen off, NMI off
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA2}));
            kit_ldx16(cpu, 0x000A);
            // The delay: ten rounds of 65,536 DEC A/BNE.
            constexpr int kRound = kit_cycles(kW16, kW16, {0xA9}) + 65536 * kit_cycles(kW16, kW16, {0x3A, 0xD0}) +
                                   65535 + kit_cycles(kW16, kW16, {0xCA, 0xD0});
            for (;;) {
                KIT_BLOCK(kf_.entry_addr, kRound);
                kit_lda16(cpu, 0x0000);
                kit_dec_a16(cpu);
                kit_lda16(cpu, 0x0000);                              // the round ends with A = 0
                kit_dex16(cpu);
                if (cpu->flag_z) break;
                kit_charge_branch(cpu, at);
            }
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x85, 0x85, 0x85, 0x8D, 0x9C, 0x4C}));
            kit_lda16(cpu, 0x0001);
            wr(cpu, 0x056F, cpu->a);                                 // ActiveHeroSelector
            kit_lda16(cpu, 0x0034);
            kit_wr16(cpu, kit_dp_c(cpu, at, EntranceNumber), cpu->a);
            kit_wr16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber), cpu->a);
            kit_wr16(cpu, kit_dp_c(cpu, at, 0x2E), cpu->a);
            wr(cpu, 0x0565, cpu->a);
            wr(cpu, kCodeFlags, 0);
            KIT_JMP(lbl::CODE_80806F, at);
        }
    }

    // The fade-out at $0630, or on Start at full brightness.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16(cpu, frame(cpu));
    kit_cmp16(cpu, 0x0630);
    bool start_fade = cpu->flag_z;
    if (!start_fade) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
        kit_lda16(cpu, rd(cpu, InidispShadow));
        kit_cmp16(cpu, 0x000F);
        if (cpu->flag_z) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
            kit_lda16(cpu, rd(cpu, kPressed));
            kit_and16(cpu, 0x1000);
            if (!cpu->flag_z) {                                      // Start: bit 1 of $0569
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x0C}));
                kit_lda16(cpu, 0x0002);
                kit_tsb16(cpu, kit_abs(cpu, kExitFlags));
                start_fade = true;
            }
        }
    }
    if (start_fade) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
        kit_lda16(cpu, 0x0082);
        wr(cpu, kFadeControl, cpu->a);                               // $051B = $82, $051C = 0
    }

    // Dark: leave by the exit flags; else the sprites and the wait.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, rd(cpu, InidispShadow));
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xD0, 0x4C}));
        kit_lda16(cpu, rd(cpu, kExitFlags));
        kit_bit_imm16(cpu, 0x0001);
        if (cpu->flag_z) KIT_JMP(lbl::CODE_80F351, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x89, 0xD0}));
        kit_bit_imm16(cpu, 0x0002);
        if (cpu->flag_z) KIT_JMP(lbl::CODE_80D4C5, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D}));
        wr(cpu, kCodeProgress, 0);
        kit_lda16(cpu, 0x00FF);
        wr(cpu, kSong, cpu->a);                                      // the menu's song starts
        KIT_JMP(lbl::CODE_80F70E, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80CF2D);                                // the sprite pass
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80C96F);                                // the OAM pass
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80CC94);                                // the OAM DMA of the next frame
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xCB}));
    KIT_WAI(0x80CF2B);                                               // WAI at $80:CF2A
}

} // namespace CODE_80CCB6_ns

int CODE_80CCB6_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80CCB6_M0X0", 0x80CCB6, CODE_80CCB6_ns::intro_frame);
}
