// Differential test of sprite evaluation from the per-frame line table
// against the full scan of all 128 OAM entries on every line (kept below as
// the reference): random OAM tables, every OBSEL size selection, negative X,
// Y wrapping at 256, the priority rotation, interlace and both fields, the
// sprite limits (normal, widened, off), the extra layer 4 range, sprites on
// and off on both screens, and mid-frame writes through the OAM, OBSEL,
// OAMADD and SETINI ports. Each line's sprites in range, the drawn sprite
// line, the extra-layer line, the range-over and time-over flags and the
// result must agree. Also: OAM written straight into the record between
// frames, and a snapshot load, are seen on the next evaluation.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

#include "snes/ppu/ppu.h"
#include "snes/ppu/ppu_internal.h"
#include "ppu_test_support.h"
#include "util/state_stream.h"

using namespace ppu_detail;

namespace {

constexpr uint8_t kSizes[8][2] = {
    {8, 16}, {8, 32}, {8, 64}, {16, 32}, {16, 64}, {32, 64}, {16, 32}, {16, 32},
};

int ref_size(const PpuState* ppu, int index) {
    int n = index >> 1;
    int large = (ppu->mem.oam_high[n >> 2] >> ((n & 3) * 2 + 1)) & 1;
    return kSizes[ppu->obsel >> 5][large];
}

// Bit n of word n / 64: sprite n covers line y, by the full scan.
void ref_hits(const PpuState* ppu, int y, uint64_t hits[2]) {
    int shift = (ppu->setini & 2) ? 1 : 0;
    hits[0] = hits[1] = 0;
    for (int n = 0; n < 128; n++) {
        int row = (y - (ppu->mem.oam[n * 2] >> 8)) & 255;
        if (row < (ref_size(ppu, n * 2) >> shift)) hits[n >> 6] |= 1ull << (n & 63);
    }
}

// The evaluation as it was before the line table: all 128 entries scanned on
// every line, and every tile column walked with sprites off (the columns
// drawn pixel by pixel).
bool reference_evaluate(PpuState* ppu, int y) {
    int widen = (ppu->output_flags & kPpuOutWideSpriteLimits) ? (ppu->margin_left + 7 + ppu->margin_right) >> 3 : 0;
    bool unlimited = ppu->output_flags & kPpuOutNoSpriteLimits;
    int sprite_limit = unlimited ? 128 : 32 + widen;
    int tile_limit = unlimited ? 1 << 30 : 34 + widen;
    bool interlace = ppu->setini & 2;
    const uint16_t* oam = ppu->mem.oam;

    uint8_t list[128];
    int count = 0;
    int first = ((ppu->oamaddh & 0x80) ? (ppu->oamaddl & 0xFE) : 0) >> 1;
    uint64_t hits[2];
    ref_hits(ppu, y, hits);
    int16_t list_x[128];
    uint8_t list_wide[128];
    for (int k = 0; k < 128; k++) {
        int n = (first + k) & 127;
        if (!((hits[n >> 6] >> (n & 63)) & 1)) continue;
        int index = n * 2;
        int sy = oam[index] >> 8;
        int size = ref_size(ppu, index);
        int x = ppu_sprite_screen_x(ppu, index, sy, ppu_sprite_x(ppu, index));
        bool wide = ppu_sprite_is_hud(ppu, index, sy) && (ppu->hud_lines & 0x80);
        int reach = wide ? ppu->margin_capacity : ppu->margin_left;
        if (x + size > -reach) {
            if (count == sprite_limit) {
                ppu->range_over = 1;
                break;
            }
            list_x[count] = (int16_t)x;
            list_wide[count] = wide;
            list[count++] = (uint8_t)index;
        }
    }

    const OverlayRect& rect = ppu->overlay[4];
    bool slot4 = ppu->extra_buf[4] && rect.sprite_count && ppu_overlay_active(ppu, 4, y);
    const bool draw = layer_enabled(ppu, 4, 0) || layer_enabled(ppu, 4, 1) || slot4;

    uint16_t* buf = ppu->line_buf[kPpuBufSprites] + kPpuLineOrigin;
    uint16_t* work4 = ppu->line_buf[kPpuBufExtra0 + 4] + kPpuLineOrigin;
    int tiles = 0;
    const uint16_t* vram = ppu->mem.vram;
    for (int k = count - 1; k >= 0; k--) {
        int idx = list[k];
        int sy = oam[idx] >> 8;
        int row = (y - sy) & 255;
        int size = ref_size(ppu, idx);
        int x = list_x[k];
        int left = ppu->margin_left, right = ppu->margin_right;
        if (list_wide[k]) left = right = ppu->margin_capacity;
        if (interlace) row = row * 2 + (ppu->field ? 0 : 1);
        uint16_t attr = oam[idx + 1];
        uint32_t name_base = (uint32_t)(ppu->obsel & 7) << 13;
        if (attr & 0x100) name_base += (uint32_t)(((ppu->obsel >> 3) & 3) + 1) << 12;
        if (attr & 0x8000) row = size - 1 - row;
        bool hflip = attr & 0x4000;
        int pal = (attr >> 9) & 7;
        uint16_t value = (uint16_t)(((attr >> 12) & 3) * 0x4000 + 0x2400 + (pal < 4 ? 0x200 : 0) + 128 + pal * 16);
        int tn = attr & 0xFF;
        int number = idx >> 1;
        bool divert = slot4 && number >= rect.first_sprite && number < rect.first_sprite + rect.sprite_count;
        for (int c = 0; c < size; c += 8) {
            int pos = x + c;
            if (!(pos > -8 - left && pos < 256 + right)) continue;
            if (++tiles > tile_limit) {
                ppu->time_over = 1;
                return draw;
            }
            if (!draw) continue;
            int e = hflip ? size - 1 - c : c;
            int tile = ((((tn >> 4) + (row >> 3)) & 15) << 4) | (((tn & 15) + (e >> 3)) & 15);
            uint32_t a = name_base + (uint32_t)tile * 16 + (row & 7);
            uint64_t colours = decode8_4bpp(vram[a & 0x7FFF], vram[(a + 8) & 0x7FFF], hflip);
            int p0 = -(pos + kPpuLineOrigin);
            if (p0 < 0) p0 = 0;
            int p1 = kPpuLineWords - kPpuLineOrigin - pos;
            if (p1 > 8) p1 = 8;
            for (int p = p0; p < p1; p++) {
                uint16_t colour = (uint16_t)((colours >> (8 * p)) & 0xFF);
                if (!colour) continue;
                int px = pos + p;
                if (divert && px >= rect.x0 && px < rect.x1) {
                    work4[px] = (uint16_t)(value + colour);
                    if (rect.exclusive & 1) continue;
                }
                buf[px] = (uint16_t)(value + colour);
            }
        }
    }
    return draw && tiles > 0;
}

// The same state twice: `fast` evaluated through the line table, `ref` by
// the reference. Every change goes to both.
using Pair = PpuPair;

// Random OAM through the ports: Y uniform or crowded into a band (to reach
// the limits), X with its ninth bit, sizes from the high table.
void random_oam(Pair& p, PpuTestRng& rng) {
    p.write(0x02, 0);
    p.write(0x03, 0);
    int band = (int)rng.below(256), spread = 8 + (int)rng.below(64);
    bool crowded = rng.below(2);
    for (int s = 0; s < 128; s++) {
        int y = crowded && rng.below(4) ? (band + (int)rng.below((uint32_t)spread)) & 255 : (int)rng.below(256);
        uint16_t attr = (uint16_t)rng.next();
        p.write(0x04, (uint8_t)rng.next());
        p.write(0x04, (uint8_t)y);
        p.write(0x04, (uint8_t)attr);
        p.write(0x04, (uint8_t)(attr >> 8));
    }
    for (int i = 0; i < 32; i++) p.write(0x04, (uint8_t)rng.next());
}

// One of the changes a frame can see between lines.
void random_change(Pair& p, PpuTestRng& rng) {
    switch (rng.below(7)) {
    case 0:
    case 1:
    case 6: {  // a few OAM bytes anywhere, low or high table, or an upload of many
        p.write(0x02, (uint8_t)rng.next());
        p.write(0x03, (uint8_t)(rng.next() & 0x81));
        int n = rng.below(4) ? 1 + (int)rng.below(8) : 64 + (int)rng.below(300);
        for (int i = 0; i < n; i++) p.write(0x04, (uint8_t)rng.next());
        break;
    }
    case 2: p.write(0x01, (uint8_t)rng.next()); break;  // OBSEL
    case 3:                                              // OAMADD: the rotation
        p.write(0x02, (uint8_t)rng.next());
        p.write(0x03, (uint8_t)(rng.next() & 0x81));
        break;
    case 4: p.write(0x33, (uint8_t)(rng.next() & 2)); break;  // SETINI interlace
    default:                                                  // sprites on / off
        p.write(0x2C, (uint8_t)(rng.below(2) ? 0x10 : 0));
        p.write(0x2D, (uint8_t)(rng.below(3) ? 0 : 0x10));
        break;
    }
}

void expect_line(Pair& p, int y, const char* what, int seed) {
    SCOPED_TRACE(testing::Message() << what << " seed " << seed << " line " << y);
    p.both([](PpuState* s) {
        for (uint16_t& w : s->line_buf[kPpuBufSprites]) w = kPpuEmptyWord;
        std::memset(s->line_buf[kPpuBufExtra0 + 4], 0, sizeof s->line_buf[0]);
    });
    bool drawn_fast = ppu_evaluate_sprites(p.fast, y);
    bool drawn_ref = reference_evaluate(p.ref, y);
    uint64_t want[2];
    ref_hits(p.fast, y, want);
    const uint64_t* got = p.fast->sprite_lines.hits[y & 255];
    ASSERT_EQ(want[0], got[0]);
    ASSERT_EQ(want[1], got[1]);
    ASSERT_EQ(drawn_ref, drawn_fast);
    ASSERT_EQ(p.ref->range_over, p.fast->range_over);
    ASSERT_EQ(p.ref->time_over, p.fast->time_over);
    ASSERT_EQ(ppu_read(p.ref, 0x3E), ppu_read(p.fast, 0x3E));
    ASSERT_EQ(0, std::memcmp(p.ref->line_buf[kPpuBufSprites], p.fast->line_buf[kPpuBufSprites],
                             sizeof p.ref->line_buf[0]));
    ASSERT_EQ(0, std::memcmp(p.ref->line_buf[kPpuBufExtra0 + 4], p.fast->line_buf[kPpuBufExtra0 + 4],
                             sizeof p.ref->line_buf[0]));
}

TEST(PpuSpriteLines, TableEvaluationMatchesTheFullScan) {
    for (int seed = 1; seed <= 48; seed++) {
        PpuTestRng rng{(uint32_t)seed * 7919u};
        Pair p;
        p.both([&](PpuState* s) {
            for (auto& w : s->mem.vram) w = 0;
        });
        PpuTestRng vr{(uint32_t)seed};
        for (int i = 0; i < 32768; i++) {
            uint16_t w = (uint16_t)(vr.next() & vr.next());
            p.fast->mem.vram[i] = p.ref->mem.vram[i] = w;
        }
        random_oam(p, rng);
        p.write(0x01, (uint8_t)rng.next());
        p.write(0x02, (uint8_t)rng.next());
        p.write(0x03, (uint8_t)(rng.next() & 0x80));
        p.write(0x33, (uint8_t)(rng.next() & 2));
        p.write(0x2C, (uint8_t)(rng.below(3) ? 0x10 : 0));
        p.write(0x2D, (uint8_t)(rng.below(3) ? 0 : 0x10));
        static const uint32_t kFlags[3] = {0, kPpuOutNoSpriteLimits, kPpuOutWideSpriteLimits};
        uint32_t flags = kFlags[rng.below(3)];
        int margin = rng.below(2) ? 0 : (int)rng.below(97);
        bool slot4 = rng.below(4) == 0;
        p.both([&](PpuState* s) {
            ppu_set_output(s, nullptr, 0, flags);
            ppu_set_margins(s, margin);
        });
        if (slot4) {
            int x = (int)rng.below(200) - 40, yy = (int)rng.below(150);
            int first = (int)rng.below(100), count = 1 + (int)rng.below(28);
            uint32_t excl = rng.below(2);
            for (int k = 0; k < 2; k++) {
                PpuState* s = k ? p.ref : p.fast;
                ASSERT_TRUE(ppu_set_extra_layer(s, 4, p.extra[k].data(), 448 * 4));
                ASSERT_TRUE(ppu_set_overlay_rect(s, 4, x, yy, 120, 60, excl));
                ASSERT_TRUE(ppu_set_overlay_tint(s, first, count));
            }
        }
        bool changes = seed % 2 == 0;
        for (int frame = 0; frame < 3; frame++) {
            p.both([](PpuState* s) { ppu_run_line(s, 0); });  // frame start: flags cleared, field flipped
            // The last frame goes on past the picture, to every table line.
            int lines = frame == 2 ? 256 : 224;
            for (int y = 0; y < lines; y++) {
                if (changes && rng.below(16) == 0) random_change(p, rng);
                expect_line(p, y, "random", seed);
                if (testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

TEST(PpuSpriteLines, DirectOamWritesAndSnapshotLoadsAreSeen) {
    PpuTestRng rng{99};
    Pair p;
    random_oam(p, rng);
    p.write(0x2C, 0x10);
    p.both([](PpuState* s) { ppu_run_line(s, 0); });
    for (int y = 0; y < 120; y++) expect_line(p, y, "first frame", 0);
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    // Straight into the record between frames, as hosts and tests do: every
    // sprite moves down by 40 lines.
    for (int s = 0; s < 128; s++)
        p.both([&](PpuState* st) { st->mem.oam[s * 2] = (uint16_t)(st->mem.oam[s * 2] + (40 << 8)); });
    p.both([](PpuState* s) { ppu_run_line(s, 0); });
    for (int y = 0; y < 224; y++) expect_line(p, y, "after direct writes", 0);
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    // The same line alone in each frame, as tests and hosts render one line
    // after line 0: a write straight into the record in between is seen.
    for (int frame = 0; frame < 3; frame++) {
        p.both([](PpuState* s) { ppu_run_line(s, 0); });
        expect_line(p, 50, "one line a frame", frame);
        int y = frame % 2 ? 200 : 46;  // sprite 0 off line 50, then on it
        p.both([&](PpuState* s) { s->mem.oam[0] = (uint16_t)((s->mem.oam[0] & 0xFF) | (y << 8)); });
    }
    // A frame with no line evaluated (forced blank), then a direct write: the
    // next frame has the field of the last evaluated one again.
    p.both([](PpuState* s) { ppu_run_line(s, 0); });
    p.both([](PpuState* s) {
        int y = (s->mem.oam[2] >> 8) == 100 ? 160 : 100;  // sprite 1 moves
        s->mem.oam[2] = (uint16_t)((s->mem.oam[2] & 0xFF) | (y << 8));
    });
    p.both([](PpuState* s) { ppu_run_line(s, 0); });
    for (int y = 0; y < 224; y++) expect_line(p, y, "after a blank frame", 0);
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    // A snapshot taken at line 50 and loaded after OAM changed: the lines
    // after it see the loaded OAM.
    p.both([](PpuState* s) { ppu_run_line(s, 0); });
    for (int y = 0; y <= 50; y++) expect_line(p, y, "before the snapshot", 0);
    std::vector<uint8_t> image(1 << 17);
    StateStreamMem out;
    state_stream_mem_init(&out, image.data(), image.size(), true);
    ppu_save_state(p.fast, &out.base);
    ASSERT_FALSE(state_stream_failed(&out.base));
    for (int s = 0; s < 128; s++) {
        p.write(0x02, (uint8_t)(s * 2));
        p.write(0x03, 0);
        p.write(0x04, (uint8_t)rng.next());
        p.write(0x04, (uint8_t)rng.next());
    }
    for (int y = 51; y <= 60; y++) expect_line(p, y, "after the OAM change", 0);
    StateStreamMem in;
    state_stream_mem_init(&in, image.data(), image.size(), false);
    ppu_save_state(p.fast, &in.base);
    ASSERT_FALSE(state_stream_failed(&in.base));
    std::memcpy(&p.ref->mem, &p.fast->mem, sizeof(PpuMemory));
    std::memcpy(p.ref, p.fast, 64);
    for (int y = 61; y < 224; y++) expect_line(p, y, "after the load", 0);
}

// Each of a sprite's attributes changed through the OAM port within the
// frame, while sprites are drawn and while they are off, is seen on the next
// line: X low byte, X bit 8, tile number, name table, flips, palette and
// priority, size, and OBSEL's name bases.
TEST(PpuSpriteLines, PortChangesOfEachAttributeWithinAFrameAreSeen) {
    struct Change {
        const char* what;
        uint8_t addl, addh;  // OAMADD of the write
        uint8_t lo, hi;      // the bytes written (one pair, or a high-table byte)
    } changes[] = {
        {"x low", 20, 0, 0x30, 40},       {"x bit 8", 0, 1, 0x01, 0},    {"tile", 21, 0, 0x42, 0x30},
        {"name table", 21, 0, 0x42, 0x31}, {"flips", 21, 0, 0x42, 0xF0}, {"palette", 21, 0, 0x42, 0x0E},
        {"size", 0, 1, 0x02, 0},           {"obsel", 0, 0, 0x1B, 0},
    };
    for (bool off : {false, true}) {
        PpuTestRng rng{7};
        Pair p;
        for (int i = 0; i < 32768; i++) {
            uint16_t w = (uint16_t)(rng.next() | 0x0101);
            p.fast->mem.vram[i] = p.ref->mem.vram[i] = w;
        }
        p.write(0x01, 0x62);  // 16 and 32 pixels
        p.write(0x02, 0);
        p.write(0x03, 0);
        for (int s = 0; s < 128; s++) {  // sprite 10 (and 11 behind it) at Y 40, the others below
            p.write(0x04, (uint8_t)(s == 10 ? 60 : 80));
            p.write(0x04, (uint8_t)(s == 10 || s == 11 ? 40 : 230));
            p.write(0x04, (uint8_t)s);
            p.write(0x04, 0x30);
        }
        for (int i = 0; i < 32; i++) p.write(0x04, 0);
        p.write(0x2C, 0x10);
        p.both([](PpuState* s) { ppu_run_line(s, 0); });
        int y = 40;
        for (const Change& c : changes) {
            if (off) p.write(0x2C, 0x00);
            if (!strcmp(c.what, "obsel")) {
                p.write(0x01, c.lo);
            } else {
                p.write(0x02, c.addl);
                p.write(0x03, c.addh);
                p.write(0x04, c.lo);
                if (!c.addh) p.write(0x04, c.hi);
            }
            if (off) {
                expect_line(p, y++, c.what, 0);
                p.write(0x2C, 0x10);
            }
            expect_line(p, y++, c.what, 0);
            ASSERT_FALSE(testing::Test::HasFatalFailure());
        }
    }
}

// The flags at the edges of the limits on line 20, with sprites on and off:
// `count` sprites of 8 pixels or 16 (the OAM high table's bytes `high`: all
// small, all large, or every other one large) in range, side by side from X
// 0, the others below the picture.
TEST(PpuSpriteLines, FlagsAtTheEdgesOfTheLimits) {
    struct Case {
        int count;
        uint8_t high;
        uint32_t flags;
        uint8_t range_over, time_over;
    } cases[] = {
        {32, 0x00, 0, 0, 0}, {33, 0x00, 0, 1, 0}, {17, 0xAA, 0, 0, 0}, {18, 0xAA, 0, 0, 1},
        {33, 0xAA, 0, 1, 1}, {33, 0x00, kPpuOutNoSpriteLimits, 0, 0}, {18, 0xAA, kPpuOutNoSpriteLimits, 0, 0},
        {22, 0x88, 0, 0, 0}, {24, 0x88, 0, 0, 1}, {40, 0x88, 0, 1, 1}, {40, 0x80, 0, 1, 1},
    };
    for (const Case& c : cases) {
        for (uint8_t tm : {0x10, 0x00}) {
            Pair p;
            p.both([&](PpuState* s) { ppu_set_output(s, nullptr, 0, c.flags); });
            p.write(0x01, 0x00);  // 8 and 16 pixels
            p.write(0x2C, tm);
            p.write(0x02, 0);
            p.write(0x03, 0);
            for (int s = 0; s < 128; s++) {
                p.write(0x04, (uint8_t)(s * 8));
                p.write(0x04, (uint8_t)(s < c.count ? 14 : 230));
                p.write(0x04, (uint8_t)s);
                p.write(0x04, 0x30);
            }
            for (int i = 0; i < 32; i++) p.write(0x04, c.high);
            p.both([](PpuState* s) { ppu_run_line(s, 0); });
            for (int y = 0; y <= 20; y++) expect_line(p, y, tm ? "limits, sprites on" : "limits, sprites off", c.count);
            ASSERT_FALSE(testing::Test::HasFatalFailure());
            EXPECT_EQ(c.range_over, p.fast->range_over) << c.count << " sprites, high table " << (int)c.high;
            EXPECT_EQ(c.time_over, p.fast->time_over) << c.count << " sprites, high table " << (int)c.high;
        }
    }
}

}  // namespace
