// The hero position zones (entrance lists, zone edges, the first x range
// deciding, the AND that ends the scan), the ceiling light (frame steps by
// the frame counter, its published position, $FE00 once freed), the static
// sprite types $5F and $60, and the checkpoint-star spawner (countdown,
// period, star count, random offsets, off-screen removal, failed spawn).
// The off-screen, spawn, random and slot-release services answer as stubs.
#include "small_objects_i_fixture.h"
#include "listing_check.h"
#include "wram/sprite_tables.h"

namespace {

using namespace small_objects_i;
using namespace wram;

// The zone tables are placed as cartridge data, so the expected results depend on these numbers
// alone. A zone is three words: the y bound, the first x inside and the first x outside. The word
// after a zone is either the next zone's y bound or the end word, and the scan reads it the same
// way in both cases.
class HeroZonesTest : public SmallObjectsITest {
protected:
    void SetUp() override {
        SmallObjectsITest::SetUp();
        rom_listing(lbl::CODE_B6BB49);
        wram_word(CurrentSpriteSlot, kHero);
        // $B6:BBA7: (y 100, x 200..300), (y 50, x $0400..$0500), end 0.
        table(0xB6BBA7, {100, 200, 300, 50, 0x0400, 0x0500, 0});
        // $B6:BBD3: (y 0, x 0..$F000), end $0FFF.
        table(0xB6BBD3, {0, 0, 0xF000, 0x0FFF});
    }
    // X, Y and DB start with marker values that differ from what a scan leaves behind. A run that
    // never reaches a table can therefore be told from one that did.
    static Entry far_call() {
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        e.x = 0x1111;
        e.y = 0x2222;
        return e;
    }
};

TEST_F(HeroZonesTest, ListingsStayWhole) {
    routine_test::expect_rom_holds_listings({"CODE_B6BB49", "CODE_B6BBDB"}, [this](uint32_t a) { return rom_byte(a); });
}

// The first zone whose x range holds the hero settles the answer, even when y then fails. After an
// x miss the scan goes on only if the hero's x ANDed with the next word is nonzero. X = 300
// ($012C) AND 50 ($0032) gives $0020, so the second zone is tried; $0400 AND $0032 gives 0, so the
// scan stops although $0400 lies in that zone.
TEST_F(HeroZonesTest, ZoneEdgesAndEarlyEnds) {
    struct Case {
        const char* what;
        uint16_t entrance, x, y;
        bool in;
        uint16_t x_after;
    };
    // x_after is the address of the last zone examined: $BBA7 and $BBAD are the two zones of the
    // first table, $BBD3 the one zone of the second. Comparisons go by the sign of the 16-bit
    // difference, not by unsigned order. $9000 - 0 is negative, so $9000 counts as left of a zone
    // that starts at 0, while $7800 - $F000 = $8800 is negative too and puts $7800 inside.
    const Case cases[] = {
        {"left edge inside", 0x27, 200, 100, true, 0xBBA7},
        {"right edge outside", 0x27, 300, 100, false, 0xBBAD}, // on to the next zone, left of it
        {"y bound inside", 0x3B, 250, 100, true, 0xBBA7},
        {"one below the y bound", 0x8C, 250, 99, false, 0xBBA7},
        {"second zone", 0x8D, 0x0430, 60, true, 0xBBAD},
        {"x shares no bit with the next y bound", 0x8E, 0x0400, 60, false, 0xBBA7},
        {"x 0 examines the first entry only", 0x27, 0, 100, false, 0xBBA7},
        {"x beyond the last zone", 0x27, 0x0612, 60, false, 0xBBAD},
        {"second table", 0x2E, 0x7800, 0, true, 0xBBD3},
        {"sign of the difference", 0x38, 0x9000, 0, false, 0xBBD3},
        {"second table, below", 0xCC, 0x7800, 0xFFFF, false, 0xBBD3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(EntranceNumber, c.entrance);
        hero_word(SpriteXPos, c.x);
        hero_word(SpriteYPos, c.y);
        Outcome o = run_differential(lbl::CODE_B6BB49, far_call());
        EXPECT_EQ(o.cpu.flag_c, c.in ? 1 : 0);
        EXPECT_EQ(o.cpu.db, 0xB6);
        EXPECT_EQ(o.cpu.y, kHero);
        EXPECT_EQ(o.cpu.x, c.x_after);
        expect_every_yield_resumes(lbl::CODE_B6BB49, far_call());
    }
}

// The position lies inside the first table's first zone, so only the entrance number can give the
// "no" answer. $0127 shares its low byte with the listed $27, which shows that the whole word is
// compared; $0028 and $00CD lie one above listed numbers.
TEST_F(HeroZonesTest, OtherEntrancesHaveNoZones) {
    for (const uint16_t entrance : {0x0000, 0x0028, 0x0127, 0x00CD}) {
        SCOPED_TRACE(entrance);
        wram_word(EntranceNumber, entrance);
        hero_word(SpriteXPos, 250);
        hero_word(SpriteYPos, 100);
        Entry e = far_call();
        // The carry is the result, so it starts set: a routine that merely left it alone would
        // fail here.
        e.flags = 0x01; // carry set on entry
        Outcome o = run_differential(lbl::CODE_B6BB49, e);
        EXPECT_EQ(o.cpu.flag_c, 0);
        EXPECT_EQ(o.cpu.a, entrance);
        EXPECT_EQ(o.cpu.x, 0x1111);
        EXPECT_EQ(o.cpu.y, 0x2222);
        EXPECT_EQ(o.cpu.db, 0x80);
    }
}

class CeilingLightTest : public SmallObjectsITest {
protected:
    void SetUp() override {
        SmallObjectsITest::SetUp();
        rom_listings({lbl::CODE_B6BA36, lbl::CODE_B6BA57});
        std::vector<uint8_t> frames;
        // Each step has its own byte, so a wrong index gives a wrong frame. The last byte is $FF
        // because its top bit would show a sign extension: the frame must be $26B0 + 4 * $FF =
        // $2AAC.
        for (int i = 0; i < 32; ++i) frames.push_back(static_cast<uint8_t>(i == 31 ? 0xFF : 3 * i + 1));
        rom(0xB6BA77, frames);
        // The stub reads frees_ when it is called, so a test can set the flag after SetUp. A type
        // word of 0 is how the slot shows as freed.
        stub(lbl::CODE_BCBCA2, StubReturn::kRtl, [this](RecompCpu* cpu) {
            if (frees_) put(cpu, SpriteType + kSlot, 0);
        });
        slot_word(SpriteType, 0x005A);
        slot_word(SpriteXPos, 0x0345);
        slot_word(SpriteYPos, 0x0123);
    }
    bool frees_ = false;
};

TEST_F(CeilingLightTest, ListingsStayWhole) {
    routine_test::expect_rom_holds_listings({"CODE_B6BA36", "CODE_B6BA57", "CODE_B6BA97"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(CeilingLightTest, FrameStepsByTheFrameCounter) {
    struct Case {
        uint16_t counter, step;
    };
    // The rows fit step = (counter / 4 + 24) mod 32: a step lasts four frames and the cycle 128.
    // For $009F, 159 / 4 = 39, and 39 + 24 = 63 gives step 31; $0080 comes back to step 24, as for
    // counter 0.
    for (const Case& c : {Case{0x0000, 24}, Case{0x0020, 0}, Case{0x007C, 23}, Case{0x0080, 24}, Case{0x009F, 31},
                          Case{0xFFFF, 23}}) {
        SCOPED_TRACE(c.counter);
        wram_word(FrameCounter, c.counter);
        Entry e = main_entry(0x5A);
        Outcome o = run_differential(lbl::CODE_B6BA36, e);
        const uint16_t byte = c.step == 31 ? 0xFF : 3 * c.step + 1;
        EXPECT_EQ(slot(o, SpriteFrame), 0x26B0 + 4 * byte);
        EXPECT_EQ(word(o, 0xDD), 0x0345);
        EXPECT_EQ(word(o, 0xDF), 0x0123);
        EXPECT_EQ(o.cpu.db, 0xB6);
        expect_every_yield_resumes(lbl::CODE_B6BA36, e);
    }
}

// Only the published x changes to $FE00; the y word still carries the slot's own position.
TEST_F(CeilingLightTest, FreedLightPublishesFE00) {
    frees_ = true;
    Outcome o = run_differential(lbl::CODE_B6BA36, main_entry(0x5A));
    EXPECT_EQ(word(o, 0xDD), 0xFE00);
    EXPECT_EQ(word(o, 0xDF), 0x0123);
    expect_every_yield_resumes(lbl::CODE_B6BA36, main_entry(0x5A));
}

class StaticTypesTest : public SmallObjectsITest {
protected:
    void SetUp() override {
        SmallObjectsITest::SetUp();
        rom_listings({lbl::CODE_B6BCEB, lbl::CODE_B6BD0D});
    }
};

TEST_F(StaticTypesTest, TypeFiveFShiftsOnceByThirtyThree) {
    struct Case {
        uint16_t y, after;
    };
    // The second row wraps: $FFF0 + $33 = $10023, kept as $0023.
    for (const Case& c : {Case{0x0100, 0x0133}, Case{0xFFF0, 0x0023}}) {
        SCOPED_TRACE(c.y);
        slot_word(SpriteState, 0);
        slot_word(SpriteYPos, c.y);
        Entry e = main_entry(0x5F);
        Outcome o = run_differential(lbl::CODE_B6BCEB, e);
        EXPECT_EQ(slot(o, SpriteState), 1);
        EXPECT_EQ(slot(o, SpriteYPos), c.after);
        expect_every_yield_resumes(lbl::CODE_B6BCEB, e);
        // The second run starts from the first one's result, with state now 1. Comparing all of
        // work RAM proves that neither the y position nor anything else moves again.
        Outcome again = run_differential(lbl::CODE_B6BCEB, next_frame(o, 0x5F));
        EXPECT_EQ(again.wram, o.wram);
    }
    // A state other than 0 and 1 also skips the shift and is not rewritten to 1.
    slot_word(SpriteState, 5);
    slot_word(SpriteYPos, 0x0100);
    Outcome o = run_differential(lbl::CODE_B6BCEB, main_entry(0x5F));
    EXPECT_EQ(slot(o, SpriteYPos), 0x0100);
    EXPECT_EQ(slot(o, SpriteState), 5);
}

TEST_F(StaticTypesTest, TypeSixtyDoesNothing) {
    Entry e = main_entry(0x60);
    Outcome o = run_differential(lbl::CODE_B6BD0D, e);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(o.calls.size(), 0u);
    expect_every_yield_resumes(lbl::CODE_B6BD0D, e);
}

// These are table bases, like SpriteXPos: slot_word and slot work on the entry of the sprite under
// test, while the star's entries are reached by adding kStar to the base.
constexpr uint16_t kCountdown = 0x13E9;
constexpr uint16_t kPeriod = 0x145D;
constexpr uint16_t kStars = 0x1375;
constexpr uint16_t kStar = 0x30; // the star's slot

class StarSpawnerTest : public SmallObjectsITest {
protected:
    void SetUp() override {
        SmallObjectsITest::SetUp();
        rom_listing(lbl::CODE_B6C0A6);
        stub(lbl::CODE_BDF43B, StubReturn::kRtl, [this](RecompCpu* cpu) {
            if (off_screen_) put(cpu, SpriteType + kSlot, 0);
        });
        // Carry clear means that a star was made, and only then is its slot published. Y is
        // overwritten in both cases, so the spawner cannot count on it after the call.
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = spawn_ ? 0 : 1;
            if (spawn_) put(cpu, SpawnedSpriteSlot, kStar);
            cpu->y = 0x7777;
        });
        stub(lbl::CODE_BFFA4D, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->a = random_; });
        // Sign-extends the low byte of A to a word: $F8 becomes $FFF8, or -8, and $07 stays 7.
        stub(lbl::CODE_B6A0BE, StubReturn::kRts, [](RecompCpu* cpu) {
            cpu->a = (cpu->a & 0x80) ? (cpu->a | 0xFF00) : (cpu->a & 0x00FF);
        });
        stub(lbl::CODE_BDF488, StubReturn::kRtl);
        slot_word(SpriteType, 0x0065);
        slot_word(SpriteXPos, 0x0200);
        slot_word(SpriteYPos, 0x0100);
        slot_word(kPeriod, 3);
        slot_word(kStars, 2);
    }
    bool off_screen_ = false, spawn_ = true;
    uint16_t random_ = 0;
};

TEST_F(StarSpawnerTest, RandomOffsets) {
    struct Case {
        uint16_t r;
        int dx, dy;
    };
    // The offsets are the two bytes of (r & $0F0F) - $0808, taken as one 16-bit subtraction: the
    // low byte is dx, the high byte dy. A low nibble under 8 therefore borrows one from dy. $0F00
    // - $0808 = $06F8 gives dx -8 and dy 6 rather than 7, while $0F0F gives $0707 with no borrow.
    for (const Case& c : {Case{0x0000, -8, -9}, Case{0x0F0F, 7, 7}, Case{0x0F00, -8, 6}, Case{0xF0F8, 0, -8}}) {
        SCOPED_TRACE(c.r);
        random_ = c.r;
        // A countdown of 1 reaches 0 in this run, so the star comes at once and the countdown is
        // reloaded with the period, 3.
        slot_word(kCountdown, 1);
        Entry e = main_entry(0x65);
        Outcome o = run_differential(lbl::CODE_B6C0A6, e);
        EXPECT_EQ(word(o, SpriteXPos + kStar), static_cast<uint16_t>(0x0200 + c.dx));
        EXPECT_EQ(word(o, SpriteYPos + kStar), static_cast<uint16_t>(0x0100 + c.dy));
        EXPECT_EQ(slot(o, kCountdown), 3);
        EXPECT_EQ(slot(o, kStars), 1);
        EXPECT_EQ(call_names(o), (Names{"CODE_BDF43B", "CODE_B5802F", "CODE_BFFA4D", "CODE_B6A0BE", "CODE_B6A0BE"}));
        // Stops the test before calls[1], the spawn call, is read from a list that is too short.
        ASSERT_GE(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[1].y, 0x8FDF);
        expect_every_yield_resumes(lbl::CODE_B6C0A6, e);
    }
}

// Countdown 2, period 3, two stars: stars in frames 2 and 5, the slot
// freed in the frame of the second.
TEST_F(StarSpawnerTest, CountsPeriodAndStars) {
    slot_word(kCountdown, 2);
    Outcome o = run_differential(lbl::CODE_B6C0A6, main_entry(0x65));
    std::vector<int> star_frames;
    // The run above was frame 1 and took the countdown from 2 to 1. The release stub leaves the
    // type word alone, so frame 6 still runs the spawner and shows that the release is not asked
    // for again.
    for (int f = 2; f <= 6; ++f) {
        o = run_differential(lbl::CODE_B6C0A6, next_frame(o, 0x65));
        const Names names = call_names(o);
        if (called(names, "CODE_B5802F")) star_frames.push_back(f);
        EXPECT_EQ(called(names, "CODE_BDF488"), f == 5) << f;
    }
    EXPECT_EQ(star_frames, (std::vector<int>{2, 5}));
    EXPECT_EQ(slot(o, kStars), 0);
}

TEST_F(StarSpawnerTest, EdgeCases) {
    struct Case {
        const char* what;
        uint16_t countdown, stars;
        bool off, spawn;
        uint16_t countdown_after, stars_after;
        Names calls;
    };
    // An off-screen removal returns before the countdown is touched. A failed spawn still reloads
    // the period but keeps the star count, so that star is tried again a period later. Both
    // counters are decremented before the test for 0, so a starting 0 becomes $FFFF: no spawn for
    // the countdown, no slot release for the star count.
    const Case cases[] = {
        {"off screen", 1, 2, true, true, 1, 2, {"CODE_BDF43B"}},
        {"countdown 0 wraps", 0, 2, false, true, 0xFFFF, 2, {"CODE_BDF43B"}},
        {"failed spawn", 1, 2, false, false, 3, 2, {"CODE_BDF43B", "CODE_B5802F"}},
        {"star count 0 wraps", 1, 0, false, true, 3, 0xFFFF,
         {"CODE_BDF43B", "CODE_B5802F", "CODE_BFFA4D", "CODE_B6A0BE", "CODE_B6A0BE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        off_screen_ = c.off;
        spawn_ = c.spawn;
        slot_word(kCountdown, c.countdown);
        slot_word(kStars, c.stars);
        Entry e = main_entry(0x65);
        Outcome o = run_differential(lbl::CODE_B6C0A6, e);
        EXPECT_EQ(slot(o, kCountdown), c.countdown_after);
        EXPECT_EQ(slot(o, kStars), c.stars_after);
        EXPECT_EQ(call_names(o), c.calls);
        expect_every_yield_resumes(lbl::CODE_B6C0A6, e);
    }
}

} // namespace
