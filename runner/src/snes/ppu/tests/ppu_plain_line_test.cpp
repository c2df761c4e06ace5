// Differential test of the whole-line renderer's plain lines (BG1 of mode 1
// at most on the main screen, or no background in any mode, and no colour
// math to draw) and plain rows (no colour math to compose): each frame is
// drawn as it stands, with BG2 on the main screen as well, in tiles that are
// all colour 0 (which sends every line down the general layer path and
// changes no pixel and no word of the main screen's line), and by the
// per-pixel renderer (which composes by its own rules; not in mode 2, whose
// offset-per-tile rules the two renderers keep apart). Random scenes mix
// lines that qualify with ones that do not (sprites on the line, mosaic,
// 16x16 tiles, BG1's window, the colour window, a clip to black, math on the
// fixed colour, a sub screen for math), with CGRAM, scroll and brightness
// changing between lines; pictures and main lines must be the same.
#include <gtest/gtest.h>

#include <cstring>

#include "snes/ppu/ppu.h"
#include "ppu_test_scenes.h"
#include "ppu_test_support.h"

namespace {

// A number below n from the generator's high bits (its low bits repeat too
// soon for the choices to vary together).
uint32_t pick(PpuTestRng& rng, uint32_t n) { return (rng.next() >> 12) % n; }

// What a scene sets that a plain line does not have (kNone: nothing; the
// lines still change registers as they go).
enum Disturbance { kNone, kBg1Window, kMosaic, kBigTiles, kColourWindow, kClip, kFixedMath, kSubMath, kKinds };

// BG1's tiles and map below $4000 (map at $3800); BG2's tiles from $4000 on,
// every one colour 0, its map the same as BG1's.
void random_scene(PpuState* ppu, PpuTestRng& rng, Disturbance kind, int mode) {
    for (int i = 0; i < 0x4000; i++) {
        uint16_t w = (uint16_t)rng.next();
        if (pick(rng, 3) == 0) w &= (uint16_t)rng.next();
        ppu->mem.vram[i] = w;
    }
    for (int i = 0x4000; i < 0x8000; i++) ppu->mem.vram[i] = 0;
    for (auto& c : ppu->mem.cgram) c = (uint16_t)(rng.next() & 0x7FFF);
    ppu_test_scene_sprites(ppu, rng.next(), (int)pick(rng, 129));
    auto w = [ppu](uint8_t reg, uint8_t v) { ppu_write(ppu, reg, v); };
    w(0x01, (uint8_t)rng.next());
    w(0x05, (uint8_t)(mode | (kind == kBigTiles ? 0x10 : 0) | (rng.next() & 0x08)));
    // The mosaic size always set, BG1 in it only where asked (BG2 as may be).
    w(0x06, (uint8_t)((rng.next() & 0xF2) | (kind == kMosaic ? 0x11 : 0)));
    w(0x07, (uint8_t)(0x38 | (rng.next() & 3)));  // BG1 map at $3800
    w(0x08, (uint8_t)(0x38 | (rng.next() & 3)));  // BG2 the same map
    w(0x0B, 0x40);                                // BG1 tiles at $0000, BG2 at $4000
    for (uint8_t r = 0x0D; r <= 0x10; r++) ppu_test_write16(ppu, r, (uint16_t)rng.next());
    // Window 1 over 40-199, window 2 anywhere; BG2's and the sprites' windows
    // as may be.
    w(0x26, 40);
    w(0x27, 199);
    w(0x28, (uint8_t)rng.next());
    w(0x29, (uint8_t)rng.next());
    w(0x2A, (uint8_t)rng.next());
    w(0x2B, (uint8_t)rng.next());
    w(0x23, (uint8_t)((rng.next() & 0xF0) | (kind == kBg1Window ? 0x02 : 0)));
    w(0x24, (uint8_t)rng.next());
    w(0x25, (uint8_t)((rng.next() & 0x0F) | (kind == kColourWindow ? 0x20 : 0)));
    w(0x2E, (uint8_t)((rng.next() & 0x1E) | (kind == kBg1Window ? 1 : (uint8_t)(rng.next() & 1))));
    w(0x2F, (uint8_t)rng.next());
    w(0x2D, kind == kSubMath ? (uint8_t)(0x01 | rng.next()) : pick(rng, 2) ? 0 : (uint8_t)rng.next());
    // CGWSEL: no clip to black outside the colour window (or one where
    // asked), math outside it or nowhere, the sub screen as operand where asked.
    const uint8_t cfb = kind == kClip ? 1 : (kind == kColourWindow ? (uint8_t)(1 + pick(rng, 2)) : 0);
    const uint8_t cmr = kind == kFixedMath || kind == kSubMath ? 0 : (uint8_t)(pick(rng, 4));
    w(0x30, (uint8_t)(cfb << 6 | cmr << 4 | (kind == kSubMath ? 2 : 0) | (rng.next() & 1)));
    // Math on BG1 and more (halved only for the kinds that take math).
    const bool math = kind == kFixedMath || kind == kSubMath;
    w(0x31, (uint8_t)(math ? (0x01 | rng.next()) : (rng.next() & ~0x40u)));
    // The fixed colour black (math on it then changes nothing, unless halved)
    // or, for math on it, any but black.
    w(0x32, 0xE0);
    if (kind == kFixedMath) w(0x32, (uint8_t)(0x20 | (1 + pick(rng, 31))));
    w(0x00, (uint8_t)(1 + pick(rng, 15)));
}

TEST(PpuPlainLine, PlainLinesMatchTheGeneralPath) {
    PpuTestRng rng{4711};
    for (int round = 0; round < 4 * kKinds * 6; round++) {
        const Disturbance kind = (Disturbance)(round / 4 % kKinds);
        const uint32_t seed = rng.next();
        PpuTestFrame a = ppu_test_frame(17);
        PpuTestFrame b = ppu_test_frame(17);
        PpuTestFrame c = ppu_test_frame(16);
        PpuTestRng ra{seed}, rb{seed}, rc{seed};
        // BG1 alone, with the sprites, or nothing on the main screen; in
        // mode 1, or without a background in any mode.
        static constexpr uint8_t kMain[4] = {0x01, 0x11, 0x00, 0x10};
        const uint8_t tm = kMain[round % 4];
        const int mode = (tm & 1) ? 1 : (int)(seed % 8);
        random_scene(a.ppu, ra, kind, mode);
        random_scene(b.ppu, rb, kind, mode);
        random_scene(c.ppu, rc, kind, mode);
        ppu_write(a.ppu, 0x2C, tm);
        ppu_write(b.ppu, 0x2C, (uint8_t)(tm | 0x02));
        ppu_write(c.ppu, 0x2C, tm);
        PpuTestRng lines{seed ^ 0x5A5A5A5Au};
        for (int line = 0; line <= 224; line++) {
            if (line > 1 && pick(lines, 8) == 0) {
                // Registers changing between lines, as HDMA or a line
                // interrupt would: a colour, BG1's scroll, the brightness.
                const uint8_t index = (uint8_t)lines.next(), lo = (uint8_t)lines.next(), hi = (uint8_t)lines.next();
                const uint16_t scroll = (uint16_t)lines.next();
                const uint8_t bright = (uint8_t)(1 + pick(lines, 15));
                for (PpuState* p : {a.ppu, b.ppu, c.ppu}) {
                    ppu_write(p, 0x21, index);
                    ppu_write(p, 0x22, lo);
                    ppu_write(p, 0x22, hi);
                    ppu_test_write16(p, 0x0D, scroll);
                    ppu_write(p, 0x00, bright);
                }
            }
            ppu_run_line(a.ppu, line);
            ppu_run_line(b.ppu, line);
            ppu_run_line(c.ppu, line);
            if (line < 1) continue;
            ASSERT_EQ(std::memcmp(a.ppu->line_buf[kPpuBufMain], b.ppu->line_buf[kPpuBufMain],
                                  sizeof a.ppu->line_buf[kPpuBufMain]),
                      0)
                << "round " << round << " line " << line;
        }
        EXPECT_EQ(0, std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * 4))
            << "round " << round << " kind " << kind;
        if (mode != 2) {
            EXPECT_EQ(0, std::memcmp(a.pixels.data(), c.pixels.data(), a.pixels.size() * 4))
                << "round " << round << " kind " << kind << " against the per-pixel renderer";
        }
        ppu_test_frame_free(&a);
        ppu_test_frame_free(&b);
        ppu_test_frame_free(&c);
    }
}

// Plain lines keep the tile rows they draw and take them again wherever the
// same row recurs in the same setting: a map of a few tiles, in every
// palette, flip and priority, repeats its rows along each line, down the
// picture and from frame to frame, while colours and the brightness change
// between lines and two scenes take turns. Every line and picture must be
// the general path's.
TEST(PpuPlainLine, RecurringRowsFollowColourChanges) {
    PpuTestRng rng{2024};
    PpuTestFrame a[2] = {ppu_test_frame(17), ppu_test_frame(17)};
    PpuTestFrame b[2] = {ppu_test_frame(17), ppu_test_frame(17)};
    for (int n = 0; n < 2; n++) {
        for (PpuState* p : {a[n].ppu, b[n].ppu}) {
            PpuTestRng tiles{(uint32_t)(77 + n)};
            std::memset(p->mem.vram, 0, sizeof p->mem.vram);
            for (int i = 0; i < 4 * 16; i++) p->mem.vram[i] = (uint16_t)tiles.next();  // tiles 0-3
            for (int i = 0; i < 0x400; i++) {
                // Tiles 0-3, any palette, priority and flips.
                const uint16_t bits = (uint16_t)(tiles.next() & 0xFC00);
                p->mem.vram[0x3800 + i] = (uint16_t)(bits | pick(tiles, 4));
            }
            for (auto& c : p->mem.cgram) c = (uint16_t)(tiles.next() & 0x7FFF);
            ppu_write(p, 0x05, 0x01);
            ppu_write(p, 0x07, 0x38);
            ppu_write(p, 0x08, 0x38);
            ppu_write(p, 0x0B, 0x40);
            ppu_write(p, 0x00, 0x0F);
        }
        ppu_write(a[n].ppu, 0x2C, 0x01);
        ppu_write(b[n].ppu, 0x2C, 0x03);  // BG2's tiles are all colour 0
    }
    for (int frame = 0; frame < 6; frame++) {
        for (int n = 0; n < 2; n++) {
            const uint16_t scroll = (uint16_t)rng.next();
            for (PpuState* p : {a[n].ppu, b[n].ppu}) ppu_test_write16(p, 0x0D, scroll);
        }
        for (int line = 0; line <= 224; line++) {
            for (int n = 0; n < 2; n++) {
                const uint32_t change = pick(rng, 6);
                const uint8_t index = (uint8_t)pick(rng, 128), lo = (uint8_t)rng.next(), hi = (uint8_t)rng.next();
                const uint8_t bright = (uint8_t)(1 + pick(rng, 15));
                for (PpuState* p : {a[n].ppu, b[n].ppu}) {
                    if (change == 0) {
                        ppu_write(p, 0x21, index);
                        ppu_write(p, 0x22, lo);
                        ppu_write(p, 0x22, hi);
                    } else if (change == 1) {
                        ppu_write(p, 0x00, bright);
                    }
                }
                ppu_run_line(a[n].ppu, line);
                ppu_run_line(b[n].ppu, line);
                if (line < 1) continue;
                ASSERT_EQ(0, std::memcmp(a[n].ppu->line_buf[kPpuBufMain], b[n].ppu->line_buf[kPpuBufMain],
                                         sizeof a[n].ppu->line_buf[kPpuBufMain]))
                    << "frame " << frame << " scene " << n << " line " << line;
            }
        }
        for (int n = 0; n < 2; n++)
            ASSERT_EQ(0, std::memcmp(a[n].pixels.data(), b[n].pixels.data(), a[n].pixels.size() * 4))
                << "frame " << frame << " scene " << n;
    }
    for (int n = 0; n < 2; n++) {
        ppu_test_frame_free(&a[n]);
        ppu_test_frame_free(&b[n]);
    }
}

// The layers of mode 1 over the one span of the picture are drawn whole
// tile by tile: into a line of random words of other sources (layers and
// sprites drawn before), every word must come out as the pixel-by-pixel span renderer
// (the mosaic one, at block size 1) leaves it, the words past the picture's
// edges included.
TEST(PpuPlainLine, FullSpanLayersMatchTheSpanRenderer) {
    PpuTestRng rng{1234};
    PpuTestFrame f = ppu_test_frame(17);
    PpuState* ppu = f.ppu;
    for (auto& w : ppu->mem.vram) {
        w = (uint16_t)rng.next();
        if (pick(rng, 3) == 0) w &= (uint16_t)rng.next();
    }
    ppu_write(ppu, 0x05, 0x01);
    ppu_write(ppu, 0x06, 0x00);  // block size 1
    alignas(16) uint16_t a[kPpuLineWords], b[kPpuLineWords];
    for (int round = 0; round < 400; round++) {
        const int layer = (int)pick(rng, 3), line = 1 + (int)pick(rng, 224);
        ppu_write(ppu, (uint8_t)(0x07 + layer), (uint8_t)rng.next());
        ppu_write(ppu, 0x0B, (uint8_t)rng.next());
        ppu_write(ppu, 0x0C, (uint8_t)rng.next());
        ppu_test_write16(ppu, (uint8_t)(0x0D + 2 * layer), (uint16_t)rng.next());
        ppu_test_write16(ppu, (uint8_t)(0x0E + 2 * layer), (uint16_t)rng.next());
        const uint16_t p0 = layer == 2 ? 0x1200 : layer ? 0x7100 : 0x8000;
        const uint16_t p1 = layer == 2 ? 0x3200 : layer ? 0xB100 : 0xC000;
        for (int i = 0; i < kPpuLineWords; i++) {
            // Any word of another source (the layer's own priority classes
            // and source appear only in its own words).
            uint16_t w = (uint16_t)rng.next();
            if ((w >> 8) == (p0 >> 8) || (w >> 8) == (p1 >> 8)) w ^= 0x0100;
            a[i] = b[i] = pick(rng, 2) ? kPpuEmptyWord : w;
        }
        const int screen = (int)pick(rng, 2);
        if (layer == 2) {
            ppu_draw_bg_2bpp(ppu, a, line, screen, layer, p0, p1);
            ppu_draw_bg_2bpp_mosaic(ppu, b, line, screen, layer, p0, p1);
        } else {
            ppu_draw_bg_4bpp(ppu, a, line, screen, layer, p0, p1);
            ppu_draw_bg_4bpp_mosaic(ppu, b, line, screen, layer, p0, p1);
        }
        ASSERT_EQ(0, std::memcmp(a, b, sizeof a)) << "round " << round << " layer " << layer << " line " << line;
    }
    ppu_test_frame_free(&f);
}

}  // namespace
