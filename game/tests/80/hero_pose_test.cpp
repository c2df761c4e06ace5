// The active hero's set-up at level start: the state and animation by entry
// kind with and without a mount, and the mount's creation (script by type,
// mount word, link, palette exchange, position, display words, riding
// animation), also for the second hero and when the spawn fails.
#include "level_flow_fixture.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using namespace level_flow;
using namespace wram;

constexpr uint16_t kDisplayWord = 0x0B8D;
constexpr uint16_t kMountLink = 0x1375;

class HeroPoseTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        callee(lbl::Player_SetAnimation, StubReturn::kRtl);
        callee(lbl::CODE_BE8092, StubReturn::kRtl);
        // The script choice of the mount type in $0516.
        callee(lbl::CODE_808686, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t type = wram16(cpu, 0x0516);
            cpu->a = type;
            cpu->y = type == 10 ? 0x888B : type == 11 ? 0x88B7 : type == 12 ? 0x88E3 : 0x885F;
        });
        spawn(10);
        wram_word(SpriteType + 2, 1);
        wram_word(SpriteType + 4, 2);
    }
    // The spawn: slot `slot` (0: none free) gets the type and attribute word
    // a mount's script gives it.
    void spawn(uint16_t slot) {
        callee(lbl::CODE_B5804C, StubReturn::kRtl, [slot](RecompCpu* cpu) {
            set_wram16(cpu, 0x86, slot);
            if (slot) {
                set_wram16(cpu, 0x0D45 + slot, wram16(cpu, 0x0516));
                set_wram16(cpu, 0x0C69 + slot, 0x0600);
            }
            cpu->flag_c = slot == 0;
            cpu->x = 0x7777;
            cpu->y = 0x7777;
        });
    }
    Outcome pose(uint16_t hero_slot, uint16_t kind) {
        wram_word(CurrentSpriteSlot, hero_slot);
        Entry e = near_entry();
        e.a = kind;
        return run(lbl::CODE_8085B7, e);
    }
};

TEST_F(HeroPoseTest, WithoutAMount) {
    const struct {
        uint16_t slot, kind, state, animation;
    } cases[] = {{2, 1, 0x31, 3}, {4, 1, 0x31, 3}, {2, 2, 0x41, 3}, {2, 3, 0x46, 2}, {2, 0, 0x99, 9},
                 {4, 0, 0x99, 1}, {2, 8, 0x99, 9}, {4, 8, 0x99, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " kind " << c.kind);
        wram_word(SpriteState + c.slot, 0x99);
        Outcome o = pose(c.slot, c.kind);
        ASSERT_EQ(seen_names(), Names{"Player_SetAnimation"});
        EXPECT_EQ(seen_[0].a, c.animation);
        EXPECT_EQ(word(o, SpriteState + c.slot), c.state);
        EXPECT_EQ(word(o, kDisplayWord + c.slot), 0x00E4);
        EXPECT_EQ(word(o, HeroIndex), c.slot - 2);
        EXPECT_EQ(word(o, ScratchPosition), c.kind);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroPoseTest, WithAMountTheRidingStateAndTheMount) {
    const struct {
        uint16_t slot, kind, type, state, script;
    } cases[] = {{2, 0, 9, 0x14, 0x885F}, {2, 2, 10, 0x14, 0x888B}, {2, 1, 11, 0x31, 0x88B7},
                 {4, 3, 12, 0x46, 0x88E3}, {2, 3, 0x51, 0x46, 0x885F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " kind " << c.kind << " type " << c.type);
        const uint16_t index = c.slot - 2;
        wram_word(HeroInputWords + index, 1);
        wram_word(HeroInputWords + (index ^ 2), 0x3333);
        wram_word(HeroInputWords + 4, c.type);
        wram_word(SpriteAttributes + c.slot, 0x2A40);
        wram_word(SpriteXPos + c.slot, 0x0123);
        wram_word(SpriteYPos + c.slot, 0x0456);
        Outcome o = pose(c.slot, c.kind);
        ASSERT_EQ(seen_names(), (Names{"CODE_808686", "CODE_B5804C", "CODE_BE8092"}));
        EXPECT_EQ(seen_[1].y, c.script);
        EXPECT_EQ(seen_[2].a, 0x001E);
        EXPECT_EQ(word(o, SpriteState + c.slot), c.state);
        EXPECT_EQ(word(o, HeroInputWords + index), 10);
        EXPECT_EQ(word(o, HeroInputWords + (index ^ 2)), 0x3333);
        EXPECT_EQ(word(o, kMountLink + 10), c.slot);
        EXPECT_EQ(word(o, SpriteAttributes + c.slot), 0x2640);
        EXPECT_EQ(word(o, SpriteAttributes + 10), 0x0A00);
        EXPECT_EQ(word(o, SpriteXPos + 10), 0x0123);
        EXPECT_EQ(word(o, SpriteYPos + 10), 0x0456);
        EXPECT_EQ(word(o, kDisplayWord + c.slot), 0x00DC);
        EXPECT_EQ(word(o, kDisplayWord + 10), 0x00E4);
        EXPECT_EQ(word(o, SpawnedSpriteSlot), 10);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// A failed spawn (no free slot) leaves the hero without a mount: the mount
// word 0, no riding animation, and no word of slot 0 or of a free slot
// written. Interpreted too: the mend acts on the cartridge's bytes.
TEST_F(HeroPoseTest, NoFreeSlotLeavesTheHeroWithoutAMount) {
    spawn(0);
    wram_word(HeroInputWords, 2);
    wram_word(HeroInputWords + 4, 9);
    wram_word(SpriteAttributes, 0x0400);
    wram_word(SpriteAttributes + 2, 0x2A40);
    wram_word(SpriteXPos + 2, 0x0123);
    wram_word(kDisplayWord + 2, 0x0055);
    Outcome o = pose(2, 0);
    EXPECT_EQ(seen_names(), (Names{"CODE_808686", "CODE_B5804C"}));
    EXPECT_EQ(word(o, HeroInputWords), 0);
    EXPECT_EQ(word(o, SpriteState + 2), 0x14);
    EXPECT_EQ(word(o, SpriteAttributes + 2), 0x2A40);
    EXPECT_EQ(word(o, kDisplayWord + 2), 0x0055);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    for (uint16_t slot = 0; slot <= 28; slot += 2) {
        if (slot == 2 || slot == 4) continue;
        EXPECT_EQ(word(o, kMountLink + slot), 0) << slot;
        EXPECT_EQ(word(o, SpriteXPos + slot), 0) << slot;
        EXPECT_EQ(word(o, kDisplayWord + slot), 0) << slot;
        EXPECT_EQ(word(o, SpriteAttributes + slot), slot == 0 ? 0x0400 : 0) << slot;
    }
    wram_word(CurrentSpriteSlot, 2);
    run_differential(lbl::CODE_8085B7, near_entry());
}

TEST_F(HeroPoseTest, EveryBlockResumes) {
    wram_word(CurrentSpriteSlot, 2);
    expect_every_yield_resumes(lbl::CODE_8085B7, [] {
        Entry e = near_entry();
        e.a = 1;
        return e;
    }());
    wram_word(CurrentSpriteSlot, 4);
    wram_word(HeroInputWords + 2, 1);
    wram_word(HeroInputWords + 4, 12);
    expect_every_yield_resumes(lbl::CODE_8085B7, near_entry()); // on through CODE_80862B
}

} // namespace
