// The elevator-lift spawner and the lift spawn routine: delays, end
// markers, the window test on waiting frames, a record routine that
// clobbers X, Y and DB, forced yields around the indirect call, and a
// spawner walking a looping list of two records whose routine, the real
// CODE_B687ED, is reached through the indirect call.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

constexpr uint16_t kSpawner = 0x40;
constexpr uint16_t kLift = 0x1E;
constexpr uint16_t kDelay = 0x13E9, kList = 0x1375;

inline uint16_t rd(RecompCpu* cpu, uint32_t addr) { return kit_rd16(cpu, 0x7E0000 + addr); }
inline void wr(RecompCpu* cpu, uint32_t addr, uint16_t v) { kit_wr16(cpu, 0x7E0000 + addr, v); }

class LiftSpawnerTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6879F, lbl::CODE_B687ED});
        wram_word(wram::CurrentSpriteSlot, kSpawner);
        wram_word(wram::SpriteType + kSpawner, 0x0048);
        stub(lbl::CODE_BDF845, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = rd(cpu, 0x90) != 0; });
        stub(lbl::CODE_BDF6D4, StubReturn::kRtl);
        // The spawn of a lift: slot $1E (then $20, ...) with x $0100, unless dp $92.
        stub(lbl::CODE_B5801C, StubReturn::kRtl, [](RecompCpu* cpu) {
            const bool none = rd(cpu, 0x92) != 0;
            const uint16_t n = rd(cpu, 0x1F40);
            const uint16_t s = static_cast<uint16_t>(kLift + 2 * n);
            wr(cpu, wram::SpawnedSpriteSlot, none ? 0 : s);
            if (!none) {
                wr(cpu, wram::SpriteXPos + s, 0x0100);
                wr(cpu, wram::SpriteYPos + s, 0x0999);
                wr(cpu, 0x1F40, static_cast<uint16_t>(n + 1));
            }
            cpu->a = 0;
            cpu->flag_c = none;
        });
        // A record routine that clobbers X, Y and DB, and counts its calls.
        rom(0xB69000, {0xEE, 0x42, 0x1F, 0xA2, 0x34, 0x12, 0xA0, 0x78, 0x56, 0xF4, 0x7F, 0x7F, 0xAB, 0xAB, 0x60});
        // INC $1F42; LDX #$1234; LDY #$5678; PEA $7F7F; PLB; PLB; RTS
    }
    void record(uint16_t at, uint16_t routine, uint16_t speed, uint16_t delay, uint16_t dx, uint16_t y) {
        rom_word(0xB60000 | at, routine);
        rom_word(0xB60000 | (at + 2), speed);
        rom_word(0xB60000 | (at + 4), delay);
        rom_word(0xB60000 | (at + 6), dx);
        rom_word(0xB60000 | (at + 8), y);
    }
    void marker(uint16_t at, uint16_t restart) {
        rom_word(0xB60000 | at, 0);
        rom_word(0xB60000 | (at + 2), restart);
    }
    void slot(uint16_t w, uint16_t v) { wram_word(static_cast<uint16_t>(w + kSpawner), v); }
    static uint16_t s(const Outcome& o, uint16_t w) { return word(o, static_cast<uint16_t>(w + kSpawner)); }
    static Entry from_sprite_pass() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.db = 0x80;
        return e;
    }
    static Entry next(const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.tail_jump = false;
        e.s = 0x01FF;
        return e;
    }
};

// The spawn lists lie at $B6:FE80 on, ROM that no listing holds.
TEST_F(LiftSpawnerTest, DelaysAndEndMarkers) {
    record(0xFE80, 0x9000, 0x0080, 0x0010, 0x0004, 0x0200);
    marker(0xFE8A, 0xFE80);
    slot(kList, 0xFE80);
    // Delay 0: the spawn in the first frame; the routine is called with the
    // record in X and Y and clobbers them; the list wraps at the marker.
    slot(kDelay, 0);
    Outcome o = run_differential(lbl::CODE_B6879F, from_sprite_pass());
    EXPECT_EQ(word(o, 0x1F42), 1);
    EXPECT_EQ(s(o, kList), 0xFE80);
    EXPECT_EQ(s(o, kDelay), 0x0010);
    EXPECT_EQ(s(o, 0x0EF1), 0x0080);
    EXPECT_EQ(s(o, 0x0E89), 0x0004);
    EXPECT_EQ(s(o, 0x0F25), 0x0200);
    EXPECT_EQ(o.cpu.db, 0xB6);
    EXPECT_EQ(o.cpu.x, kSpawner);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_B6879F, from_sprite_pass());
    // Reloaded $0010: 16 waiting frames, the spawn on the 17th.
    int frames = 0;
    do {
        o = run_translated(lbl::CODE_B6879F, next(o));
        ++frames;
    } while (word(o, 0x1F42) == 1 && frames < 40);
    EXPECT_EQ(frames, 17);
    // $8001-$FFFF spawn at once; $8000 waits.
    for (uint16_t d : {uint16_t{0x8001}, uint16_t{0xFFFF}, uint16_t{0x8000}}) {
        SCOPED_TRACE(d);
        slot(kDelay, d);
        o = run_differential(lbl::CODE_B6879F, from_sprite_pass());
        EXPECT_EQ(word(o, 0x1F42), d == 0x8000 ? 0 : 1);
        EXPECT_EQ(s(o, kDelay), d == 0x8000 ? 0x7FFF : 0x0010);
    }
}

TEST_F(LiftSpawnerTest, WaitingFramesTestTheWindow) {
    record(0xFE80, 0x9000, 0, 0, 0, 0);
    marker(0xFE8A, 0xFE80);
    slot(kList, 0xFE80);
    slot(kDelay, 5);
    for (bool outside : {false, true}) {
        wram_word(0x90, outside);
        Outcome o = run_differential(lbl::CODE_B6879F, from_sprite_pass());
        EXPECT_EQ(call_names(o), outside ? (std::vector<std::string>{"CODE_BDF845", "CODE_BDF6D4"})
                                         : (std::vector<std::string>{"CODE_BDF845"}));
        EXPECT_EQ(s(o, kDelay), 4);
        expect_every_yield_resumes(lbl::CODE_B6879F, from_sprite_pass());
    }
    // A spawn frame makes no window test.
    slot(kDelay, 0);
    Outcome o = run_differential(lbl::CODE_B6879F, from_sprite_pass());
    EXPECT_TRUE(o.calls.empty());
}

TEST_F(LiftSpawnerTest, LiftSpawnRoutine) {
    struct Case {
        uint16_t dx, x;
    };
    for (const Case& c : {Case{0x0004, 0x0104}, Case{0xFFF0, 0x00F0}, Case{0xFF00, 0x0000}, Case{0xFE00, 0xFF00}}) {
        SCOPED_TRACE(c.dx);
        slot(0x0EF1, 0xFF80);
        slot(0x0F25, 0x0222);
        slot(0x0E89, c.dx);
        Entry e;
        e.x = e.y = 0xFE80;
        e.db = 0xB6;
        Outcome o = run_differential(lbl::CODE_B687ED, e);
        EXPECT_EQ(word(o, wram::SpriteXPos + kLift), c.x);
        EXPECT_EQ(word(o, wram::SpriteYPos + kLift), 0x0222);
        EXPECT_EQ(word(o, 0x0EF1 + kLift), 0xFF80);
        EXPECT_EQ(o.cpu.flag_c, 0);
        EXPECT_EQ(o.cpu.x, kSpawner);
        EXPECT_EQ(o.cpu.y, kLift);
        expect_every_yield_resumes(lbl::CODE_B687ED, e);
    }
    wram_word(0x92, 1);
    Entry e;
    Outcome o = run_differential(lbl::CODE_B687ED, e);
    EXPECT_NE(o.cpu.flag_c, 0);
    EXPECT_EQ(o.cpu.a, 0);
}

// A looping list of two records whose routine is the lift spawn routine,
// reached through the indirect call as translated code.
TEST_F(LiftSpawnerTest, WalksALoopingListCreatingLifts) {
    record(0xFE80, 0x87ED, 0x0100, 0x0001, 0x0010, 0x0300);
    record(0xFE8A, 0x87ED, 0xFF00, 0x0002, 0xFFF0, 0x0400);
    marker(0xFE94, 0xFE80);
    slot(kList, 0xFE80);
    slot(kDelay, 0);
    Outcome o = run_translated(lbl::CODE_B6879F, from_sprite_pass());
    std::vector<uint16_t> spawned_at;
    for (int frame = 2; frame <= 12; ++frame) {
        const uint16_t before = word(o, 0x1F40);
        o = run_translated(lbl::CODE_B6879F, next(o));
        if (word(o, 0x1F40) != before) spawned_at.push_back(static_cast<uint16_t>(frame));
    }
    // Record 1 (delay 1) then record 2 (delay 2) in turn: spawns at frames 1, 3, 6, 8, 11.
    EXPECT_EQ(spawned_at, (std::vector<uint16_t>{3, 6, 8, 11}));
    EXPECT_EQ(word(o, 0x1F40), 5);
    const uint16_t first = kLift, second = kLift + 2;
    EXPECT_EQ(word(o, wram::SpriteXPos + first), 0x0110);
    EXPECT_EQ(word(o, wram::SpriteYPos + first), 0x0300);
    EXPECT_EQ(word(o, 0x0EF1 + first), 0x0100);
    EXPECT_EQ(word(o, wram::SpriteXPos + second), 0x00F0);
    EXPECT_EQ(word(o, wram::SpriteYPos + second), 0x0400);
    EXPECT_EQ(word(o, 0x0EF1 + second), 0xFF00);
    EXPECT_EQ(s(o, kList), 0xFE8A); // the second record comes next
}

} // namespace
