// The map screen's set-up: the body CODE_80E37B (a listing with two mends)
// and the entry CODE_80E225, a partial listing that holds its own copy of the
// body (its three unlisted bytes after the RAM clear's return run in the
// interpreter, which hands the frame back at its block $80:E2BC; the fixture
// puts an INC of a spare WRAM word there in place of the cartridge's own
// bytes, and the entry's tests read that word, so a body that skips the gap
// fails them). The callees are stubbed except the free slot search
// CODE_80E695, which runs for real; the two-player exchange's stand-in swaps
// in the other player's entrance, flags and hero selector and toggles DP $44.
#include "routine_harness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

constexpr uint16_t kScreenFlags = 0x057D;
constexpr uint16_t kListAddr = 0x9000; // entrance list of map 1 in bank $BC
// The word the fixture's bytes in the entry's gap count in ($80:E2B9: INC
// $1F80, with DB = $80 from the PHK, PLB before the RAM clear's call): no
// routine of the set-up touches it but the RAM clear, which zeroes it.
constexpr uint16_t kGapWord = 0x1F80;

class MapScreenBodyTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        for (const KitLabel* l : {&lbl::CODE_80A8AD, &lbl::CODE_80A1F4, &lbl::CODE_80CC94, &lbl::CODE_80C1C9,
                                  &lbl::CODE_80E2E4})
            if (!real_callees_ || l == &lbl::CODE_80C1C9 || l == &lbl::CODE_80E2E4) stub(*l, StubReturn::kRts);
        for (const KitLabel* l : {&lbl::DMA_UploadToVRAM_Far, &lbl::Palette_DMAUploadFromBankB9,
                                  &lbl::CODE_B99049, &lbl::CODE_B88261})
            if (!real_callees_ || l == &lbl::CODE_B99049) stub(*l, StubReturn::kRtl);
        stub(lbl::CODE_B89256, StubReturn::kRtl, [this](RecompCpu* cpu) {
            for (uint16_t a : {uint16_t{0x003E}, uint16_t{0x0579}, uint16_t{0x056F}}) {
                const uint16_t mine = static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
                const uint16_t theirs = other_[a];
                other_[a] = mine;
                cpu->wram[a] = static_cast<uint8_t>(theirs);
                cpu->wram[a + 1] = static_cast<uint8_t>(theirs >> 8);
            }
        });
        io_init(0x2115, 0x80);
        // The entry's gap, which no listing holds: INC $1F80 (3 bytes, to
        // the block at $80:E2BC).
        rom(0x80E2B9, {0xEE, static_cast<uint8_t>(kGapWord), static_cast<uint8_t>(kGapWord >> 8)});
        wram_word(kGapWord, 0x4567);
        // Map 1's sources: tilemap $D1:2340, graphics $D2:4560, palette $B9:A000,
        // entrance list $BC:9000.
        for (uint16_t n : {0, 1}) {
            rom_word(0x80E1AA + 4 * n, static_cast<uint16_t>(0x2340 + n));
            rom_word(0x80E1AC + 4 * n, static_cast<uint16_t>(0xA5D1 + n));
            rom_word(0x80E176 + 4 * n, static_cast<uint16_t>(0x4560 + n));
            rom_word(0x80E178 + 4 * n, static_cast<uint16_t>(0x5AD2 + n));
            rom_word(0x80E1DE + 2 * n, static_cast<uint16_t>(0xA000 + n));
            rom_word(0xBCF3E2 + 2 * n, static_cast<uint16_t>(kListAddr + 0x100 * n));
        }
        list(kListAddr, {});
        list(kListAddr + 0x100, {});
        std::vector<uint8_t> tiles;
        for (int i = 0; i < 0x600; ++i) tiles.push_back(static_cast<uint8_t>(i * 7 + 1));
        rom(0xE9D6DC, tiles);
        wram_word(0x0002, 0x0001);
        wram_word(0x0042, 0x0000);
        entry.db = 0x80;
    }
    void list(uint32_t at, std::vector<uint8_t> entrances) {
        entrances.push_back(0);
        rom(0xBC0000 + at, entrances);
    }
    void entrance(uint8_t n, uint8_t map, uint8_t x, uint8_t y) {
        rom(0xBCF44B + n, {map, 0xA5});
        rom(0xBCF54B + n, {x, 0xA5});
        rom(0xBCF64B + n, {y, 0x5A});
    }
    void record(uint8_t n, uint16_t word_value, uint8_t state) {
        wram_word(0x7EFC00 + 4 * n, word_value);
        wram_byte(0x7EFAFC + n, state);
    }
    static std::vector<uint16_t> args(const Outcome& o, const KitLabel& l) {
        std::vector<uint16_t> v;
        for (const auto& c : o.calls)
            if (c.target == l.addr) v.insert(v.end(), {c.a, c.x, c.y});
        return v;
    }
    Outcome body() { return run_direct(CODE_80E37B_M0X0, lbl::CODE_80E37B, entry); }
    // Translated and interpreted (with the mends at their sites), compared.
    Outcome diff_body() { return run_differential(lbl::CODE_80E37B, entry); }
    std::map<uint16_t, uint16_t> other_;
    Entry entry;
    // The set-up's callees run for real, but for the song start (which waits
    // for the sound CPU) and the screen start (which ends the run there).
    bool real_callees_ = false;
};

TEST_F(MapScreenBodyTest, OnePlayerDisplayUploadsAndHandOver) {
    for (uint16_t x = 4; x < 0x36; x += 2) wram_word(0x0D45 + x, 0xEEEE);
    wram_word(0x0044, 0x0001);
    wram_word(0x0C69, 0x1234);
    wram_word(kScreenFlags, 0x0010);
    wram_word(0x0028, 0x5555);
    wram_byte(0x051C, 0x77);
    Outcome o = body();
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{
                                 "CODE_80A8AD", "CODE_80A1F4", "DMA_UploadToVRAM_Far", "DMA_UploadToVRAM_Far",
                                 "DMA_UploadToVRAM_Far", "Palette_DMAUploadFromBankB9",
                                 "Palette_DMAUploadFromBankB9", "DMA_UploadToVRAM_Far", "DMA_UploadToVRAM_Far",
                                 "CODE_80CC94", "CODE_80C1C9"}));
    EXPECT_EQ(args(o, lbl::DMA_UploadToVRAM_Far),
              (std::vector<uint16_t>{0x2341, 0xA5D2, 0x0001, 0x2341, 0xA5D2, 0x0700, 0x4561, 0x5AD3, 0x7000,
                                     0x0000, 0x00C2, 0x0300, 0x0A74, 0x00F8, 0x0020}));
    EXPECT_EQ(args(o, lbl::Palette_DMAUploadFromBankB9),
              (std::vector<uint16_t>{0xA001, 0x0040, 0x0000, 0xBF03, 0x0020, 0x0080}));
    EXPECT_EQ(o.calls.back().a, 0xE6B1);
    EXPECT_EQ(o.calls.back().s, 0x01FD) << "the hand-over runs in the body's entry frame";
    // Slots: 4 and 6 freed, 8-$32 freed, $34 untouched; no palette exchange.
    EXPECT_EQ(word(o, 0x0D49), 0);
    EXPECT_EQ(word(o, 0x0D4B), 0);
    EXPECT_EQ(word(o, 0x0D45 + 0x32), 0);
    EXPECT_EQ(word(o, 0x0D45 + 0x34), 0xEEEE);
    EXPECT_EQ(word(o, 0x0C69), 0x1234);
    // Registers (before the VRAM data), camera words, list pointer, fade.
    std::vector<routine_test::IoWrite> regs;
    std::copy_if(o.io.begin(), o.io.end(), std::back_inserter(regs), [](const routine_test::IoWrite& w) {
        return w.addr >= 0x2105 && w.addr <= 0x212D && w.addr != 0x2118 && w.addr != 0x2119;
    });
    ASSERT_GE(regs.size(), 10u);
    EXPECT_EQ(std::vector<routine_test::IoWrite>(regs.begin(), regs.begin() + 10),
              (std::vector<routine_test::IoWrite>{{0x2105, 0x01}, {0x2106, 0x00}, {0x212C, 0x11}, {0x212D, 0x00},
                                                  {0x210B, 0x01}, {0x210C, 0x00}, {0x2107, 0x7C}, {0x2108, 0x78},
                                                  {0x2116, 0x00}, {0x2117, 0x7C}}));
    EXPECT_EQ(word(o, 0x0887), 0x0200);
    EXPECT_EQ(word(o, 0x0895), 0);
    EXPECT_EQ(word(o, 0x004C), kListAddr + 0x100);
    EXPECT_EQ(word(o, 0x004E), 0x00BC);
    EXPECT_EQ(word(o, 0x051A), 0x0200);
    EXPECT_EQ(o.wram[0x051C], 0x00);
    EXPECT_EQ(word(o, 0x0028), 0x0000) << "bit 4 set: FrameCounter 0";
    // The expanded tiles: 16 source bytes, then 16 zero bytes.
    EXPECT_EQ(o.vram[0x0800], 0x0801);
    EXPECT_EQ(o.vram[0x0807], static_cast<uint16_t>(((14 * 7 + 1) & 0xFF) | (((15 * 7 + 1) & 0xFF) << 8)));
    EXPECT_EQ(o.vram[0x0808], 0);
    EXPECT_EQ(o.vram[0x080F], 0);
    EXPECT_EQ(o.vram[0x0810], static_cast<uint16_t>(((16 * 7 + 1) & 0xFF) | (((17 * 7 + 1) & 0xFF) << 8)));
    EXPECT_EQ(o.vram[0x0DF7], static_cast<uint16_t>(((0x5FE * 7 + 1) & 0xFF) | (((0x5FF * 7 + 1) & 0xFF) << 8)));
    EXPECT_EQ(o.vram[0x0DFF], 0);

    wram_word(kScreenFlags, 0x0000);
    EXPECT_EQ(word(body(), 0x0028), 0x0080) << "bit 4 clear: FrameCounter $0080";
}

TEST_F(MapScreenBodyTest, TwoPlayerHeroesAndPaletteExchange) {
    struct Case {
        uint8_t other_map;
        uint16_t other_flags, other_selector, dp44, screen_flags;
        bool shown, second, exchange;
        uint16_t w1109, w110b;
    };
    const Case cases[] = {
        {3, 0x0001, 1, 0, 0x0000, true, true, false, 0x001A, 0x0018},  // first player current
        {3, 0x0000, 0, 1, 0x0000, true, false, true, 0x0018, 0x001A},  // second player current: exchange
        {3, 0x0001, 2, 1, 0x0002, true, true, false, 0x0018, 0x001A},  // bit 1 set: no exchange
        {4, 0x0001, 1, 1, 0x0000, false, false, true, 0x7777, 0x7777}, // different maps: slots kept
    };
    entrance(0x10, 3, 0x50, 0x20);
    entrance(0x11, 3, 0x03, 0xFF);
    entrance(0x12, 4, 0x03, 0xFF);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.other_map) << " " << c.other_flags << " " << c.dp44);
        wram_word(0x0042, 0x0002);
        wram_word(0x003E, 0x0010);
        wram_word(0x0044, c.dp44);
        wram_word(kScreenFlags, c.screen_flags);
        for (uint16_t a : {0x0D49, 0x0D4B, 0x0C6D, 0x0C6F, 0x0B91, 0x0B93, 0x1109, 0x110B, 0x0B1D, 0x0B1F})
            wram_word(a, 0x7777);
        wram_word(0x0C69, 0xFFFF);
        wram_word(0x0C6B, 0x0000);
        other_ = {{0x003E, static_cast<uint16_t>(c.other_map == 3 ? 0x11 : 0x12)},
                  {0x0579, c.other_flags},
                  {0x056F, c.other_selector}};
        Outcome o = body();
        const auto names = call_names(o);
        EXPECT_EQ(std::count(names.begin(), names.end(), "CODE_B89256"), 2);
        EXPECT_EQ(word(o, 0x003E), 0x0010) << "the first player's state back";
        EXPECT_EQ(word(o, 0x0D49), c.shown ? 0x0004 : 0x7777);
        EXPECT_EQ(word(o, 0x0D4B), c.second ? 0x0004 : 0x7777);
        EXPECT_EQ(word(o, 0x0B93), c.second ? 0x0100 : 0x7777);
        EXPECT_EQ(word(o, 0x1109), c.w1109);
        EXPECT_EQ(word(o, 0x110B), c.w110b);
        if (c.shown) {
            EXPECT_EQ(word(o, 0x0B1D), 0x0009);
            EXPECT_EQ(word(o, 0x0B1F), 0xFFFD) << "x byte below 6 wraps";
            EXPECT_EQ(word(o, 0x0BC5), 0x020B);
            EXPECT_EQ(word(o, 0x0BC7), 0x020B);
        }
        const uint16_t c6d = c.shown ? 0x2208 : 0x7777;
        EXPECT_EQ(word(o, 0x0C69), c.exchange ? 0xF3FF : 0xFFFF);
        EXPECT_EQ(word(o, 0x0C6B), c.exchange ? 0x0200 : 0x0000);
        EXPECT_EQ(word(o, 0x0C6D), c.exchange ? static_cast<uint16_t>((c6d & 0xF1FF) | 0x0C00) : c6d);
    }
    // The entry's own copy of the body, by the re-entry road (which frees
    // slots 4 and 6 first), with the other player on another map: the
    // heroes' slots stay free.
    wram_word(kScreenFlags, 0x0004);
    other_ = {{0x003E, 0x12}, {0x0579, 0x0001}, {0x056F, 1}};
    Entry e = entry;
    e.a = 0x0001;
    Outcome o = run_differential(lbl::CODE_80E225, e);
    const auto names = call_names(o);
    EXPECT_EQ(std::count(names.begin(), names.end(), "CODE_B89256"), 2);
    EXPECT_EQ(word(o, 0x003E), 0x0010) << "the first player's state back";
    EXPECT_EQ(word(o, 0x0D49), 0) << "freed by the entry and not placed";
    EXPECT_EQ(word(o, 0x0D4B), 0);
    EXPECT_EQ(word(o, 0x0B93), 0x7777);
    EXPECT_EQ(word(o, 0x1109), 0x7777);
    EXPECT_EQ(o.calls.back().a, 0xE6B1);
}

TEST_F(MapScreenBodyTest, EntranceMarkersByStateByte) {
    const uint8_t states[] = {0, 1, 2, 3, 4, 5, 255};
    const uint16_t gfx[] = {0x2E46, 0x2C40, 0x2C42, 0x2C44, 0x2A48, 0x264A, 0x264A};
    std::vector<uint8_t> entrances;
    for (uint8_t i = 0; i < 7; ++i) {
        const uint8_t n = static_cast<uint8_t>(0x20 + i);
        entrance(n, 1, static_cast<uint8_t>(0x10 + i), i == 6 ? 0xFF : static_cast<uint8_t>(i));
        record(n, 0x0001, states[i]);
        entrances.push_back(n);
        if (i == 2) { // first byte 0: no slot, the next entrance takes it
            entrance(0x30, 1, 0x99, 0x99);
            record(0x30, 0x0100, 0);
            entrances.push_back(0x30);
        }
    }
    list(kListAddr + 0x100, entrances);
    Outcome o = body();
    for (uint16_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const uint16_t y = static_cast<uint16_t>(8 + 2 * i);
        EXPECT_EQ(word(o, 0x0C69 + y), gfx[i]);
        EXPECT_EQ(word(o, 0x0D45 + y), 0x0002);
        EXPECT_EQ(word(o, 0x0D11 + y), 0x0088);
        EXPECT_EQ(word(o, 0x0AE5 + y), 0x0088);
        EXPECT_EQ(word(o, 0x0B8D + y), 0x0001);
        EXPECT_EQ(word(o, 0x0B19 + y), 0x10 + i);
        EXPECT_EQ(word(o, 0x0BC1 + y), i == 6 ? 0x01FF : 0x0100 + i);
    }
    EXPECT_EQ(word(o, 0x0D45 + 22), 0) << "no eighth slot";
}

TEST_F(MapScreenBodyTest, NoMarkerPastTheLastSlot) {
    std::vector<uint8_t> entrances;
    for (uint8_t n = 1; n <= 24; ++n) {
        entrance(n, 1, n, n);
        record(n, 0x0001, 1);
        entrances.push_back(n);
    }
    list(kListAddr + 0x100, entrances);
    wram_word(0x0D45 + 0x34, 0x4444);
    wram_word(0x0B19 + 0x34, 0x4444);
    wram_word(0x0C69 + 0x34, 0x4444);
    Outcome o = diff_body();
    EXPECT_EQ(word(o, 0x0D45 + 0x32), 0x0002);
    EXPECT_EQ(word(o, 0x0B19 + 0x32), 22);
    EXPECT_EQ(word(o, 0x0D45 + 0x34), 0x4444) << "offset $34 is not a slot";
    EXPECT_EQ(word(o, 0x0B19 + 0x34), 0x4444);
    EXPECT_EQ(word(o, 0x0C69 + 0x34), 0x4444);
    EXPECT_EQ(o.calls.back().a, 0xE6B1);
}

TEST_F(MapScreenBodyTest, ExtraSpriteSearch) {
    struct Case {
        uint16_t map, gate;
        bool third_found, slots_full;
        uint16_t frame; // 0: no extra slot
    };
    const Case cases[] = {
        // Nothing listed has a record: the search gives up. (The gate's low
        // byte is 0, so that the record word of entrance $EC, which overlaps
        // the gate, stays 0 as well.)
        {0, 0x0100, false, false, 0},
        {0, 0x0001, true, false, 0x180C},
        {0, 0x0001, true, true, 0},
        {1, 0x0001, true, false, 0},
        {0, 0x0000, true, false, 0},
    };
    // The search list at $80:E6AA: entrances 5, 6, 7, then entrance 9 repeated.
    std::vector<uint8_t> search{5, 6, 7};
    search.resize(0x10000 - 0xE6AA, 9);
    rom(0x80E6AA, search);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << " " << c.gate << " " << c.third_found << c.slots_full);
        wram_word(0x0002, c.map);
        wram_word(0x0042, 0x0000);
        wram_word(0x7EFFB1, c.gate);
        for (uint8_t n : {5, 6, 7, 9}) record(n, 0, 0);
        if (c.third_found) record(7, 0x0100, 0); // counts here, though its first byte is 0
        std::vector<uint8_t> markers;
        if (c.slots_full) {
            // Both of the other player's heroes in 4 and 6, 22 markers in 8-$32.
            wram_word(0x0042, 0x0002);
            wram_word(0x003E, 0x0010);
            entrance(0x10, 3, 0x50, 0x20);
            entrance(0x11, 3, 0x50, 0x20);
            other_ = {{0x003E, 0x0011}, {0x0579, 0x0001}, {0x056F, 0x0000}};
            for (uint8_t n = 0x40; n < 0x40 + 22; ++n) {
                entrance(n, 0, n, n);
                record(n, 0x0001, 0);
                markers.push_back(n);
            }
        }
        list(kListAddr, markers);
        // The body, then the entry's own copy of it (by the re-entry road,
        // which frees slots 4 and 6 and runs the copy in the same frame).
        for (bool entry_copy : {false, true}) {
            SCOPED_TRACE(entry_copy ? "the entry's copy" : "the body");
            wram_word(kScreenFlags, entry_copy ? 0x0004 : 0x0000);
            Entry e = entry;
            e.a = c.map;
            Outcome o = entry_copy ? run_differential(lbl::CODE_80E225, e) : diff_body();
            if (c.frame == 0) {
                for (uint16_t y = 4; y <= 0x32; y += 2) EXPECT_NE(word(o, 0x0C69 + y), 0x20E0) << y;
                if (!c.slots_full) {
                    EXPECT_EQ(word(o, 0x0D45 + 4), 0) << "no extra slot";
                }
            } else {
                EXPECT_EQ(word(o, 0x0D11 + 4), c.frame);
                EXPECT_EQ(word(o, 0x0D45 + 4), 0x0002);
                EXPECT_EQ(word(o, 0x0B19 + 4), 0x002C);
                EXPECT_EQ(word(o, 0x0BC1 + 4), 0x0174);
                EXPECT_EQ(word(o, 0x0C69 + 4), 0x20E0);
            }
            EXPECT_EQ(o.calls.back().a, 0xE6B1) << "phase D runs in every case";
        }
    }
}

TEST_F(MapScreenBodyTest, EntryRoads) {
    struct Case {
        uint16_t flags, flags_after;
        int song; // -1: none
        bool second_entry;
        uint16_t w1105, w1107, attr;
    };
    const Case cases[] = {
        {0x0006, 0x0002, -1, false, 0x1111, 0x2222, 0x3333},
        {0x0000, 0x0000, 0x000C, true, 0x1111, 0x2222, 0x2C00},
        {0x0010, 0x0010, 0x001A, true, 0x1111, 0x2222, 0x2C00},
        {0x0002, 0x0002, -1, false, 0x0046, 0x0000, 0x6800},
        {0x0012, 0x0012, -1, false, 0x004A, 0x0004, 0x6800},
    };
    entrance(0x21, 1, 0x03, 0x20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        wram_word(kScreenFlags, c.flags);
        wram_word(0x003E, 0x0021);
        wram_word(0x1105, 0x1111);
        wram_word(0x1107, c.w1107 == 0x2222 ? 0x2222 : 0x0000); // as the RAM clear leaves it
        wram_word(0x0C69, 0x3333);
        wram_word(0x0B19, 0x0000);
        Entry e = entry;
        e.a = 0x0001;
        Outcome o = run_direct(CODE_80E225_M0X0, lbl::CODE_80E225, e);
        EXPECT_EQ(o.result, 0);
        const auto names = call_names(o);
        EXPECT_EQ(word(o, 0x0002), 0x0001);
        EXPECT_EQ(word(o, kScreenFlags), c.flags_after);
        EXPECT_EQ(std::count(names.begin(), names.end(), "CODE_B99049"), c.song < 0 ? 0 : 1);
        if (c.song >= 0) {
            EXPECT_EQ(args(o, lbl::CODE_B99049)[0], c.song);
        }
        EXPECT_EQ(std::count(names.begin(), names.end(), "CODE_B88261"), (c.flags & 4) ? 0 : 1);
        EXPECT_EQ(word(o, 0x1105), c.w1105);
        EXPECT_EQ(word(o, 0x1107), c.w1107);
        EXPECT_EQ(word(o, 0x0C69), c.attr);
        EXPECT_EQ(word(o, kGapWord), (c.flags & 4) ? 0x4567 : 0x4568) << "the full build runs the gap's bytes";
        if (c.second_entry) {
            EXPECT_EQ(names.back(), "CODE_80E2E4");
            EXPECT_EQ(o.calls.back().s, 0x01FD) << "the second entry takes the entry frame over";
            EXPECT_EQ(word(o, 0x0D45), 0x0010);
            EXPECT_EQ(word(o, 0x0B8D), 0x0100);
        } else {
            EXPECT_EQ(names.back(), "CODE_80C1C9") << "the body ran inside the entry";
            EXPECT_EQ(o.calls.back().s, 0x01FD);
            EXPECT_EQ(o.calls.back().a, 0xE6B1);
        }
        if (c.flags & 4) {
            EXPECT_EQ(word(o, 0x0B19), 0xFF00) << "not negative: all four words lose $0100";
        } else if (!c.second_entry) {
            EXPECT_EQ(word(o, 0x0B1B), 0xFFFB);
            EXPECT_EQ(word(o, 0x0B19), 0x000B);
            EXPECT_EQ(word(o, 0x0BC1), 0x0120);
            EXPECT_EQ(word(o, 0x0BC3), 0x0120);
        }
    }
}

TEST_F(MapScreenBodyTest, ReEntryMovesTheHeroWords) {
    wram_word(kScreenFlags, 0x0004);
    wram_word(0x0B19, 0x8000);
    wram_word(0x0B1B, 0x7FF0);
    wram_word(0x0F25, 0x0000);
    wram_word(0x0F27, 0xFFFF);
    wram_word(0x0D49, 0x5555);
    wram_word(0x0D4B, 0x5555);
    Entry e = entry;
    e.a = 0x0000;
    Outcome o = run_direct(CODE_80E225_M0X0, lbl::CODE_80E225, e);
    EXPECT_EQ(word(o, kScreenFlags), 0x0000);
    EXPECT_EQ(word(o, 0x0B19), 0x8100);
    EXPECT_EQ(word(o, 0x0B1B), 0x80F0);
    EXPECT_EQ(word(o, 0x0F25), 0x0100);
    EXPECT_EQ(word(o, 0x0F27), 0x00FF);
    EXPECT_EQ(word(o, 0x0D49), 0);
    EXPECT_EQ(word(o, 0x0D4B), 0);
    EXPECT_EQ(word(o, 0x0002), 0x0000);
    EXPECT_EQ(word(o, kGapWord), 0x4567) << "the re-entry does not pass the gap";
    const auto names = call_names(o);
    EXPECT_EQ(std::count(names.begin(), names.end(), "CODE_B99049"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "CODE_B88261"), 0);
    EXPECT_EQ(names.back(), "CODE_80C1C9");
}

} // namespace

namespace {

// The listed body resumes from its block heads (spread deadlines: its loops
// make the full walk long). The entry stops at its own blocks on its road
// (the resume points its description gives: $E225, $E296, $E2B3, $E2BC,
// $E2D6, $E338, $E354 on the full build with bit 1 set; $E225, $E22F, $E26B
// on the re-entry), then at the body's blocks in the body's own order, and
// resumes from them: from each of its own stops (those of the full build
// before $80:E2BC resume in the interpreter through the gap's bytes) and
// from spread deadlines.
TEST_F(MapScreenBodyTest, YieldsResume) {
    std::vector<uint8_t> entrances;
    for (uint8_t n = 1; n <= 3; ++n) {
        entrance(n, 1, n, n);
        record(n, 0x0001, n);
        entrances.push_back(n);
    }
    list(kListAddr + 0x100, entrances);
    const uint64_t end = diff_body().cpu.master_clock;
    std::vector<uint64_t> deadlines;
    for (uint64_t k = 1; k <= 40; ++k) deadlines.push_back(end * k / 41);
    const auto at = expect_yields_resume_at(lbl::CODE_80E37B, entry, deadlines);
    EXPECT_GT(std::set<uint32_t>(at.begin(), at.end()).size(), 1u) << "stops inside the body, not only at its entry";
    // The first stops of a walk over the yield points (the whole walk is long).
    auto first_stops = [this](const KitLabel& l, const Entry& e, size_t n, std::vector<uint64_t>* deadlines = nullptr) {
        std::vector<uint32_t> v;
        uint64_t d = 1;
        while (v.size() < n) {
            Outcome o = run_translated(l, e, d);
            if (o.wai_stop || o.stop_pc == routine_test::caller_address(l.addr) + 3) break;
            v.push_back(o.stop_pc);
            if (deadlines) deadlines->push_back(d);
            d = o.cpu.master_clock + 1;
        }
        return v;
    };
    const struct {
        uint16_t flags, body_flags;
        std::vector<uint32_t> own;
    } roads[] = {
        {0x0002, 0x0002, {0x80E225, 0x80E296, 0x80E2B3, 0x80E2BC, 0x80E2D6, 0x80E338, 0x80E354}},
        {0x0004, 0x0000, {0x80E225, 0x80E22F, 0x80E26B}},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.flags);
        constexpr size_t kBodyStops = 24;
        wram_word(kScreenFlags, r.body_flags);
        std::vector<uint32_t> want = r.own;
        for (uint32_t b : first_stops(lbl::CODE_80E37B, entry, kBodyStops)) want.push_back(b);
        wram_word(kScreenFlags, r.flags);
        Entry e = entry;
        e.a = 0x0001;
        std::vector<uint64_t> spread;
        EXPECT_EQ(first_stops(lbl::CODE_80E225, e, want.size(), &spread), want);
        spread.resize(std::min(spread.size(), r.own.size())); // the entry's own stops
        const uint64_t entry_end = run_translated(lbl::CODE_80E225, e).cpu.master_clock;
        for (uint64_t k = 1; k <= 16; ++k) spread.push_back(entry_end * k / 17);
        const auto at = expect_yields_resume_at(lbl::CODE_80E225, e, spread);
        EXPECT_TRUE(std::any_of(at.begin(), at.end(), [](uint32_t a) { return a >= 0x80E37B; }))
            << "stops inside the entry's copy of the body";
    }
}

} // namespace

namespace {

// Cycles of the entry's own blocks: the re-entry road adds $E225 (14),
// $E22F (28, its branch taken for a non-negative x word) and $E26B (63) to
// the body's run.
TEST_F(MapScreenBodyTest, ReEntryBlockCycles) {
    wram_word(0x0B19, 0x0000);
    const uint64_t body_clocks = body().clocks;
    wram_word(kScreenFlags, 0x0004);
    Entry e = entry;
    e.a = 0x0001;
    EXPECT_EQ(run_direct(CODE_80E225_M0X0, lbl::CODE_80E225, e).clocks, body_clocks + (14 + 28 + 1 + 63) * 6u);
}

} // namespace

namespace {

constexpr uint64_t kFrameClocks = 357368; // one frame of master clocks

// The longest stretch of master clocks between two points at which the frame
// deadline stops the translated run (its entry, each block head, its end):
// deadlines `step` clocks apart each stop the run at the first point at or
// after them, so the stretch that holds a deadline is at least the clocks
// from it to that stop and at most that plus `step`.
struct Stretch {
    uint64_t seen = 0;  // the most clocks from a deadline to the stop it made
    uint64_t total = 0; // the clocks of the whole run
    Outcome whole;      // the whole run
};

class MapScreenRoadsTest : public MapScreenBodyTest {
protected:
    MapScreenRoadsTest() { real_callees_ = true; }
    Stretch stretch(const KitLabel& l, const Entry& e, uint64_t step) {
        Outcome whole = run_translated(l, e);
        const uint64_t end = whole.cpu.master_clock, start = end - whole.clocks;
        const uint32_t wait = routine_test::caller_address(l.addr) + 3;
        Stretch s{0, whole.clocks, std::move(whole)};
        for (uint64_t d = start + step; d < end; d += step) {
            Outcome o = run_translated(l, e, d);
            const uint64_t stop = (o.wai_stop || o.stop_pc == wait) ? end : o.cpu.master_clock;
            s.seen = std::max(s.seen, stop - d);
        }
        return s;
    }
    // The same, exactly: every stop in turn (QVR1_MAP_ROADS_EXACT=1 prints it;
    // the walk makes a run per stop, each from the entry: minutes for the
    // worst case's 130,000 and more).
    uint64_t exact(const KitLabel& l, const Entry& e) {
        Outcome whole = run_translated(l, e);
        const uint64_t end = whole.cpu.master_clock;
        const uint32_t wait = routine_test::caller_address(l.addr) + 3;
        uint64_t prev = end - whole.clocks, longest = 0, d = 1;
        for (uint64_t guard = 0; guard < whole.clocks; ++guard) { // every stop moves the clock on
            Outcome o = run_translated(l, e, d);
            const bool ended = o.wai_stop || o.stop_pc == wait;
            const uint64_t stop = ended ? end : o.cpu.master_clock;
            longest = std::max(longest, stop - prev);
            if (ended) return longest;
            prev = stop;
            d = stop + 1;
        }
        ADD_FAILURE() << "too many stops for the exact walk";
        return longest;
    }
};

// The three roads of the entry that run the body inside it: the ordinary
// entry ($0002 and $0012: no song, the RAM clear, the shared tail, the body
// with three markers of map 1), the re-entry ($0004) and the guarded worst
// case: map 0 with the gate set and no entrance with a record, so that the
// extra-sprite search finds nothing and covers all 65,536 positions of its
// index until the guard gives up, after more than 16 M clocks. (Its reads
// run past the search list at $80:E6AA into bank $81, whose low part mirrors
// WRAM: with the records of map 1's three entrances in place, the caller's
// return address on the stack at $01FE names entrance 2 and ends the search
// there, so on this road no entrance has a record.)
TEST_F(MapScreenRoadsTest, EveryRoadYieldsWithinAFrame) {
    std::vector<uint8_t> markers;
    for (uint8_t n = 1; n <= 3; ++n) {
        entrance(n, 1, n, n);
        markers.push_back(n);
    }
    list(kListAddr + 0x100, markers);
    std::vector<uint8_t> search{5, 6, 7};
    search.resize(0x10000 - 0xE6AA, 9);
    rom(0x80E6AA, search);
    const struct {
        const char* road;
        uint16_t flags, map, gate, record;
        bool exact;
    } roads[] = {
        {"ordinary entry $0002", 0x0002, 1, 0, 0x0001, true},
        {"ordinary entry $0012", 0x0012, 1, 0, 0x0001, true},
        {"re-entry $0004", 0x0004, 1, 0, 0x0001, true},
        {"guarded worst case", 0x0002, 0, 0x0100, 0x0000, true},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        wram_word(kScreenFlags, r.flags);
        wram_word(0x7EFFB1, r.gate);
        for (uint8_t n = 1; n <= 3; ++n) record(n, r.record, n);
        for (uint8_t n : {5, 6, 7, 9}) record(n, 0, 0);
        Entry e = entry;
        e.a = r.map;
        clock_cap(200 * kFrameClocks); // the exhausted search runs for about 60 frames
        const uint64_t step = kFrameClocks / 8;
        const Stretch s = stretch(lbl::CODE_80E225, e, step);
        const bool exact_walk = r.exact && std::getenv("QVR1_MAP_ROADS_EXACT") != nullptr;
        const uint64_t x = exact_walk ? exact(lbl::CODE_80E225, e) : 0;
        std::printf("[roads] %s: run %llu clocks, stretch from a deadline to its stop up to %llu (step %llu)",
                    r.road, static_cast<unsigned long long>(s.total), static_cast<unsigned long long>(s.seen),
                    static_cast<unsigned long long>(step));
        if (exact_walk) std::printf(", longest stretch exactly %llu", static_cast<unsigned long long>(x));
        std::printf("\n");
        EXPECT_LE(s.seen + step, kFrameClocks);
        if (exact_walk) {
            EXPECT_LE(x, kFrameClocks);
        }
        if (r.gate != 0) {
            EXPECT_GT(s.total, 16000000u) << "the search covers all positions";
            for (uint16_t y = 4; y <= 0x32; y += 2) EXPECT_NE(word(s.whole, 0x0C69 + y), 0x20E0) << y;
            EXPECT_EQ(word(s.whole, 0x0D45 + 4), 0) << "no extra slot";
        }
        EXPECT_EQ(word(s.whole, kGapWord), (r.flags & 4) ? 0x4567 : 0x0001)
            << "the full build runs the gap's bytes after the RAM clear";
    }
}

} // namespace
