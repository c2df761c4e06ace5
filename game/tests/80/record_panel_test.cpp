// The record panel of a menu screen (CODE_80FCBD): the tile block chosen by
// the record's kind, the number fields of one or two records and the
// palette marking of one record's number rows.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/vblank_hud.h"

#include "snes/system/console.h"

#include <array>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kBase = 0x74C1; // column 1 of row 6 of the tilemap at $7400

struct Record {
    bool valid;
    uint8_t kind;
    uint16_t u, w;
};
std::array<Record, 6> g_records{};

// The record loaders: record 2A (CODE_B8946F) or record A (CODE_B89470)
// into RecordCopyBuffer, the carry set when valid.
void load(RecompCpu* c, unsigned number) {
    const Record& r = g_records[number % 6];
    if (r.valid) {
        kit_wr8(c, wram::RecordCopyBuffer + 8, r.kind);
        kit_wr16(c, wram::RecordCopyBuffer + 0x0B, r.u);
        kit_wr16(c, wram::RecordCopyBuffer + 0x0E, r.w);
    }
    c->flag_c = r.valid;
    c->p = static_cast<uint8_t>(r.valid ? c->p | 1 : c->p & ~1);
}
void load_entry(RecompCpu* c) { load(c, 2u * c->a); }
void load_record(RecompCpu* c) { load(c, c->a); }

class RecordPanelTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        stub(lbl::CODE_B8946F, StubReturn::kRtl, load_entry);
        stub(lbl::CODE_B89470, StubReturn::kRtl, load_record);
        // Block pointers: kind 0 -> $F1:8000, kind 2 -> $F1:8100, kind 1 -> $F1:FFF0 (runs into bank $F2).
        rom_word(0xF1EADF, 0x8000);
        rom_word(0xF1EAE1, 0xFFF0);
        rom_word(0xF1EAE3, 0x8100);
        std::vector<uint8_t> block(40);
        for (int i = 0; i < 40; ++i) block[static_cast<size_t>(i)] = static_cast<uint8_t>(0xA0 + i);
        rom(0xF18000, block);
        rom(0xF18100, block);
        rom(0xF1FFF0, std::vector<uint8_t>(block.begin(), block.begin() + 16));
        rom(0xF20000, std::vector<uint8_t>(block.begin() + 16, block.end()));
        for (uint16_t a = 0x7400; a < 0x7800; ++a) vram_word(a, 0x2100);
        wram_word(0x6C, kBase);
        g_records = {};
    }
    static int vmain(const Outcome& o) {
        int v = -1;
        for (const auto& w : o.io)
            if (w.addr == 0x2115) v = w.value;
        return v;
    }
};

TEST_F(RecordPanelTest, PanelLayouts) {
    struct Case {
        const char* what;
        bool valid;
        uint8_t kind;
        uint16_t flags, player;
        uint16_t cursor_end;     // relative to the base
        int fields_a, fields_b;  // first words of the number areas drawn, -1 none
        int marked;              // first word of the marked rows, -1 none
    };
    const Case cases[] = {
        {"invalid", false, 0, 0, 0, 0, -1, -1, -1},
        {"kind 0", true, 0, 0x0020, 0, 0x5D, 0x4B, -1, -1},
        {"kind 2", true, 2, 0, 0, 0x7D, 0x2B, 0x6B, -1},
        {"kind 2, marked, player 0", true, 2, 0x0020, 0, 0x8B, 0x2B, 0x6B, 0x6B},
        {"kind 2, marked, player 1", true, 2, 0x0020, 1, 0x4B, 0x2B, 0x6B, 0x2B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_records[2] = {c.valid, c.kind, 3599, 250};
        g_records[3] = {true, 2, 61, 99};
        wram_word(0x057D, c.flags);
        wram_word(wram::ActivePlayer, c.player);
        Entry e;
        e.a = 1;
        Outcome o = run_differential(lbl::CODE_80FCBD, e);
        EXPECT_EQ(word(o, 0x0E89), 1);
        if (!c.valid) {
            EXPECT_EQ(word(o, 0x6C), kBase);
            EXPECT_TRUE(o.io.empty());
            continue;
        }
        EXPECT_EQ(word(o, 0x6C), kBase + c.cursor_end);
        EXPECT_EQ(vmain(o), 0x80);
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 8; ++i)
                ASSERT_EQ(o.vram[kBase + 0x20 * (r + 1) + i], 0x2100 | (0xA0 + 8 * r + i)) << r << " " << i;
        // The first glyph of each number area: (u / 60) / 10 = 5 for record 2 at fields_a.
        EXPECT_EQ(o.vram[kBase + c.fields_a] & 0xFF, 4 * 5 + 0x50);
        if (c.fields_b >= 0) {
            EXPECT_EQ(o.vram[kBase + c.fields_b] & 0xFF, 4 * 0 + 0x50) << "61 / 60 / 10 = 0";
        }
        for (int area : {c.fields_a, c.fields_b}) {
            if (area < 0) continue;
            for (int row : {0, 0x20})
                for (int i = 0; i < 18; ++i)
                    EXPECT_EQ(o.vram[kBase + area + row + i] >> 8, area == c.marked ? 0x18 : 0x21)
                        << std::hex << area << " " << row << " " << i;
        }
        EXPECT_EQ(o.wram[wram::RecordCopyBuffer + 0x0B - 0x7E0000], 0x0F) << "record 2 is back in the buffer";
    }
    g_records[2] = {true, 2, 3599, 250};
    g_records[3] = {true, 2, 61, 99};
    wram_word(0x057D, 0x0020);
    Entry e;
    e.a = 1;
    expect_every_yield_resumes(lbl::CODE_80FCBD, e);
}

TEST_F(RecordPanelTest, TheBlockReadCarriesIntoTheNextBank) {
    g_records[0] = {true, 1, 0, 0};
    Outcome o = run_differential(lbl::CODE_80FCBD, Entry{});
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 8; ++i)
            ASSERT_EQ(o.vram[kBase + 0x20 * (r + 1) + i] & 0xFF, 0xA0 + 8 * r + i) << r << " " << i;
}

} // namespace
