// The picture screen's set-up: CODE_80D4C5 (a partial listing: two
// stretches without listed bytes, which the interpreter runs from the
// cartridge) running on into CODE_80D592 (reconstructed), which builds the
// line table and jumps to the screen starter. The fixture fills the unlisted
// stretches with the plain form of their steps (picture_screen_gaps.h), so
// that the interpreter runs the described work.
#include "picture_screen_gaps.h"
#include "routine_harness.h"
#include "wram/raster_effects.h"
#include "wram/shared.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

constexpr uint32_t kMap = 0xEF0000;

uint16_t map_word(int i) { return static_cast<uint16_t>(0x0400 + i) | static_cast<uint16_t>((i & 3) << 14); }

class PictureScreenSetupTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80D4C5, lbl::CODE_80D592});
        for (const auto& [at, bytes] : picture_screen_gaps::chunks()) rom(at, bytes);
        std::vector<uint8_t> map;
        for (int i = 0; i < 0x380; ++i) {
            map.push_back(static_cast<uint8_t>(map_word(i)));
            map.push_back(static_cast<uint8_t>(map_word(i) >> 8));
        }
        rom(kMap, map);
        stub(lbl::CODE_80C955, StubReturn::kRts);
        stub(lbl::CODE_B88261, StubReturn::kRtl);
        stub(lbl::DMA_UploadToVRAM_Far, StubReturn::kRtl);
        stub(lbl::CODE_80C1E4, StubReturn::kRts);
        stub(lbl::Palette_DMAUploadFromBankB9, StubReturn::kRtl);
        stub(lbl::CODE_80C1C9, StubReturn::kRts);
        io_init(0x2115, 0x80); // VMAIN as earlier code leaves it
        for (uint16_t a = 0x0687; a < 0x0940; ++a) wram_byte(a, 0xA5);
        wram_word(wram::FrameCounter, 0x1234);
        wram_word(wram::InidispShadow, 0x800F);
    }
    static Entry entry() {
        Entry e;
        e.db = 0x80;
        e.a = 0x5555;
        e.x = 0x1111;
        e.y = 0x2222;
        return e;
    }
};

TEST_F(PictureScreenSetupTest, BuildsTheHalfTurnedMapTheLineTableAndTheRegisters) {
    Outcome o = run_differential(lbl::CODE_80D4C5, entry());

    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_80C955", "CODE_B88261", "DMA_UploadToVRAM_Far",
                                                       "CODE_80C1E4", "CODE_80C1E4", "DMA_UploadToVRAM_Far",
                                                       "Palette_DMAUploadFromBankB9", "CODE_80C1C9"}));
    // The calls' arguments and their return addresses (S = $01FB at each
    // JSR: the caller's return, then the call's).
    ASSERT_EQ(o.calls.size(), 8u);
    EXPECT_EQ(o.calls[2].a, 0x0700);
    EXPECT_EQ(o.calls[2].x, 0x00EF);
    EXPECT_EQ(o.calls[2].y, 0x7000);
    EXPECT_EQ(o.calls[3].a, 0x7400);
    EXPECT_EQ(o.calls[4].a, 0x7800);
    EXPECT_EQ(o.calls[5].a, 0x0000);
    EXPECT_EQ(o.calls[5].x, 0x00EF);
    EXPECT_EQ(o.calls[5].y, 0x0700);
    EXPECT_EQ(o.calls[6].a, 0xB4A3);
    EXPECT_EQ(o.calls[6].x, 0x0040);
    EXPECT_EQ(o.calls[6].y, 0x0000);
    EXPECT_EQ(o.calls[7].a, 0xDAE5);
    EXPECT_EQ(o.calls[3].s, 0x01FB);
    EXPECT_EQ(o.calls[2].s, 0x01FA);
    EXPECT_EQ(word(o, 0x01FB), 0xD55D) << "the palette upload's return address";
    EXPECT_EQ(o.wram[0x01FD], 0x80);

    // The half-turned copy: the last map word first, flip bits inverted.
    EXPECT_EQ(o.vram[0x7800], map_word(0x37F) ^ 0xC000);
    EXPECT_EQ(o.vram[0x7801], map_word(0x37E) ^ 0xC000);
    EXPECT_EQ(o.vram[0x7B7F], map_word(0) ^ 0xC000);
    EXPECT_EQ(o.vram[0x7B7F], 0xC400) << "no flips become both";
    EXPECT_EQ(o.vram[0x7800], 0x077F) << "both flips become none";
    EXPECT_EQ(o.vram[0x7B80], 0);

    // PictureScrollTable: 224 entries of $01 and 224 - k, then a zero word.
    const uint16_t t = wram::LoadHdmaTables;
    const std::vector<uint8_t> head(o.wram.begin() + t, o.wram.begin() + t + 6);
    EXPECT_EQ(head, (std::vector<uint8_t>{0x01, 0xE0, 0x00, 0x01, 0xDF, 0x00}));
    const std::vector<uint8_t> tail(o.wram.begin() + 0x0924, o.wram.begin() + 0x092A);
    EXPECT_EQ(tail, (std::vector<uint8_t>{0x01, 0x01, 0x00, 0x00, 0x00, 0xA5}));
    EXPECT_EQ(word(o, wram::InidispShadow), 0x0200);
    EXPECT_EQ(word(o, wram::FrameCounter), 0);

    // The register log, VRAM data left out.
    std::vector<IoWrite> regs;
    std::copy_if(o.io.begin(), o.io.end(), std::back_inserter(regs),
                 [](const IoWrite& w) { return w.addr != 0x2118 && w.addr != 0x2119; });
    EXPECT_EQ(regs, (std::vector<IoWrite>{
                        {0x4200, 0x01}, {0x2100, 0x8F}, {0x2101, 0x00}, {0x2133, 0x00}, {0x2105, 0x01},
                        {0x2106, 0x00}, {0x212C, 0x01}, {0x212D, 0x00}, {0x210B, 0x00}, {0x210C, 0x00},
                        {0x2107, 0x74}, {0x2108, 0x00}, {0x2109, 0x7C}, {0x210A, 0x00}, {0x2116, 0x00},
                        {0x2117, 0x00}, {0x2116, 0x00}, {0x2117, 0x78}, {0x2116, 0x00}, {0x2117, 0x74},
                        {0x4310, 0x02}, {0x4311, 0x0E}, {0x4312, 0x87}, {0x4313, 0x06}, {0x4314, 0x00},
                        {0x4317, 0x00}, {0x4330, 0x00}, {0x4331, 0x00}, {0x4332, 0xC1}, {0x4333, 0xD5},
                        {0x4334, 0x00}, {0x4337, 0x00}, {0x2103, 0x80}, {0x420D, 0x01}}));
    EXPECT_EQ(std::count_if(o.io.begin(), o.io.end(), [](const IoWrite& w) { return w.addr == 0x2118; }), 0x380);

    // Forced yields: the translated blocks and the hand-over to the
    // interpreter at $80:D4CC (the first stops), then a spread over the
    // interpreted rest, its two loops among them.
    std::vector<uint64_t> deadlines;
    uint64_t deadline = 1;
    for (int k = 0; k < 4; ++k) {
        Outcome stop = run_translated(lbl::CODE_80D4C5, entry(), deadline);
        ASSERT_FALSE(stop.wai_stop);
        deadlines.push_back(deadline);
        deadline = stop.cpu.master_clock + 1;
    }
    for (int k = 1; k < 40; ++k) deadlines.push_back(deadline + (o.clocks - deadline) * k / 40);
    const auto stops = expect_yields_resume_at(lbl::CODE_80D4C5, entry(), deadlines);
    for (uint32_t block : {0x80D4C5u, 0x80D4C8u, 0x80D4CCu})
        EXPECT_NE(std::find(stops.begin(), stops.end(), block), stops.end()) << std::hex << block;
    EXPECT_NE(std::find_if(stops.begin(), stops.end(), [](uint32_t a) { return a >= 0x80D523 && a < 0x80D53E; }),
              stops.end())
        << "a stop in the half-turned copy";
}

TEST_F(PictureScreenSetupTest, TheLineTableAloneFromAnyTableState) {
    // CODE_80D592 on its own, entered as the fall-through leaves it.
    Entry e = entry();
    e.x = 0;
    e.y = 0x00E0;
    e.tail_jump = true;
    Outcome o = run_differential(lbl::CODE_80D592, e);
    EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_80C1C9"});
    for (int k = 0; k < 224; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(o.wram[0x0687 + 3 * k], 0x01);
        EXPECT_EQ(word(o, 0x0688 + 3 * k), 224 - k);
    }
    EXPECT_EQ(word(o, 0x0927), 0);
    EXPECT_EQ(o.cpu.x, 0x02A0);
    EXPECT_EQ(o.cpu.y, 0x0000);
    const auto points = yield_points(lbl::CODE_80D592, e);
    std::vector<uint64_t> deadlines;
    for (size_t i = 0; i < points.size(); i += 37) deadlines.push_back(points[i].deadline);
    deadlines.push_back(points.back().deadline);
    expect_yields_resume_at(lbl::CODE_80D592, e, deadlines);
}

} // namespace
