// The elevator lift, sprite type $3D: its main (move, contact below $01C0,
// the vertical leave-the-view test as a tail jump), the contact step
// CODE_BFEAD9 with the terrain guard and the probe CODE_BFEB18. The landing
// step and the lock countdown run for real; the velocity step, the hitbox
// builder, the hero contact search, the terrain query and the view test
// answer as stubs (the lift's top edge is its y, the hero's box bottom its y).
#include "routine_harness.h"
#include "wram/effects_records.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kLift = 0x0018;
constexpr uint16_t kHero = 0x0002;
constexpr uint16_t kLock = wram::SpriteXRateIndex; // $11D5: landing lock timer

void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}
uint16_t rd(const RecompCpu* cpu, uint16_t a) {
    return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
}

class ElevatorLiftTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr3D_ElevatorLift_Main, lbl::CODE_BFEAD9, lbl::CODE_BFEB18, lbl::CODE_BFEB4D,
                      lbl::CODE_BFEB58});
        wram_word(wram::CurrentSpriteSlot, kLift);
        wram_word(kLock + kLift, 1);
        wram_word(wram::SpriteXPos + kHero, 0x0500);
        wram_word(wram::SpriteYSpeed + kHero, 0xFE00);
        stub(lbl::Sprite_ApplyVelocity, StubReturn::kRts);
        stub(lbl::CODE_BDF849, StubReturn::kRtl);
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl, [](RecompCpu* cpu) {
            wr(cpu, wram::hitbox::Owner, kLift);
            wr(cpu, wram::hitbox::HighY, rd(cpu, wram::SpriteYPos + kLift));
        });
        stub(lbl::CODE_BBA64A, StubReturn::kRtl, [this](RecompCpu* cpu) {
            wr(cpu, wram::hitbox::ClassMask, cpu->a);
            probe_record_ = cpu->y;
            cpu->flag_c = touching_;
            if (touching_) {
                wr(cpu, wram::hitbox::OtherSpriteSlot, kHero);
                wr(cpu, wram::hitbox::CandLowY, rd(cpu, wram::SpriteYPos + kHero));
            }
        });
        stub(lbl::Collision_GetSurfaceYAtPoint, StubReturn::kRtl, [this](RecompCpu* cpu) {
            probe_slot_ = rd(cpu, wram::CurrentSpriteSlot);
            cpu->a = surface_;
        });
    }
    static Entry pass_entry() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = 4 * 0x3D;
        return e;
    }
    bool touching_ = true;
    uint16_t surface_ = 0xFFFF;
    uint16_t probe_record_ = 0, probe_slot_ = 0;
};

TEST_F(ElevatorLiftTest, TestsContactOnlyWhileYMinus01C0IsNegative) {
    struct Y {
        uint16_t y;
        bool contact;
    };
    const Y kCases[] = {{0x01C0, false}, {0x01C5, false}, {0x01BF, true}, {0x0000, true},
                        {0x81BF, false}, {0x81C0, true}};
    for (const Y& c : kCases) {
        SCOPED_TRACE(c.y);
        wram_word(wram::SpriteYPos + kLift, c.y);
        wram_word(wram::SpriteYPos + kHero, static_cast<uint16_t>(c.y - 4));
        Outcome o = run_differential(lbl::QVR1_NorSpr3D_ElevatorLift_Main, pass_entry());
        const Names expect = c.contact ? Names{"Sprite_ApplyVelocity", "Sprite_ComputeHitbox", "CODE_BBA64A",
                                               "Collision_GetSurfaceYAtPoint", "CODE_BDF849"}
                                       : Names{"Sprite_ApplyVelocity", "CODE_BDF849"};
        EXPECT_EQ(call_names(o), expect);
        EXPECT_EQ(word(o, kLock + kLift), c.contact ? 0 : 1);
        EXPECT_EQ(word(o, wram::SpriteYPos + kHero), c.contact ? c.y : static_cast<uint16_t>(c.y - 4));
        ASSERT_FALSE(o.calls.empty());
        EXPECT_EQ(o.calls.back().s, 0x01FC); // the pass's frame, handed on by the JML
        EXPECT_EQ(o.calls.back().pb, 0xBD);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::QVR1_NorSpr3D_ElevatorLift_Main, pass_entry());
    }
}

TEST_F(ElevatorLiftTest, TerrainGuardPutsTheHeroBackWhenTheSurfaceReachesIt) {
    // The landing lifts the hero from $00FC to the lift's top $0100.
    struct T {
        const char* what;
        uint16_t surface;
        bool put_back;
    };
    const T kCases[] = {
        {"surface at the new y", 0x0100, true},
        {"surface above it", 0x0180, true},
        {"surface one below", 0x00FF, false},
        {"no answer ($8000)", 0x8000, false},
        {"no answer ($FFFF)", 0xFFFF, false},
    };
    for (const T& c : kCases) {
        SCOPED_TRACE(c.what);
        surface_ = c.surface;
        wram_word(kLock + kLift, 0);
        wram_word(wram::SpriteYPos + kLift, 0x0100);
        wram_word(wram::SpriteYPos + kHero, 0x00FC);
        Outcome o = run_differential(lbl::CODE_BFEAD9, Entry{});
        EXPECT_EQ(probe_record_, 0xA534);
        EXPECT_EQ(word(o, wram::hitbox::ClassMask), 0x0040);
        EXPECT_EQ(word(o, wram::SpriteHomeX), 0x0500); // $0FC1, $0FF5: the saved position
        EXPECT_EQ(word(o, wram::SpriteHomeY), 0x00FC);
        EXPECT_EQ(probe_slot_, kHero); // dp $82 names the hero during the probe ...
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kLift); // ... and the lift again after it
        EXPECT_EQ(word(o, 0x4C), c.surface);
        EXPECT_EQ(word(o, wram::SpriteYPos + kHero), c.put_back ? 0x00FC : 0x0100);
        EXPECT_EQ(word(o, wram::SpriteXPos + kHero), 0x0500);
        // The landing's speed and ground mark stay after a put-back.
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kHero), 0xFD00);
        EXPECT_EQ(word(o, wram::SpriteSurfaceDistance + kHero), 0);
        expect_every_yield_resumes(lbl::CODE_BFEAD9, Entry{});
    }
    // No contact: nothing saved, no probe.
    touching_ = false;
    Outcome none = run_differential(lbl::CODE_BFEAD9, Entry{});
    EXPECT_EQ(call_names(none), (Names{"Sprite_ComputeHitbox", "CODE_BBA64A"}));
    EXPECT_EQ(word(none, wram::SpriteHomeX), 0);
}

} // namespace
