// The per-frame vertical camera entry and its bridge to the camera zone
// limits: the order of the calls, the frames they run on, and the registers
// and data bank the bridge hands back.
#include "listing_check.h"
#include "routine_harness.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

class VerticalCameraTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom(0x80A05B, {0x20, 0x9A, 0x9F});       // JSR $9F9A
        rom(0x80A144, {0x5A,                     // PHY
                       0xDA,                     // PHX
                       0x22, 0x69, 0xB0, 0xBC,   // JSL $BC:B069
                       0x4B,                     // PHK
                       0xAB,                     // PLB
                       0xFA,                     // PLX
                       0x7A,                     // PLY
                       0x60});                   // RTS
        // The target: slot to DP $82, X = Y, A = a target word.
        stub(lbl::CODE_809F9A, StubReturn::kRts, [](RecompCpu* cpu) {
            cpu->wram[0x82] = static_cast<uint8_t>(cpu->y);
            cpu->wram[0x83] = static_cast<uint8_t>(cpu->y >> 8);
            cpu->x = cpu->y;
            cpu->a = 0x0060;
            cpu->db = 0x80;
        });
        stub(lbl::CODE_80A05E, StubReturn::kRts, [](RecompCpu* cpu) { cpu->a = static_cast<uint16_t>(cpu->a + 1); });
        // The zone limits: lowered to $011F, registers and data bank changed.
        stub(lbl::CODE_BCB069, StubReturn::kRtl, [](RecompCpu* cpu) {
            if (static_cast<int16_t>(0x011F - cpu->a) < 0) cpu->a = 0x011F;
            cpu->x = 0xAAAA;
            cpu->y = 0xBBBB;
            cpu->db = 0xBC;
        });
    }
};

TEST_F(VerticalCameraTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_80A05B", "CODE_80A144"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(VerticalCameraTest, EntryComputesTheTargetThenRunsOnIntoTheApproach) {
    for (uint16_t slot : {2, 4}) {
        SCOPED_TRACE(slot);
        Entry e;
        e.y = slot;
        e.x = 0x1234;
        Outcome o = run_differential(lbl::CODE_80A05B, e);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_809F9A", "CODE_80A05E"}));
        ASSERT_EQ(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[0].s, 0x01FB); // called: the caller's and this routine's return
        EXPECT_EQ(o.calls[1].s, 0x01FD); // run on into: the caller's return only
        EXPECT_EQ(o.calls[1].x, slot);
        EXPECT_EQ(o.calls[1].y, slot);
        EXPECT_EQ(o.calls[1].a, 0x0060);
        EXPECT_EQ(o.calls[1].db, 0x80);
        EXPECT_EQ(o.cpu.a, 0x0061);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.wram[0x82], slot);
    }
    Entry e;
    e.y = 2;
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_80A05B, e)) stops.push_back(p.block);
    EXPECT_EQ(stops.front(), 0x80A05Bu);
    expect_every_yield_resumes(lbl::CODE_80A05B, e);
}

TEST_F(VerticalCameraTest, BridgeKeepsXAndYAndSetsTheDataBank) {
    // A candidate above the limit comes back lowered; one within it, or
    // negative, unchanged.
    struct Case {
        uint16_t candidate, limited;
    } cases[] = {{0x0120, 0x011F}, {0x011F, 0x011F}, {0x0060, 0x0060}, {0xFFF0, 0xFFF0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.candidate);
        Entry e;
        e.a = c.candidate;
        e.x = 0x0004;
        e.y = 0x0002;
        e.db = 0x7E;
        Outcome o = run_differential(lbl::CODE_80A144, e);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, c.candidate);
        EXPECT_EQ(o.calls[0].s, 0x01F6); // return, Y, X and the long return
        EXPECT_EQ(o.cpu.a, c.limited);
        EXPECT_EQ(o.cpu.x, 0x0004);
        EXPECT_EQ(o.cpu.y, 0x0002);
        EXPECT_EQ(o.cpu.db, 0x80);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    Entry e;
    e.a = 0x0120;
    e.x = 4;
    e.y = 2;
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_80A144, e)) stops.push_back(p.block);
    EXPECT_EQ(stops, (std::vector<uint32_t>{0x80A144, 0x80A14A}));
    expect_every_yield_resumes(lbl::CODE_80A144, e);
}

// The vertical target, with the bridge's bytes and the zone limits stubbed:
// they return the candidate, or a forced value.
class VerticalTargetTest : public routine_test::RoutineTest {
protected:
    int forced = -1;
    void SetUp() override {
        RoutineTest::SetUp();
        rom(0x80A144, {0x5A, 0xDA, 0x22, 0x69, 0xB0, 0xBC, 0x4B, 0xAB, 0xFA, 0x7A, 0x60});
        stub(lbl::CODE_BCB069, StubReturn::kRtl, [this](RecompCpu* cpu) {
            if (forced >= 0) cpu->a = static_cast<uint16_t>(forced);
            cpu->db = 0xBC;
        });
        wram_word(0x4A, 0x0200);
        wram_word(0x0BC1 + 2, 0x0100);
    }
    static uint32_t target(const Outcome& o) {
        return o.wram[0x1A4F] | o.wram[0x1A50] << 8 | o.wram[0x1A51] << 16 | static_cast<uint32_t>(o.wram[0x1A52]) << 24;
    }
};

TEST_F(VerticalTargetTest, CandidateFollowsTheGroundOrTheTopBand) {
    struct Case {
        const char* what;
        uint16_t camera_y, distance, surface, flags;
        uint16_t candidate, hero_line;
    } cases[] = {
        {"ground path", 0x00C0, 0x0000, 0x0100, 0x0000, 0x0060, 0x0100},
        {"top band", 0x00E0, 0x0000, 0x0100, 0x0000, 0x0040, 0x00E0},
        {"line 48: ground", 0x00D0, 0x0010, 0x0100, 0x0000, 0x0050, 0x0100},
        {"above the screen: ground", 0x0110, 0x0010, 0x0100, 0x0000, 0x0050, 0x0100},
        {"no ground", 0x00E0, 0x0010, 0x8000, 0x0000, 0x0060, 0x0100},
        {"ground ignored", 0x00E0, 0x0010, 0x0100, 0x0008, 0x0060, 0x0100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(0x0895, c.camera_y);
        wram_word(0x1631 + 2, c.distance);
        wram_word(0x0C35 + 2, c.surface);
        wram_word(0x0579, c.flags);
        Entry e;
        e.y = 2;
        e.db = 0x7E;
        Outcome o = run_translated(lbl::CODE_809F9A, e);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, c.candidate);
        EXPECT_EQ(target(o), 0x80u | static_cast<uint32_t>(c.candidate) << 8);
        EXPECT_EQ(o.wram[0x1AF3] | o.wram[0x1AF4] << 8, c.hero_line);
        EXPECT_EQ(o.wram[0x82], 2);
        EXPECT_EQ(o.cpu.a, c.candidate);
        EXPECT_EQ(o.cpu.x, 2);
        EXPECT_EQ(o.cpu.y, 2);
        EXPECT_EQ(o.cpu.db, 0x80);
    }
}

TEST_F(VerticalTargetTest, LimitedTargetIsSignExtended) {
    wram_word(0x0895, 0x00C0);
    const uint32_t cases[][2] = {{0xFFF0, 0xFFFFF080}, {0x7FFF, 0x007FFF80}, {0x8000, 0xFF800080}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        forced = static_cast<int>(c[0]);
        Entry e;
        e.y = 2;
        Outcome o = run_translated(lbl::CODE_809F9A, e);
        EXPECT_EQ(target(o), c[1]);
    }
    std::vector<uint32_t> stops;
    Entry e;
    e.y = 2;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_809F9A, e)) stops.push_back(p.block);
    EXPECT_EQ(stops, std::vector<uint32_t>{0x809F9A});
}

} // namespace
