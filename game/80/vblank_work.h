// The shared bodies of the bank-$80 VBlank handlers.
//
// standard_uploads: the standard VBlank work every handler starts with (the
// DMA enables, the graphics DMA queue, the tilemap column and row uploads,
// the scene palette DMA via JSR $A2CD), in CODE_809137, CODE_809196,
// CODE_8091F5 and CODE_809446.
//
// raster_half_bg2_handler: CODE_809137 and CODE_809196, which differ only in
// their addresses and in the raster set-up they call: the standard work, the
// raster set-up, JSR $B749, the screen brightness, BG1 at the camera and BG2
// at half the camera, its vertical value limited to one byte.
//
// fixed_colour_setup: CODE_809446's JSR $B375 before its scroll.
//
// three_rate_scroll: the end of CODE_8091F5 and CODE_809446: the screen
// brightness; BG2 follows the camera, BG1 scrolls at twice camera x (the
// extra low bit from bit 15 of the word below it) and with camera y, BG3 at
// half camera x and an eighth of camera y limited to $1F.
//
// brightness_and_camera, half_to, half_low_to, bg2_half_bg3_quarter_x:
// instruction runs inside a block (no block of their own; the caller's
// KIT_BLOCK charges them), shared with CODE_80905C, CODE_8090C3,
// CODE_8093B5, CODE_8094CC, CODE_809543, CODE_8095B6 and CODE_809604, and
// with the handlers CODE_808C6C to CODE_808FFE.
//
// bg1_half_eighth_scroll: the end of CODE_80905C and CODE_808CDC (BG2) and of
// CODE_809326 (BG3): the screen brightness, BG1 at the camera, the layer at
// half camera x and at an eighth of camera y limited to $1F.
//
// bg2_vofs_and_bg3, one_and_half_x_to_bg3: instruction runs of the handlers
// CODE_808C6C, CODE_808D43 (BG2 vertical at camera y shifted, BG3 vertical
// and BG3SC from $1DF7-$1DF9) and CODE_808DB4, CODE_808E38 (BG3 horizontal
// at camera x plus half of it).
//
// standard_uploads also opens CODE_808CDC, CODE_808D43, CODE_808DB4,
// CODE_808E38, CODE_808F28, CODE_808F9C, CODE_808FFE and CODE_809326.
//
// The listings are in the routine files. Each part is these blocks at its
// routine's addresses:
// block values: start = $9137 $9196 $91F5 $9446 $8CDC $8D43 $8DB4 $8E38 $8F28 $8F9C $8FFE $9326
// block values: jsl2 = $9141 $91A0 $91FF $9450 $8CE6 $8D4D $8DBE $8E42 $8F32 $8FA6 $9008 $9330
// block values: jsl3 = $9145 $91A4 $9203 $9454 $8CEA $8D51 $8DC2 $8E46 $8F36 $8FAA $900C $9334
// block values: jsr1 = $9149 $91A8 $9207 $9458 $8CEE $8D55 $8DC6 $8E4A $8F3A $8FAE $9010 $9338
// block values: jsr2 = $914C $91AB
// block values: jsr3 = $914F $91AE
// block values: scroll = $9152 $91B1
// block values: scroll3 = $920A $945E
// block values: clamp3 = $925D $94B1
// block values: bg3 = $9260 $94B4
// block values: scroll8 = $9074 $8CF4 $9366
// block values: clamp8 = $90B4 $8D34 $93A6
// block values: layer8 = $90B7 $8D37 $93A9
//
// precision: instruction
#pragma once

#include "recomp_labels.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/tilemap_stream.h"

namespace vblank_work {

// A part's result where the handler goes on after it.
inline constexpr int kContinue = -1;

// The standard VBlank work at `start` (start to start + $14).
inline int standard_uploads(RecompCpu* cpu, uint32_t start) {
    KIT_BLOCK(start, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::DmaEnableShadow))); // LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                        // STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, start + 0x06);         // JSL $81:8CB0

    const uint32_t jsl2 = start + 0x0A;
    KIT_BLOCK(jsl2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, jsl2); // JSL $81:883F

    const uint32_t jsl3 = start + 0x0E;
    KIT_BLOCK(jsl3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, jsl3); // JSL $81:8A6F

    const uint32_t jsr1 = start + 0x12;
    KIT_BLOCK(jsr1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, jsr1); // JSR $A2CD

    return kContinue;
}

// The screen brightness from its shadow, then the camera into a layer's
// scroll registers (x into hofs, y into vofs, each low byte then high byte).
inline void brightness_and_camera(RecompCpu* cpu, uint16_t hofs, uint16_t vofs) {
    kit_sep(cpu, 0x20);                                             // SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, wram::InidispShadow))); // LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                     // STA $2100
    kit_rep(cpu, 0x20);                                             // REP #$20
    kit_sep(cpu, 0x20);                                             // SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, wram::CameraX)));       // LDA $088B
    kit_wr8(cpu, kit_abs(cpu, hofs), cpu->a);                       // STA hofs
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));              // LDA $088C
    kit_wr8(cpu, kit_abs(cpu, hofs), cpu->a);                       // STA hofs
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, wram::CameraY)));       // LDA $0895
    kit_wr8(cpu, kit_abs(cpu, vofs), cpu->a);                       // STA vofs
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));              // LDA $0896
    kit_wr8(cpu, kit_abs(cpu, vofs), cpu->a);                       // STA vofs
    kit_rep(cpu, 0x20);                                             // REP #$20
}

// Half the word at `from` into a scroll register, low byte then high byte.
inline void half_to(RecompCpu* cpu, uint16_t from, uint16_t reg) {
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, from))); // LDA from
    kit_lsr_a16(cpu);                                  // LSR A
    kit_sep(cpu, 0x20);                                // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, reg), cpu->a);           // STA reg
    kit_xba(cpu);                                      // XBA
    kit_wr8(cpu, kit_abs(cpu, reg), cpu->a);           // STA reg
    kit_rep(cpu, 0x20);                                // REP #$20
}

// Half the word at `from` into a scroll register, its high byte zero.
inline void half_low_to(RecompCpu* cpu, uint16_t from, uint16_t reg) {
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, from))); // LDA from
    kit_lsr_a16(cpu);                                  // LSR A
    kit_sep(cpu, 0x20);                                // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, reg), cpu->a);           // STA reg
    kit_wr8(cpu, kit_abs(cpu, reg), 0);                // STZ reg
    kit_rep(cpu, 0x20);                                // REP #$20
}

// BG2 at half camera x and BG3 at a quarter, both with a zero high byte (a
// block's middle: the caller's KIT_BLOCK charges these instructions).
inline void bg2_half_bg3_quarter_x(RecompCpu* cpu) {
    half_low_to(cpu, wram::CameraX, 0x210F); // LDA $088B; LSR A; SEP #$20; STA $210F; STZ $210F; REP #$20
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX))); // LDA $088B
    kit_lsr_a16(cpu);                                           // LSR A
    kit_lsr_a16(cpu);                                           // LSR A
    kit_sep(cpu, 0x20);                                         // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                 // STA $2111
    kit_wr8(cpu, kit_abs(cpu, 0x2111), 0);                      // STZ $2111
    kit_rep(cpu, 0x20);                                         // REP #$20
}

// BG2 vertical at camera y shifted right `shifts` times, low byte then high
// byte; then, 8-bit, BG3 vertical from the bytes $1DF7, $1DF8 and BG3SC from
// $1DF9. Ends with an 8-bit accumulator.
inline void bg2_vofs_and_bg3(RecompCpu* cpu, int shifts) {
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY))); // LDA $0895
    for (int i = 0; i < shifts; ++i) kit_lsr_a16(cpu);          // LSR A (shifts times)
    kit_sep(cpu, 0x20);                                         // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                 // STA $2110
    kit_xba(cpu);                                               // XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                 // STA $2110
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x1DF7)));          // LDA $1DF7
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                 // STA $2112
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x1DF8)));          // LDA $1DF8
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);                 // STA $2112
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x1DF9)));          // LDA $1DF9
    kit_wr8(cpu, kit_abs(cpu, 0x2109), cpu->a);                 // STA $2109
}

// BG3 horizontal at camera x plus half of it (16-bit sum, carry dropped),
// low byte then high byte; ends with a 16-bit accumulator.
inline void one_and_half_x_to_bg3(RecompCpu* cpu) {
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX))); // LDA $088B
    kit_lsr_a16(cpu);                                           // LSR A
    kit_clc(cpu);                                               // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX))); // ADC $088B
    kit_sep(cpu, 0x20);                                         // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                 // STA $2111
    kit_xba(cpu);                                               // XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2111), cpu->a);                 // STA $2111
    kit_rep(cpu, 0x20);                                         // REP #$20
}

// The handler at `start`; Raster is the routine its JSR at start + $15 calls.
template <const KitLabel& Raster>
inline int raster_half_bg2_handler(RecompCpu* cpu, const char* name, uint32_t start) {
    KIT_PROLOGUE(name, start);

    int r = standard_uploads(cpu, start);
    if (r != kContinue) return r;

    const uint32_t jsr2 = start + 0x15;
    KIT_BLOCK(jsr2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(Raster, jsr2); // JSR to the raster set-up

    const uint32_t jsr3 = start + 0x18;
    KIT_BLOCK(jsr3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80B749, jsr3); // JSR $B749

    const uint32_t scroll = start + 0x1B;
    KIT_BLOCK(scroll, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) +
                          kit_cycles(kW16, kW16, {0xE2}) +
                          kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) +
                          kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) +
                          kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) +
                          kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0xC2}) +
                          kit_cycles(kW16, kW16, {0x60}));
    brightness_and_camera(cpu, 0x210D, 0x210E); // SEP #$20 ... REP #$20 ($2100, $210D, $210E)
    half_to(cpu, wram::CameraX, 0x210F); // LDA $088B; LSR A; SEP #$20; STA $210F; XBA; STA $210F; REP #$20
    half_low_to(cpu, wram::CameraY, 0x2110); // LDA $0895; LSR A; SEP #$20; STA $2110; STZ $2110; REP #$20
    KIT_RTS(start + 0x5E);                                          // RTS
}

// CODE_809446's fixed colour set-up, between its standard work and its scroll.
inline int fixed_colour_setup(RecompCpu* cpu) {
    KIT_BLOCK(0x80945B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80B375, 0x80945B); // JSR $B375
    return kContinue;
}

// The three-rate scroll at `scroll3` up to its RTS at scroll3 + $6D.
inline int three_rate_scroll(RecompCpu* cpu, KitFrame& kf_, uint32_t scroll3) {
    const uint32_t clamp3 = scroll3 + 0x53;
    const uint32_t bg3 = scroll3 + 0x56;
    KIT_BLOCK(
        scroll3,
        kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) +
            kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) +
            kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAD, 0x2A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) +
            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) +
            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0x4A, 0xC9, 0x30}));
    brightness_and_camera(cpu, 0x210F, 0x2110); // SEP #$20 ... REP #$20 ($2100, $210F, $2110)
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0889)));            // LDA $0889
    kit_asl_a16(cpu);                                               // ASL A
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX)));     // LDA $088B
    kit_rol_a16(cpu);                                               // ROL A
    kit_sep(cpu, 0x20);                                             // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                     // STA $210D
    kit_xba(cpu);                                                   // XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                     // STA $210D
    kit_rep(cpu, 0x20);                                             // REP #$20
    half_to(cpu, wram::CameraX, 0x2111); // LDA $088B; LSR A; SEP #$20; STA $2111; XBA; STA $2111; REP #$20
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY)));     // LDA $0895
    kit_lsr_a16(cpu);                                               // LSR A
    kit_lsr_a16(cpu);                                               // LSR A
    kit_lsr_a16(cpu);                                               // LSR A
    kit_cmp16(cpu, 0x001F);                                         // CMP #$001F
    if (cpu->flag_n) {                                              // BMI to bg3
        kit_charge_branch(cpu, scroll3);
        goto bg3_block;
    }

    KIT_BLOCK(clamp3, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x001F); // LDA #$001F

bg3_block:
    KIT_BLOCK(bg3, kit_cycles(kW16, kW16, {0xE2}) +
                            kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                       // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);               // STA $2112
    kit_xba(cpu);                                             // XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2112), cpu->a);               // STA $2112
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, wram::CameraY))); // LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);               // STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));        // LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);               // STA $210E
    kit_rep(cpu, 0x20);                                       // REP #$20
    KIT_RTS(scroll3 + 0x6D);                                        // RTS
}

// The scroll at `scroll8` up to its RTS at scroll8 + $4E: the screen
// brightness and BG1 at the camera; the layer's scroll registers `hofs` and
// `vofs` at half camera x and at an eighth of camera y limited to $1F.
inline int bg1_half_eighth_scroll(RecompCpu* cpu, KitFrame& kf_, uint32_t scroll8, uint16_t hofs, uint16_t vofs) {
    const uint32_t clamp8 = scroll8 + 0x40;
    const uint32_t layer8 = scroll8 + 0x43;
    KIT_BLOCK(scroll8, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) +
                           kit_cycles(kW16, kW16, {0xE2}) +
                           kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) +
                           kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) +
                           kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0x4A, 0xC9, 0x30}));
    brightness_and_camera(cpu, 0x210D, 0x210E); // SEP #$20 ... REP #$20 ($2100, $210D, $210E)
    half_to(cpu, wram::CameraX, hofs);          // LDA $088B; LSR A; SEP #$20; STA hofs; XBA; STA hofs; REP #$20
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY))); // LDA $0895
    kit_lsr_a16(cpu);                                           // LSR A
    kit_lsr_a16(cpu);                                           // LSR A
    kit_lsr_a16(cpu);                                           // LSR A
    kit_cmp16(cpu, 0x001F);                                     // CMP #$001F
    if (cpu->flag_n) {                                          // BMI to layer8
        kit_charge_branch(cpu, scroll8);
        goto layer_block;
    }

    KIT_BLOCK(clamp8, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x001F); // LDA #$001F

layer_block:
    KIT_BLOCK(layer8, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) +
                          kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                         // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, vofs), cpu->a);   // STA vofs
    kit_xba(cpu);                               // XBA
    kit_wr8(cpu, kit_abs(cpu, vofs), cpu->a);   // STA vofs
    kit_rep(cpu, 0x20);                         // REP #$20
    KIT_RTS(scroll8 + 0x4E);                    // RTS
}

} // namespace vblank_work
