// The hero states built on the standard shape: the hit-event check (a
// handled event leaves by the RTL at the routine's end), the input step with
// the state's input set, the state's own work, one physics entry and the
// post-steps; the animation-only states; the ledge stop; the mounted
// movement state's rate index by the mount's type. Every state is entered as
// the hero state dispatcher enters it (a tail jump inside the sprite pass's
// long call); the player services are stubs.
#include "listing_check.h"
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

constexpr uint16_t kSlot = 4;
constexpr uint16_t kX = 0x0B19 + kSlot;
constexpr uint16_t kY = 0x0BC1 + kSlot;
constexpr uint16_t kAttr = 0x0C69 + kSlot;
constexpr uint16_t kSpeedX = 0x0E89 + kSlot;
constexpr uint16_t kSpeedY = 0x0EF1 + kSlot;
constexpr uint16_t kTargetX = 0x0F25 + kSlot;
constexpr uint16_t kSlope = 0x123D + kSlot;
constexpr uint16_t kFlags = 0x12A5 + kSlot;
constexpr uint16_t kEvent = 0x1595 + kSlot;
constexpr uint16_t kMount = 0x0512 + 2; // the second hero's mount slot word
constexpr uint16_t kMountSlot = 0x0010;
constexpr uint16_t kSeen = 0x1F00; // the physics stand-ins copy the Y velocity / X target here

uint16_t rd(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class HeroStandardStatesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF9001, lbl::CODE_BF9006, lbl::CODE_BF902B, lbl::CODE_BF903B, lbl::CODE_BF905B,
                      lbl::CODE_BF9151, lbl::CODE_BF916D, lbl::CODE_BF9172, lbl::CODE_BF9192, lbl::CODE_BF91A6,
                      lbl::CODE_BF91BA, lbl::CODE_BF9351, lbl::CODE_BF8FB9, lbl::CODE_BF8FBA, lbl::CODE_BF8FEF,
                      lbl::CODE_BF8FF8, lbl::CODE_BFAC45});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, kSlot - 2);
        stub(lbl::Player_HandleHitEvents, StubReturn::kRts, [this](RecompCpu* cpu) { cpu->flag_c = hit_; });
        stub(lbl::Player_ProcessInput, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = true; });
        auto seen = [](RecompCpu* cpu) { wr(cpu, kSeen, rd(cpu, kSpeedY)); };
        stub(lbl::CODE_BF8584, StubReturn::kRtl, seen);
        stub(lbl::CODE_BF8587, StubReturn::kRtl, seen);
        stub(lbl::CODE_BF858B, StubReturn::kRtl);
        stub(lbl::CODE_BFAF38, StubReturn::kRts);
        stub(lbl::CODE_BFB191, StubReturn::kRtl);
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        for (const KitLabel* l : {&lbl::CODE_BFA0D5, &lbl::CODE_BFA575, &lbl::CODE_BFA4DA, &lbl::CODE_BF876C,
                                  &lbl::CODE_BFA712, &lbl::CODE_BF8948, &lbl::CODE_BFA555, &lbl::CODE_BF90B3})
            stub(*l, StubReturn::kRts);
        // The terrain height 15 pixels ahead: the probe's x is recorded, the
        // height is the hero's y less drop_.
        stub(lbl::CODE_818003, StubReturn::kRtl, [this](RecompCpu* cpu) {
            wr(cpu, kSeen + 2, cpu->a);
            cpu->a = static_cast<uint16_t>(rd(cpu, kY) - drop_);
        });
    }
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = 0x0024;
        e.y = kSlot;
        return e;
    }
    bool hit_ = false;
    uint16_t drop_ = 0;
};

TEST_F(HeroStandardStatesTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF9006", "CODE_BF905B", "CODE_BF9151", "CODE_BF91BA", "CODE_BFAC45"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroStandardStatesTest, EventExitAndCallOrderPerState) {
    struct Case {
        const KitLabel* state;
        int set; // input set, -1 without the input step
        bool hit_check;
        Names rest; // the calls after the input step
    };
    const Case cases[] = {
        {&lbl::CODE_BF9006, 6, true, {"CODE_BF8587", "CODE_BFA0D5", "CODE_BFA575", "CODE_BFA4DA"}},
        {&lbl::CODE_BF903B, 6, true, {"CODE_BF8584", "CODE_BFA0D5", "CODE_BFA575", "CODE_BFA4DA", "CODE_BF876C"}},
        {&lbl::CODE_BF9151, 0x0C, true, {"CODE_BF8584", "CODE_BF90B3", "CODE_BF876C"}},
        {&lbl::CODE_BF9172,
         0,
         true,
         {"CODE_BF8584", "CODE_BFA712", "CODE_BFA0D5", "CODE_BFA575", "CODE_BFA4DA", "CODE_BF876C"}},
        {&lbl::CODE_BF9192, 2, true, {"CODE_BF8584", "CODE_BF876C"}},
        {&lbl::CODE_BF91A6, 7, true, {"CODE_BF8584", "CODE_BF876C"}},
        {&lbl::CODE_BF91BA, 0x0C, true, {"CODE_BF8948", "CODE_BF8584", "CODE_BFA712"}},
        {&lbl::CODE_BF9351, 8, true, {"CODE_BF8948", "CODE_BF8584", "CODE_BFA712", "CODE_BFA555", "CODE_BF876C"}},
        {&lbl::CODE_BF9001, -1, false, {"Anim_Advance"}},
        {&lbl::CODE_BF916D, -1, false, {"Anim_Advance"}},
        {&lbl::CODE_BF8FB9, -1, false, {}},
        {&lbl::CODE_BF8FEF, 4, false, {"CODE_BF8584"}},
        {&lbl::CODE_BF8FF8, 5, false, {"CODE_BF8584"}},
    };
    for (const Case& c : cases) {
        for (bool hit : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.state->name << " event handled " << hit);
            hit_ = hit;
            wram_word(kEvent, 0x8040);
            wram_word(kSlope, 0x0123);
            Outcome o = run_differential(*c.state, from_dispatcher());
            Names want;
            if (c.hit_check) want.push_back("Player_HandleHitEvents");
            if (!(c.hit_check && hit)) {
                if (c.set >= 0) want.push_back("Player_ProcessInput");
                want.insert(want.end(), c.rest.begin(), c.rest.end());
            }
            EXPECT_EQ(call_names(o), want);
            const size_t in = c.hit_check ? 1 : 0;
            if (c.set >= 0 && o.calls.size() > in) { EXPECT_EQ(o.calls[in].a, c.set); }
            EXPECT_EQ(word(o, kEvent), 0x8040); // only the (stubbed) hit check consumes events
            // CODE_BF9151 clears the slope offset after the input step only.
            EXPECT_EQ(word(o, kSlope), c.state == &lbl::CODE_BF9151 && !hit ? 0 : 0x0123);
            EXPECT_EQ(o.cpu.s, 0x01FF);
            if (!hit) expect_every_yield_resumes(*c.state, from_dispatcher());
        }
    }
}

TEST_F(HeroStandardStatesTest, FloatStatePinsTheYVelocityForThePhysicsStep) {
    for (uint16_t vy : {0x0000, 0x0400, 0xF800}) {
        SCOPED_TRACE(vy);
        wram_word(kSpeedY, vy);
        Outcome o = run_differential(lbl::CODE_BF9006, from_dispatcher());
        EXPECT_EQ(word(o, kSeen), 0xFFFF);
    }
}

TEST_F(HeroStandardStatesTest, LedgeStopRows) {
    // CODE_BFAC45 runs for real on a stubbed terrain height; the ledge stop
    // runs inside state $12 and its result shows in the X speeds that the
    // physics step finds.
    struct Case {
        uint16_t vx, vy, flags, drop, attr;
        bool stop;
    };
    const Case cases[] = {
        {0x010F, 0x0000, 0x0101, 48, 0, true},       {0xFEF1, 0xFFFF, 0x0101, 48, 0, true},
        {0x0110, 0x0000, 0x0101, 48, 0, false},      {0xFEF0, 0x0000, 0x0101, 48, 0, false},
        {0x0080, 0x0001, 0x0101, 48, 0, false},      {0x0080, 0x0000, 0x0001, 48, 0, false},
        {0x0080, 0x0000, 0x0111, 48, 0, false},      {0x0080, 0x0000, 0x0101, 47, 0, false},
        {0x0080, 0x0000, 0x0101, 200, 0x4000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vx " << c.vx << " vy " << c.vy << " flags " << c.flags << " drop "
                                        << c.drop << " attr " << c.attr);
        drop_ = c.drop;
        wram_word(kX, 0x0300);
        wram_word(kY, 0x0200);
        wram_word(kAttr, c.attr);
        wram_word(kSpeedX, c.vx);
        wram_word(kTargetX, 0x0180);
        wram_word(kSpeedY, c.vy);
        wram_word(kFlags, c.flags);
        Entry e;
        e.x = 0x5555;
        Outcome o = run_differential(lbl::CODE_BF902B, e);
        EXPECT_EQ(o.cpu.flag_c, c.stop);
        EXPECT_EQ(word(o, kSpeedX), c.stop ? 0 : c.vx);
        EXPECT_EQ(word(o, kTargetX), c.stop ? 0 : 0x0180);
        if (c.stop) {
            EXPECT_EQ(o.cpu.x, kSlot);
            EXPECT_EQ(word(o, kSeen + 2), c.attr ? 0x0300 - 15 : 0x0300 + 15); // the probe's side
        }
    }
    // Inside state $12 the stop runs after the Y velocity pin (so a rising
    // hero is stopped as well) and before the physics step.
    drop_ = 48;
    wram_word(kSpeedY, 0x0400);
    Outcome o = run_differential(lbl::CODE_BF9006, from_dispatcher());
    EXPECT_EQ(word(o, kSpeedX), 0);
    EXPECT_EQ(word(o, kTargetX), 0);
}

TEST_F(HeroStandardStatesTest, MountedMovementPicksTheRateIndexByTheMountType) {
    struct Case {
        uint16_t type;
        uint16_t rate;
    };
    const Case cases[] = {{0x0A, 6}, {0x0B, 0}, {0x09, 2}, {0x0C, 2}, {0x00, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        wram_word(kMount, kMountSlot);
        wram_word(0x0D45 + kMountSlot, c.type);
        Outcome o = run_differential(lbl::CODE_BF905B, from_dispatcher());
        EXPECT_EQ(call_names(o), (Names{"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BFAF38", "CODE_BFB191",
                                        "CODE_BF858B", "CODE_BF90B3", "CODE_BFA0D5", "CODE_BFA575", "CODE_BF876C"}));
        EXPECT_EQ(o.calls[1].a, 0);
        EXPECT_EQ(o.calls[3].a, c.rate);
        EXPECT_EQ(o.calls[3].y, kSlot); // the slot whose speed is updated
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // No mount recorded: the type word of slot offset 0 decides.
    wram_word(kMount, 0);
    wram_word(0x0D45, 0x000A);
    Outcome o = run_differential(lbl::CODE_BF905B, from_dispatcher());
    EXPECT_EQ(o.calls[3].a, 6);
    expect_every_yield_resumes(lbl::CODE_BF905B, from_dispatcher());
}

class MountedRateTest : public HeroStandardStatesTest {
protected:
    void SetUp() override {
        HeroStandardStatesTest::SetUp();
        // The speed update's rate table (its shift chain is listed).
        rom_listings({lbl::CODE_BFB191});
        const uint16_t rates[9] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
        for (uint32_t i = 0; i < 9; ++i) rom_word(0xBFB255 + 2 * i, rates[i]);
    }
};

TEST_F(MountedRateTest, ADifferenceOf0400MovesTheSpeedByTheMountsStep) {
    // The real speed update: a quarter, an eighth or a thirty-second of the
    // difference between the X target (plus the slope offset) and the speed.
    const struct {
        uint16_t type, step;
    } cases[] = {{0x0A, 0x0100}, {0x0B, 0x0080}, {0x09, 0x0020}, {0x0C, 0x0020}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        wram_word(kMount, kMountSlot);
        wram_word(0x0D45 + kMountSlot, c.type);
        wram_word(kSpeedX, 0x0100);
        wram_word(kTargetX, 0x0400);
        wram_word(kSlope, 0x0100);
        Outcome o = run_differential(lbl::CODE_BF905B, from_dispatcher());
        EXPECT_EQ(word(o, kSpeedX), 0x0100 + c.step);
    }
    // Rate index 2 with a difference below $20: the speed takes the target.
    wram_word(kMount, kMountSlot);
    wram_word(0x0D45 + kMountSlot, 0x09);
    wram_word(kSpeedX, 0x0100);
    wram_word(kTargetX, 0x011F);
    wram_word(kSlope, 0);
    Outcome o = run_differential(lbl::CODE_BF905B, from_dispatcher());
    EXPECT_EQ(word(o, kSpeedX), 0x011F);
}

} // namespace
