// The far animation entries: the pose cycle, the animation of the spawned
// sprite, the animations by sprite type, the mount animation and the hero
// animation by mount type.
#include "animation_engine_fixture.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <vector>

namespace {

using namespace anim_test;

// Fixture for the entries that choose a number or a slot and then, in most cases, run into
// Anim_Start or Player_SetAnimation. It makes high animation numbers startable and can list where
// a run may stop.
class AnimFarEntryTest : public AnimationTest {
protected:
    // The base setup comes first, and the words for numbers 0-11 stay as it left them. From 12 up
    // each table word names script 2, so any such start shows frame $31. Going up to $FF covers
    // second-hero numbers too, such as $3C + $68 = $A4.
    void SetUp() override {
        AnimationTest::SetUp();
        // Every other animation number runs script 2 (5 x frame $31).
        for (unsigned n = 12; n < 0x100; ++n) rom_word(0xBE8572 + 2 * n, kScript2);
    }
    // Collects the block address of each yield point, so a test can require a stop at the block
    // that follows the engine's return.
    std::vector<uint32_t> stops(const KitLabel& l, const Entry& e) {
        std::vector<uint32_t> s;
        for (const routine_test::YieldPoint& p : yield_points(l, e)) s.push_back(p.block);
        return s;
    }
};

// One input state and the step, 0-63, it must select.
struct PoseCase {
    uint16_t frame_counter, phase, attr;
    unsigned step;
};

TEST_F(AnimFarEntryTest, PoseCycleStepsEveryOtherFrameAndFlipsInTheSecondHalf) {
    // The step is (frame counter / 2 + phase) modulo 64. Counter $0010 with phase 40 gives 8 + 40
    // = 48; counter $007E with phase $7FC1 gives $3F + $7FC1 = $8000, which is step 0. Counters 0
    // and 1 share a step.
    const PoseCase cases[] = {
        {0x0000, 0, 0x0000, 0},       {0x0001, 0, 0x0000, 0},      {0x0002, 0, 0x0000, 1},
        {0xFFFF, 0, 0x0000, 63},      {0x0000, 32, 0x0000, 32},    {0x0010, 40, 0xBFFF, 48},
        {0x0020, 5, 0xFFFF, 21},      {0x007E, 0x7FC1, 0x4000, 0},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.step);
        wram_word(wram::FrameCounter, c.frame_counter);
        slot_word(wram::PosePhase, c.phase);
        slot_word(wram::SpriteAttributes, c.attr);
        Outcome o = run_differential(lbl::CODE_BE8000, far_call());
        // The expected words rise with the step, so reading a neighbouring table entry would fail
        // the test.
        EXPECT_EQ(slot(o, wram::SpriteWorkWord), 0x1000 + c.step);
        EXPECT_EQ(slot(o, wram::SpriteFrame), 0x2000 + c.step);
        // Steps 32-63 set bit $4000 and the others clear it, whatever it was before; the remaining
        // attribute bits pass through. Attributes $BFFF at step 48 become $FFFF, and $FFFF at step
        // 21 becomes $BFFF.
        uint16_t flip = c.step >= 32 ? 0x4000 : 0;
        EXPECT_EQ(slot(o, wram::SpriteAttributes), (c.attr & ~0x4000) | flip);
        EXPECT_EQ(o.cpu.a, (c.attr & ~0x4000) | flip);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, 4 * c.step);
        EXPECT_EQ(o.cpu.db, 0x80);
        Outcome d = run_direct(CODE_BE8000_M0X0, lbl::CODE_BE8000, far_call());
        // Expects one more cycle for each of the two table reads whose index leaves the page of
        // its base. The read at $D828 does so from step 54 and the one at $D826 from step 55, so
        // among these cases only step 63 adds any, and it adds two.
        unsigned cross = (((0xD826 + 4 * c.step) ^ 0xD826) & 0xFF00 ? 1 : 0) +
                         (((0xD828 + 4 * c.step) ^ 0xD828) & 0xFF00 ? 1 : 0);
        EXPECT_EQ(d.clocks, (94u + cross) * 6u);
    }
}

TEST_F(AnimFarEntryTest, SpawnedSpriteAnimationRestoresBothSlotWords) {
    // The two slots differ, so an animation started on the wrong sprite, or a slot word left
    // swapped, shows up below.
    wram_word(wram::CurrentSpriteSlot, 2);
    wram_word(wram::SpawnedSpriteSlot, 6);
    Outcome o = run_differential(lbl::CODE_BE802F, far_call(1));
    EXPECT_EQ(word(o, wram::AnimNumber + 6), 1);
    EXPECT_EQ(word(o, wram::SpriteFrame + 6), 0x0021);
    EXPECT_EQ(word(o, wram::AnimNumber + 2), 0);
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), 2);
    EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), 6);
    // A ends with the current slot that was put back.
    EXPECT_EQ(o.cpu.a, 2);
    EXPECT_EQ(o.cpu.db, 0xBE);
    std::vector<uint32_t> s = stops(lbl::CODE_BE802F, far_call(1));
    // The restoring code after the engine's return must itself be a stop, or a run paused inside
    // the engine could not come back to it.
    EXPECT_NE(std::find(s.begin(), s.end(), 0xBE803Du), s.end());
    expect_every_yield_resumes(lbl::CODE_BE802F, far_call(1));
}

TEST_F(AnimFarEntryTest, AnimationsByTypeOffsetTheBase) {
    struct Case {
        const KitLabel* entry;
        uint16_t base, type, started;
    };
    // The number started is base + type - $22 for CODE_BE8044 and base + type - 9 for CODE_BE8086:
    // $20 + $24 - $22 = $22, and $30 + $0C - 9 = $33. The first case of each pair has an offset of
    // zero.
    const Case cases[] = {
        {&lbl::CODE_BE8044, 0x20, 0x22, 0x20}, {&lbl::CODE_BE8044, 0x20, 0x24, 0x22},
        {&lbl::CODE_BE8086, 0x30, 0x09, 0x30}, {&lbl::CODE_BE8086, 0x30, 0x0C, 0x33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry->name);
        SCOPED_TRACE(c.type);
        slot_word(wram::SpriteType, c.type);
        Outcome o = run_differential(*c.entry, far_call(c.base));
        EXPECT_EQ(slot(o, wram::AnimNumber), c.started);
        EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0031);
        EXPECT_EQ(o.cpu.db, 0xBE);
        // This entry leaves its base in RoutinePointer. The word survives the start because script
        // 2 installs no per-frame routine and the runner then leaves RoutinePointer alone.
        if (c.entry == &lbl::CODE_BE8044) {
            EXPECT_EQ(word(o, wram::RoutinePointer), c.base);
        }
        expect_every_yield_resumes(*c.entry, far_call(c.base));
    }
}

TEST_F(AnimFarEntryTest, MountAnimationResumesOrStarts) {
    const uint16_t mount = 6;
    for (uint16_t hero : {0, 2}) {
        SCOPED_TRACE(hero);
        // $20 for the first hero, $88 for the second.
        const uint16_t number = static_cast<uint16_t>(0x20 + (hero ? 0x68 : 0));
        wram_word(wram::HeroIndex, hero);
        wram_word(wram::HeroInputWords + hero, mount);
        // Marker values: a restart would overwrite the timer and the script pointer, so finding
        // them unchanged proves that the animation was only resumed.
        wram_word(wram::AnimTimer + mount, 0x0123);
        wram_word(wram::AnimScriptPointer + mount, 0x4567);
        // Already playing, rate 0: only the rate changes.
        wram_word(wram::AnimNumber + mount, number);
        wram_word(wram::AnimRate + mount, 0);
        Outcome resumed = run_differential(lbl::CODE_BE8054, far_call(0x20));
        EXPECT_EQ(word(resumed, wram::AnimRate + mount), 0x0100);
        EXPECT_EQ(word(resumed, wram::AnimTimer + mount), 0x0123);
        EXPECT_EQ(word(resumed, wram::AnimScriptPointer + mount), 0x4567);
        EXPECT_EQ(word(resumed, wram::RoutinePointer), number);
        // The caller's data bank is still in place, as the engine was not entered.
        EXPECT_EQ(resumed.cpu.db, 0x80);
        Outcome d = run_direct(CODE_BE8054_M0X0, lbl::CODE_BE8054, far_call(0x20));
        // The terms are cycle counts of the blocks passed, at 6 clocks a cycle: 52 cycles for the
        // first hero and 56 for the second, whose offset block costs 5 instead of 1.
        EXPECT_EQ(d.clocks, (hero ? 6u + 5u + 22u + 7u + 1u + 15u : 6u + 1u + 22u + 7u + 1u + 15u) * 6u);
        // Already playing at a non-zero rate: nothing but DP $7A.
        wram_word(wram::AnimRate + mount, 0x0080);
        Outcome kept = run_differential(lbl::CODE_BE8054, far_call(0x20));
        EXPECT_EQ(word(kept, wram::AnimRate + mount), 0x0080);
        EXPECT_EQ(word(kept, wram::RoutinePointer), number);
        d = run_direct(CODE_BE8054_M0X0, lbl::CODE_BE8054, far_call(0x20));
        // With a running rate the store is skipped, leaving 42 or 46 cycles.
        EXPECT_EQ(d.clocks, (hero ? 6u + 5u + 22u + 7u + 6u : 6u + 1u + 22u + 7u + 6u) * 6u);
        // Another animation: started on the mount, the current slot restored.
        wram_word(wram::AnimNumber + mount, 0x0005);
        // Number 5 matches neither $20 nor $88, so both heroes take the start path.
        Outcome started = run_differential(lbl::CODE_BE8054, far_call(0x20));
        EXPECT_EQ(word(started, wram::AnimNumber + mount), number);
        EXPECT_EQ(word(started, wram::AnimRate + mount), 0x0100);
        EXPECT_EQ(word(started, wram::SpriteFrame + mount), 0x0031);
        EXPECT_EQ(word(started, wram::CurrentSpriteSlot), kSlot);
        // The current sprite's own number stays untouched although its slot word was borrowed for
        // the start.
        EXPECT_EQ(slot(started, wram::AnimNumber), 0);
        std::vector<uint32_t> s = stops(lbl::CODE_BE8054, far_call(0x20));
        EXPECT_NE(std::find(s.begin(), s.end(), 0xBE8082u), s.end());
        expect_every_yield_resumes(lbl::CODE_BE8054, far_call(0x20));
    }
}

TEST_F(AnimFarEntryTest, HeroAnimationByMountType) {
    const uint16_t mount = 6;
    // Type $0B adds 2 to the base: $3A + $0B - 9 = $3C.
    wram_word(wram::SpriteType + mount, 0x0B);
    for (uint16_t hero : {0, 2}) {
        SCOPED_TRACE(hero);
        wram_word(wram::HeroIndex, hero);
        wram_word(wram::HeroInputWords + hero, mount);
        Outcome o = run_differential(lbl::CODE_BE8092, far_call(0x3A));
        EXPECT_EQ(word(o, wram::HeroAnimation + hero), 0x3C);
        // HeroAnimation keeps the number without the offset, while the sprite plays $3C + $68 =
        // $A4 for the second hero. The mount supplies only its type and starts nothing.
        EXPECT_EQ(slot(o, wram::AnimNumber), hero ? 0xA4 : 0x3C);
        EXPECT_EQ(word(o, wram::AnimNumber + mount), 0);
        EXPECT_EQ(word(o, wram::RoutinePointer), 0x3A);
        expect_every_yield_resumes(lbl::CODE_BE8092, far_call(0x3A));
    }
}

// The entries that end in the engine charge their own blocks on top of what
// the engine's run costs when called directly with the same number and slot.
TEST_F(AnimFarEntryTest, EntriesChargeTheirBlocksOnTopOfTheEngine) {
    const uint16_t mount = 6;
    slot_word(wram::SpriteType, 0x24);
    wram_word(wram::SpriteType + mount, 0x0B);
    wram_word(wram::HeroInputWords, mount);
    wram_word(wram::SpawnedSpriteSlot, mount);
    // These reference runs use the numbers the entries will arrive at: $20 + $24 - $22 = $22, $08
    // + $24 - 9 = $23 and $3A + $0B - 9 = $3C. A different number could run another script and
    // spoil the difference.
    uint64_t start_22 = run_direct(Anim_Start_M0X0, lbl::Anim_Start, far_call(0x22)).clocks;
    uint64_t start_23 = run_direct(Anim_Start_M0X0, lbl::Anim_Start, far_call(0x23)).clocks;
    uint64_t set_3c = run_direct(Player_SetAnimation_M0X0, lbl::Player_SetAnimation, far_call(0x3C)).clocks;
    EXPECT_EQ(run_direct(CODE_BE8044_M0X0, lbl::CODE_BE8044, far_call(0x20)).clocks, start_22 + 27u * 6u);
    EXPECT_EQ(run_direct(CODE_BE8086_M0X0, lbl::CODE_BE8086, far_call(0x08)).clocks, start_23 + 19u * 6u);
    EXPECT_EQ(run_direct(CODE_BE8092_M0X0, lbl::CODE_BE8092, far_call(0x3A)).clocks, set_3c + 31u * 6u);
    // The spawned sprite's and the mount's animations run Anim_Start on slot 6.
    uint64_t spawned = run_direct(CODE_BE802F_M0X0, lbl::CODE_BE802F, far_call(0x22)).clocks;
    uint64_t mounted = run_direct(CODE_BE8054_M0X0, lbl::CODE_BE8054, far_call(0x22)).clocks;
    // Moved only after both runs above, which need a current slot other than the mount; the direct
    // start needs slot 6 itself to give a comparable cost.
    wram_word(wram::CurrentSpriteSlot, mount);
    uint64_t start_on_mount = run_direct(Anim_Start_M0X0, lbl::Anim_Start, far_call(0x22)).clocks;
    EXPECT_EQ(spawned, start_on_mount + (32u + 24u) * 6u);
    // The mount's entry adds 71 cycles around the engine, against 56 for the spawned sprite's.
    EXPECT_EQ(mounted, start_on_mount + (6u + 1u + 22u + 1u + 26u + 15u) * 6u);
}

} // namespace
