// The tile cache's per-line look-up (ws_cache_line_begin / ws_cache_line_read)
// against ws_cache_oob_read: random caches (8- and 16-pixel tiles, insets,
// both boundary and scroll-correction flags, provenance on and off, decoded,
// guessed and captured margin tiles, fold, fill tile, deck mode, windows
// placed so that some rows and columns fall outside) read over whole lines
// of pieces of every width. Each answer, the saved blob (statistics, served
// marks and every slot) and the provenance marks must be the same.
#include <vector>

#include "snes/ppu/tests/ppu_test_support.h"
#include "ws_cache_test_support.h"
#include "snes/ppu/ws_cache/ws_layer_cache_line.h"

namespace {

using namespace ws_test;

struct WsCacheLineDiff : CacheTest {
    struct Query {
        int layer, line, x, width;
        unsigned row;
        uint16_t scroll, address, live;
    };

    // Builds the cache of scene `seed` and the lines to read.
    std::vector<std::vector<Query>> scene(uint32_t seed) {
        ws_cache_module_reset();
        g_runtime_frame.frame_counter = 1;
        PpuTestRng rng{seed};
        for (auto& w : ppu->mem.vram) w = (uint16_t)rng.next();
        if (rng.below(3) == 0)  // a map row that repeats, for the fold
            for (int c = 0; c < 32; ++c) ppu->mem.vram[0x1000 + 3 * 32 + c] = (uint16_t)(c % 8);
        tilemaps(0x1000, rng.below(2) != 0, 0x1800, rng.below(2) != 0, rng.below(4) == 0, rng.below(4) == 0);
        ws_set_flags((int)rng.below(4));
        ws_provenance_enable((uint8_t)rng.below(2));
        int wx[2], wy[2];
        for (int l = 0; l < 2; ++l) {
            wx[l] = (int)rng.below(4) == 0 ? (int)rng.below(64) : 2000 + (int)rng.below(30000);
            wy[l] = (int)rng.below(300);
            if (rng.below(6) == 0) ws_set_layer_deck_mode(l, 1);
            ws_set_layer_world(l, wx[l], wy[l]);
            if (rng.below(2)) ws_set_layer_scroll(l, (int)rng.below(1024), (int)rng.below(1024));
            if (rng.below(2)) ws_set_layer_insets(l, (int)rng.below(24), (int)rng.below(24));
            if (rng.below(3) == 0) ws_enable_layer_fold(l);
            if (rng.below(3) == 0) ws_set_layer_fill_tile(l, (int)rng.below(0x10000));
        }
        ws_ylog(ppu);
        for (int l = 0; l < 2; ++l) {
            const int c0 = wx[l] >> 3, r0 = wy[l] >> 3;
            for (int k = 0; k < 400; ++k) {
                const int tx = c0 - 14 + (int)rng.below(64), ty = r0 - 2 + (int)rng.below(34);
                const uint16_t e = (uint16_t)rng.next();
                switch (rng.below(3)) {
                case 0: ws_cache_decode_force(l, tx, ty, e); break;
                case 1: ws_cache_prefill(l, tx, ty, e); break;
                default: ws_cache_seed(l, tx, ty, e); break;
                }
            }
        }
        std::vector<std::vector<Query>> lines;
        for (int l = 0; l < 2; ++l)
            for (int n = 0; n < 24; ++n) {
                std::vector<Query> q;
                const int line = rng.below(8) == 0 ? -1 : (int)rng.below(240);
                const unsigned row = (unsigned)(rng.below(4) == 0 ? rng.below(1024) : (unsigned)(wy[l] + line) & 0x3FF);
                const uint16_t scroll = (uint16_t)(rng.below(2) ? wx[l] + (int)rng.below(16) : (int)rng.next());
                for (int x = -96; x < 352;) {
                    int width = rng.below(3) == 0 ? 1 + (int)rng.below(8) : 8;
                    if (rng.below(10) == 0) width = rng.below(2) ? 0 : 16;
                    const uint16_t address = (uint16_t)(0x1000 + (l ? 0x800 : 0) + rng.below(2048));
                    q.push_back({l, line, x, width, row, scroll, address, (uint16_t)rng.next()});
                    x += width ? width : 8;
                }
                lines.push_back(q);
            }
        return lines;
    }

    struct Outcome {
        std::vector<uint16_t> answers;
        std::vector<uint8_t> blob, provenance;
    };
    static Outcome outcome(std::vector<uint16_t> answers) {
        Outcome o{std::move(answers), blob(), {}};
        for (int l = 0; l < 2; ++l)
            for (int line = 0; line < kProvLines; ++line)
                for (int x = -96; x < 352; ++x) o.provenance.push_back(ws_provenance_at(l, x, line));
        return o;
    }
};

TEST_F(WsCacheLineDiff, LineLookUpMatchesTheFullRead) {
    PpuTestRng seeds{77};
    uint64_t hits = 0;
    for (int round = 0; round < 48; ++round) {
        const uint32_t seed = seeds.next();
        std::vector<uint16_t> a, b;
        for (const auto& line : scene(seed))
            for (const Query& q : line)
                a.push_back(ws_cache_oob_read(q.layer, q.x, q.line, q.width, q.row, q.scroll, q.address, q.live));
        const Outcome full = outcome(a);
        for (const auto& line : scene(seed)) {
            WsCacheLine look;
            ws_cache_line_begin(&look, line[0].layer, line[0].line, line[0].row, line[0].scroll);
            for (const Query& q : line) b.push_back(ws_cache_line_read(&look, q.x, q.width, q.address, q.live));
        }
        const Outcome fast = outcome(b);
        hits += stat(0, kWestHit) + stat(0, kEastHit) + stat(1, kWestHit) + stat(1, kEastHit);
        EXPECT_EQ(full.answers, fast.answers) << "seed " << seed;
        EXPECT_EQ(full.blob, fast.blob) << "seed " << seed;
        EXPECT_EQ(full.provenance, fast.provenance) << "seed " << seed;
    }
    EXPECT_GT(hits, 1000u);  // the scenes reach the inline path
}

} // namespace
