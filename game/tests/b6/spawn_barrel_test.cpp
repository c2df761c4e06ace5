// The enemy spawn barrel (CODE_B696E6 and its states CODE_B696F6, CODE_B697A6,
// CODE_B6980A, with CODE_B6981A and CODE_B697EE) and its release routines
// (CODE_B6986B, CODE_B6987B, CODE_B6988B, CODE_B6989B with CODE_B698DB and
// CODE_B698AB): the attempt rules, the failed release effect, hits, the
// delays, the effect's direction, the release placement and speeds, and a
// barrel working through a looping list over many frames.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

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
using sprite_states::TypeParam1491;
using sprite_states::TypeParam14C5;
using Names = std::vector<std::string>;

constexpr uint16_t kBarrel = 0x0010;  // the barrel's slot offset
constexpr uint16_t kHero = 0x0002;    // the active hero's slot offset
constexpr uint16_t kEffect = 0x0020;  // where the release effect is spawned
constexpr uint16_t kEnemy = 0x000C;   // where a release routine's enemy is spawned
constexpr uint16_t kList = 0xE800;    // the release list in bank $B6
constexpr uint16_t kBarrelX = 0x0300, kBarrelY = 0x0180;
constexpr uint16_t kScriptSpeed = 0x0123;  // the Y speed the spawned sprites' scripts give

void set_wram16(RecompCpu* cpu, uint32_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class SpawnBarrelTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B696E6, lbl::CODE_B696F6, lbl::CODE_B697A6, lbl::CODE_B697EE, lbl::CODE_B6980A,
                      lbl::CODE_B6981A, lbl::CODE_B6986B, lbl::CODE_B6987B, lbl::CODE_B6988B, lbl::CODE_B6989B,
                      lbl::CODE_B698AB, lbl::CODE_B698DB});
        rom_word(0xB696F0, 0x96F6); // the state table
        rom_word(0xB696F2, 0x97A6);
        rom_word(0xB696F4, 0x980A);
        const uint16_t effect_offsets[] = {0x0010, 0x0008, 0xFFF0, 0x0004, 0x0020, 0xFFE0, 0x0000, 0x0030};
        const uint16_t release_offsets[] = {0x0018, 0x0002, 0xFFE8, 0x0003, 0x0020, 0x0000, 0x0000, 0xFFF8};
        for (int i = 0; i < 8; ++i) {
            rom_word(0xB6985B + 2 * i, effect_offsets[i]);
            rom_word(0xB6984B + 2 * i, release_offsets[i]);
        }
        // Two records looping: CODE_B6986B (delay 5, parameter $FE00), then
        // CODE_B6988B (delay 3, parameter $0180), then back to the first.
        const uint16_t list[] = {0x986B, 0x0005, 0xFE00, 0x988B, 0x0003, 0x0180, 0x0000, kList};
        for (int i = 0; i < 8; ++i) rom_word(0xB60000u | static_cast<uint16_t>(kList + 2 * i), list[i]);

        stub(lbl::CODE_B696D2, StubReturn::kRts);
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = kHero; });
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [this](RecompCpu* cpu) { spawn(cpu, effect_free_, kEffect); });
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [this](RecompCpu* cpu) { spawn(cpu, enemy_free_, kEnemy); });
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->db = 0xBE; });
        stub(lbl::CODE_BDF421, StubReturn::kRtl);

        wram_word(CurrentSpriteSlot, kBarrel);
        wram_word(SpriteType + kBarrel, 0x004C);
        wram_word(sprite_slots::PlacementIndex + kBarrel, 0x0003);
        wram_word(SpriteXPos + kBarrel, kBarrelX);
        wram_word(SpriteYPos + kBarrel, kBarrelY);
        wram_word(TypeParam1375 + kBarrel, kList);
        hero_at(kBarrelX + 0x0040);
    }
    // Stands in for the game's spawn routines (CODE_B5802F for the effect,
    // CODE_B5804C for the enemy) and leaves what they leave: A = 0; carry
    // set when no slot is free; else carry clear, the new slot in
    // SpawnedSpriteSlot with type $0011, source $8000, the script's Y speed
    // and attribute word, and DB = $B5.
    static void spawn(RecompCpu* cpu, bool free, uint16_t slot) {
        cpu->a = 0;
        if (!free) {
            cpu->flag_c = 1;
            return;
        }
        set_wram16(cpu, SpawnedSpriteSlot, slot);
        set_wram16(cpu, SpriteType + slot, 0x0011);
        set_wram16(cpu, sprite_slots::PlacementIndex + slot, 0x8000);
        set_wram16(cpu, SpriteYSpeed + slot, kScriptSpeed);
        set_wram16(cpu, SpriteAttributes + slot, 0x3021);
        cpu->db = 0xB5;
        cpu->flag_c = 0;
    }
    void hero_at(uint16_t x) { wram_word(SpriteXPos + kHero, x); }
    void state(uint16_t s, uint16_t timer, uint16_t flags = 0) {
        wram_word(SpriteState + kBarrel, s);
        wram_word(TypeParam13E9 + kBarrel, timer);
        wram_word(TypeParam1491 + kBarrel, flags);
    }
    void code_spawned(uint16_t slot, uint16_t source = 0x8000, uint16_t type = 0x0011) {
        wram_word(SpriteType + slot, type);
        wram_word(sprite_slots::PlacementIndex + slot, source);
    }
    static Entry main_entry() {
        Entry e;
        e.jsl = true;
        e.x = 4 * 0x4C;
        return e;
    }
    static Entry next_frame(const Outcome& o) {
        Entry e = routine_test::continuing(o);
        e.jsl = true;
        e.x = 4 * 0x4C;
        return e;
    }
    bool effect_free_ = true, enemy_free_ = true;
};

TEST_F(SpawnBarrelTest, ListingsStayWhole) {
    routine_test::expect_rom_holds_listings({"CODE_B696E6", "CODE_B696F6", "CODE_B697A6", "CODE_B697EE", "CODE_B6980A",
                               "CODE_B6981A", "CODE_B6986B", "CODE_B6987B", "CODE_B6988B", "CODE_B6989B",
                               "CODE_B698AB", "CODE_B698DB"},
                              [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(SpawnBarrelTest, AttemptNeedsTheActiveHeroAtLeast48PixelsAway) {
    const struct {
        int dx;
        bool attempt;
    } cases[] = {{48, true}, {-48, true}, {47, false}, {-47, false}, {0, false}, {200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        hero_at(static_cast<uint16_t>(kBarrelX + c.dx));
        state(0, 0, 0x8002);
        Outcome o = run_differential(lbl::CODE_B696E6, main_entry());
        EXPECT_EQ(word(o, TypeParam13E9 + kBarrel), 0x0010);
        if (c.attempt) {
            EXPECT_EQ(word(o, SpriteState + kBarrel), 1);
            EXPECT_EQ(word(o, TypeParam1491 + kBarrel), 0x0002); // skip flag cleared
            EXPECT_EQ(call_names(o), (Names{"CODE_B696D2", "Player_GetIndexOffset_Far", "CODE_B5802F",
                                            "Sound_QueueSFX_Far"}));
            ASSERT_GE(o.calls.size(), 4u);
            EXPECT_EQ(o.calls[3].a, 0x0026);
            EXPECT_EQ(o.calls[2].y, 0x89ED);
            EXPECT_EQ(o.cpu.db, 0xB5);
        } else {
            EXPECT_EQ(word(o, SpriteState + kBarrel), 0);
            EXPECT_EQ(word(o, TypeParam1491 + kBarrel), 0x8002);
            EXPECT_EQ(call_names(o), (Names{"CODE_B696D2", "Player_GetIndexOffset_Far"}));
        }
    }
}

TEST_F(SpawnBarrelTest, AtMostTwoCodeSpawnedSpritesInSlots6To28) {
    const struct {
        const char* what;
        std::vector<uint16_t> spawned;
        bool attempt;
    } cases[] = {{"two", {6, 28}, true}, {"three", {6, 14, 28}, false}, {"none", {}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint16_t s : c.spawned) code_spawned(s);
        // Not counted: slots 2 and 4, slots 30 and up, a placed sprite, a free slot.
        code_spawned(4);
        code_spawned(30);
        code_spawned(32);
        code_spawned(18, 0x0005);
        code_spawned(20, 0x8000, 0x0000);
        state(0, 0);
        Outcome o = run_differential(lbl::CODE_B696E6, main_entry());
        EXPECT_EQ(word(o, SpriteState + kBarrel), c.attempt ? 1 : 0);
        EXPECT_EQ(word(o, TypeParam1491 + kBarrel), c.attempt ? 0 : 0x8000);
        for (uint16_t s : c.spawned) code_spawned(s, 0, 0);
    }
}

TEST_F(SpawnBarrelTest, EffectPlacedByDirectionCodeAndTurnedForCode1) {
    for (uint16_t code = 0; code < 4; ++code) {
        SCOPED_TRACE(code);
        state(0, 0, static_cast<uint16_t>(0x7FFC | code)); // bits 2-14 do not matter
        Outcome o = run_differential(lbl::CODE_B696E6, main_entry());
        const uint16_t dx = rom_byte(0xB6985B + 4 * code) | rom_byte(0xB6985C + 4 * code) << 8;
        const uint16_t dy = rom_byte(0xB6985D + 4 * code) | rom_byte(0xB6985E + 4 * code) << 8;
        EXPECT_EQ(word(o, SpriteXPos + kEffect), static_cast<uint16_t>(kBarrelX + dx));
        EXPECT_EQ(word(o, SpriteYPos + kEffect), static_cast<uint16_t>(kBarrelY + dy));
        EXPECT_EQ(word(o, ScratchPointer), static_cast<uint16_t>(kBarrelX + dx));
        EXPECT_EQ(word(o, SpriteYSpeed + kEffect), code == 1 ? static_cast<uint16_t>(-kScriptSpeed) : kScriptSpeed);
    }
}

TEST_F(SpawnBarrelTest, FailedEffectSpawnSkipsTheRecordButAdvancesTheList) {
    effect_free_ = false;
    state(0, 0);
    Outcome a = run_differential(lbl::CODE_B696E6, main_entry());
    EXPECT_EQ(word(a, SpriteState + kBarrel), 1);
    EXPECT_EQ(word(a, TypeParam1491 + kBarrel), 0x8000);
    EXPECT_EQ(word(a, TypeParam13E9 + kBarrel), 0x0010);
    EXPECT_EQ(call_names(a), (Names{"CODE_B696D2", "Player_GetIndexOffset_Far", "CODE_B5802F"}));
    // The release step: the record's delay and parameter, no release routine.
    Outcome b = a;
    b.wram[TypeParam13E9 + kBarrel] = 0;
    b.wram[TypeParam13E9 + kBarrel + 1] = 0;
    Outcome o = run_translated(lbl::CODE_B696E6, next_frame(b));
    EXPECT_EQ(call_names(o), (Names{"CODE_B696D2"}));
    EXPECT_EQ(word(o, SpriteState + kBarrel), 0);
    EXPECT_EQ(word(o, TypeParam13E9 + kBarrel), 0x0005);
    EXPECT_EQ(word(o, TypeParam14C5 + kBarrel), 0xFE00);
    EXPECT_EQ(word(o, TypeParam1375 + kBarrel), kList + 6);
    EXPECT_EQ(o.cpu.db, 0xB6);
}

TEST_F(SpawnBarrelTest, HitOnTheFiringFrameKnocksOutWithoutAnAttemptOrRelease) {
    for (uint16_t s : {0, 1}) {
        SCOPED_TRACE(s);
        state(s, 0);
        wram_word(SpriteEvent + kBarrel, 0x0020);
        wram_word(hitbox::CollisionClass + kBarrel, 0x0005);
        Outcome o = run_differential(lbl::CODE_B696E6, main_entry());
        EXPECT_EQ(call_names(o), (Names{"CODE_B696D2", "Anim_Start"}));
        ASSERT_GE(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[1].a, 0x0156);
        EXPECT_EQ(word(o, SpriteState + kBarrel), 2);
        EXPECT_EQ(word(o, TypeParam13E9 + kBarrel), 0); // not decremented
        EXPECT_EQ(word(o, TypeParam1375 + kBarrel), kList);
        EXPECT_EQ(word(o, SpriteEvent + kBarrel), 0);
        EXPECT_EQ(word(o, hitbox::CollisionClass + kBarrel), 0);
        EXPECT_EQ(word(o, SpriteYSpeed + kBarrel), 0x0600);
        EXPECT_EQ(word(o, SpriteSlideWord + kBarrel), 0x00F4);
    }
    // Another event is neither acted on nor cleared.
    state(0, 5);
    wram_word(SpriteEvent + kBarrel, 0x0001);
    Outcome o = run_differential(lbl::CODE_B696E6, main_entry());
    EXPECT_EQ(word(o, SpriteEvent + kBarrel), 1);
    EXPECT_EQ(word(o, SpriteState + kBarrel), 0);
    EXPECT_EQ(word(o, TypeParam13E9 + kBarrel), 4);
    EXPECT_EQ(call_names(o), (Names{"CODE_B696D2", "CODE_BDF4EE"}));
}

TEST_F(SpawnBarrelTest, TimerFiresOnTheDecrementThatSetsBit15) {
    const struct {
        uint16_t timer;
        bool fires;
    } cases[] = {{0x0000, true}, {0x0001, false}, {0x8000, false}, {0x8001, true}, {0xFFFF, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        state(0, c.timer);
        Outcome o = run_differential(lbl::CODE_B696E6, main_entry());
        EXPECT_EQ(word(o, SpriteState + kBarrel), c.fires ? 1 : 0);
        EXPECT_EQ(word(o, TypeParam13E9 + kBarrel), c.fires ? 0x0010 : static_cast<uint16_t>(c.timer - 1));
    }
}

TEST_F(SpawnBarrelTest, KnockedOutStateMovesAnimatesAndIgnoresEvents) {
    state(2, 0);
    wram_word(SpriteEvent + kBarrel, 0x0020);
    Outcome o = run_differential(lbl::CODE_B696E6, main_entry());
    EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
    ASSERT_GE(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 0x0064);
    EXPECT_EQ(word(o, SpriteEvent + kBarrel), 0x0020);
}

TEST_F(SpawnBarrelTest, UnknownStateWordRunsInTheInterpreter) {
    // State 3 reads the table's fourth word, the first bytes of state 0's code
    // ($20 $D2 = $D220); a stand-in there returns.
    rom(0xB6D220, {0xA9, 0x34, 0x12, 0x6B}); // LDA #$1234; RTL
    state(3, 0);
    Outcome o = run_translated(lbl::CODE_B696E6, main_entry());
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(SpawnBarrelTest, ForcedYieldsResume) {
    // State 0 through the slot count loop and the spawn.
    code_spawned(8);
    state(0, 0, 1);
    expect_every_yield_resumes(lbl::CODE_B696E6, main_entry());
    // State 1 around the indirect call into the release routine.
    state(1, 0, 1);
    expect_every_yield_resumes(lbl::CODE_B696E6, main_entry());
    // A refused attempt and the knock-out.
    hero_at(kBarrelX);
    state(0, 0);
    expect_every_yield_resumes(lbl::CODE_B696E6, main_entry());
    state(1, 3);
    wram_word(SpriteEvent + kBarrel, 0x0020);
    expect_every_yield_resumes(lbl::CODE_B696E6, main_entry());
}

// ---- Release routines -----------------------------------------------------------

class SpawnBarrelReleaseTest : public SpawnBarrelTest {
protected:
    // As the barrel's release step calls them: JSR, X = Y = the record.
    Entry release_entry(uint16_t code, uint16_t parameter) {
        wram_word(TypeParam1491 + kBarrel, code);
        wram_word(TypeParam14C5 + kBarrel, parameter);
        Entry e;
        e.db = 0xB6;
        e.x = e.y = kList;
        e.a = 0x0005;
        return e;
    }
};

TEST_F(SpawnBarrelReleaseTest, FourRoutinesSpawnTheirScripts) {
    const struct {
        const KitLabel& routine;
        uint16_t script;
    } cases[] = {{lbl::CODE_B6986B, 0x8D3F}, {lbl::CODE_B6987B, 0x8D55}, {lbl::CODE_B6988B, 0x8D6B},
                 {lbl::CODE_B6989B, 0x8D81}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine.name);
        Outcome o = run_differential(c.routine, release_entry(0, 0x0200));
        ASSERT_EQ(call_names(o), (Names{"CODE_B5804C"}));
        EXPECT_EQ(o.calls[0].y, c.script);
        EXPECT_EQ(word(o, SpriteXTargetSpeed + kEnemy), 0x0200);
        expect_every_yield_resumes(c.routine, release_entry(3, 0x8000));
    }
}

TEST_F(SpawnBarrelReleaseTest, PlacementFacingAndVerticalSpeedByDirectionCode) {
    const struct {
        uint16_t code, parameter, attr, y_speed;
    } cases[] = {{0x0000, 0xFE00, 0x7021, kScriptSpeed}, {0x8001, 0x0180, 0x3021, 0x0000},
                 {0x0002, 0x8000, 0x7021, 0x0000}, {0xFFFF, 0x7FFF, 0x3021, 0x0001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Outcome o = run_differential(lbl::CODE_B6986B, release_entry(c.code, c.parameter));
        const uint16_t k = c.code & 3;
        const uint16_t dx = rom_byte(0xB6984B + 4 * k) | rom_byte(0xB6984C + 4 * k) << 8;
        const uint16_t dy = rom_byte(0xB6984D + 4 * k) | rom_byte(0xB6984E + 4 * k) << 8;
        EXPECT_EQ(word(o, SpriteXPos + kEnemy), static_cast<uint16_t>(kBarrelX + dx));
        EXPECT_EQ(word(o, SpriteYPos + kEnemy), static_cast<uint16_t>(kBarrelY + dy));
        EXPECT_EQ(word(o, ScratchPointer), static_cast<uint16_t>(kBarrelX + dx));
        EXPECT_EQ(word(o, SpriteXTargetSpeed + kEnemy), c.parameter);
        EXPECT_EQ(word(o, SpriteAttributes + kEnemy), c.attr);
        EXPECT_EQ(word(o, SpriteYSpeed + kEnemy), c.y_speed);
    }
}

TEST_F(SpawnBarrelReleaseTest, PositionWrapsAndFailedSpawnWritesNothing) {
    wram_word(SpriteXPos + kBarrel, 0xFFF0);
    Outcome o = run_differential(lbl::CODE_B6987B, release_entry(2, 0)); // x offset $0020
    EXPECT_EQ(word(o, SpriteXPos + kEnemy), 0x0010);
    enemy_free_ = false;
    wram_word(SpriteXPos + kEnemy, 0x4444);
    Outcome none = run_differential(lbl::CODE_B6987B, release_entry(2, 0));
    EXPECT_EQ(word(none, SpriteXPos + kEnemy), 0x4444);
    EXPECT_EQ(word(none, SpriteXTargetSpeed + kEnemy), 0);
    EXPECT_EQ(word(none, SpriteAttributes + kEnemy), 0);
}

// A barrel left to itself over frames: the two-record list loops, its
// enemies come out through the real release routines, it refuses while the
// hero is near, and a thrown object knocks it out.
TEST_F(SpawnBarrelTest, WorksThroughALoopingListOverFrames) {
    state(0, 2);
    std::vector<uint16_t> scripts; // the release routines' spawn requests, in order
    int attempts = 0, refusals = 0;
    Outcome o = run_translated(lbl::CODE_B696E6, main_entry());
    for (int frame = 1; frame < 160; ++frame) {
        if (frame == 100) { // too near from here on
            o.wram[SpriteXPos + kHero] = static_cast<uint8_t>(kBarrelX + 10);
            o.wram[SpriteXPos + kHero + 1] = static_cast<uint8_t>((kBarrelX + 10) >> 8);
        }
        // Slots the enemies took are freed again so that the limit is not reached.
        o.wram[SpriteType + kEnemy] = o.wram[SpriteType + kEnemy + 1] = 0;
        const uint16_t before = word(o, TypeParam1491 + kBarrel);
        Outcome next = run_translated(lbl::CODE_B696E6, next_frame(o));
        for (const auto& c : next.calls) {
            if (c.target == lbl::CODE_B5804C.addr) scripts.push_back(c.y);
            if (c.target == lbl::CODE_B5802F.addr) ++attempts;
        }
        if (!(before & 0x8000) && (word(next, TypeParam1491 + kBarrel) & 0x8000)) ++refusals;
        o = next;
    }
    ASSERT_GE(scripts.size(), 4u);
    for (size_t i = 0; i < scripts.size(); ++i) EXPECT_EQ(scripts[i], i % 2 ? 0x8D6B : 0x8D3F) << i;
    EXPECT_EQ(static_cast<int>(scripts.size()), attempts);
    EXPECT_GE(refusals, 1);
    EXPECT_EQ(word(o, SpriteState + kBarrel), 0); // waiting, refused again and again
    // The knock-out.
    o.wram[SpriteEvent + kBarrel] = 0x20;
    Outcome hit = run_translated(lbl::CODE_B696E6, next_frame(o));
    EXPECT_EQ(word(hit, SpriteState + kBarrel), 2);
    Outcome after = run_translated(lbl::CODE_B696E6, next_frame(hit));
    EXPECT_EQ(call_names(after), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
}

} // namespace
