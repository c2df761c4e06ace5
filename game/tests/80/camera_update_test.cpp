// The per-frame camera update: the shake step, the choice of the followed
// slot and of the approach rates, and the limits of the scroll words,
// compared with the interpreter and with the blocks' cycle counts.
#include "tilemap_fixture.h"
#include "wram/shared.h"
#include "wram/tilemap_stream.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Runs the camera update's routines on seeded WRAM words. SetUp places the listings, writes a rate
// table of its own and stubs the three routines CODE_809BEC calls, so a result comes from the
// update's own choices. run_differential gives the resulting words and calls; run_direct on the
// translated function gives the clocks.
class CameraUpdateTest : public tilemap_test::TilemapTest {
protected:
    void SetUp() override {
        TilemapTest::SetUp();
        place_listings({"CODE_809BB0", "CODE_809BEC", "CODE_809C8F"});
        // The rate table: entry i = ($0100 + i, $0200 + i).
        for (int i = 0; i < 16; ++i) {
            // The 16 entries of 4 bytes fill $809C4F-$809C8E, right up to CODE_809C8F; a 17th
            // would overwrite that routine. The two bases differ so that a rate names its entry
            // and its word: $0104 is entry 4's first word, $0204 its second.
            rom_word(0x809C4F + 4 * i, static_cast<uint16_t>(0x0100 + i));
            rom_word(0x809C51 + 4 * i, static_cast<uint16_t>(0x0200 + i));
        }
        // The 4 differs from the cases' override $0010, so the Y recorded at the later calls shows
        // which subject was chosen.
        stub(lbl::Player_GetIndexOffset, StubReturn::kRts, [](RecompCpu* cpu) { kit_ldy16(cpu, 0x0004); });
        stub(lbl::CODE_809CD0, StubReturn::kRts);
        stub(lbl::CODE_80A05B, StubReturn::kRts);
    }
    static Entry entry() {
        Entry e;
        e.db = 0x80;
        return e;
    }
};

TEST_F(CameraUpdateTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_809BB0", "CODE_809BEC", "CODE_809C8F"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(CameraUpdateTest, ShakeStep) {
    struct Case {
        uint16_t frame, amplitude, phase;
        uint16_t displacement, amplitude_after, phase_after;
        uint64_t cycles;
    };
    // A step needs the frame's low two bits to be 0. Phase 0 writes +amplitude and sets the phase
    // to $FFFF; phase $FFFF writes -amplitude ($0400 gives $FC00), halves the amplitude and sets
    // the phase to 0. The half rounds up (3 gives 2), which would hold 1 at 1 for ever, so the
    // case for 1 expects 0.
    const Case cases[] = {
        {5, 0x0400, 0x0000, 0x1111, 0x0400, 0x0000, 9 + 6},
        {0, 0x0400, 0x0000, 0x0400, 0x0400, 0xFFFF, 10 + 12 + 1 + 25 + 6},
        {4, 0x0400, 0xFFFF, 0xFC00, 0x0200, 0x0000, 10 + 12 + 5 + 25 + 1 + 9 + 23},
        {8, 0x0200, 0x0000, 0x0200, 0x0200, 0xFFFF, 10 + 12 + 1 + 25 + 6},
        {12, 0x0200, 0xFFFF, 0xFE00, 0x0100, 0x0000, 10 + 12 + 5 + 25 + 1 + 9 + 23},
        {0, 0x0003, 0xFFFF, 0xFFFD, 0x0002, 0x0000, 10 + 12 + 5 + 25 + 1 + 9 + 23},
        {0, 0x0001, 0xFFFF, 0xFFFF, 0x0000, 0x0000, 10 + 12 + 5 + 25 + 1 + 9 + 1 + 11},
        {0, 0x0000, 0xFFFF, 0x0000, 0x0000, 0x0000, 10 + 12 + 5 + 25 + 1 + 9 + 1 + 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " " << c.amplitude << " " << c.phase);
        wram_word(wram::FrameCounter, c.frame);
        wram_word(0x1B0B, c.amplitude);
        wram_word(0x1B0D, c.phase);
        // The mark $1111 must survive in both words on a frame without a step; a step writes the
        // same displacement to both.
        wram_word(0x1AF5, 0x1111);
        wram_word(0x1AF7, 0x1111);
        Outcome o = run_differential(lbl::CODE_809BB0, entry());
        EXPECT_EQ(word(o, 0x1AF5), c.displacement);
        EXPECT_EQ(word(o, 0x1AF7), c.displacement);
        EXPECT_EQ(word(o, 0x1B0B), c.amplitude_after);
        EXPECT_EQ(word(o, 0x1B0D), c.phase_after);
        // The sums add up the path's blocks in cycles of 6 clocks: the frame without a step takes
        // 9 + 6 = 15 cycles, 90 clocks.
        EXPECT_EQ(run_direct(CODE_809BB0_M0X0, lbl::CODE_809BB0, entry()).clocks, c.cycles * 6);
    }
}

TEST_F(CameraUpdateTest, SubjectAndRates) {
    struct Case {
        const char* what;
        uint16_t pass_flags, override, game_state, ramp;
        bool runs;
        uint16_t followed, ramp_after, k1, k2, game_state_after;
    };
    // Bit 7 of the game state requests the ramp. Without an override it is used up ($00C0 becomes
    // $0040) and the ramp counts before the table is read: 3 becomes 4 and gives $0104 and $0204.
    // It stops at 15, the table's last entry. Without a request the ramp returns to 0 and the
    // rates are 3 and 5; an override does the same but leaves bit 7 set.
    const Case cases[] = {
        {"held by bit 15 of $1929", 0x8000, 0x0010, 0x0080, 7, false, 0, 7, 0x9999, 0x9999, 0x0080},
        {"held by bit 0 of $1929", 0x0003, 0x0010, 0x0080, 7, false, 0, 7, 0x9999, 0x9999, 0x0080},
        {"the override, the ramp request kept", 0, 0x0010, 0x0080, 7, true, 0x0010, 0, 3, 5, 0x0080},
        {"the active hero at the rest rates", 0, 0, 0x0040, 7, true, 0x0004, 0, 3, 5, 0x0040},
        {"the ramp goes on", 0, 0, 0x00C0, 3, true, 0x0004, 4, 0x0104, 0x0204, 0x0040},
        {"the ramp stays at 15", 0, 0, 0x0080, 15, true, 0x0004, 15, 0x010F, 0x020F, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::SpritePassFlags, c.pass_flags);
        wram_word(0x1E29, c.override);
        wram_word(wram::GameStateFlags, c.game_state);
        wram_word(0x1B1B, c.ramp);
        wram_word(0x1B17, 0x9999);
        wram_word(0x1B19, 0x9999);
        wram_word(wram::CameraX, 0x0100);
        wram_word(0x1B25, 0x0700);
        Outcome o = run_differential(lbl::CODE_809BEC, entry());
        if (!c.runs) {
            // A held update makes no calls and keeps the override for a later frame.
            EXPECT_TRUE(call_names(o).empty());
            EXPECT_EQ(word(o, 0x1E29), c.override);
        } else {
            // The hero's index is fetched even under an override, which then replaces it in Y and
            // is cleared, so it lasts one update.
            EXPECT_EQ(call_names(o), (std::vector<std::string>{"Player_GetIndexOffset", "CODE_809CD0", "CODE_80A05B"}));
            EXPECT_EQ(o.calls[1].y, c.followed);
            EXPECT_EQ(o.calls[2].y, c.followed);
            EXPECT_EQ(word(o, 0x1E29), 0);
        }
        EXPECT_EQ(word(o, 0x1B1B), c.ramp_after);
        EXPECT_EQ(word(o, 0x1B17), c.k1);
        EXPECT_EQ(word(o, 0x1B19), c.k2);
        EXPECT_EQ(word(o, wram::GameStateFlags), c.game_state_after);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(CameraUpdateTest, Limits) {
    struct Case {
        const char* what;
        uint16_t x, lower, upper, y, scene;
        uint16_t x_after, y_after;
        bool x_clamped, y_clamped;
        uint64_t cycles;
    };
    // x equal to the lower limit is written again and counts as clamped; x equal to the upper one
    // does not. $FFF0 counts as -16, so it goes to 0 and not to $0F00. After a lower clamp (12 +
    // 13) the sum goes straight on to y's 7: the upper limit is not tested. y is held to 0-$0200,
    // but scene mode 9 lets $0700 stand and still raises $FFF0 to 0.
    const Case cases[] = {
        {"x at the lower limit is rewritten", 0x0100, 0x0100, 0x0700, 0x0080, 0, 0x0100, 0x0080, true, false,
         12 + 13 + 7 + 1 + 9 + 10 + 1 + 6},
        {"x at the upper limit", 0x0700, 0x0100, 0x0700, 0x0080, 0, 0x0700, 0x0080, false, false,
         12 + 1 + 12 + 1 + 7 + 1 + 9 + 10 + 1 + 6},
        {"x right of the upper limit", 0x0701, 0x0100, 0x0700, 0x0080, 0, 0x0700, 0x0080, true, false,
         12 + 1 + 12 + 10 + 7 + 1 + 9 + 10 + 1 + 6},
        {"x $FFF0 with limits 0 and $0F00", 0xFFF0, 0x0000, 0x0F00, 0x0080, 0, 0x0000, 0x0080, true, false,
         12 + 13 + 7 + 1 + 9 + 10 + 1 + 6},
        {"y $FFF0", 0x0200, 0x0000, 0x0F00, 0xFFF0, 9, 0x0200, 0x0000, false, true, 12 + 1 + 12 + 1 + 7 + 13 + 6},
        {"y $0200 kept", 0x0200, 0x0000, 0x0F00, 0x0200, 0, 0x0200, 0x0200, false, false,
         12 + 1 + 12 + 1 + 7 + 1 + 9 + 10 + 1 + 6},
        {"y $0201 clamped", 0x0200, 0x0000, 0x0F00, 0x0201, 0, 0x0200, 0x0200, false, true,
         12 + 1 + 12 + 1 + 7 + 1 + 9 + 10 + 10 + 6},
        {"scene mode 9 lifts the lower edge", 0x0200, 0x0000, 0x0F00, 0x0700, 9, 0x0200, 0x0700, false, false,
         12 + 1 + 12 + 1 + 7 + 1 + 9 + 1 + 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::CameraX, c.x);
        wram_word(0x1B23, c.lower);
        wram_word(0x1B25, c.upper);
        wram_word(wram::CameraY, c.y);
        wram_word(wram::SceneMode, c.scene);
        // A clamp clears its axis's word, $0889 for x and $0897 for y; otherwise $5555 must
        // remain.
        wram_word(0x0889, 0x5555);
        wram_word(0x0897, 0x5555);
        Entry e = entry();
        e.x = 0x1234;
        e.y = 0x5678;
        Outcome o = run_differential(lbl::CODE_809C8F, e);
        EXPECT_EQ(word(o, wram::CameraX), c.x_after);
        EXPECT_EQ(word(o, wram::CameraY), c.y_after);
        EXPECT_EQ(word(o, 0x0889), c.x_clamped ? 0 : 0x5555);
        EXPECT_EQ(word(o, 0x0897), c.y_clamped ? 0 : 0x5555);
        EXPECT_EQ(o.cpu.x, 0x1234);
        EXPECT_EQ(o.cpu.y, 0x5678);
        EXPECT_EQ(run_direct(CODE_809C8F_M0X0, lbl::CODE_809C8F, e).clocks, c.cycles * 6);
    }
}

TEST_F(CameraUpdateTest, EveryYieldResumes) {
    // These seeds select the halving shake step, the table rates and positions beyond the upper
    // limits: x $0800 over $0700, y $0300 over $0200.
    wram_word(0x1B0B, 0x0400);
    wram_word(0x1B0D, 0xFFFF);
    wram_word(wram::GameStateFlags, 0x0080);
    wram_word(0x1B1B, 3);
    wram_word(wram::CameraX, 0x0800);
    wram_word(0x1B25, 0x0700);
    wram_word(wram::CameraY, 0x0300);
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_809BEC, entry())) stops.push_back(p.block);
    // Without this check the resume test could pass on a run that never reached the shake step.
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0x809BDCu), stops.end()); // the shake step
    expect_every_yield_resumes(lbl::CODE_809BEC, entry());
    // The second pass covers the override with the rest rates, which the first pass does not take.
    wram_word(0x1E29, 0x0010);
    wram_word(wram::SpritePassFlags, 0);
    expect_every_yield_resumes(lbl::CODE_809BEC, entry());
}

} // namespace
