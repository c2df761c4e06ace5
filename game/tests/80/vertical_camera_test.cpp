// The per-frame vertical camera entry and its bridge to the camera zone
// limits: the order of the calls, the frames they run on, and the registers
// and data bank the bridge hands back.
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
        rom_listings({lbl::CODE_80A05B, lbl::CODE_80A144});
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
        rom_listing(lbl::CODE_80A144);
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
    ASSERT_GT(stops.size(), 1u);
    EXPECT_EQ(stops.front(), 0x809F9Au);
    expect_every_yield_resumes(lbl::CODE_809F9A, e);
}

// The vertical approach, run for real: 32-bit camera values as (address,
// value) pairs.
class VerticalApproachTest : public routine_test::RoutineTest {
protected:
    void put32(uint32_t a, uint32_t v) {
        wram_word(a, static_cast<uint16_t>(v));
        wram_word(a + 2, static_cast<uint16_t>(v >> 16));
    }
    static uint32_t get32(const Outcome& o, uint32_t a) {
        return o.wram[a] | o.wram[a + 1] << 8 | o.wram[a + 2] << 16 | static_cast<uint32_t>(o.wram[a + 3]) << 24;
    }
    void SetUp() override {
        RoutineTest::SetUp();
        wram_word(0x82, 2);
        wram_word(0x1B1D, 3);
        wram_word(0x1B1F, 4);
    }
};

TEST_F(VerticalApproachTest, ConfiguredRateFollowsTheWorkedFrames) {
    struct Frame {
        uint32_t d, v, move, p;
        uint16_t camera_y, direction;
    } frames[] = {{0x00001400, 0x00000280, 0x00000028, 0x000064A8, 0x0064, 0},
                  {0x000013D8, 0x000004AB, 0x0000004A, 0x000064F2, 0x0064, 0},
                  {0x0000138E, 0x00000687, 0x00000068, 0x0000655A, 0x0065, 0}};
    uint32_t p = 0x00006480, v = 0;
    uint16_t camera_y = 0x0064;
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.p);
        put32(0x1A4B, p);
        put32(0x1A4F, 0x00007880);
        put32(0x1A57, v);
        wram_word(0x0895, camera_y);
        wram_word(0x1AF3, camera_y); // the hero on the top line: the configured rate
        Entry e;
        e.y = 0x1234;
        Outcome o = run_translated(lbl::CODE_80A05E, e);
        EXPECT_EQ(get32(o, 0x1A53), f.d);
        EXPECT_EQ(get32(o, 0x1A57), f.v);
        EXPECT_EQ(get32(o, 0x76), f.move);
        EXPECT_EQ(get32(o, 0x1A4B), f.p);
        EXPECT_EQ(word(o, 0x0895), f.camera_y);
        EXPECT_EQ(word(o, 0x1A5B), f.direction);
        EXPECT_EQ(o.cpu.a, f.direction);
        EXPECT_EQ(o.cpu.x, 0);
        EXPECT_EQ(o.cpu.y, 0x1234);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        p = f.p;
        v = f.v;
        camera_y = f.camera_y;
    }
}

TEST_F(VerticalApproachTest, RateFollowsTheFlagsTheHerosRowAndItsFall) {
    stub(lbl::CODE_80A004, StubReturn::kRts);
    stub(lbl::CODE_80A026, StubReturn::kRts);
    struct Case {
        const char* what;
        uint16_t flags, rel, speed;
        const char* path; // nullptr: the configured rate
    } cases[] = {
        {"flag", 0x0008, 0x0000, 0x0000, "CODE_80A004"},
        {"row 63", 0x0000, 63, 0xF000, nullptr},
        {"above the screen", 0x0000, 0xFFF0, 0xF000, nullptr},
        {"row 208", 0x0000, 208, 0x0000, "CODE_80A026"},
        {"row 100, falling 6 pixels", 0x0000, 100, 0xFA00, nullptr},
        {"row 100, falling faster", 0x0000, 100, 0xF9FF, "CODE_80A026"},
        {"row 64, standing", 0x0000, 64, 0x0000, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(0x0579, c.flags);
        wram_word(0x0895, 0x0100);
        wram_word(0x1AF3, static_cast<uint16_t>(0x0100 + c.rel));
        wram_word(0x0EF1 + 2, c.speed);
        Entry e;
        Outcome o = run_translated(lbl::CODE_80A05E, e);
        if (c.path) {
            EXPECT_EQ(call_names(o), std::vector<std::string>{c.path});
            ASSERT_EQ(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].s, 0x01FD); // the entry's frame handed over
        } else {
            EXPECT_TRUE(o.calls.empty());
        }
    }
}

TEST_F(VerticalApproachTest, PathsUseTheirOwnRates) {
    // D = $1400 from V = 0: V = D >> k1, move = V >> k2.
    struct Case {
        const KitLabel* path;
        uint16_t scene;
        uint32_t v, move;
    } cases[] = {{&lbl::CODE_80A026, 0, 0x0280, 0x0028},
                 {&lbl::CODE_80A026, 9, 0x0500, 0x00A0},
                 {&lbl::CODE_80A004, 0, 0x0A00, 0x0280}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path->name << " scene " << c.scene);
        wram_word(0x32, c.scene);
        put32(0x1A4B, 0x00006480);
        put32(0x1A4F, 0x00007880);
        put32(0x1A57, 0);
        Entry e;
        e.y = 0x0777;
        Outcome o = run_translated(*c.path, e);
        EXPECT_EQ(get32(o, 0x1A57), c.v);
        EXPECT_EQ(get32(o, 0x76), c.move);
        EXPECT_EQ(o.cpu.y, c.path == &lbl::CODE_80A026 ? 0 : 0x0777);
    }
    // The flag path's move reaches the limit of 8 pixels.
    put32(0x1A4B, 0);
    put32(0x1A4F, 0x00010080);
    put32(0x1A57, 0);
    Outcome o = run_translated(lbl::CODE_80A004, Entry{});
    EXPECT_EQ(get32(o, 0x76), 0x00000800u);
    EXPECT_EQ(word(o, 0x0895), 8);
    EXPECT_EQ(word(o, 0x1A5B), 8);
}

TEST_F(VerticalApproachTest, DeadZoneRoundingAndShiftCounts) {
    for (uint32_t d : {31u, 32u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(d);
        put32(0x1A4B, 0x00006480);
        put32(0x1A4F, 0x00006480 + d);
        Outcome o = run_translated(lbl::CODE_80A0F3, Entry{});
        EXPECT_EQ(get32(o, 0x1A53), d == 31 ? 0u : d);
    }
    struct Case {
        uint32_t d, v;
        uint16_t k1, k2;
        uint32_t v_out, move;
    } cases[] = {
        {0xFFFFFFFF, 0, 3, 4, 0xFFFFFFFF, 0xFFFFFFFF}, // -1 stays -1
        {0, 0xFFFFFFFF, 3, 4, 0xFFFFFFFF, 0xFFFFFFFF}, // W = 1 shifts to 0
        {0x1400, 0, 0, 4, 0, 0},                       // a count of 0: 65536 shifts
        {0x1400, 0, 31, 4, 0, 0},
        {0x1400, 0, 1, 31, 0x0A00, 0},
        {0xFFFFEC00, 0, 1, 0, 0xFFFFF600, 0xFFFFFFFF}, // negative: the sign fill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " k " << c.k1 << "," << c.k2);
        put32(0x1A4B, 0x00010000);
        put32(0x1A4F, 0x00010000 + c.d);
        put32(0x1A57, c.v);
        wram_word(0x1B1D, c.k1);
        wram_word(0x1B1F, c.k2);
        wram_word(0x0895, 0x0100);
        wram_word(0x1AF3, 0x0100);
        Outcome o = run_translated(lbl::CODE_80A05E, Entry{});
        EXPECT_EQ(get32(o, 0x1A57), c.v_out);
        EXPECT_EQ(get32(o, 0x76), c.move);
    }
}

TEST_F(VerticalApproachTest, MoveIsLimitedByItsLowWordAndTakesTheOffset) {
    struct Case {
        uint32_t w;
        uint16_t offset;
        uint32_t move;
        uint16_t camera_y, direction, x;
    } cases[] = {
        {0x00000801, 0, 0x00000800, 0x006C, 0x0008, 0},
        {0xFFFFF7FF, 0, 0xFFFFF800, 0x005C, 0xFFF8, 0},
        {0x00000800, 0, 0x00000800, 0x006C, 0x0008, 0},
        {0xFFFFF800, 0, 0xFFFFF800, 0x005C, 0xFFF8, 0},
        {0x00008020, 0, 0x0000F800, 0x015C, 0x00F8, 0},
        {0x00010000, 0, 0x00010000, 0x0164, 0x0100, 0},
        {0, 0xFC00, 0xFFFFFC00, 0x0060, 0xFFFC, 0xFFFF},
        {0, 0x0C00, 0x00000800, 0x006C, 0x0008, 0},
        {0xFFFFFFF0, 0, 0xFFFFFFF0, 0x0064, 0xFFFF, 0},
        {0x00000010, 0, 0x00000010, 0x0064, 0x0000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " offset " << c.offset);
        put32(0x76, c.w);
        wram_word(0x1AF5, c.offset);
        put32(0x1A4B, 0x00006480);
        Entry e;
        e.x = 0x5555;
        Outcome o = run_translated(lbl::CODE_80A0A6, e);
        EXPECT_EQ(get32(o, 0x76), c.move);
        EXPECT_EQ(get32(o, 0x1A4B), 0x00006480 + c.move);
        EXPECT_EQ(word(o, 0x0895), c.camera_y);
        EXPECT_EQ(word(o, 0x1A5B), c.direction);
        EXPECT_EQ(word(o, 0x1AF5), 0);
        EXPECT_EQ(o.cpu.x, c.x);
    }
}

TEST_F(VerticalApproachTest, EveryBlockResumes) {
    put32(0x1A4F, 0x00007880);
    for (const KitLabel* l : {&lbl::CODE_80A05E, &lbl::CODE_80A004, &lbl::CODE_80A026, &lbl::CODE_80A0A6,
                              &lbl::CODE_80A0F3, &lbl::CODE_80A118, &lbl::CODE_80A12A}) {
        SCOPED_TRACE(l->name);
        const auto points = yield_points(*l, Entry{});
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.front().block, l->addr);
        expect_every_yield_resumes(*l, Entry{});
    }
}

} // namespace
