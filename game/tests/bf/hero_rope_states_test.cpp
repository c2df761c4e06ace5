// The rope states: the vertical rope (state $25, type $30) with the end of
// its ride, and the swinging rope (state $26, type $31). Entered as the hero
// state dispatcher enters them. The lower-end check of the vertical rope is
// not written yet: the fixture places a stand-in of its steps at its
// address, which runs the ride's end for real. The swinging-rope state has
// bytes that are not known in two of its blocks; the fixture fills them with
// loads of X from CurrentSpriteSlot so that the interpreter can run it. The
// other services are stubs: the input step sets the X target velocity to
// $0180 and notes what it found, the physics step notes the Y velocity it
// was given, stores its own camera offset and changes the Y velocity.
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

constexpr uint16_t kSlot = 2;
constexpr uint16_t kRope = 0x0014;
constexpr uint16_t kX = 0x0B19;
constexpr uint16_t kY = 0x0BC1;
constexpr uint16_t kAttr = 0x0C69 + kSlot;
constexpr uint16_t kType = 0x0D45;
constexpr uint16_t kSpeedX = 0x0E89;
constexpr uint16_t kSpeedY = 0x0EF1 + kSlot;
constexpr uint16_t kTargetX = 0x0F25 + kSlot;
constexpr uint16_t kState = 0x1029 + kSlot;
constexpr uint16_t kRate = 0x1139 + kSlot;
constexpr uint16_t kSaved = 0x13E9 + kSlot;
constexpr uint16_t kRopeSpeed = 0x14C5 + kRope;
constexpr uint16_t kRopeMode = 0x152D + kRope;
constexpr uint16_t kRide = 0x1B01;
constexpr uint16_t kCamera = 0x1A69;
constexpr uint16_t kSeenSpeed = 0x1F00; // Y velocity given to the physics step
constexpr uint16_t kSeenRate = 0x1F02;  // animation rate and attribute word at the input step
constexpr uint16_t kSeenAttr = 0x1F04;

uint16_t rd(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class HeroRopeStatesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // The lower-end check CODE_BFA0BE too, as listed.
        rom_listings({lbl::CODE_BF94B3, lbl::CODE_BF952B, lbl::CODE_BF9538, lbl::CODE_BFA0BE});
        // The unknown bytes of the swinging-rope state.
        rom(0xBF9567, {0xA6, 0x82, 0xA6, 0x82, 0xA6, 0x82});
        rom(0xBF9571, {0xA6, 0x82, 0xA6, 0x82, 0xA6, 0x82, 0xA6, 0x82, 0xA6, 0x82, 0xEA});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 0);
        stub(lbl::Player_HandleHitEvents, StubReturn::kRts, [this](RecompCpu* cpu) { cpu->flag_c = hit_; });
        stub(lbl::Player_ProcessInput, StubReturn::kRts, [](RecompCpu* cpu) {
            wr(cpu, kSeenRate, rd(cpu, kRate));
            wr(cpu, kSeenAttr, rd(cpu, kAttr));
            wr(cpu, kTargetX, 0x0180);
        });
        stub(lbl::CODE_BFB1E5, StubReturn::kRts);
        stub(lbl::CODE_BFA095, StubReturn::kRts);
        stub(lbl::CODE_BF8587, StubReturn::kRtl, [](RecompCpu* cpu) {
            wr(cpu, kSeenSpeed, rd(cpu, kSpeedY));
            wr(cpu, kSpeedY, 0x7777);
            wr(cpu, kCamera, 0x1234);
        });
        stub(lbl::CODE_BF876C, StubReturn::kRts);
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        wram_word(kRide, kRope);
        wram_word(kType + kRope, 0x0030);
        wram_word(kX + kRope, 0x0456);
        wram_word(kY + kRope, 0x0200);
        wram_word(kY + kSlot, 0x01F0);
        wram_word(kX + kSlot, 0x0400);
        wram_word(kSpeedY, 0x0180);
        wram_word(kRopeMode, 1);
        wram_word(kState, 0x25);
        wram_word(kRate, 0x0100);
        wram_word(kAttr, 0x7000);
        wram_word(wram::GameStateFlags, 0x0101);
        wram_word(kCamera, 0x5555);
    }
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        return e;
    }
    bool hit_ = false;
};

TEST_F(HeroRopeStatesTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF94B3", "CODE_BF952B", "CODE_BF9538"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroRopeStatesTest, VerticalRopeFrame) {
    const Names all{"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BFB1E5", "CODE_BFA095", "CODE_BF8587"};
    Outcome o = run_differential(lbl::CODE_BF94B3, from_dispatcher());
    EXPECT_EQ(call_names(o), all);
    EXPECT_EQ(o.calls[1].a, 9);
    EXPECT_EQ(o.calls[2].a, 0);
    EXPECT_EQ(word(o, kX + kSlot), 0x0456); // on the rope's x
    EXPECT_EQ(word(o, kSaved), 0x0180);     // the input's X target moved aside
    EXPECT_EQ(word(o, kTargetX), 0);
    EXPECT_EQ(word(o, kSpeedY), 0x0180); // put back after the physics step
    EXPECT_EQ(word(o, kCamera), 0);
    EXPECT_EQ(word(o, wram::GameStateFlags), 0x0189);
    EXPECT_EQ(word(o, kState), 0x25);
    expect_every_yield_resumes(lbl::CODE_BF94B3, from_dispatcher());

    // The rope's vertical speed rides along for the physics step only.
    for (auto [rope, seen] : {std::pair<uint16_t, uint16_t>{0x0000, 0x0180}, {0xFF00, 0x0080}}) {
        SCOPED_TRACE(rope);
        wram_word(kRopeSpeed, rope);
        o = run_differential(lbl::CODE_BF94B3, from_dispatcher());
        EXPECT_EQ(word(o, kSeenSpeed), seen);
        EXPECT_EQ(word(o, kSpeedY), 0x0180);
    }
}

TEST_F(HeroRopeStatesTest, VerticalRopeLetsGoMoreThan18PixelsBelow) {
    for (uint16_t below : {0x18, 0x19}) {
        SCOPED_TRACE(below);
        wram_word(kY + kSlot, static_cast<uint16_t>(0x0200 - below));
        wram_word(kRopeSpeed, 0xFF00);
        Outcome o = run_differential(lbl::CODE_BF94B3, from_dispatcher());
        const bool off = below == 0x19;
        EXPECT_EQ(word(o, kState), off ? 0 : 0x25);
        const Names names = call_names(o);
        ASSERT_EQ(names.size(), off ? 6u : 5u) << "the calls the routine made";
        if (off) {
            EXPECT_EQ(names[1], "Player_SetAnimation");
            EXPECT_EQ(o.calls[1].a, 8);
            EXPECT_EQ(names.back(), "CODE_BF8587"); // the rest of the frame still runs
            EXPECT_EQ(word(o, kSeenSpeed), 0x0080);
            expect_every_yield_resumes(lbl::CODE_BF94B3, from_dispatcher());
        }
    }
}

TEST_F(HeroRopeStatesTest, CameraOffsetByTheRopesModeAndDirection) {
    const struct {
        uint16_t mode, speed, camera;
    } rows[] = {{2, 0x0000, 0x50}, {2, 0x0100, 0x50}, {2, 0xFF00, 0}, {1, 0x0100, 0}, {3, 0x0100, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << r.mode << " speed " << r.speed);
        wram_word(kRopeMode, r.mode);
        wram_word(kSpeedX + kRope, r.speed);
        Outcome o = run_differential(lbl::CODE_BF94B3, from_dispatcher());
        EXPECT_EQ(word(o, kCamera), r.camera);
    }
}

TEST_F(HeroRopeStatesTest, RideEndsWhenTheRideWordNamesNoRopeOfTheType) {
    struct Case {
        const KitLabel* state;
        uint16_t ride, type;
        Names calls;
        uint16_t flags;
    };
    const Case cases[] = {
        {&lbl::CODE_BF94B3, kRope, 0x0000, {"Player_HandleHitEvents", "Player_SetAnimation"}, 0x0189},
        {&lbl::CODE_BF94B3, kRope, 0x0031, {"Player_HandleHitEvents", "Player_SetAnimation"}, 0x0189},
        {&lbl::CODE_BF94B3, 0, 0x0030, {"Player_HandleHitEvents", "Player_SetAnimation"}, 0x0189},
        {&lbl::CODE_BF9538, kRope, 0x0030, {"Player_HandleHitEvents"}, 0x0181},
        {&lbl::CODE_BF9538, 0, 0x0031, {"Player_HandleHitEvents"}, 0x0181},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state->name << " ride " << c.ride << " type " << c.type);
        wram_word(kRide, c.ride);
        wram_word(kType + kRope, c.type);
        wram_word(kState, 0x0026);
        Outcome o = run_differential(*c.state, from_dispatcher());
        EXPECT_EQ(call_names(o), c.calls);
        if (c.calls.size() == 2) { EXPECT_EQ(o.calls[1].a, 8); }
        EXPECT_EQ(word(o, kState), 0);
        EXPECT_EQ(word(o, wram::GameStateFlags), c.flags);
        EXPECT_EQ(word(o, kCamera), 0x5555);
        EXPECT_EQ(word(o, kRide), c.ride); // never cleared here
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(*c.state, from_dispatcher());
    }
}

TEST_F(HeroRopeStatesTest, SwingingRopeFrame) {
    wram_word(kType + kRope, 0x0031);
    wram_word(kState, 0x0026);
    Outcome o = run_differential(lbl::CODE_BF9538, from_dispatcher());
    EXPECT_EQ(call_names(o), (Names{"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BF8587", "CODE_BF876C"}));
    EXPECT_EQ(o.calls[1].a, 0x0A);
    EXPECT_EQ(o.calls[3].x, kSlot);
    EXPECT_EQ(word(o, kSeenRate), 0);
    EXPECT_EQ(word(o, kSeenAttr), 0x3000); // facing bit cleared, the rest kept
    EXPECT_EQ(word(o, kCamera), 0);        // whatever the physics step stored
    EXPECT_EQ(word(o, wram::GameStateFlags), 0x0181);
    EXPECT_EQ(word(o, kX + kSlot), 0x0400); // no position from the rope
    EXPECT_EQ(word(o, kState), 0x26);
    expect_every_yield_resumes(lbl::CODE_BF9538, from_dispatcher());
}

TEST_F(HeroRopeStatesTest, HandledHitEventReturnsAtOnce) {
    hit_ = true;
    for (const KitLabel* state : {&lbl::CODE_BF94B3, &lbl::CODE_BF9538}) {
        SCOPED_TRACE(state->name);
        Outcome o = run_differential(*state, from_dispatcher());
        EXPECT_EQ(call_names(o), (Names{"Player_HandleHitEvents"}));
        EXPECT_EQ(word(o, wram::GameStateFlags), 0x0101);
        EXPECT_EQ(word(o, kCamera), 0x5555);
        EXPECT_EQ(word(o, kX + kSlot), 0x0400);
        EXPECT_EQ(word(o, kState), 0x25);
    }
}

} // namespace
