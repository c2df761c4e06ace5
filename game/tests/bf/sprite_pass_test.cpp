// The per-frame sprite pass in each of its modes, the sprite type dispatch
// and the slot eviction by despawn priority. Main routines are stubs that
// record the slot they run for, or small routines placed in the fixture
// (an unknown table word, a routine that moves CurrentSpriteSlot, one that
// spawns a sprite above the current slot).
#include "host_calls.h"
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::YieldPoint;

// Mode word of the pass. With bit 15 set the pass counts it up and walks no slots; otherwise bits
// 1, 3 and 4 choose the walk, and the cases below show bit 3 winning over bit 1 ($000A) and over
// bit 4 ($0018).
constexpr uint16_t kPassFlags = 0x1929;
constexpr uint16_t kCountdown = wram::sprite_slots::SpritePassCountdown;
constexpr uint16_t kAged = 0x1AFB;
constexpr uint16_t kGameState = 0x0579;
constexpr uint16_t kActiveHero = 0x1923;
// Base of a word per slot, indexed by the even slot offset like kType. The restricted walk reads
// it to decide whether a type-$26 sprite runs.
constexpr uint16_t kState = 0x1029;
constexpr uint16_t kType = wram::SpriteType;
// Four bytes a type: the main routine's address in bank $BF, then the attribute word. Type $45 is
// at $8177 + 4 x $45 = $828B.
constexpr uint32_t kTable = 0xBF8177;

const std::initializer_list<const char*> kPassLabels = {"CODE_BF8000", "CODE_BF803C", "CODE_BF804B", "CODE_BF8087",
                                                        "CODE_BF808A", "CODE_BF808D", "CODE_BF8091", "CODE_BF80F0"};

// One entry into a stubbed main routine: the slot in DP $82 at that moment and the registers the
// dispatch handed over. The defaulted comparison lets a test check all three at once.
struct MainRun {
    uint16_t slot, a, x;
    bool operator==(const MainRun&) const = default;
};

class SpritePassTest : public routine_test::RoutineTest {
protected:
    // Order matters: the loop points every type at $FD80, and the main() and entry() calls after
    // it replace single entries. Moved below them, the loop would wipe them out.
    void SetUp() override {
        RoutineTest::SetUp();
        for (const char* label : kPassLabels) rom_listing(label);
        for (int t = 0; t <= 0x78; ++t) entry(t, 0xFD80, 0);
        // Main routines placed as bytes: an address the dispatch does not
        // know, one that moves CurrentSpriteSlot to $20, one that spawns a
        // type-$43 sprite into slot $24.
        rom(0xBFFD80, {0xA9, 0xEF, 0xBE, 0x8D, 0x00, 0x1F, 0x6B}); // LDA #$BEEF; STA $1F00; RTL
        // DP $82 is CurrentSpriteSlot, which the walk reads back after each dispatch, so this
        // store makes it go on from slot $20.
        rom(0xBFFDA0, {0xA9, 0x20, 0x00, 0x85, 0x82, 0x6B});       // LDA #$0020; STA $82; RTL
        // $0D69 is the type word of slot $24 ($0D45 + $24), so the store alone makes that slot
        // occupied.
        rom(0xBFFDC0, {0xA9, 0x43, 0x00, 0x8D, 0x69, 0x0D, 0x6B}); // LDA #$0043; STA $0D69; RTL
        main(0x01, lbl::QVR1_NorSpr01_BurlySimia_Main);
        main(0x02, lbl::QVR1_NorSpr02_PipSimia_Main);
        main(0x10, lbl::QVR1_NorSpr10_BaldwingNut_Main);
        main(0x17, lbl::QVR1_NorSpr17_BurstEffect_Main);
        main(0x26, lbl::QVR1_NorSpr0D_Lanternbird_Main); // no labelled routine of its own
        main(0x43, lbl::QVR1_NorSpr43_Butterfly_Main);
        main(0x45, lbl::QVR1_NorSpr45_AnimalBuddyToken_Main);
        // Types $0A to $0C lead to the byte routines above, which are not stubs and add nothing to
        // runs_. A slot of these types is therefore absent from the recorded lists although it did
        // run.
        entry(0x0A, 0xFD80, 0);
        entry(0x0B, 0xFDA0, 0);
        entry(0x0C, 0xFDC0, 0);
        stub(lbl::CODE_BDF886, StubReturn::kRtl);
        stub(lbl::CODE_BF8159, StubReturn::kRtl);
        stub(lbl::CODE_BFC341, StubReturn::kRts);
        // The active hero's slot offset is returned in Y. The member is read at call time, so a
        // test can change active_hero_ between runs without a new stub.
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->y = active_hero_; });
    }
    // Writes both words of the entry. A non-zero attribute has to be set with attr() after this or
    // main(), because both overwrite it.
    void entry(int type, uint16_t target, uint16_t attr) {
        rom_word(kTable + 4 * type, target);
        rom_word(kTable + 4 * type + 2, attr);
    }
    void attr(int type, uint16_t a) { rom_word(kTable + 4 * type + 2, a); }
    // Only the low 16 bits of the label's address fit the table; the stub itself is registered
    // under the full label.
    void main(int type, const KitLabel& l) {
        entry(type, static_cast<uint16_t>(l.addr), 0);
        stub(l, StubReturn::kRtl, [this](RecompCpu* cpu) {
            runs_.push_back(MainRun{static_cast<uint16_t>(wram[0x82] | wram[0x83] << 8), cpu->a, cpu->x});
        });
    }
    // The standard population: heroes in 2 and 4, a burst effect in 6, a
    // type-$26 sprite in 8, a token in $0A, a nut in $0C, a butterfly in $30.
    void population(uint16_t state26 = 3) {
        // Only these seven slots are written. A test that wants another type in one of them sets
        // it after this call, as the tests that reuse slot 6 do.
        sprite(2, 0x02);
        sprite(4, 0x01);
        sprite(6, 0x17);
        sprite(8, 0x26);
        wram_word(kState + 8, state26);
        sprite(0x0A, 0x45);
        sprite(0x0C, 0x10);
        sprite(0x30, 0x43);
    }
    // Type 0 marks a free slot, which the walks pass over.
    void sprite(uint16_t slot, uint16_t type) { wram_word(kType + slot, type); }
    static Entry pass() {
        Entry e;
        e.jsl = true;
        return e;
    }
    uint16_t active_hero_ = 2;
    std::vector<MainRun> runs_;
};

// Runs after SetUp has placed its table entries and small routines, so a write that overlapped the
// listed code would show here.
TEST_F(SpritePassTest, BytesAreTheListedOnes) {
    routine_test::expect_rom_holds_listings(kPassLabels, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(SpritePassTest, WalkModes) {
    struct Case {
        const char* what;
        uint16_t flags, state26, hero;
        std::vector<uint16_t> ran;
    };
    // The pass masks the mode word with $001A: $7FE5 AND $001A = 0, hence the normal walk. The
    // attribute walk leaves out the active hero and runs sprites whose type has attribute bit 7
    // set, so with hero 2 active it runs slots 4 and $0C.
    const Case cases[] = {
        {"normal walk", 0x0000, 3, 2, {2, 4, 6, 8, 0x0A, 0x0C, 0x30}},
        {"bits 0, 2, 5-14 play no part", 0x7FE5, 3, 2, {2, 4, 6, 8, 0x0A, 0x0C, 0x30}},
        {"restricted, type $26 in state 3", 0x0002, 3, 2, {2, 4, 6, 8}},
        {"restricted, type $26 in state 0", 0x0002, 0, 2, {2, 4, 6}},
        {"restricted, type $26 in state 5", 0x0002, 5, 2, {2, 4, 6}},
        {"active hero 2", 0x0010, 3, 2, {2, 0x0A}},
        {"active hero 4", 0x0010, 3, 4, {4, 0x0A}},
        {"attribute walk ($000A), hero 2 active", 0x000A, 3, 2, {4, 0x0C}},
        {"attribute walk ($0018), hero 4 active", 0x0018, 3, 4, {2, 0x0C}},
    };
    // Attribute bit 7 for the two heroes' types and the nut.
    attr(0x01, 0x0080);
    // $00BF and $FF80 surround bit 7 with other set bits, to show that those do not stop the
    // sprite from running.
    attr(0x02, 0x00BF);
    attr(0x10, 0xFF80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        population(c.state26);
        active_hero_ = c.hero;
        wram_word(kPassFlags, c.flags);
        wram_word(kCountdown, 2);
        runs_.clear();
        // The order of slots comes from a single translated run. A differential run may enter the
        // stubs more than once, so runs_ is cleared before it and not compared after it.
        Outcome o = run_translated(lbl::CODE_BF8000, pass());
        std::vector<uint16_t> ran;
        for (const MainRun& r : runs_) ran.push_back(r.slot);
        EXPECT_EQ(ran, c.ran);
        runs_.clear();
        Outcome d = run_differential(lbl::CODE_BF8000, pass());
        EXPECT_EQ(word(d, kCountdown), 1);
        EXPECT_EQ(word(d, kPassFlags), c.flags);
        auto names = call_names(o);
        // Guards names[1] below. The main routines' calls lie between the first two names and the
        // last, so the list's length varies with the walk.
        ASSERT_GE(names.size(), 3u);
        EXPECT_EQ(names.front(), "CODE_BDF886");
        EXPECT_EQ(names[1], "CODE_BF8159");
        EXPECT_EQ(names.back(), "CODE_BFC341");
        (void)o;
    }
}

TEST_F(SpritePassTest, DispatchRegistersByWalk) {
    population();
    attr(0x10, 0xC0F5);
    // Normal walk: A = X = 4 x type.
    runs_.clear();
    run_translated(lbl::CODE_BF8000, pass());
    // The fifth run is the token in slot $0A, type $45: 4 x $45 = $0114. The size check keeps the
    // index in range.
    ASSERT_EQ(runs_.size(), 7u);
    EXPECT_EQ(runs_[4], (MainRun{0x0A, 0x0114, 0x0114}));
    // Attribute walk: X = 4 x type, A = the word at entry + 1.
    wram_word(kPassFlags, 0x0008);
    runs_.clear();
    run_translated(lbl::CODE_BF8000, pass());
    // Only type $10 has attribute bit 7 set here ($F5 is the low byte of $C0F5); the heroes' types
    // keep attribute 0 from SetUp.
    ASSERT_EQ(runs_.size(), 1u);
    // The word at entry + 1 straddles both table words: its low byte is the high byte of the
    // routine's address, its high byte the low byte of the attribute. Attribute bit 7 thus arrives
    // as bit 15 of A.
    uint16_t hi_lo = static_cast<uint16_t>(rom_byte(kTable + 0x40 + 1) | 0xF5 << 8);
    EXPECT_EQ(runs_[0], (MainRun{0x0C, hi_lo, 0x0040}));
}

TEST_F(SpritePassTest, FrozenPassesCountUp) {
    population();
    for (uint16_t flags : {0xFFFE, 0xFFFF, 0x8000}) {
        SCOPED_TRACE(flags);
        wram_word(kPassFlags, flags);
        wram_word(kCountdown, 2);
        runs_.clear();
        Outcome o = run_differential(lbl::CODE_BF8000, pass());
        EXPECT_TRUE(runs_.empty());
        // The cast wraps $FFFF to 0, the value with which the next pass walks again. $8000 becomes
        // $8001 and stays frozen.
        EXPECT_EQ(word(o, kPassFlags), static_cast<uint16_t>(flags + 1));
        EXPECT_EQ(word(o, kCountdown), 2);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BDF886", "CODE_BF8159"}));
    }
}

TEST_F(SpritePassTest, EveryPassAgesItsWordsAndStepsTheCountdown) {
    // All slots free: nothing dispatched, the rest of the pass runs.
    wram_word(kAged, 0x1234);
    wram_word(kGameState, 0xFFFF);
    // The aged word moves up by one byte ($1234 becomes $3400) and bit 12 of the game state word
    // is cleared. Of the four countdown values only 2 changes, to 1; 1 is not stepped on to 0.
    for (uint16_t cd : {0, 1, 2, 3}) {
        SCOPED_TRACE(cd);
        wram_word(kCountdown, cd);
        runs_.clear();
        Outcome o = run_differential(lbl::CODE_BF8000, pass());
        EXPECT_TRUE(runs_.empty());
        EXPECT_EQ(word(o, kAged), 0x3400);
        EXPECT_EQ(word(o, kGameState), 0xEFFF);
        EXPECT_EQ(word(o, kCountdown), cd == 2 ? 1 : cd);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BDF886", "CODE_BF8159", "CODE_BFC341"}));
    }
}

TEST_F(SpritePassTest, MainRoutinesThatMoveTheSlotOrSpawn) {
    // Slot 6 moves CurrentSpriteSlot to $20: slots 8 to $20 do not run.
    population();
    // Slot 6 runs its byte routine unrecorded. The extra sprite in $22 proves that the walk goes
    // on with the very next slot after $20.
    sprite(6, 0x0B);
    sprite(0x22, 0x10);
    runs_.clear();
    run_translated(lbl::CODE_BF8000, pass());
    std::vector<uint16_t> ran;
    for (const MainRun& r : runs_) ran.push_back(r.slot);
    EXPECT_EQ(ran, (std::vector<uint16_t>{2, 4, 0x22, 0x30}));
    run_differential(lbl::CODE_BF8000, pass());
}

TEST_F(SpritePassTest, UnknownTableWordRunsInTheInterpreter) {
    sprite(0x10, 0x0A);
    Outcome o = run_differential(lbl::CODE_BF8000, pass());
    EXPECT_EQ(word(o, 0x1F00), 0xBEEF);
}

TEST_F(SpritePassTest, DispatchOfType45) {
    // No walk stores the slot here, so the test does. Finding $32 in the record shows that the
    // dispatch leaves CurrentSpriteSlot alone.
    wram_word(wram::CurrentSpriteSlot, 0x32);
    Entry e = pass();
    e.a = 0x45;
    runs_.clear();
    Outcome o = run_differential(lbl::CODE_BF8087, e);
    ASSERT_FALSE(runs_.empty());
    EXPECT_EQ(runs_.back(), (MainRun{0x32, 0x0114, 0x0114}));
    EXPECT_EQ(o.calls.back().target, 0xBF83EFu); // the word at $BF:828B
    EXPECT_EQ(rom_byte(0xBF828B) | rom_byte(0xBF828C) << 8, 0x83EF);
    Outcome d = run_direct(CODE_BF8087_M0X0, lbl::CODE_BF8087, e);
    EXPECT_EQ(d.result, 0);
}

// The host's prefetch transaction wraps each dispatch of the normal and
// restricted walks (begin after CurrentSpriteSlot is stored, end after the
// main routine returned), and no other walk.
std::vector<std::pair<char, uint16_t>> g_prefetch_calls;

uint16_t record_prefetch_begin(RecompCpu* cpu, uint16_t) {
    // Stores the slot in DP $82 with the event. A begin placed before the walk's store would
    // record the previous slot and break the expected pair.
    g_prefetch_calls.emplace_back('b', static_cast<uint16_t>(cpu->wram[0x82] | cpu->wram[0x83] << 8));
    return 1;
}

void record_prefetch_end(RecompCpu* cpu) {
    g_prefetch_calls.emplace_back('e', static_cast<uint16_t>(cpu->wram[0x82] | cpu->wram[0x83] << 8));
}

TEST_F(SpritePassTest, PrefetchTransactionsWrapTheDispatchesOfTwoWalks) {
    host_value(host_call::prefetch_begin, record_prefetch_begin);
    host_hook(host_call::prefetch_end, record_prefetch_end);
    population();
    struct Case {
        uint16_t flags;
        std::vector<uint16_t> wrapped;
    };
    const Case cases[] = {
        {0x0000, {2, 4, 6, 8, 0x0A, 0x0C, 0x30}},
        {0x0002, {2, 4, 6, 8}},
        {0x0010, {}},
        {0x0008, {}},
    };
    // Without this bit the $0008 walk would dispatch nothing, and its empty prefetch list would
    // prove nothing; the check on runs_ at the end relies on it too.
    attr(0x01, 0x0080);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        wram_word(kPassFlags, c.flags);
        g_prefetch_calls.clear();
        runs_.clear();
        run_translated(lbl::CODE_BF8000, pass());
        std::vector<std::pair<char, uint16_t>> expected;
        for (uint16_t slot : c.wrapped) {
            expected.emplace_back('b', slot);
            expected.emplace_back('e', slot);
        }
        EXPECT_EQ(g_prefetch_calls, expected);
        EXPECT_FALSE(runs_.empty());
    }
}

TEST_F(SpritePassTest, YieldsResumeInEveryWalk) {
    population();
    attr(0x01, 0x0080);
    // One mode value for each walk, plus $FFFF for the frozen pass.
    for (uint16_t flags : {0x0000, 0x0002, 0x0010, 0x0008, 0xFFFF}) {
        SCOPED_TRACE(flags);
        wram_word(kPassFlags, flags);
        expect_every_yield_resumes(lbl::CODE_BF8000, pass());
    }
    wram_word(kPassFlags, 0);
    std::vector<uint32_t> stops;
    for (const YieldPoint& p : yield_points(lbl::CODE_BF8000, pass())) stops.push_back(p.block);
    // The loop above checks only the stops that exist, so a stop that had vanished would go
    // unnoticed. These two block addresses in the normal walk are therefore named.
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0xBF8033u), stops.end());
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0xBF8047u), stops.end());
}

TEST_F(SpritePassTest, ThreeFramesInARow) {
    // Frame 1 frozen (the counter reaches 0), frame 2 walks and a sprite
    // spawned into slot $24 by slot 6 runs in the same pass, frame 3 walks.
    population();
    sprite(6, 0x0C);
    wram_word(kPassFlags, 0xFFFF);
    wram_word(kCountdown, 2);
    std::vector<std::vector<uint16_t>> frames;
    // In the first pass $FFFF + 1 wraps to 0. In the second, slot 6 fills slot $24 before the walk
    // gets there, so $24 runs between $0C and $30; the third pass stores the same type again and
    // gives the same list.
    for (int f = 0; f < 3; ++f) {
        runs_.clear();
        Outcome o = run_translated(lbl::CODE_BF8000, pass());
        std::vector<uint16_t> ran;
        for (const MainRun& r : runs_) ran.push_back(r.slot);
        frames.push_back(ran);
        // The next frame starts from this one's WRAM.
        for (uint32_t a = 0; a < 0x2000; ++a) wram_byte(a, o.wram[a]);
    }
    EXPECT_TRUE(frames[0].empty());
    EXPECT_EQ(frames[1], (std::vector<uint16_t>{2, 4, 8, 0x0A, 0x0C, 0x24, 0x30}));
    EXPECT_EQ(frames[2], (std::vector<uint16_t>{2, 4, 8, 0x0A, 0x0C, 0x24, 0x30}));
}

class SlotEvictionTest : public SpritePassTest {
protected:
    void SetUp() override {
        SpritePassTest::SetUp();
        // Stands in for the despawn by clearing the type word, which the test later reads as the
        // freed slot. It also checks that the caller has made the victim the current slot, not
        // just passed it in X.
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [this](RecompCpu* cpu) {
            despawned_.push_back(cpu->x);
            EXPECT_EQ(wram[0x82] | wram[0x83] << 8, cpu->x);
            wram[kType + cpu->x] = 0;
            wram[kType + cpu->x + 1] = 0;
        });
        // Recognisable values that the eviction has to leave in place when it returns, although
        // CurrentSpriteSlot holds the victim during the despawn.
        wram_word(wram::CurrentSpriteSlot, 0x1234);
        wram_word(wram::HeroIndex, 0x0002);
        wram_word(wram::SpawnedSpriteSlot, 0x0E);
    }
    static Entry call() {
        Entry e;
        // DB starts different from the $BF expected afterwards, so the check shows that the
        // routine sets it.
        e.db = 0x80;
        e.pb = 0xBF;
        return e;
    }
    std::vector<uint16_t> despawned_;
};

TEST_F(SlotEvictionTest, SmallestPriorityGoes) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint16_t, uint16_t>> slots; // offset, priority word of its type
        int freed;                                        // -1: none
    };
    // Priority is the attribute word's low six bits: $FFC9 counts as 9 and loses to $000A, which
    // is 10. Slots 2 and 4 are not candidates even at priority 0. A smallest value of exactly $30
    // frees nothing, while $31 is evicted.
    const Case cases[] = {
        {"heroes only", {{2, 0}, {4, 0}}, -1},
        {"equal priorities: the lower offset", {{8, 5}, {0x10, 5}}, 8},
        {"7 at $20, 3 at $30", {{0x20, 7}, {0x30, 3}}, 0x30},
        {"smallest exactly $30", {{0x0A, 0x30}, {0x0C, 0x3F}}, -1},
        {"smallest $31", {{0x0A, 0x31}, {0x0C, 0x3F}}, 0x0A},
        {"bits 6-15 play no part", {{0x0A, 0xFFC9}, {0x0C, 0x000A}}, 0x0A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties every main slot, since sprites left from the previous case would compete as
        // candidates.
        for (uint16_t s = 2; s <= 0x32; s += 2) sprite(s, 0);
        // Priority belongs to the type, not the slot, so each sprite gets a type of its own from
        // $50 up; a shared type would give both the same priority.
        int t = 0x50;
        for (auto [slot, prio] : c.slots) {
            sprite(slot, static_cast<uint16_t>(t));
            attr(t, prio);
            ++t;
        }
        despawned_.clear();
        Outcome o = run_differential(lbl::CODE_BF80F0, call());
        // Carry is clear in every case, whether a slot was freed or not, so it does not tell a
        // caller the outcome.
        EXPECT_FALSE(o.cpu.flag_c);
        EXPECT_EQ(o.cpu.db, 0xBF);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), 0x1234);
        EXPECT_EQ(word(o, wram::HeroIndex), 0x0002);
        EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), 0x0E);
        if (c.freed < 0) {
            EXPECT_TRUE(despawned_.empty());
        } else {
            ASSERT_FALSE(despawned_.empty());
            EXPECT_EQ(despawned_.back(), c.freed);
            EXPECT_EQ(word(o, kType + c.freed), 0);
        }
        expect_every_yield_resumes(lbl::CODE_BF80F0, call());
    }
    // The return point after the despawn is a stop of its own.
    std::vector<uint32_t> stops;
    // Uses the state left by the last case, which frees slot $0A. If a case that frees nothing
    // came last, the despawn would not be called and this stop would not appear.
    for (const YieldPoint& p : yield_points(lbl::CODE_BF80F0, call())) stops.push_back(p.block);
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0xBF813Bu), stops.end());
}

} // namespace
