// Helpers of bank $B6: the scaling by sixteenths (dispatch and the routines for 0/16 to 11/16,
// instruction-level), the solid-object contact with the active hero and the projectile launch of
// an animation callback (effect form), against their listed bytes; and the contact over frames.
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

// The stubs use this pair to read and write words in the running cpu's memory, low byte first.
uint16_t w16(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void w16(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

// ---- Scaling by sixteenths -----------------------------------------------------------------

const KitLabel* const kScalers[12] = {&lbl::CODE_B682DB, &lbl::CODE_B682DF, &lbl::CODE_B682E4, &lbl::CODE_B682E8,
                                      &lbl::CODE_B682F2, &lbl::CODE_B682F5, &lbl::CODE_B682FF, &lbl::CODE_B68308,
                                      &lbl::CODE_B68317, &lbl::CODE_B68319, &lbl::CODE_B68323, &lbl::CODE_B6832C};

class ScalingTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_B682B5);
        for (const KitLabel* l : kScalers) rom_listing(*l);
        // Sixteen words fill 0xB682BB to 0xB682DA, so the table ends right before the first
        // routine at 0x82DB. Listings are loaded for the first 12 targets only, so the tests keep
        // the factor below 12.
        const uint16_t targets[16] = {0x82DB, 0x82DF, 0x82E4, 0x82E8, 0x82F2, 0x82F5, 0x82FF, 0x8308,
                                      0x8317, 0x8319, 0x8323, 0x832C, 0x833B, 0x8343, 0x8352, 0x8360};
        for (int i = 0; i < 16; ++i) rom_word(0xB682BB + 2 * i, targets[i]);
        // Markers for the two scratch words: a routine that needs fewer than three terms has to
        // leave one or both as they are.
        wram_word(0x7A, 0x5A5A);
        wram_word(0x7C, 0xA5A5);
    }
    // The factor goes in A and the value in Y. X starts as a marker, because the dispatch replaces
    // it with the table offset 2 * n.
    static Entry call(uint16_t n, uint16_t v) {
        Entry e;
        e.a = n;
        e.y = v;
        e.x = 0x7777;
        return e;
    }
};

// The result as the sum of separately truncated terms, and the scratch words (terms of k/16 by
// the shifts 1 to 4).
struct Terms {
    int shifts[3];
    int count;
};
// The index is the factor in sixteenths: entry 7 is 1/4 + 1/8 + 1/16, entry 11 is 1/2 + 1/8 +
// 1/16. Entry 0 has no terms and gives 0.
constexpr Terms kTerms[12] = {{{0}, 0},       {{4}, 1},       {{3}, 1},       {{3, 4}, 2},
                              {{2}, 1},       {{2, 4}, 2},    {{2, 3}, 2},    {{2, 3, 4}, 3},
                              {{1}, 1},       {{1, 4}, 2},    {{1, 3}, 2},    {{1, 3, 4}, 3}};

// Each term is cut to a whole number before the sum, so results can fall below the true fraction:
// 3/16 of 15 gives 1 + 0 = 1, although 45/16 is above 2. A single multiplication followed by a
// shift would not match.
TEST_F(ScalingTest, EveryFactorAgainstItsTerms) {
    for (uint16_t v : {uint16_t{0}, uint16_t{0xFFFF}, uint16_t{15}, uint16_t{0x8000}, uint16_t{0x1234}}) {
        for (uint16_t n = 0; n < 12; ++n) {
            SCOPED_TRACE(testing::Message() << "v " << v << ", n " << n);
            Outcome o = run_differential(lbl::CODE_B682B5, call(n, v));
            uint16_t want = 0;
            for (int t = 0; t < kTerms[n].count; ++t) want = static_cast<uint16_t>(want + (v >> kTerms[n].shifts[t]));
            EXPECT_EQ(o.cpu.a, want);
            EXPECT_EQ(o.cpu.x, 2 * n);
            EXPECT_EQ(o.cpu.y, v);
            EXPECT_EQ(o.cpu.s, 0x01FF);
            // All terms but the last are parked in scratch, the largest first. For 7/16 of 0x1234,
            // 0x7A holds 0x048D and 0x7C holds 0x0246; adding the last term 0x0123 gives 0x07F6.
            EXPECT_EQ(word(o, 0x7A), kTerms[n].count > 1 ? v >> kTerms[n].shifts[0] : 0x5A5A);
            EXPECT_EQ(word(o, 0x7C), kTerms[n].count > 2 ? v >> kTerms[n].shifts[1] : 0xA5A5);
        }
    }
}

// Fixed numbers that do not depend on kTerms, so a wrong entry there cannot hide a wrong result.
// For 0xFFFF, 7/16 is 0x3FFF + 0x1FFF + 0x0FFF = 0x6FFD.
TEST_F(ScalingTest, DocumentedValues) {
    const uint16_t all_ones[12] = {0, 0x0FFF, 0x1FFF, 0x2FFE, 0x3FFF, 0x4FFE,
                                   0x5FFE, 0x6FFD, 0x7FFF, 0x8FFE, 0x9FFE, 0xAFFD};
    const uint16_t fifteen[12] = {0, 0, 1, 1, 3, 3, 4, 4, 7, 7, 8, 8};
    for (uint16_t n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(run_translated(lbl::CODE_B682B5, call(n, 0xFFFF)).cpu.a, all_ones[n]);
        EXPECT_EQ(run_translated(lbl::CODE_B682B5, call(n, 15)).cpu.a, fifteen[n]);
    }
    // The top bit must shift down as part of an unsigned number: 0x2000 + 0x1000 + 0x0800 =
    // 0x3800. Shifts that kept the sign would give a different sum.
    EXPECT_EQ(run_translated(lbl::CODE_B682B5, call(7, 0x8000)).cpu.a, 0x3800);
    EXPECT_EQ(run_translated(lbl::CODE_B682B5, call(11, 0x8000)).cpu.a, 0x5800);
    EXPECT_EQ(run_translated(lbl::CODE_B682B5, call(0, 0x9999)).cpu.a, 0);
    // The additions honour the decimal flag: 3/16 of $0090 is $12 + $09 = $21 in decimal mode.
    Entry d = call(3, 0x0090);
    // 0x08 is the decimal bit of the 65816 status byte. It changes additions but not shifts, and a
    // binary sum would give 0x1B.
    d.flags = 0x08;
    EXPECT_EQ(run_differential(lbl::CODE_B682B5, d).cpu.a, 0x0021);
}

// The dispatch jumps to the scaler instead of calling it, so the scaler's own return must lead
// back to the caller, with s at 0x01FF again.
TEST_F(ScalingTest, TailTransferReturnsToTheCaller) {
    for (uint16_t n : {0, 7, 11}) {
        SCOPED_TRACE(n);
        Outcome r = run_direct(CODE_B682B5_M0X0, lbl::CODE_B682B5, call(n, 0x1000));
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.cpu.s, 0x01FF);
        EXPECT_EQ(r.cpu.a, n == 0 ? 0 : n == 7 ? 0x0700 : 0x0B00);
        expect_every_yield_resumes(lbl::CODE_B682B5, call(n, 0x1000));
    }
    const auto points = yield_points(lbl::CODE_B682B5, call(7, 0x1000));
    // Two stops are expected: the dispatch and the one routine it chose, here 7/16.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].block, lbl::CODE_B682B5.addr);
    EXPECT_EQ(points[1].block, lbl::CODE_B68308.addr);
    // An unknown table word runs in the interpreter at $B6:word.
    rom(0xB6FE00, {0xA9, 0x21, 0x43, 0x60});  // LDA #$4321; RTS
    // Redirects factor 3 to the four bytes just placed. From here on a call with factor 3 no
    // longer scales, so this has to stay at the end of the test. X is still 2 * 3 = 6, because the
    // replaced code does not touch it.
    rom_word(0xB682BB + 2 * 3, 0xFE00);
    Outcome o = run_translated(lbl::CODE_B682B5, call(3, 0x1000));
    EXPECT_EQ(o.cpu.a, 0x4321);
    EXPECT_EQ(o.cpu.x, 6);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// ---- Solid-object contact ------------------------------------------------------------------

constexpr uint16_t kObject = 0x14;
// The object's box: x 100-131, y 169-200 (centres 115 and 184).
constexpr uint16_t kLeft = 100, kRight = 131, kUpper = 200, kLower = 169;

// Both hitbox helpers are stubbed with plain arithmetic, so each case can be worked out by hand
// from the object's box and the hero's x and y.
class SolidContactTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B696D2, lbl::CODE_B695E8, lbl::CODE_B69676});
        wram_word(wram::CurrentSpriteSlot, kObject);
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl, [](RecompCpu* cpu) {
            w16(cpu, wram::hitbox::LowX, kLeft);
            w16(cpu, wram::hitbox::HighX, kRight);
            w16(cpu, wram::hitbox::HighY, kUpper);
            w16(cpu, wram::hitbox::LowY, kLower);
            w16(cpu, wram::hitbox::Owner, kObject);
        });
        // The active hero's box (x - 8 to x + 8, y to y + 32) against the object's.
        stub(lbl::CODE_BBA64A, StubReturn::kRtl, [](RecompCpu* cpu) {
            // The word at 0x056F selects the active hero: 2 means slot 4, any other value slot 2.
            const uint16_t h = w16(cpu, 0x056F) == 2 ? 4 : 2;
            const int16_t x = static_cast<int16_t>(w16(cpu, wram::SpriteXPos + h));
            const int16_t y = static_cast<int16_t>(w16(cpu, wram::SpriteYPos + h));
            w16(cpu, wram::hitbox::ClassMask, static_cast<uint16_t>(cpu->a));
            w16(cpu, wram::hitbox::CandLowX, static_cast<uint16_t>(x - 8));
            w16(cpu, wram::hitbox::CandHighX, static_cast<uint16_t>(x + 8));
            w16(cpu, wram::hitbox::CandHighY, static_cast<uint16_t>(y + 32));
            w16(cpu, wram::hitbox::CandLowY, static_cast<uint16_t>(y));
            // Edges count as touching, so contact lasts for x from 92 to 139 and y from 137 to
            // 200. A hero pushed out sideways to 91 or 140 is therefore clear, while one settled
            // at y 200 or 137 is still in contact on the next frame.
            const bool overlap = x + 8 >= kLeft && x - 8 <= kRight && y + 32 >= kLower && y <= kUpper;
            cpu->flag_c = overlap ? 1 : 0;
            // Without an overlap X and OtherSpriteSlot stay as they were, so the routine must look
            // at the carry before using either.
            if (overlap) {
                cpu->x = h;
                w16(cpu, wram::hitbox::OtherSpriteSlot, h);
            }
        });
    }
    void hero(uint16_t slot, uint16_t x, uint16_t y, uint16_t xs = 0, uint16_t ys = 0) {
        wram_word(wram::SpriteXPos + slot, x);
        wram_word(wram::SpriteYPos + slot, y);
        wram_word(wram::SpriteXSpeed + slot, xs);
        wram_word(wram::SpriteYSpeed + slot, ys);
        // Fraction, surface distance and flags start at values that no outcome in the tests
        // writes, so an untouched field can be told from a written one.
        wram_word(wram::SpriteXFraction + slot, 0x1234);
        wram_word(wram::SpriteSurfaceDistance + slot, 5);
        wram_word(wram::SpriteCollisionFlags + slot, 0x0101);
    }
    static Entry call() {
        Entry e;
        e.dead_stack = true;
        return e;
    }
    // Starts the next frame from the memory that the last run left, whereas call() starts from
    // what the fixture has set.
    static Entry next(const Outcome& o) {
        Entry e = routine_test::continuing(o);
        e.dead_stack = true;
        return e;
    }
    static uint16_t h(const Outcome& o, uint16_t base, uint16_t slot = 2) { return word(o, base + slot); }
};

// A side push moves the hero 4 pixels, or just clear of the box if less is left. At x 95 the
// hero's right edge 103 is 3 pixels in, so x becomes 91 with fraction 0xFFFF; at 96 it is 4 in, so
// x becomes 92 and the fraction stays. On the right the clear position is 140 with fraction 0.
TEST_F(SolidContactTest, SettlesTheContactByWhereTheHeroIs) {
    struct Case {
        const char* name;
        uint16_t x, y, xs, ys;
        bool carry;
        uint16_t x_after, frac, xs_after, y_after, ys_after, flags, height;
    };
    // A falling hero less than 12 pixels below the top lands: y 189 becomes 200, speed 0xFF00,
    // distance 0. From below, up to 8 pixels are corrected: y 145 reaches 177 and is held at 137.
    // A side push stops the x speed and sets 0x0020 if the hero moves inwards; a speed of 0 counts
    // as inwards on the left but not on the right. Equal centres, x 115, count as left.
    const Case cases[] = {
        {"no touch", 60, 168, 0, 0, false, 60, 0x1234, 0, 168, 0, 0x0101, 5},
        {"left, p = 3", 95, 168, 0, 0, false, 91, 0xFFFF, 0, 168, 0, 0x0121, 5},
        {"left, p = 4", 96, 168, 0, 0, false, 92, 0x1234, 0, 168, 0, 0x0121, 5},
        {"left, p = 0", 92, 168, 0, 0, false, 91, 0xFFFF, 0, 168, 0, 0x0121, 5},
        {"left, moving left", 96, 168, 0xFF00, 0, false, 92, 0x1234, 0xFF00, 168, 0, 0x0101, 5},
        {"left, moving right", 96, 168, 0x0100, 0, false, 92, 0x1234, 0, 168, 0, 0x0121, 5},
        {"right, p = 3", 136, 168, 0, 0, false, 140, 0x0000, 0, 168, 0, 0x0101, 5},
        {"right, p = 4", 135, 168, 0, 0, false, 139, 0x1234, 0, 168, 0, 0x0101, 5},
        {"right, moving left", 135, 168, 0xFE00, 0, false, 139, 0x1234, 0, 168, 0, 0x0121, 5},
        {"equal centres: pushed left", 115, 168, 0, 0, false, 111, 0x1234, 0, 168, 0, 0x0121, 5},
        {"falling, 11 px deep: lands", 115, 189, 0x0200, 0xFC00, true, 115, 0x1234, 0x0200, 200, 0xFF00, 0x0111, 0},
        {"falling, 12 px deep: pushed", 115, 188, 0, 0xFC00, false, 111, 0x1234, 0, 188, 0xFC00, 0x0121, 5},
        {"right, falling, 11 px deep: lands", 116, 189, 0x0200, 0xFC00, true, 116, 0x1234, 0x0200, 200, 0xFF00, 0x0111, 0},
        {"above, rising: left alone", 115, 189, 0x0200, 0x0000, true, 115, 0x1234, 0x0200, 189, 0, 0x0101, 5},
        {"below, 8 px: held", 115, 145, 0x0200, 0x0300, true, 115, 0x1234, 0x0200, 137, 0x0300, 0x0101, 5},
        {"below, 9 px: pushed", 115, 146, 0, 0x0300, false, 111, 0x1234, 0, 146, 0x0300, 0x0121, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero(2, c.x, c.y, c.xs, c.ys);
        Outcome o = run_differential(lbl::CODE_B696D2, call());
        // The carry is required to be clear only without contact. For the rows pushed sideways the
        // false in the table means that the carry is not checked.
        if (c.name == std::string("no touch")) {
            EXPECT_FALSE(o.cpu.flag_c);
        }
        EXPECT_EQ(h(o, wram::SpriteXPos), c.x_after);
        EXPECT_EQ(h(o, wram::SpriteXFraction), c.frac);
        EXPECT_EQ(h(o, wram::SpriteXSpeed), c.xs_after);
        EXPECT_EQ(h(o, wram::SpriteYPos), c.y_after);
        EXPECT_EQ(h(o, wram::SpriteYSpeed), c.ys_after);
        EXPECT_EQ(h(o, wram::SpriteCollisionFlags), c.flags);
        EXPECT_EQ(h(o, wram::SpriteSurfaceDistance), c.height);
        if (c.carry) {
            EXPECT_TRUE(o.cpu.flag_c);
        }
        EXPECT_EQ(word(o, wram::hitbox::ClassMask), 0x0040);
        // After a contact the scratch word holds the hero's middle height, y + 16, half of its 32
        // pixel box. Without contact the routine returns before writing it.
        EXPECT_EQ(word(o, wram::ScratchPointer), c.name == std::string("no touch") ? 0 : c.y + 16);  // hy last
    }
}

// The hero in slot 2 overlaps the object and would be pushed from 96 to 92 if it were the active
// one. With slot 4 active and out of reach, neither hero moves and the routine ends after its two
// helper calls.
TEST_F(SolidContactTest, OnlyTheActiveHeroIsMoved) {
    wram_word(0x056F, 2);  // the second hero is active, far away
    hero(4, 400, 168);
    hero(2, 96, 168);  // the first overlaps
    Outcome o = run_differential(lbl::CODE_B696D2, call());
    EXPECT_FALSE(o.cpu.flag_c);
    EXPECT_EQ(h(o, wram::SpriteXPos), 96);
    EXPECT_EQ(h(o, wram::SpriteXPos, 4), 400);
    EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA64A"}));
    ASSERT_GE(o.calls.size(), 2u);
    EXPECT_EQ(o.calls[1].y, 0xA534);
    const auto points = yield_points(lbl::CODE_B696D2, call());
    ASSERT_GT(points.size(), 1u); // every block is a stop
    EXPECT_EQ(points[0].block, lbl::CODE_B696D2.addr);
    expect_every_yield_resumes(lbl::CODE_B696D2, call());
}

TEST_F(SolidContactTest, PushedOutOverFramesAndSettledOnTop) {
    hero(2, 106, 168);  // 14 pixels into the left side
    Outcome o = run_differential(lbl::CODE_B696D2, call());
    std::vector<uint16_t> xs{h(o, wram::SpriteXPos)};
    for (int f = 0; f < 5; ++f) {
        o = run_differential(lbl::CODE_B696D2, next(o));
        xs.push_back(h(o, wram::SpriteXPos));
    }
    // From 106 the push takes three full steps of 4 to 94. There the right edge 102 is only 2
    // pixels in, so the next step ends at 91 with fraction 0xFFFF, and the last two frames find no
    // contact.
    EXPECT_EQ(xs, (std::vector<uint16_t>{102, 98, 94, 91, 91, 91}));
    EXPECT_EQ(h(o, wram::SpriteXFraction), 0xFFFF);

    // A falling hero lands, then keeps being settled as its speed takes it down a pixel a frame.
    hero(2, 110, 195, 0, 0xFC00);
    // Uses call(), not next(o), because hero() has written a new start into the fixture's memory.
    // At y 195 the hero is 5 pixels deep and falling, so it lands at once.
    o = run_differential(lbl::CODE_B696D2, call());
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(h(o, wram::SpriteYPos), 200);
        EXPECT_EQ(h(o, wram::SpriteYSpeed), 0xFF00);
        EXPECT_EQ(h(o, wram::SpriteXPos), 110);
        EXPECT_EQ(h(o, wram::SpriteCollisionFlags) & 0x0010, 0x0010);
        // The landing speed 0xFF00 is one pixel down per frame, so 200 becomes 199. That keeps the
        // hero falling and in contact, and the next run lifts it back to 200.
        o.wram[wram::SpriteYPos + 2] = 199;  // the hero's own step between the frames
        // Cleared so that the landing bit 0x0010 checked in the next round must have been set by
        // that frame's run.
        o.wram[wram::SpriteCollisionFlags + 2] = 0;
        o = run_differential(lbl::CODE_B696D2, next(o));
    }
}

// ---- Projectile launch ---------------------------------------------------------------------

class ProjectileLaunchTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_B695CB);
        wram_word(wram::CurrentSpriteSlot, 0x0A);
        // A marker in the new projectile's slot: when no slot is free, the speed there must still
        // read 0x1111.
        wram_word(wram::SpriteXSpeed + 8, 0x1111);
        // Reads full_ at the time of the call, so a test can switch between a spawned projectile
        // and a full table without stubbing again.
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->a = 0;
            cpu->flag_c = full_ ? 1 : 0;
            if (!full_) {
                w16(cpu, wram::SpawnedSpriteSlot, 8);
                cpu->x = 8;
            }
        });
    }
    bool full_ = false;
};

// Only bit 0x4000 of the launching sprite's attributes decides the direction: clear gives 0x0300,
// set gives its negative, 0xFD00. 0xBFFF sets every other bit and must still give 0x0300.
TEST_F(ProjectileLaunchTest, SpeedByTheFlipBitOnly) {
    struct Case {
        uint16_t attr;
        bool full;
        uint16_t speed;
    };
    const Case cases[] = {{0x0000, false, 0x0300}, {0x4000, false, 0xFD00}, {0x8000, false, 0x0300},
                          {0xBFFF, false, 0x0300}, {0xC000, false, 0xFD00}, {0x4000, true, 0x1111}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attr << (c.full ? " full" : ""));
        full_ = c.full;
        wram_word(wram::SpriteAttributes + 0x0A, c.attr);
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.dead_stack = true;
        Outcome o = run_differential(lbl::CODE_B695CB, e);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 8), c.speed);
        EXPECT_EQ(o.cpu.flag_c != 0, c.full);
        EXPECT_EQ(o.calls.at(0).y, 0x8CED);
        EXPECT_EQ(word(o, wram::SpriteAttributes + 0x0A), c.attr);
        // With no free slot the routine ends with the carry set and A still 0 from the spawn,
        // before any speed is written.
        if (c.full) {
            EXPECT_EQ(o.cpu.a, 0);
        } else {
            EXPECT_EQ(o.cpu.a, c.speed);
            // The spawn leaves X at 8, so the 0x0A here shows that X holds the launching sprite's
            // slot again on return, with the new slot in Y.
            EXPECT_EQ(o.cpu.x, 0x0A);
            EXPECT_EQ(o.cpu.y, 8);
        }
    }
    Entry e;
    e.jsl = true;
    e.dead_stack = true;
    // These runs use what the last row left behind: full_ is true, so they follow the path without
    // a free slot. Reordering the rows changes which path is resumed.
    const auto points = yield_points(lbl::CODE_B695CB, e);
    ASSERT_GT(points.size(), 1u); // every block is a stop
    EXPECT_EQ(points[0].block, lbl::CODE_B695CB.addr);
    expect_every_yield_resumes(lbl::CODE_B695CB, e);
}

} // namespace
