// The start-up memory clears (both WRAM banks, bank $7F, VRAM) and the OAM
// DMA set-up: fixed-source DMA of one ROM byte through channel 0.
#include "routine_harness.h"

#include "snes/system/console.h"
#include "snes/system/dma.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint8_t kWramFill = 0x5A, kVramFill = 0xC3;

class StartUpClearTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80A8B4, lbl::CODE_80A8D8, lbl::CODE_80A912, lbl::CODE_80A93F});
        rom(0x80A911, {kWramFill});
        rom(0x80A8B2, {kVramFill});
        stub(lbl::CODE_80A8AD, StubReturn::kRts);
        // Some content in both banks for the clears to replace.
        for (uint32_t a = 0x0777; a < 0x20000; a += 0x0777) wram_byte(wram_address(a), pattern(a));
        for (uint16_t w = 0; w < 0x8000; w += 0x0333) vram_word(w, 0x1234);
        io_init(0x2115, 0x80);
    }
    static uint32_t wram_address(uint32_t offset) { return offset < 0x10000 ? offset : 0x7F0000 | (offset & 0xFFFF); }
    static uint8_t pattern(uint32_t offset) { return static_cast<uint8_t>(offset % 0x0777 ? 0 : (offset >> 3) | 1); }
    Entry entry;
};

TEST_F(StartUpClearTest, TheResetStartFillsBothBanksAndReachesTheGameStart) {
    // The game start is a tail jump: its stand-in records S and puts the
    // caller's return address back, so the run ends at the caller's wait.
    stub(lbl::CODE_808020, StubReturn::kRts, [](RecompCpu* cpu) {
        kit_wr8(cpu, 0x0001FF, 0xFF);
        kit_wr8(cpu, 0x0001FE, 0x02);
        cpu->s = 0x01FD;
    });
    entry.db = 0x00;
    Outcome o = run_differential(lbl::CODE_80A8D8, entry);
    ASSERT_EQ(call_names(o), (Names{"CODE_80A8AD", "CODE_808020"}));
    EXPECT_EQ(o.calls[1].s, 0x01FF);
    EXPECT_EQ(o.calls[1].a, 0x01FF);
    EXPECT_EQ(o.calls[1].p & 0x30, 0x00) << "16-bit A and index registers";
    size_t other = 0;
    for (uint32_t a = 0; a < 0x20000; ++a)
        if (o.wram[a] != kWramFill && !(a >= 0x01FE && a <= 0x01FF)) ++other;
    EXPECT_EQ(other, 0u) << "every byte of $7E:0000-$7F:FFFF is the fill byte";
    EXPECT_EQ(console->wram_port_address, 0u) << "the port wrapped after 131,072 bytes";
    EXPECT_EQ(console->dma->channels[0].byte_count, 0u);
    // Two starts of channel 0, the second with DAS0 = 0.
    size_t starts = 0;
    for (const IoWrite& w : o.io) starts += (w.addr == 0x420B && w.value == 0x01);
    EXPECT_EQ(starts, 2u);
}

TEST_F(StartUpClearTest, TheResetStartStopsAtTheGameStartWithTheNewStack) {
    // The game start is written and runs on: a deadline just past the
    // routine's own blocks stops the run at its entry, with S = $01FF.
    for (const KitLabel* l : {&lbl::CODE_8AB0E8, &lbl::CODE_8AB12E, &lbl::CODE_B891FA, &lbl::CODE_B990E7})
        stub(*l, StubReturn::kRtl); // the game start's callees
    // The power-on sequence it ends in: back to the caller's wait.
    stub(lbl::CODE_80BA2C, StubReturn::kRts, [](RecompCpu* cpu) {
        kit_wr8(cpu, 0x0001FF, 0xFF);
        kit_wr8(cpu, 0x0001FE, 0x02);
        cpu->s = 0x01FD;
    });
    entry.db = 0x00;
    auto points = yield_points(lbl::CODE_80A8D8, entry);
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points[0].block, 0x80A8D8u);
    size_t k = 0;
    while (k < points.size() && points[k].block != 0x808020u) ++k;
    ASSERT_LT(k, points.size()) << "the run reaches the game start";
    Outcome o = run_translated(lbl::CODE_80A8D8, entry, points[k].deadline);
    EXPECT_EQ(o.stop_pc, 0x808020u);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    size_t other = 0;
    for (uint32_t a = 0x0200; a < 0x20000; ++a) other += (o.wram[a] != kWramFill);
    EXPECT_EQ(other, 0u);
}

TEST_F(StartUpClearTest, TheBank7FClearLeavesBank7EAlone) {
    Outcome o = run_differential(lbl::CODE_80A912, entry);
    size_t changed_7e = 0, other_7f = 0;
    for (uint32_t a = 0x0200; a < 0x10000; ++a) changed_7e += (o.wram[a] != pattern(a));
    for (uint32_t a = 0x10000; a < 0x20000; ++a) other_7f += (o.wram[a] != kWramFill);
    EXPECT_EQ(changed_7e, 0u);
    EXPECT_EQ(other_7f, 0u);
    EXPECT_EQ(console->wram_port_address, 0u);
    EXPECT_EQ(o.cpu.a, 0x0001);
    EXPECT_EQ(o.cpu.p & 0x20, 0x00);
}

TEST_F(StartUpClearTest, TheVramClearFillsEveryWord) {
    Outcome o = run_differential(lbl::CODE_80A8B4, entry);
    size_t other = 0;
    for (uint16_t w : o.vram) other += (w != (kVramFill << 8 | kVramFill));
    EXPECT_EQ(other, 0u);
    EXPECT_EQ(console->dma->channels[0].table_address, 0xA8B2) << "A2A0 holds the source address";
    EXPECT_EQ(o.cpu.a, 0x1801);
}

TEST_F(StartUpClearTest, TheOamSetUpPreparesChannelZeroWithoutStartingIt) {
    Outcome o = run_differential(lbl::CODE_80A93F, entry);
    const DmaChannel& ch = console->dma->channels[0];
    EXPECT_EQ(ch.a1_address, 0x0200);
    EXPECT_EQ(ch.a1_bank, 0x00);
    EXPECT_EQ(ch.table_address, 0x0200);
    EXPECT_EQ(ch.byte_count, 0x0220);
    EXPECT_EQ(ch.b_address, 0x04);
    EXPECT_EQ(ch.mode, 0);
    EXPECT_EQ(ch.fixed, 0);
    EXPECT_EQ(ch.direction, 0);
    for (const IoWrite& w : o.io) EXPECT_NE(w.addr, 0x420B) << "nothing started";
    EXPECT_EQ(o.cpu.a, 0x0400);
}

TEST_F(StartUpClearTest, EveryYieldPointResumesInTheInterpreter) {
    for (const KitLabel* l : {&lbl::CODE_80A8B4, &lbl::CODE_80A912, &lbl::CODE_80A93F}) {
        SCOPED_TRACE(l->name);
        expect_every_yield_resumes(*l, entry);
    }
    stub(lbl::CODE_808020, StubReturn::kRts, [](RecompCpu* cpu) {
        kit_wr8(cpu, 0x0001FF, 0xFF);
        kit_wr8(cpu, 0x0001FE, 0x02);
        cpu->s = 0x01FD;
    });
    expect_every_yield_resumes(lbl::CODE_80A8D8, entry);
}

} // namespace
