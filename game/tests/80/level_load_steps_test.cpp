// The level load steps (slot list, clear list, letters and state flags; the
// mount hand-over; the hero slots' priority; the new-game reset) and the
// light gimmick or extra sprite at level start, run translated with their
// callees as recording stubs, and their yield policy.
#include "level_flow_fixture.h"
#include "wram/hero.h"
#include "wram/level_flow.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

namespace {

using namespace level_flow;
using namespace wram;

// Runs each level load step translated, from WRAM words set by the test, and checks the words it
// leaves and the callees it reached. The stubs log their name and registers into seen_ before they
// act, and run() empties that log first, so a row sees only its own calls. SetUp gives the callees
// their default behaviour; the spawn entry has none there, so a test that reaches it must call
// spawn_stub first. The last test repeats the steps with a stop at every yield point.
class LevelLoadStepsTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        callee(lbl::CODE_80A1F4, StubReturn::kRts);
        callee(lbl::CODE_BCB781, StubReturn::kRtl);
        // The value 235 comes from this stub alone, so finding it in EntranceNumber afterwards
        // proves that the call was made and that nothing later overwrote its result.
        callee(lbl::CODE_B88288, StubReturn::kRtl, [](RecompCpu* cpu) { set_wram16(cpu, 0x3E, 235); });
        callee(lbl::CODE_B8923E, StubReturn::kRtl);
        callee(lbl::CODE_BDF1F0, StubReturn::kRtl);
        // The steps use the Y this stub returns as a slot offset, so it has to compute a real
        // value from the selector.
        hero_offset_stub();
    }
    // The spawn entry: a free slot (DP $86 = slot, carry clear), no free
    // slot (DP $86 = 0), or a slot without a VRAM block (DP $86 kept, carry
    // set); A = 0 and D = 0 on the failures.
    enum class Spawn { kOk, kNoSlot, kNoVram };
    // May be called again within a test to change the outcome for the next run.
    void spawn_stub(Spawn how, uint16_t slot) {
        callee(lbl::CODE_B5804C, StubReturn::kRtl, [how, slot](RecompCpu* cpu) {
            // With kNoVram the slot number still looks valid, so a caller that tested only for
            // slot 0 would go on to write to it. Carry is what separates success from both
            // failures.
            set_wram16(cpu, 0x86, how == Spawn::kNoSlot ? 0 : slot);
            if (how == Spawn::kOk) {
                cpu->flag_c = 0;
            } else {
                cpu->flag_c = 1;
                cpu->a = 0;
            }
        });
    }
};

// GameStateFlags is masked with 0xDFC3, which drops the bits of 0x203C: 0x1234 becomes 0x1200.
// LetterFlags keeps its low five bits when bit 0 of LevelFlags is clear (0x00F5 becomes 0x0015)
// and is emptied when that bit is set.
TEST_F(LevelLoadStepsTest, FirstStepTrimsLettersAndStateFlags) {
    const struct {
        uint16_t level_flags, letters, state, letters_after, state_after;
    } cases[] = {
        {0x0001, 0xFFFF, 0xFFFF, 0x0000, 0xDFC3},
        {0x0000, 0xFFFF, 0x203C, 0x001F, 0x0000},
        {0xFFFE, 0x00F5, 0x1234, 0x0015, 0x1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.level_flags << " " << c.letters << " " << c.state);
        wram_word(LevelFlags, c.level_flags);
        wram_word(LetterFlags, c.letters);
        wram_word(GameStateFlags, c.state);
        Outcome o = run(lbl::CODE_808364, near_entry());
        EXPECT_EQ(seen_names(), (Names{"CODE_80A1F4", "CODE_BCB781"}));
        EXPECT_EQ(word(o, LetterFlags), c.letters_after);
        EXPECT_EQ(word(o, GameStateFlags), c.state_after);
        // The letter mask itself is left in direct page $4C.
        EXPECT_EQ(word(o, 0x4C), c.level_flags & 1 ? 0 : 0x001F);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// With bit 6 of LevelFlags clear, both mount words are zeroed and the carried type stays for a
// later load. With it set, a nonzero carried type is used up and changes only the active hero's
// word: Y = 4 from the offset lookup selects HeroInputWords + 2, Y = 2 selects HeroInputWords.
TEST_F(LevelLoadStepsTest, MountHandOver) {
    const struct {
        const char* what;
        uint16_t level_flags, carried, selector, mount0, mount1;
        uint16_t carried_after, mount0_after, mount1_after;
        // Whether the offset lookup is expected; it is skipped when there is nothing to hand over.
        bool asks;
    } cases[] = {
        {"bit 6 clear: both cleared, the hand-over pending", 0x0000, 9, 1, 6, 8, 9, 0, 0, false},
        {"bit 6 set, nothing carried", 0x0040, 0, 1, 6, 8, 0, 6, 8, false},
        {"bit 6 set, selector 2", 0x0040, 10, 2, 6, 8, 0, 6, 2, true},
        {"bit 6 set, selector 0", 0x0040, 10, 0, 6, 8, 0, 2, 8, true},
        {"bit 6 set, selector 1", 0x0040, 10, 1, 6, 8, 0, 2, 8, true},
        {"bit 6 set, selector 3", 0x0040, 10, 3, 6, 8, 0, 2, 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(LevelFlags, c.level_flags);
        wram_word(CarriedMountType, c.carried);
        wram_word(ActiveHeroSelector, c.selector);
        wram_word(HeroInputWords, c.mount0);
        wram_word(HeroInputWords + 2, c.mount1);
        Outcome o = run(lbl::CODE_80838C, near_entry());
        EXPECT_EQ(word(o, CarriedMountType), c.carried_after);
        EXPECT_EQ(word(o, HeroInputWords), c.mount0_after);
        EXPECT_EQ(word(o, HeroInputWords + 2), c.mount1_after);
        EXPECT_EQ(seen_names(), c.asks ? Names{"Player_GetIndexOffset_Far"} : Names{});
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// Bits 12 and 13, the sprite priority, are replaced by 2 and the rest is kept: 0x1234 becomes
// 0x2234 and 0x3FFF becomes 0x2FFF. Modes 11 and 13 show that the neighbours of 12 are left alone.
TEST_F(LevelLoadStepsTest, HeroPriorityInSceneModes12And7) {
    const struct {
        uint16_t mode, before, after;
    } cases[] = {{7, 0x1234, 0x2234}, {12, 0x3FFF, 0x2FFF}, {7, 0x0000, 0x2000},
                 {11, 0x1234, 0x1234}, {13, 0x1234, 0x1234}};
    for (const auto& c : cases) {
        for (uint16_t slot : {2, 4}) {
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << " slot " << slot);
            wram_word(SceneMode, c.mode);
            wram_word(SpawnedSpriteSlot, slot);
            wram_word(SpriteAttributes + slot, c.before);
            // The exclusive or with 6 turns slot 2 into 4 and 4 into 2, so this marks the other
            // hero's word, which must not change.
            wram_word(SpriteAttributes + (slot ^ 6), 0x1111);
            Outcome o = run(lbl::CODE_808503, near_entry());
            EXPECT_EQ(word(o, SpriteAttributes + slot), c.after);
            EXPECT_EQ(word(o, SpriteAttributes + (slot ^ 6)), 0x1111);
        }
    }
}

TEST_F(LevelLoadStepsTest, NewGameResetOnlyOnEntranceZero) {
    for (uint16_t entrance : {0, 1}) {
        SCOPED_TRACE(entrance);
        wram_word(EntranceNumber, entrance);
        Outcome o = run(lbl::CODE_8083B1, near_entry());
        // Entrance 0 ends as 235 through the stub of CODE_B88288, so the step must not restore the
        // 0 it tested.
        EXPECT_EQ(word(o, EntranceNumber), entrance == 0 ? 235 : 1);
        EXPECT_EQ(seen_names(), entrance == 0 ? (Names{"CODE_B88288", "CODE_B8923E"}) : Names{});
    }
}

// Bit 2 of LevelFlags is tested first. While it is clear, the entrance decides and bit 8 has no
// effect: 54, 61, 132 and 133 arm the light, their neighbours 55 and 134 do not. Once it is set,
// the entrance no longer matters, and bit 8 chooses between arming with the other palette id and
// spawning the sprite.
TEST_F(LevelLoadStepsTest, LightGimmickArmsOrSpawns) {
    const struct {
        const char* what;
        uint16_t level_flags, entrance;
        const char* palette; // nullptr: none
        uint16_t palette_a;
        bool spawns;
    } cases[] = {
        {"bit 2 clear, entrance 54", 0x0000, 54, "CODE_BDF1F0", 0x8CCE, false},
        {"bit 2 clear, entrance 61", 0x0100, 61, "CODE_BDF1F0", 0x8CCE, false},
        {"bit 2 clear, entrance 132", 0x0000, 132, "CODE_BDF1F0", 0x8CCE, false},
        {"bit 2 clear, entrance 133", 0x0000, 133, "CODE_BDF1F0", 0x8CCE, false},
        {"bit 2 clear, entrance 55", 0x0000, 55, nullptr, 0, false},
        {"bit 2 clear, entrance 134, bit 8 set", 0x0100, 134, nullptr, 0, false},
        {"bit 2 set, bit 8 clear, entrance 54", 0x0004, 54, "CODE_BDF1F0", 0x8F80, false},
        {"bit 2 set, bit 8 clear, entrance 7", 0x0004, 7, "CODE_BDF1F0", 0x8F80, false},
        {"bits 2 and 8 set", 0x0104, 54, nullptr, 0, true},
    };
    spawn_stub(Spawn::kOk, 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(LevelFlags, c.level_flags);
        wram_word(EntranceNumber, c.entrance);
        wram_word(GameStateFlags, 0);
        // A marker that differs from the armed value 5, so an untouched countdown can be told from
        // a written one.
        wram_word(LightCountdown, 0x0077);
        Outcome o = run(lbl::CODE_808447, near_entry());
        const bool armed = c.palette != nullptr;
        if (armed) {
            // The list is built only on this branch because a std::string cannot be made from a
            // null pointer. The ASSERT guards the index into seen_ below.
            ASSERT_EQ(seen_names(), Names{c.palette});
            EXPECT_EQ(seen_[0].a, c.palette_a);
        } else if (c.spawns) {
            EXPECT_EQ(seen_names(), (Names{"CODE_B5804C", "Player_GetIndexOffset_Far"}));
        } else {
            EXPECT_EQ(seen_names(), Names{});
        }
        EXPECT_EQ(word(o, LightCountdown), armed ? 5 : 0x0077);
        EXPECT_EQ(word(o, GameStateFlags), armed ? 0x0100 : 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(LevelLoadStepsTest, ExtraSpriteAtTheActiveHeroOrNoneWhenTheSpawnFails) {
    const struct {
        const char* what;
        Spawn how;
        // 0xFFFF matches no slot in the loop below, so such a row expects every checked slot to
        // stay zero.
        uint16_t selector, slot_written;
    } cases[] = {
        {"spawned, first hero", Spawn::kOk, 1, 10},
        {"spawned, second hero", Spawn::kOk, 2, 10},
        {"no VRAM block: nothing written", Spawn::kNoVram, 1, 0xFFFF},
        {"no slot: nothing written, slot 0 neither", Spawn::kNoSlot, 2, 0xFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        spawn_stub(c.how, 10);
        wram_word(LevelFlags, 0x0104);
        wram_word(ActiveHeroSelector, c.selector);
        // The two heroes get different x positions, so the copied value tells which of them was
        // used.
        wram_word(SpriteXPos + 2, 0x0120);
        wram_word(SpriteXPos + 4, 0x0340);
        Outcome o = run(lbl::CODE_808447, near_entry());
        // A failed spawn returns at once: no hero lookup either.
        ASSERT_EQ(seen_names(), c.how == Spawn::kOk ? (Names{"CODE_B5804C", "Player_GetIndexOffset_Far"})
                                                    : Names{"CODE_B5804C"});
        EXPECT_EQ(seen_[0].y, 0x8817);
        const uint16_t x = c.selector == 2 ? 0x0340 : 0x0120;
        // Slots are byte offsets of words, hence the step of 2. Slot 0 is included to catch a
        // failed spawn whose 0 is used as an index. The failing rows expect slot 10 empty although
        // earlier rows wrote it, so each run must start from the fixture's words and not from the
        // last outcome.
        for (uint16_t slot = 0; slot <= 28; slot += 2) {
            if (slot == 2 || slot == 4) continue; // the heroes' own x words
            const bool written = slot == c.slot_written;
            EXPECT_EQ(word(o, SpriteXPos + slot), written ? x : 0) << slot;
            EXPECT_EQ(word(o, SpriteYPos + slot), written ? 0x0200 : 0) << slot;
            EXPECT_EQ(word(o, SpriteState + slot), written ? 2 : 0) << slot;
        }
    }
    // The mend acts on the cartridge's bytes as on the translation.
    spawn_stub(Spawn::kNoSlot, 10);
    // LevelFlags still holds 0x0104 from the last row, so this run takes the spawn path and fails
    // there.
    run_differential(lbl::CODE_808447, near_entry());
}

TEST_F(LevelLoadStepsTest, EveryBlockResumes) {
    spawn_stub(Spawn::kOk, 10);
    // Bit 6 together with the carried type below leads CODE_80838C through its longest path, with
    // the offset lookup.
    wram_word(LevelFlags, 0x0041);
    wram_word(CarriedMountType, 9);
    wram_word(SceneMode, 7);
    wram_word(SpawnedSpriteSlot, 2);
    for (const KitLabel* r : {&lbl::CODE_808364, &lbl::CODE_80838C, &lbl::CODE_808503, &lbl::CODE_8083B1})
        expect_every_yield_resumes(*r, near_entry());
    // CODE_808447 needs two runs, as spawning and arming exclude each other: 0x0104 spawns, 0x0004
    // arms the light for any entrance.
    wram_word(LevelFlags, 0x0104);
    expect_every_yield_resumes(lbl::CODE_808447, near_entry());
    wram_word(LevelFlags, 0x0004);
    expect_every_yield_resumes(lbl::CODE_808447, near_entry());
}

} // namespace
