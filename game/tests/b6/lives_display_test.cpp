// The lives counter's far routines (CODE_B6A804 show, CODE_B6A84B add,
// CODE_B6A856 take, CODE_B6A868 loss animation) and the lives display
// sprite (CODE_B6A880 with its states CODE_B6A895, CODE_B6A8B6, CODE_B6A901
// and the way back CODE_B6A890): creation, palette choice, adds and takes
// within one display, the slot owed ($FFFF), the slide-in, the counting with
// its hold cases, the hold and slide-out, and the returns to state 0.
#include "lives_fixture.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using namespace wram;
using sprite_states::TypeParam1375;
using sprite_states::TypeParam13E9;
using sprite_states::TypeParam145D;
using sprite_states::TypeParam14F9;
using Names = std::vector<std::string>;

using namespace lives_fixture;

using LivesCounterTest = LivesFixture;

TEST_F(LivesCounterTest, ShowCreatesTheDisplayWithClearedControlWords) {
    // Stale control words in the slot the spawn gives.
    wram_word(TypeParam1375 + kDisplay, 0x0005);
    wram_word(TypeParam13E9 + kDisplay, 0x0001);
    wram_word(TypeParam14F9 + kDisplay, 0x0012);
    wram_word(LivesCounter, 7);
    wram_word(LivesShown, 3);
    Outcome o = run_translated(lbl::CODE_B6A804, far_entry());
    EXPECT_EQ(call_names(o), (Names{"CODE_BF8148", "CODE_B5804C"}));
    ASSERT_GE(o.calls.size(), 2u);
    EXPECT_EQ(o.calls[1].y, 0xE62B);
    EXPECT_EQ(word(o, LivesDisplaySlot), kDisplay);
    EXPECT_EQ(word(o, LivesShown), 7);
    EXPECT_EQ(word(o, TypeParam1375 + kDisplay), 0);
    EXPECT_EQ(word(o, TypeParam13E9 + kDisplay), 0);
    EXPECT_EQ(word(o, TypeParam14F9 + kDisplay), 0);
    EXPECT_EQ(o.cpu.x, kDisplay);
    EXPECT_EQ(o.cpu.a, 7);       // LivesCounter
    EXPECT_EQ(o.cpu.y, 0x8400);  // the id of sprite palette slot 1
    EXPECT_EQ(o.cpu.s, 0x01FF);
    const auto points = yield_points(lbl::CODE_B6A804, far_entry());
    ASSERT_GT(points.size(), 1u); // every block is a stop
    EXPECT_EQ(points[0].block, 0xB6A804u);
    expect_every_yield_resumes(lbl::CODE_B6A804, far_entry());
}

TEST_F(LivesCounterTest, PaletteChoice) {
    const struct {
        uint16_t id;
        uint16_t field; // palette field of the display afterwards
    } cases[] = {{0x8499, kHeroAttr & 0x0E00}, {0x849A, 0x0200}, {0x8511, 0x0200},
                 {0x8512, kHeroAttr & 0x0E00}, {0x0000, kHeroAttr & 0x0E00}, {0xFFFF, kHeroAttr & 0x0E00}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        wram_word(sprite_slots::PaletteIds + 2, c.id);
        Outcome o = run_translated(lbl::CODE_B6A804, far_entry());
        EXPECT_EQ(word(o, SpriteAttributes + kDisplay), (kSpawnAttr & 0xF1FF) | c.field);
        EXPECT_EQ(o.cpu.y, c.id);
    }
}

TEST_F(LivesCounterTest, AnExistingOrOwedDisplayIsReturnedAsItIs) {
    for (uint16_t slot : {uint16_t{0x0014}, uint16_t{0xFFFF}}) {
        SCOPED_TRACE(slot);
        wram_word(LivesDisplaySlot, slot);
        wram_word(LivesShown, 3);
        Outcome o = run_translated(lbl::CODE_B6A804, far_entry());
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(o.cpu.x, slot);
        EXPECT_EQ(o.cpu.a, 0x1111);
        EXPECT_EQ(o.cpu.y, 0x2222);
        EXPECT_EQ(word(o, LivesShown), 3);
        EXPECT_EQ(word(o, LivesDisplaySlot), slot);
    }
}

// A failed spawn leaves SpawnedSpriteSlot 0 (no free slot) or at a slot
// still free (no VRAM block): the show writes nothing and keeps
// LivesDisplaySlot 0, the add and the take change only the count, and the
// next call spawns the display. Interpreted too: the mends act on the
// cartridge's bytes as on the translation.
TEST_F(LivesCounterTest, AFailedSpawnWritesNothingAndTheNextCallTriesAgain) {
    const struct {
        const KitLabel* routine;
        uint16_t lives; // LivesCounter afterwards
    } routines[] = {{&lbl::CODE_B6A804, 4}, {&lbl::CODE_B6A84B, 5}, {&lbl::CODE_B6A856, 3}};
    for (uint16_t left : {uint16_t{0x001C}, uint16_t{0x0000}}) {
        for (const auto& r : routines) {
            SCOPED_TRACE(testing::Message() << r.routine->name << " " << left);
            spawn_fails_ = true;
            wram_word(SpawnedSpriteSlot, left);
            wram_word(TypeParam1375 + left, 0x0009);
            wram_word(TypeParam13E9 + left, 0x0000);
            wram_word(TypeParam14F9 + left, 0x0007);
            wram_word(SpriteAttributes + left, 0xFFFF);
            Outcome o = run_differential(*r.routine, far_entry());
            EXPECT_EQ(word(o, LivesDisplaySlot), 0);
            EXPECT_EQ(word(o, TypeParam1375 + left), 0x0009);
            EXPECT_EQ(word(o, TypeParam13E9 + left), 0x0000);
            EXPECT_EQ(word(o, TypeParam14F9 + left), 0x0007);
            EXPECT_EQ(word(o, SpriteAttributes + left), 0xFFFF);
            EXPECT_EQ(word(o, LivesShown), 0);
            EXPECT_EQ(word(o, LivesCounter), r.lives);
            EXPECT_EQ(o.cpu.x, left);
            spawn_fails_ = false;
            Outcome next = run_translated(*r.routine, again(o));
            EXPECT_EQ(word(next, LivesDisplaySlot), kDisplay);
            EXPECT_EQ(word(next, LivesShown), r.lives);
        }
    }
}

TEST_F(LivesCounterTest, AddsAndTakes) {
    // Add with no display: the display shows the old count and has one to count.
    Outcome add = run_translated(lbl::CODE_B6A84B, far_entry());
    EXPECT_EQ(word(add, LivesCounter), 5);
    EXPECT_EQ(word(add, LivesShown), 4);
    EXPECT_EQ(word(add, TypeParam1375 + kDisplay), 1);
    EXPECT_EQ(add.cpu.x, kDisplay);
    // A second add in the same frame: the same display.
    Outcome add2 = run_translated(lbl::CODE_B6A84B, again(add));
    EXPECT_EQ(call_names(add2), Names{});
    EXPECT_EQ(word(add2, LivesCounter), 6);
    EXPECT_EQ(word(add2, TypeParam1375 + kDisplay), 2);
    // Two takes while one display exists take one life.
    Outcome take = run_translated(lbl::CODE_B6A856, again(add2));
    Outcome take2 = run_translated(lbl::CODE_B6A856, again(take));
    EXPECT_EQ(word(take, LivesCounter), 5);
    EXPECT_EQ(word(take2, LivesCounter), 5);
    EXPECT_EQ(word(take2, TypeParam13E9 + kDisplay), 1);
    EXPECT_EQ(take2.cpu.x, kDisplay);
    // A take at 0 gives -1; not limited either way.
    wram_word(LivesCounter, 0);
    Outcome last = run_translated(lbl::CODE_B6A856, far_entry());
    EXPECT_EQ(word(last, LivesCounter), 0xFFFF);
    EXPECT_EQ(word(last, TypeParam13E9 + kDisplay), 1);
    wram_word(LivesCounter, 0x7FFF);
    EXPECT_EQ(word(run_translated(lbl::CODE_B6A84B, far_entry()), LivesCounter), 0x8000);
    for (const auto& l : {lbl::CODE_B6A84B, lbl::CODE_B6A856}) {
        SCOPED_TRACE(l.name);
        ASSERT_GT(yield_points(l, far_entry()).size(), 1u); // every block is a stop
        expect_every_yield_resumes(l, far_entry());
    }
}

// A negative LivesDisplaySlot counts as a display: X = $FFFF indexes into
// the bank after DB ($81), whose low 8 KiB show WRAM, so the words touched
// are those at $1374 and $13E8.
TEST_F(LivesCounterTest, AnOwedLifeIndexesAcrossTheBank) {
    wram_word(LivesDisplaySlot, 0xFFFF);
    Outcome add = run_translated(lbl::CODE_B6A84B, far_entry());
    EXPECT_TRUE(add.calls.empty());
    EXPECT_EQ(word(add, LivesCounter), 5);
    EXPECT_EQ(word(add, TypeParam1375 - 1), 1);
    Outcome take = run_translated(lbl::CODE_B6A856, far_entry());
    EXPECT_EQ(word(take, LivesCounter), 3);
    EXPECT_EQ(word(take, TypeParam13E9 - 1), 1);
    wram_word(TypeParam13E9 - 1, 0x0100); // already marked there
    EXPECT_EQ(word(run_translated(lbl::CODE_B6A856, far_entry()), LivesCounter), 4);
}

TEST_F(LivesCounterTest, LossAnimationPutsTheCallersSlotBack) {
    wram_word(LivesDisplaySlot, 0x0020);
    wram_word(CurrentSpriteSlot, 0x0010);
    Entry e = far_entry();
    e.x = 0x0004;
    Outcome o = run_translated(lbl::CODE_B6A868, e);
    EXPECT_EQ(call_names(o), (Names{"Anim_Start", "Sound_QueueSFX_Alt2_Far"}));
    ASSERT_GE(o.calls.size(), 2u);
    EXPECT_EQ(o.calls[0].a, 0x018A);
    EXPECT_EQ(o.calls[0].x, 0x0020);
    EXPECT_EQ(anim_slot_, 0x0020);
    EXPECT_EQ(o.calls[1].a, 0x0007);
    EXPECT_EQ(o.cpu.x, 0x0004);
    EXPECT_EQ(word(o, CurrentSpriteSlot), 0x0004);
    EXPECT_EQ(o.cpu.db, 0xBE);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    ASSERT_GT(yield_points(lbl::CODE_B6A868, e).size(), 1u); // every block is a stop
    expect_every_yield_resumes(lbl::CODE_B6A868, e);
}

// ---- The display sprite --------------------------------------------------------

class LivesDisplayTest : public LivesFixture {
protected:
    void SetUp() override {
        LivesFixture::SetUp();
        display_services();
        wram_word(CurrentSpriteSlot, kDisplay);
        wram_word(LivesDisplaySlot, kDisplay);
        wram_word(SpriteType + kDisplay, 0x0069);
    }
    void display(uint16_t state, uint16_t pos, uint16_t timer, uint16_t count = 0, uint16_t mark = 0,
                 uint16_t link = 0) {
        wram_word(SpriteState + kDisplay, state);
        wram_word(SpriteSlideWord + kDisplay, pos);
        wram_word(TypeParam145D + kDisplay, timer);
        wram_word(TypeParam1375 + kDisplay, count);
        wram_word(TypeParam13E9 + kDisplay, mark);
        wram_word(TypeParam14F9 + kDisplay, link);
    }
    static Entry main_entry() {
        Entry e;
        e.jsl = true;
        e.x = 4 * 0x69;
        e.db = 0x80;
        e.dead_stack = true;
        return e;
    }
    static Entry next_frame(const Outcome& o) {
        Entry e = again(o);
        e.x = 4 * 0x69;
        e.db = 0x80;
        return e;
    }
    // Runs `frames` frames from the fixture and gives every outcome.
    std::vector<Outcome> frames(int n) {
        std::vector<Outcome> out;
        out.reserve(n);
        out.push_back(run_translated(lbl::CODE_B6A880, main_entry()));
        for (int i = 1; i < n; ++i) out.push_back(run_translated(lbl::CODE_B6A880, next_frame(out.back())));
        return out;
    }
    static int sounds(const Outcome& o) {
        int n = 0;
        for (const auto& c : o.calls)
            if (c.target == lbl::Sound_QueueSFX_Alt2_Far.addr && c.a == 0x002F) ++n;
        return n;
    }
};

TEST_F(LivesDisplayTest, SlidesInFrom0760) {
    display(0, 0x0760, 0);
    const auto f = frames(14);
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(word(f[i], SpriteSlideWord + kDisplay), 0x0760 + 0x40 * (i + 1));
        EXPECT_EQ(word(f[i], SpriteState + kDisplay), 0);
        EXPECT_EQ(word(f[i], TypeParam145D + kDisplay), 10);
        EXPECT_EQ(call_names(f[i]), Names{"Anim_Advance"});
    }
    EXPECT_EQ(word(f[12], SpriteSlideWord + kDisplay), 0x0AA0);
    EXPECT_EQ(word(f[13], SpriteSlideWord + kDisplay), 0x0AC0);
    EXPECT_EQ(word(f[13], SpriteState + kDisplay), 1);
    // Back from state 2 at $0AC0: the same frame stores $0AC0 and state 1.
    display(0, 0x0AC0, 0);
    Outcome o = run_translated(lbl::CODE_B6A880, main_entry());
    EXPECT_EQ(word(o, SpriteSlideWord + kDisplay), 0x0AC0);
    EXPECT_EQ(word(o, SpriteState + kDisplay), 1);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(LivesDisplayTest, CountsThreeLivesOneByOne) {
    display(1, 0x0AC0, 10, 3);
    wram_word(LivesShown, 4);
    const auto f = frames(44);
    std::vector<int> counted;
    for (int i = 0; i < 44; ++i) {
        const uint16_t before = i == 0 ? 4 : word(f[i - 1], LivesShown);
        if (word(f[i], LivesShown) != before) {
            counted.push_back(i + 1);
            EXPECT_EQ(sounds(f[i]), 1);
        } else {
            EXPECT_EQ(sounds(f[i]), 0);
        }
    }
    EXPECT_EQ(counted, (std::vector<int>{11, 27, 43}));
    EXPECT_EQ(word(f[42], LivesShown), 7);
    EXPECT_EQ(word(f[42], SpriteState + kDisplay), 1);
    EXPECT_EQ(word(f[43], SpriteState + kDisplay), 2);
    EXPECT_EQ(word(f[43], TypeParam145D + kDisplay), 120);
    EXPECT_EQ(word(f[43], TypeParam1375 + kDisplay), 0);
}

TEST_F(LivesDisplayTest, WhatHoldsTheCount) {
    const struct {
        const char* what;
        uint16_t count, mark, link, hold;
        uint16_t shown, timer, state; // after 30 frames
    } cases[] = {
        {"hold bit, one life", 1, 0, 0, 0x8000, 4, 10, 1},
        {"hold bit, two lives: the last waits", 2, 0, 0, 0x8000, 5, 15, 1},
        {"hold bit in the low byte only: counted", 1, 0, 0, 0x0080, 5, 0xFFFF, 2},
        {"a linked sprite", 2, 0, 0x0012, 0, 4, 10, 1},
        {"loss mark, nothing to count", 0, 1, 0, 0, 4, 10, 1},
        {"loss mark, one to count", 1, 1, 0, 0, 5, 0xFFFF, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        display(1, 0x0AC0, 10, c.count, c.mark, c.link);
        wram_word(LivesShown, 4);
        wram_word(LetterHoldWord, c.hold);
        const auto f = frames(30);
        const Outcome& o = f.back();
        EXPECT_EQ(word(o, LivesShown), c.shown);
        // After a last counted life the timer stays negative (-1 in the
        // frame of the count, not reloaded, then no longer counted down).
        if (c.state == 2) EXPECT_EQ(word(o, TypeParam145D + kDisplay), 120 - (30 - 12));
        else EXPECT_EQ(word(o, TypeParam145D + kDisplay), c.timer);
        EXPECT_EQ(word(o, SpriteState + kDisplay), c.state);
        ASSERT_FALSE(o.calls.empty());
        EXPECT_EQ(call_names(o).back(), "Anim_Advance");
    }
}

TEST_F(LivesDisplayTest, HoldsThenSlidesOutAndFreesItself) {
    display(2, 0x0AC0, 120);
    const auto f = frames(130);
    for (int i = 0; i < 120; ++i) ASSERT_EQ(word(f[i], SpriteSlideWord + kDisplay), 0x0AC0) << "frame " << i + 1;
    EXPECT_EQ(word(f[120], SpriteSlideWord + kDisplay), 0x0A80);
    EXPECT_EQ(word(f[128], SpriteSlideWord + kDisplay), 0x0880); // not below: stays
    EXPECT_EQ(word(f[128], LivesDisplaySlot), kDisplay);
    for (int i = 0; i < 129; ++i) ASSERT_EQ(call_names(f[i]), Names{"Anim_Advance"}) << "frame " << i + 1;
    EXPECT_EQ(call_names(f[129]), (Names{"Anim_Advance", "CODE_BDF483"}));
    EXPECT_EQ(word(f[129], LivesDisplaySlot), 0);
    EXPECT_EQ(word(f[129], SpriteType + kDisplay), 0);
    EXPECT_EQ(f[129].cpu.s, 0x01FF);
}

TEST_F(LivesDisplayTest, ALifeAddedOrTakenDuringTheSlideOutBringsItBack) {
    // Added: state 0 in the same frame, sliding in from where it is, two ticks.
    display(2, 0x0980, 0xFFFF, 1);
    Outcome o = run_translated(lbl::CODE_B6A880, main_entry());
    EXPECT_EQ(word(o, SpriteState + kDisplay), 0);
    EXPECT_EQ(word(o, SpriteSlideWord + kDisplay), 0x09C0);
    EXPECT_EQ(word(o, TypeParam145D + kDisplay), 10);
    EXPECT_EQ(call_names(o), (Names{"Anim_Advance", "Anim_Advance"}));
    // Taken: the display slides back to $0AC0 and then stays in state 1.
    display(2, 0x0A00, 0xFFFF);
    Outcome s = run_translated(lbl::CODE_B6A880, main_entry());
    Outcome t = run_translated(lbl::CODE_B6A856, again(s)); // the hero's death
    EXPECT_EQ(word(t, TypeParam13E9 + kDisplay), 1);
    std::vector<Outcome> f{run_translated(lbl::CODE_B6A880, next_frame(t))};
    EXPECT_EQ(word(f[0], SpriteState + kDisplay), 0);
    for (int i = 1; i < 40; ++i) f.push_back(run_translated(lbl::CODE_B6A880, next_frame(f.back())));
    EXPECT_EQ(word(f[3], SpriteSlideWord + kDisplay), 0x0AC0);
    EXPECT_EQ(word(f.back(), SpriteState + kDisplay), 1);
    EXPECT_EQ(word(f.back(), LivesDisplaySlot), kDisplay);
}

TEST_F(LivesDisplayTest, StateOutsideTheTableAndYields) {
    const struct {
        uint16_t state, pos, timer, count;
    } cases[] = {{0, 0x0760, 0, 0}, {1, 0x0AC0, 0, 1}, {2, 0x0880, 0, 0}, {2, 0x0900, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        display(c.state, c.pos, c.timer, c.count);
        const auto points = yield_points(lbl::CODE_B6A880, main_entry());
        ASSERT_GT(points.size(), 1u); // the states stop at their blocks too
        EXPECT_EQ(points[0].block, 0xB6A880u);
        expect_every_yield_resumes(lbl::CODE_B6A880, main_entry());
    }
    // State 3 reads the word at $A890, the first bytes of CODE_B6A890: a stand-in placed there
    // only now, after the walks that run that routine's listed bytes, returns.
    rom_word(0xB6A890, 0xFD00);
    rom(0xB6FD00, {0xA9, 0x34, 0x12, 0x6B}); // LDA #$1234; RTL, in ROM no listing holds
    display(3, 0x0AC0, 0);
    Outcome o = run_translated(lbl::CODE_B6A880, main_entry());
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

} // namespace
