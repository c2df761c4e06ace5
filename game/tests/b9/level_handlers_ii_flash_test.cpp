// The display handlers of the colour-gradient screens (bank $B9): their
// shared set-up of the gradient tables, the BG3 scroll table and HDMA
// channels 1-3, the flash's fade words, and the order of the loaders, the
// scripted flashes and the conversions they call.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/vblank_hud.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

// The two source ranges overlap: table B starts 516 bytes after table A, so the last 28 of the 544
// bytes copied from here are also table B's first 28.
constexpr uint32_t kGradientA = 0xB996E6; // 544 bytes, copied to $1B41
// The 160 bytes end at $B9998A, four bytes into CODE_B99986. The destination $1D51 lies 528 bytes
// past $1B41, so this copy must come second to replace the last 16 bytes of the first.
constexpr uint32_t kGradientB = 0xB998EA; // 160 bytes, copied to $1D51
constexpr uint16_t kEntrance = 5;
constexpr uint32_t kColourMath = 0xB9D7AE + 4 * kEntrance;

std::vector<uint8_t> bytes(const Outcome& o, uint32_t at, size_t n) {
    return std::vector<uint8_t>(o.wram.begin() + at, o.wram.begin() + at + n);
}

// The channel programming of the shared set-up, in its order.
const std::vector<IoWrite> kChannels = {
    {0x4310, 0x03}, {0x4311, 0x21}, {0x4312, 0x51}, {0x4313, 0x1D}, {0x4314, 0x00}, {0x4317, 0x00},
    {0x4320, 0x03}, {0x4321, 0x21}, {0x4322, 0x41}, {0x4323, 0x1B}, {0x4324, 0x00}, {0x4327, 0x00},
    {0x4330, 0x02}, {0x4331, 0x11}, {0x4332, 0x97}, {0x4333, 0x06}, {0x4334, 0x00}, {0x4337, 0x00}};

// The colour math of the fixture's entrance: CGADSUB $21, colour $7C1F.
const std::vector<IoWrite> kColourMathWrites = {{0x2131, 0x21}, {0x2132, 0x3F}, {0x2132, 0x40}, {0x2132, 0x9F}};

// The gradient sources, the entrance's colour-math record and the routine listings are laid into
// the ROM for each test. Tests of the handlers' order call stub_callees; the last test leaves the
// callees real to follow the colours through them.
class GradientDisplayTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // Both gradient tables with distinct bytes; the last four bytes that
        // the second copy reads are the next routine's code, left as listed.
        std::vector<uint8_t> a(544), b(156);
        // The steps 7 and 3 are odd, so neither pattern repeats within 256 bytes and a copy that
        // is shifted by a few bytes shows up.
        for (size_t i = 0; i < a.size(); ++i) a[i] = static_cast<uint8_t>(i * 7 + 1);
        for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(0x80 + i * 3);
        rom(kGradientA, a);
        // Written after table A because the ranges overlap: the last 28 bytes of the first pattern
        // are replaced here. Expected values must therefore be read back from the ROM, not taken
        // from the first pattern. The 156 bytes stop just short of CODE_B99986.
        rom(kGradientB, b);
        rom(kColourMath, {0x21, 0x1F, 0x7C, 0x00});
        wram_word(wram::EntranceNumber, kEntrance);
        rom_listings({lbl::CODE_B985F0, lbl::CODE_B98608, lbl::CODE_B9861B, lbl::CODE_B9862E, lbl::CODE_B98649,
                      lbl::CODE_B98659, lbl::CODE_B9AD17, lbl::CODE_B99986});
    }

    // The loaders, flash starts and conversions as stand-ins with their
    // documented effect on the fade words, each recording the fade words it
    // found.
    struct Seen {
        std::string name;
        uint16_t f1, f3, f5, f7, f9, fd;
    };
    void stub_callees() {
        auto w = [](RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); };
        auto set = [](RecompCpu* cpu, uint16_t a, uint16_t v) {
            cpu->wram[a] = static_cast<uint8_t>(v);
            cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
        };
        auto record = [this, w](const char* name, RecompCpu* cpu) {
            seen_.push_back({name, w(cpu, wram::FadeState), w(cpu, wram::FadeRequestedLevel),
                             w(cpu, wram::FadeRequestedPosition), w(cpu, wram::FadeCurrentPosition),
                             w(cpu, wram::FlashBurstScrollX), w(cpu, wram::FlashRequestedPosition)});
        };
        // Both loaders leave the data bank at $80, so the rest of a handler has to work without
        // the $B9 it was entered with.
        for (const KitLabel* l : {&lbl::CODE_80ADA2, &lbl::CODE_80AC8B}) {
            const char* name = l->name;
            stub(*l, StubReturn::kRtl, [=](RecompCpu* cpu) {
                record(name, cpu);
                set(cpu, wram::FlashRequestedPosition, 0x0020);
                set(cpu, wram::FlashCurrentPosition, 0x0020);
                cpu->db = 0x80;
            });
        }
        for (auto [l, end] : {std::pair{&lbl::CODE_80AF2F, 2}, std::pair{&lbl::CODE_80AF53, 7}}) {
            const char* name = l->name;
            const uint16_t v = static_cast<uint16_t>(end);
            // Captured by value, since the stub runs after this function has returned and its
            // locals are gone; record carries the fixture pointer by which it reaches seen_.
            stub(*l, StubReturn::kRtl, [=](RecompCpu* cpu) {
                record(name, cpu);
                set(cpu, wram::FlashRequestedPosition, 0);
                set(cpu, wram::FadeState, v);
                set(cpu, wram::FadeRequestedLevel, v);
            });
        }
        // Adds one instead of storing a constant, so the final count tells how often the
        // conversion was called.
        stub(lbl::CODE_81CF9F, StubReturn::kRtl, [=](RecompCpu* cpu) {
            record("CODE_81CF9F", cpu);
            set(cpu, wram::ColourBufferPending, static_cast<uint16_t>(w(cpu, wram::ColourBufferPending) + 1));
        });
        stub(lbl::CODE_81CFDF, StubReturn::kRtl, [=](RecompCpu* cpu) { record("CODE_81CFDF", cpu); });
    }
    static Entry handler_entry() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.db = 0xB9;
        e.a = e.x = 2 * kEntrance;
        return e;
    }
    std::vector<Seen> seen_;
};

TEST_F(GradientDisplayTest, FixtureKeepsTheListings) {
    // The gradient patterns border directly on code, so this guards against a table write that
    // spills into a routine under test.
    routine_test::expect_rom_holds_listings({"CODE_B985F0", "CODE_B98608", "CODE_B9861B", "CODE_B9862E",
                                             "CODE_B98649", "CODE_B98659", "CODE_B9AD17", "CODE_B99986"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(GradientDisplayTest, TheSharedSetUpCopiesBuildsAndProgramsTheChannels) {
    // Bit 13 is set here and absent from the expected $0E01. Had the set-up ORed its channels in,
    // the result would be $2E01.
    wram_word(wram::DmaEnableShadow, 0x2401);
    // Fills the nine words from $1DF1 to $1E02 with a marker, so that a word the set-up stores can
    // be told from one it leaves alone.
    for (uint16_t a = wram::FadeState; a < 0x1E03; a += 2) wram_word(a, 0x5555);
    wram_byte(0x06A5, 0x77); // past the scroll table: kept
    Entry e;
    e.db = 0xB9;
    Outcome o = run_differential(lbl::CODE_B98659, e);

    // Table A first, then table B over its last 16 bytes.
    std::vector<uint8_t> a(544), b(160);
    // Read from the ROM, as the end of table A's range holds table B's bytes.
    for (size_t i = 0; i < a.size(); ++i) a[i] = rom_byte(kGradientA + static_cast<uint32_t>(i));
    for (size_t i = 0; i < b.size(); ++i) b[i] = rom_byte(kGradientB + static_cast<uint32_t>(i));
    EXPECT_EQ(bytes(o, wram::BandColourTable, 528), std::vector<uint8_t>(a.begin(), a.begin() + 528));
    EXPECT_EQ(bytes(o, wram::BandColourTable2, 16), std::vector<uint8_t>(b.begin(), b.begin() + 16))
        << "$1D51-$1D60 hold table B's first bytes, not table A's last";
    EXPECT_EQ(bytes(o, wram::BandColourTable2, 160), b);
    // Four entries of a line count and a two-byte scroll of zero, for 72, 8, 8 and 16 lines, then
    // a zero count that ends the table and one more zero. That is 14 bytes from $0697, so the
    // marker at $06A5 is the first byte beyond them.
    EXPECT_EQ(bytes(o, wram::BandScrollTable, 15),
              (std::vector<uint8_t>{0x48, 0, 0, 0x08, 0, 0, 0x08, 0, 0, 0x10, 0, 0, 0, 0, 0x77}));

    EXPECT_EQ(o.io, kChannels);
    EXPECT_EQ(word(o, wram::DmaEnableShadow), 0x0E01);
    EXPECT_EQ(word(o, wram::FadeState), 0x0000);
    EXPECT_EQ(word(o, wram::FadeRequestedLevel), 0x0000);
    EXPECT_EQ(word(o, wram::FadeRequestedPosition), 0x0000);
    EXPECT_EQ(word(o, wram::FadeCurrentPosition), 0xFFFF);
    EXPECT_EQ(word(o, wram::FlashBurstScrollX), 0x0024);
    EXPECT_EQ(word(o, wram::FlashBurstScrollY), 0x5555) << "not a word of the set-up";
    EXPECT_EQ(o.cpu.a, 0xFFFF);
    EXPECT_EQ(o.cpu.x, 0x0697);

    // Stops inside both copy loops and at the last block: each resumes there
    // and leaves the same state.
    auto points = yield_points(lbl::CODE_B98659, e);
    std::vector<uint64_t> deadlines;
    // The loops copy a word per pass, which places the stops: point 0 is the entry, points 1 to
    // 272 are the 272 passes for 544 bytes, 273 lies between the loops, and the 80 passes for 160
    // bytes start at 274. The picks take the first and last pass of the first loop, the change to
    // the second, and the final block.
    for (size_t i : {size_t{0}, size_t{1}, size_t{2}, size_t{150}, size_t{272}, size_t{273}, size_t{274}, size_t{275},
                     size_t{320}, points.size() - 1}) {
        ASSERT_LT(i, points.size());
        deadlines.push_back(points[i].deadline);
    }
    auto stops = expect_yields_resume_at(lbl::CODE_B98659, e, deadlines);
    EXPECT_EQ(stops, (std::vector<uint32_t>{0xB98659, 0xB9865C, 0xB9865C, 0xB9865C, 0xB9865C, 0xB9866A, 0xB9866D,
                                            0xB9866D, 0xB9866D, 0xB9867B}));
}

TEST_F(GradientDisplayTest, TheSecondFlashsFadeWords) {
    // A marker: this routine sets the requested position, the state and the level, but must leave
    // the current position as the shared set-up put it.
    wram_word(wram::FadeCurrentPosition, 0x1234);
    Entry e;
    e.jsl = true;
    Outcome o = run_differential(lbl::CODE_B98649, e);
    EXPECT_EQ(word(o, wram::FadeRequestedPosition), 0x0100);
    EXPECT_EQ(word(o, wram::FadeState), 0x0001);
    EXPECT_EQ(word(o, wram::FadeRequestedLevel), 0x0001);
    EXPECT_EQ(word(o, wram::FadeCurrentPosition), 0x1234);
    EXPECT_EQ(o.cpu.a, 0x0001);
    EXPECT_TRUE(o.io.empty());
    expect_every_yield_resumes(lbl::CODE_B98649, e);
}

TEST_F(GradientDisplayTest, EachHandlerRunsItsStepsInOrderAndLeavesItsFadeWords) {
    struct Case {
        const KitLabel* handler;
        std::vector<std::string> calls;
        uint16_t f1, f5; // $1DF1 (= $1DF3) and $1DF5 at the end
    };
    const Case cases[] = {
        {&lbl::CODE_B985F0, {"CODE_80ADA2", "CODE_80AF2F", "CODE_81CF9F", "CODE_81CFDF"}, 2, 0},
        {&lbl::CODE_B98608, {"CODE_80ADA2", "CODE_81CF9F", "CODE_81CFDF"}, 0, 0},
        {&lbl::CODE_B9861B, {"CODE_80AC8B", "CODE_81CF9F", "CODE_81CFDF"}, 0, 0},
        {&lbl::CODE_B9862E, {"CODE_80AC8B", "CODE_80AF53", "CODE_81CF9F", "CODE_81CFDF"}, 7, 0x0100},
    };
    stub_callees();
    // Channels 5 and 6 are on beforehand and must be gone from the final $0E01.
    wram_word(wram::DmaEnableShadow, 0x6401);
    // Each case expects $0011 at its end, which holds only if every run starts from this prepared
    // memory and calls the conversion once.
    wram_word(wram::ColourBufferPending, 0x0010);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler->name);
        seen_.clear();
        // The order is taken from a run of its own, because the stubs append to seen_ in whatever
        // run reaches them. The list is cleared again so that the differential run's entries do
        // not mix with it.
        run_translated(*c.handler, handler_entry());
        std::vector<Seen> translated = seen_;
        seen_.clear();
        Outcome o = run_differential(*c.handler, handler_entry());

        ASSERT_EQ(translated.size(), c.calls.size());
        for (size_t i = 0; i < c.calls.size(); ++i) EXPECT_EQ(translated[i].name, c.calls[i]);
        // The loader finds the set-up's fade words in place; a flash start
        // finds those of the flash (CODE_B98649's 1 and $0100 for the second).
        EXPECT_EQ(translated[0].f1, 0);
        EXPECT_EQ(translated[0].f7, 0xFFFF);
        EXPECT_EQ(translated[0].f9, 0x0024);
        // Just CODE_B9862E takes this branch. CODE_B98649 has to run between the loader and the
        // flash start: earlier, the loader would not find the state 0 checked above; later, the
        // flash start would not find 1 and $0100.
        if (c.calls[1] == "CODE_80AF53") {
            EXPECT_EQ(translated[1].f1, 1);
            EXPECT_EQ(translated[1].f3, 1);
            EXPECT_EQ(translated[1].f5, 0x0100);
            EXPECT_EQ(translated[1].fd, 0x0020) << "the loader's fade core ran first";
        }

        EXPECT_EQ(word(o, wram::FadeState), c.f1);
        EXPECT_EQ(word(o, wram::FadeRequestedLevel), c.f1);
        EXPECT_EQ(word(o, wram::FadeRequestedPosition), c.f5);
        EXPECT_EQ(word(o, wram::FadeCurrentPosition), 0xFFFF);
        EXPECT_EQ(word(o, wram::FlashBurstScrollX), 0x0024);
        EXPECT_EQ(word(o, wram::ColourBufferPending), 0x0011);
        EXPECT_EQ(word(o, wram::DmaEnableShadow), 0x0E01);

        // The channel writes come first and the colour math last, with no register write between
        // them, so the set-up must open the handler and the colour math must close it.
        std::vector<IoWrite> io = kChannels;
        io.insert(io.end(), kColourMathWrites.begin(), kColourMathWrites.end());
        EXPECT_EQ(o.io, io);
        // Back in the level load chain, whose frame the last RTL took.
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    expect_every_yield_resumes(lbl::CODE_B9862E, handler_entry());
    expect_every_yield_resumes(lbl::CODE_B985F0, handler_entry());
}

TEST_F(GradientDisplayTest, TheYieldWalkMeetsEveryBlockOfEachHandler) {
    stub_callees();
    struct Case {
        const KitLabel* handler;
        std::vector<uint32_t> blocks;
    };
    // The first stop after the entry is three bytes on, past a near call, and the later ones are
    // four bytes apart, past long calls. CODE_B985F0 has one more stop, at $B98607, behind its
    // last call; the other three end at a four-byte jump, as at $B98617.
    const Case cases[] = {
        {&lbl::CODE_B985F0, {0xB985F0, 0xB985F3, 0xB985F7, 0xB985FB, 0xB985FF, 0xB98603, 0xB98607}},
        {&lbl::CODE_B98608, {0xB98608, 0xB9860B, 0xB9860F, 0xB98613, 0xB98617}},
        {&lbl::CODE_B9861B, {0xB9861B, 0xB9861E, 0xB98622, 0xB98626, 0xB9862A}},
        {&lbl::CODE_B9862E, {0xB9862E, 0xB98631, 0xB98635, 0xB98639, 0xB9863D, 0xB98641, 0xB98645}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler->name);
        std::vector<uint32_t> blocks;
        // $1B bytes is the length of the longest handler, CODE_B9862E, which ends where
        // CODE_B98649 begins. The filter drops the stops inside the shared set-up and the other
        // routines called.
        for (const routine_test::YieldPoint& p : yield_points(*c.handler, handler_entry()))
            if (p.block >= c.handler->addr && p.block < c.handler->addr + 0x1B) blocks.push_back(p.block); // its own
        EXPECT_EQ(blocks, c.blocks);
    }
    // These are the two handlers without a flash; the other two are walked at the end of the
    // previous test.
    expect_every_yield_resumes(lbl::CODE_B98608, handler_entry());
    expect_every_yield_resumes(lbl::CODE_B9861B, handler_entry());
}

TEST_F(GradientDisplayTest, WithoutAFlashTheGradientColoursComeBackAsCopied) {
    // The first loader, the palette conversion and the gradient write-back run
    // for real: the colours of both tables return unchanged, bit 15 cleared.
    std::vector<uint8_t> a(544), b(156);
    // New patterns in which some colours have bit 15 set, so that its clearing can be seen. Table
    // A's entry 1 reads $9D, $AA, that is $AA9D, and must come back as $2A9D.
    for (size_t i = 0; i < a.size(); ++i) a[i] = static_cast<uint8_t>(0x35 + i * 13);
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(0xC3 + i * 11);
    rom(kGradientA, a);
    rom(kGradientB, b);
    rom_listing(lbl::CODE_B99986);
    Outcome o = run_differential(lbl::CODE_B9861B, handler_entry());
    // An entry is five bytes with its colour word at offset 3, so entry k's colour lies at 3 + 5k.
    // The last one, k = 101, ends at offset 509, short of both the source overlap at 516 and the
    // destination overlap at 528.
    for (uint16_t k = 0; k < 102; ++k) {
        const uint32_t at = kGradientA + 3 + 5u * k;
        const uint16_t image = static_cast<uint16_t>(rom_byte(at) | rom_byte(at + 1) << 8);
        ASSERT_EQ(word(o, wram::BandColourTable + 3 + 5u * k), image & 0x7FFF) << "table A entry " << k;
    }
    for (uint16_t k = 0; k < 30; ++k) {
        const uint32_t at = kGradientB + 3 + 5u * k;
        const uint16_t image = static_cast<uint16_t>(rom_byte(at) | rom_byte(at + 1) << 8);
        ASSERT_EQ(word(o, wram::BandColourTable2 + 3 + 5u * k), image & 0x7FFF) << "table B entry " << k;
    }
    EXPECT_EQ(word(o, wram::FlashRequestedPosition), 0x0020);
    EXPECT_EQ(word(o, wram::FlashCurrentPosition), 0x0020);
    EXPECT_EQ(word(o, wram::DmaEnableShadow), 0x0E01);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

} // namespace
