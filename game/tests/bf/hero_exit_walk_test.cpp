// The walk out of a level (states $1B, $1C, $1D, $1E with the fade test) and
// the walk-off of state $1F into state $20, with their subroutines: the
// walking animation, the display priority of the heroes and the active
// hero's mount, the empty routine at the fade start. The states are entered
// as the hero state dispatcher enters them. Stubs: the motion step without
// terrain moves by whole pixels, the animation starts and ticks, the release
// of the linked sprite, the physics step and the level exit.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <map>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 2;
constexpr uint16_t kX = 0x0B19 + kSlot;
constexpr uint16_t kY = 0x0BC1 + kSlot;
constexpr uint16_t kAttr = 0x0C69;
constexpr uint16_t kSpeedX = 0x0E89 + kSlot;
constexpr uint16_t kSpeedY = 0x0EF1 + kSlot;
constexpr uint16_t kTargetX = 0x0F25 + kSlot;
constexpr uint16_t kState = 0x1029 + kSlot;
constexpr uint16_t kClass = 0x11A1 + kSlot;
constexpr uint16_t kFlags = 0x12A5 + kSlot;
constexpr uint16_t kWallWord = 0x145D + kSlot;
constexpr uint16_t kMountSlot = 0x000C;

uint16_t rd(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class HeroExitWalkTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF91D1, lbl::CODE_BF9217, lbl::CODE_BF923C, lbl::CODE_BF9276, lbl::CODE_BF9277,
                      lbl::CODE_BF9288, lbl::CODE_BF9296, lbl::CODE_BF92C5, lbl::CODE_BF92E5, lbl::CODE_BF9309,
                      lbl::CODE_BF9316, lbl::Player_GetIndexOffset_Far, lbl::Player_GetIndexOffset});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 0);
        stub(lbl::CODE_BF8576, StubReturn::kRtl, [](RecompCpu* cpu) {
            wr(cpu, kX, static_cast<uint16_t>(rd(cpu, kX) + static_cast<int16_t>(rd(cpu, kSpeedX)) / 256));
            wr(cpu, kY, static_cast<uint16_t>(rd(cpu, kY) + static_cast<int16_t>(rd(cpu, kSpeedY)) / 256));
        });
        stub(lbl::CODE_BE80D2, StubReturn::kRtl);
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_BE8092, StubReturn::kRtl);
        stub(lbl::CODE_BFA260, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = 0x0030; }); // X at a released sprite
        stub(lbl::CODE_BF8584, StubReturn::kRtl);
        stub(lbl::Level_HandleExit, StubReturn::kRtl);
    }
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.x = 0x1234;
        e.y = 0x5678;
        return e;
    }
    // The next frame: the state as the previous run left it, entered again
    // by the dispatcher's tail jump.
    static Entry next_frame(const Outcome& previous) {
        Entry e = routine_test::continuing(previous);
        e.jsl = true;
        e.tail_jump = true;
        return e;
    }
};

TEST_F(HeroExitWalkTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF91D1", "CODE_BF9296", "CODE_BF92E5", "CODE_BF9316"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroExitWalkTest, ExitWalkScenarioEndsInTheFirstFrameAtBrightnessZero) {
    // Frame 1 in state $1B; then state $1D walks right from 200 pixels past
    // the camera until 240; state $1E walks on while the fade (played here
    // between the runs as the level frame's fade step would: one step down
    // every second frame) reaches black; the level exit is called in the
    // first frame that finds brightness 0 and in none before.
    const std::map<uint16_t, const KitLabel*> by_state{
        {0x1B, &lbl::CODE_BF91D1}, {0x1D, &lbl::CODE_BF923C}, {0x1E, &lbl::CODE_BF9277}};
    wram_word(kState, 0x001B);
    wram_word(wram::sprite_slots::CameraX, 0x0400);
    wram_word(kX, 0x0400 + 200);
    wram_word(kY, 0x0100);
    wram_word(wram::InidispShadow, 0x000F);
    wram_word(wram::SpritePassFlags, 0);
    Outcome o = run_differential(lbl::CODE_BF91D1, from_dispatcher());
    EXPECT_EQ(call_names(o), (Names{"Player_SetAnimation", "CODE_BFA260"}));
    EXPECT_EQ(o.calls[0].a, 3); // on foot
    EXPECT_EQ(word(o, wram::SpritePassFlags), 1);
    EXPECT_EQ(word(o, kSpeedX), 0x0200);
    EXPECT_EQ(word(o, kTargetX), 0x0200);
    EXPECT_EQ(word(o, kState), 0x001D);
    EXPECT_EQ(word(o, kX), 0x0400 + 200); // no move in the first frame
    std::vector<uint16_t> states{0x1D};
    int fade_frames = 0, frames = 1;
    bool left = false;
    while (!left && frames < 100) {
        const uint16_t state = word(o, kState);
        Entry next = next_frame(o);
        if (state == 0x1E) {
            // The fade step of the level frame before this hero frame.
            ++fade_frames;
            if (fade_frames % 2 == 0 && (o.wram[0x051A] & 0x0F) != 0) --o.wram[0x051A];
        }
        const bool black = (o.wram[0x051A] & 0x0F) == 0;
        Outcome n = run_differential(*by_state.at(state), next);
        ++frames;
        const Names calls = call_names(n);
        left = !calls.empty() && calls.back() == "Level_HandleExit";
        EXPECT_EQ(left, black) << "frame " << frames;
        if (state == 0x1D && word(n, kState) == 0x1E) {
            EXPECT_EQ(word(n, kX) - 0x0400, 240); // switched on reaching 240 pixels
            EXPECT_EQ(word(n, wram::InidispShadow), 0x820F);
            states.push_back(0x1E);
        }
        if (state == 0x1E) { EXPECT_EQ(word(n, kSpeedY), 0); }
        if (state == 0x1D) { EXPECT_EQ(word(n, kSpeedY), 0x0020); }
        o = n;
    }
    EXPECT_TRUE(left);
    EXPECT_EQ(states, (std::vector<uint16_t>{0x1D, 0x1E}));
    EXPECT_EQ(frames, 1 + 20 + 30); // 20 walking frames, 15 steps of two frames
}

TEST_F(HeroExitWalkTest, ExitWalkSwitchesOnBit15OfTheScreenDistanceLess240) {
    const struct {
        uint16_t diff; // hero x - camera x after the move
        bool fade;
    } rows[] = {{0x00EF, false}, {0x00F0, true},  {0x80EF, true},
                {0x80F0, false}, {0x0000, false}, {0xFFFF, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.diff);
        wram_word(wram::sprite_slots::CameraX, 0x1000);
        wram_word(kX, static_cast<uint16_t>(0x1000 + r.diff - 2));
        wram_word(kState, 0x001D);
        wram_word(wram::InidispShadow, 0x000F);
        Outcome o = run_differential(lbl::CODE_BF923C, from_dispatcher());
        EXPECT_EQ(word(o, kState), r.fade ? 0x1E : 0x1D);
        EXPECT_EQ(word(o, wram::InidispShadow), r.fade ? 0x820F : 0x000F);
        EXPECT_EQ(call_names(o), (Names{"CODE_BF8576", "CODE_BE80D2"}));
        if (r.fade) expect_every_yield_resumes(lbl::CODE_BF923C, from_dispatcher());
    }
}

TEST_F(HeroExitWalkTest, FadeTestLooksAtTheBrightnessOnly) {
    const struct {
        uint16_t word051a;
        bool exit;
    } rows[] = {{0x0080, true}, {0x820F, false}, {0x8200, true}, {0x0001, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.word051a);
        wram_word(wram::InidispShadow, r.word051a);
        Outcome o = run_differential(lbl::CODE_BF9288, Entry{});
        EXPECT_EQ(call_names(o), r.exit ? Names{"Level_HandleExit"} : Names{});
        if (!r.exit) { EXPECT_EQ(o.cpu.a, r.word051a & 0x0F); }
    }
    Entry e;
    e.a = 0x1111;
    e.x = 0x2222;
    e.y = 0x3333;
    e.flags = 0x01; // carry
    Outcome o = run_differential(lbl::CODE_BF9276, e);
    EXPECT_EQ(o.cpu.a, 0x1111);
    EXPECT_EQ(o.cpu.x, 0x2222);
    EXPECT_EQ(o.cpu.y, 0x3333);
    EXPECT_TRUE(o.cpu.flag_c);
}

TEST_F(HeroExitWalkTest, GroundWaitStartsTheWalkWithoutAPhysicsStep) {
    wram_word(kState, 0x001C);
    wram_word(kFlags, 0x0100); // in the air (bit 0 clear)
    Outcome o = run_differential(lbl::CODE_BF9217, from_dispatcher());
    EXPECT_EQ(call_names(o), (Names{"CODE_BF8584"}));
    EXPECT_EQ(word(o, kState), 0x001C);
    wram_word(kFlags, 0x0101);
    wram_word(wram::SpritePassFlags, 0x0000);
    o = run_differential(lbl::CODE_BF9217, from_dispatcher());
    EXPECT_EQ(call_names(o), (Names{"Player_SetAnimation"}));
    EXPECT_EQ(word(o, kState), 0x001D);
    EXPECT_EQ(word(o, kSpeedX), 0x0200);
    EXPECT_EQ(word(o, kTargetX), 0x0200);
    EXPECT_EQ(word(o, wram::SpritePassFlags), 0);
    expect_every_yield_resumes(lbl::CODE_BF9217, from_dispatcher());
}

TEST_F(HeroExitWalkTest, WalkOffSpeedByTheParityOfTheWallWord) {
    const struct {
        uint16_t wall, speed;
    } rows[] = {{0x0000, 0x0200}, {0x0001, 0xFE00}, {0x0002, 0x0200}, {0x8003, 0xFE00}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.wall);
        wram_word(kWallWord, r.wall);
        wram_word(kState, 0x001F);
        wram_word(kClass, 0x00C1);
        wram_word(wram::SpritePassFlags, 0x0000);
        Outcome o = run_differential(lbl::CODE_BF9296, from_dispatcher());
        EXPECT_EQ(word(o, kSpeedX), r.speed);
        EXPECT_EQ(word(o, kTargetX), r.speed);
        EXPECT_EQ(word(o, kState), 0x0020);
        EXPECT_EQ(word(o, kClass), 0);
        EXPECT_EQ(word(o, wram::SpritePassFlags), 0);
        EXPECT_EQ(call_names(o), (Names{"Player_SetAnimation", "CODE_BFA260"}));
    }
    expect_every_yield_resumes(lbl::CODE_BF9296, from_dispatcher());
}

TEST_F(HeroExitWalkTest, PriorityRewriteAndTheActiveHerosMount) {
    const struct {
        uint16_t in, out;
    } rows[] = {{0x3A40, 0x2A40}, {0x0000, 0x2000}, {0x1FFF, 0x2FFF}, {0xF1FF, 0xE1FF}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.in);
        wram_word(kAttr + 6, r.in);
        Entry e;
        e.x = 6;
        Outcome o = run_differential(lbl::CODE_BF9309, e);
        EXPECT_EQ(word(o, kAttr + 6), r.out);
        EXPECT_EQ(o.cpu.a, r.out);
        EXPECT_EQ(o.cpu.x, 6);
    }
    // Selector 2: the second hero's mount ($0514) is rewritten and Y = 2;
    // other selectors: the first hero's ($0512), Y = 0. The held sprite
    // keeps its priority; X returns the current slot, A the held word.
    const struct {
        uint16_t selector, y, mount;
    } sel[] = {{2, 2, 0x0E}, {1, 0, 0x0C}, {0, 0, 0x0C}, {3, 0, 0x0C}};
    for (const auto& s : sel) {
        SCOPED_TRACE(s.selector);
        wram_word(wram::ActiveHeroSelector, s.selector);
        wram_word(0x0512, 0x000C);
        wram_word(0x0514, 0x000E);
        wram_word(0x16F5 + s.y, 0x0010);
        for (uint16_t slot : {2, 4, 0x0C, 0x0E, 0x10}) wram_word(kAttr + slot, 0x3A40);
        Outcome o = run_differential(lbl::CODE_BF92E5, Entry{});
        for (uint16_t slot : {2, 4, 0x0C, 0x0E, 0x10}) {
            const bool changed = slot == 2 || slot == 4 || slot == s.mount;
            EXPECT_EQ(word(o, kAttr + slot), changed ? 0x2A40 : 0x3A40) << "slot " << slot;
        }
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, s.y);
        EXPECT_EQ(o.cpu.a, 0x0010);
        wram_word(0x16F5 + s.y, 0);
    }
    expect_every_yield_resumes(lbl::CODE_BF92E5, Entry{});
}

TEST_F(HeroExitWalkTest, WalkingAnimationOnFootOrMounted) {
    const struct {
        uint16_t mount;
        std::string callee;
        uint16_t a;
    } rows[] = {{0, "Player_SetAnimation", 3}, {kMountSlot, "CODE_BE8092", 0x26}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mount);
        wram_word(wram::HeroInputWords, r.mount);
        wram_word(wram::HeroFlags, 0x00FF);
        Outcome o = run_differential(lbl::CODE_BF92C5, Entry{});
        EXPECT_EQ(call_names(o), Names{r.callee});
        EXPECT_EQ(o.calls[0].a, r.a);
        EXPECT_EQ(word(o, wram::HeroFlags), 0x00FB);
    }
}

TEST_F(HeroExitWalkTest, GravityFreeWalkMovesOnlyHorizontally) {
    wram_word(kX, 0x0100);
    wram_word(kY, 0x0080);
    wram_word(kSpeedX, 0x0200);
    wram_word(kSpeedY, 0x0300);
    wram_word(kClass, 0x00C1);
    wram_word(kState, 0x0020);
    Outcome o = run_differential(lbl::CODE_BF9316, from_dispatcher());
    EXPECT_EQ(word(o, kX), 0x0102);
    EXPECT_EQ(word(o, kY), 0x0080);
    EXPECT_EQ(word(o, kSpeedY), 0);
    EXPECT_EQ(word(o, kClass), 0);
    EXPECT_EQ(word(o, kState), 0x0020);
    EXPECT_EQ(o.cpu.x, kSlot);
    expect_every_yield_resumes(lbl::CODE_BF9316, from_dispatcher());
}

} // namespace
