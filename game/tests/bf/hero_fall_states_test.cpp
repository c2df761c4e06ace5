// The hero states with a gravity of their own (state $0B: $FF90 a frame down
// to $FA00; state $21: $FFD0 a frame down to $FB00, X target held at 0),
// state $0D, and the countdown of state $0E that leads into the run-in of
// state $0A. Entered as the hero state dispatcher enters them; the physics
// steps and the blink start are stubs.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 2;
constexpr uint16_t kSpeedY = 0x0EF1 + kSlot;
constexpr uint16_t kTargetX = 0x0F25 + kSlot;
constexpr uint16_t kState = 0x1029 + kSlot;
constexpr uint16_t kCountdown = 0x1375 + kSlot;

class HeroFallStatesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF8F97, lbl::CODE_BF8FBA, lbl::CODE_BF8FC6, lbl::CODE_BF9329});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 0);
        stub(lbl::Player_HandleHitEvents, StubReturn::kRts, [this](RecompCpu* cpu) { cpu->flag_c = hit_; });
        stub(lbl::CODE_BF8584, StubReturn::kRtl);
        stub(lbl::CODE_BF8587, StubReturn::kRtl);
        stub(lbl::CODE_BFA49A, StubReturn::kRtl);
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
    }
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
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
    bool hit_ = false;
};

TEST_F(HeroFallStatesTest, OwnGravityOfState0B) {
    const struct {
        uint16_t in, out;
    } rows[] = {{0x0000, 0xFF90}, {0x0050, 0xFFE0}, {0x0100, 0x0090}, {0xFA70, 0xFA00},
                {0xFA6F, 0xFA00}, {0xFA00, 0xFA00}, {0xF800, 0xFA00}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.in);
        wram_word(kSpeedY, r.in);
        wram_word(wram::GameStateFlags, 0x8801);
        Outcome o = run_differential(lbl::CODE_BF8F97, from_dispatcher());
        EXPECT_EQ(word(o, kSpeedY), r.out);
        EXPECT_EQ(word(o, wram::GameStateFlags), 0x8803);
        EXPECT_EQ(call_names(o), (Names{"CODE_BF8587"}));
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    expect_every_yield_resumes(lbl::CODE_BF8F97, from_dispatcher());
    wram_word(wram::GameStateFlags, 0x0002);
    Outcome o = run_differential(lbl::CODE_BF8FBA, from_dispatcher());
    EXPECT_EQ(word(o, wram::GameStateFlags), 0x0002);
    EXPECT_EQ(call_names(o), (Names{"CODE_BF8584"}));
}

TEST_F(HeroFallStatesTest, WeakGravityOfState21) {
    const struct {
        uint16_t in, out;
    } rows[] = {{0x0000, 0xFFD0}, {0x0400, 0x03D0}, {0x0010, 0xFFE0}, {0xFB40, 0xFB10}, {0xFB30, 0xFB00},
                {0xFB20, 0xFB00}, {0xF800, 0xFB00}, {0x8000, 0x7FD0}, {0x802F, 0x7FFF}, {0x8030, 0xFB00}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.in);
        wram_word(kSpeedY, r.in);
        wram_word(kTargetX, 0x0300);
        Outcome o = run_differential(lbl::CODE_BF9329, from_dispatcher());
        EXPECT_EQ(word(o, kSpeedY), r.out);
        EXPECT_EQ(word(o, kTargetX), 0);
        EXPECT_EQ(call_names(o), (Names{"Player_HandleHitEvents", "CODE_BF8587"}));
    }
    expect_every_yield_resumes(lbl::CODE_BF9329, from_dispatcher());
    // A handled event: nothing else runs, X target and Y speed stay.
    hit_ = true;
    wram_word(kSpeedY, 0x0400);
    Outcome o = run_differential(lbl::CODE_BF9329, from_dispatcher());
    EXPECT_EQ(word(o, kSpeedY), 0x0400);
    EXPECT_EQ(word(o, kTargetX), 0x0300);
    EXPECT_EQ(call_names(o), (Names{"Player_HandleHitEvents"}));
}

TEST_F(HeroFallStatesTest, WeakGravityReachesItsLimitInThe27thFrame) {
    wram_word(kSpeedY, 0);
    Outcome o = run_differential(lbl::CODE_BF9329, from_dispatcher());
    int frame = 1;
    while (word(o, kSpeedY) != 0xFB00 && frame < 40) {
        Entry next = next_frame(o);
        Outcome n = run_differential(lbl::CODE_BF9329, next);
        o = n;
        ++frame;
    }
    EXPECT_EQ(frame, 27);
}

TEST_F(HeroFallStatesTest, CountdownOfState0E) {
    struct Case {
        uint16_t count;
        int frames; // frames that only count
        uint16_t scene, animation;
    };
    const Case cases[] = {{0, 0, 2, 0x14}, {2, 2, 3, 0x0F}, {1, 1, 4, 0x14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " scene " << c.scene);
        wram_word(kCountdown, c.count);
        wram_word(kState, 0x000E);
        wram_word(wram::SceneMode, c.scene);
        Outcome o = run_differential(lbl::CODE_BF8FC6, from_dispatcher());
        for (int f = 0; f < c.frames; ++f) {
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(word(o, kState), 0x000E);
            EXPECT_EQ(word(o, kCountdown), c.count - 1 - f);
            Entry next = next_frame(o);
            Outcome n = run_differential(lbl::CODE_BF8FC6, next);
            o = n;
        }
        EXPECT_EQ(call_names(o), (Names{"CODE_BFA49A", "Player_SetAnimation"}));
        EXPECT_EQ(o.calls[1].a, c.animation);
        EXPECT_EQ(word(o, kState), 0x000A);
        EXPECT_EQ(word(o, kCountdown), 0xFFFF);
        EXPECT_EQ(o.cpu.s, 0x01FF); // the long jump's RTL returned to the pass
    }
    wram_word(kCountdown, 0x8000);
    Outcome o = run_differential(lbl::CODE_BF8FC6, from_dispatcher());
    EXPECT_EQ(word(o, kCountdown), 0x7FFF);
    EXPECT_TRUE(o.calls.empty());
    wram_word(kCountdown, 0);
    expect_every_yield_resumes(lbl::CODE_BF8FC6, from_dispatcher());
}

} // namespace
