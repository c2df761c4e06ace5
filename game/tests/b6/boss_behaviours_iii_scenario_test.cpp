// Scenarios over frames for the boss fights of bank $B6: the placement boss
// through one appearance, its last hits with a projectile watching it, and
// the step-script boss following a synthetic record chain into a run and a
// spawn run. The boss routines run translated and for real (dispatchers,
// states, hit check, movement, spawn and draw order, the velocity
// approaches and the random step); the animation engine (with the effects of
// its callbacks), the spawn entries, the contact tests, the sound entries,
// the velocity step and the removal services are stubs.
#include "routine_harness.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

constexpr uint16_t kBoss = 0x0010, kCtrl = 0x0020, kShot = 0x000C, kHero = 0x0002;
constexpr uint16_t kX = 0x0B19, kY = 0x0BC1, kAttr = 0x0C69, kType = 0x0D45, kXFrac = 0x0DB9;
constexpr uint16_t kCtrlSlot = 0x0DED, kYFrac = 0x0E21, kXSpeed = 0x0E89, kYSpeed = 0x0EF1;
constexpr uint16_t kXTarget = 0x0F25, kTargetX = 0x0FC1, kBaseY = 0x0FF5, kHitFlags = 0x109D;
constexpr uint16_t kAnim = 0x10D1, kW1105 = 0x1105, kRate = 0x1139, kW116D = 0x116D, kClass = 0x11A1;
constexpr uint16_t kW11D5 = 0x11D5, kW130D = 0x130D, kW1341 = 0x1341, kW1375 = 0x1375, kCount = 0x13E9;
constexpr uint16_t kList = 0x145D, kW1491 = 0x1491, kW14F9 = 0x14F9, kSub = 0x152D, kW1561 = 0x1561;
constexpr uint16_t kEvent = 0x1595, kW1631 = 0x1631, kDrawList = 0x0AB1;

uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }

// The velocity step: 8.8 speeds added to the fraction and position words.
void apply_velocity(RecompCpu* cpu) {
    const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
    auto axis = [&](uint16_t pos, uint16_t frac, uint16_t speed) {
        const uint32_t p = (uint32_t{rd(cpu, pos + s)} << 8) | (rd(cpu, frac + s) >> 8);
        const int32_t v = static_cast<int16_t>(rd(cpu, speed + s));
        const uint32_t n = p + static_cast<uint32_t>(v);
        wr(cpu, pos + s, static_cast<uint16_t>(n >> 8));
        wr(cpu, frac + s, static_cast<uint16_t>((n & 0xFF) << 8));
    };
    axis(kX, kXFrac, kXSpeed);
    axis(kY, kYFrac, kYSpeed);
    cpu->x = s;
}

void approach(RecompCpu* cpu, uint16_t speed, uint16_t target, int shift) {
    const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
    const int d = static_cast<int16_t>(rd(cpu, target + s)) - static_cast<int16_t>(rd(cpu, speed + s));
    const int step = d < 0 ? -((-d) >> shift) : d >> shift;
    wr(cpu, speed + s, static_cast<uint16_t>(step == 0 ? rd(cpu, target + s) : rd(cpu, speed + s) + step));
    cpu->y = s;
}

class BossScenarioTest : public routine_test::RoutineTest {
protected:
    static constexpr uint16_t kPlacements[4][4] = {
        {0x0040, 0x0010, 0xFF80, 0x4000}, {0xFFC0, 0x0010, 0x0080, 0x0000},
        {0x0060, 0x0010, 0xFFA0, 0x4000}, {0xFFA0, 0x0010, 0x0060, 0x0000}};

    void SetUp() override {
        RoutineTest::SetUp();
        const KitLabel* placement[] = {&lbl::CODE_B6E2DD, &lbl::CODE_B6E2F6, &lbl::CODE_B6E3A2, &lbl::CODE_B6E3C5,
                                       &lbl::CODE_B6E3E3, &lbl::CODE_B6E40D, &lbl::CODE_B6E42D, &lbl::CODE_B6E43A,
                                       &lbl::CODE_B6E441, &lbl::CODE_B6E463};
        for (int i = 0; i < 10; ++i) rom_word(0xB6E2C9 + 2u * i, static_cast<uint16_t>(placement[i]->addr));
        rom_word(0xB6E6D8, 0xE6DC);
        rom_word(0xB6E6DA, 0xE75C);
        for (int i = 0; i < 4; ++i)
            for (int w = 0; w < 4; ++w) rom_word(0xB6E382 + 8u * i + 2u * w, kPlacements[i][w]);
        // The animation tick with the spawn-request callback: in the pacing
        // state, a child left and no request pending, every 8th tick asks.
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            const uint16_t ticks = static_cast<uint16_t>(rd(cpu, 0x1F00) + 1);
            wr(cpu, 0x1F00, ticks);
            const uint16_t req = rd(cpu, kW1375 + s);
            if (s == kBoss && rd(cpu, kSub + s) == 3 && req != 0 && !(req & 0x8000) && ticks % 8 == 0)
                wr(cpu, kW1375 + s, static_cast<uint16_t>(req | 0x8000));
            cpu->x = s;
        });
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) {
            wr(cpu, kAnim + rd(cpu, wram::CurrentSpriteSlot), cpu->a);
            cpu->db = 0xBE;
        });
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts, apply_velocity);
        // The velocity approaches: a sixteenth (y, index 1) or an eighth (x, index 0)
        // of the difference, the target itself once the step is 0.
        stub(lbl::CODE_BFB1CD, StubReturn::kRtl, [](RecompCpu* cpu) { approach(cpu, kYSpeed, 0x0F8D, 4); });
        stub(lbl::CODE_BFB21B, StubReturn::kRtl, [](RecompCpu* cpu) { approach(cpu, kXSpeed, kXTarget, 3); });
        stub(lbl::CODE_BFC703, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 0; });
        stub(lbl::CODE_BFC6EE, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 0; });
        stub(lbl::CODE_BFFA85, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = kHero; });
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) { wr(cpu, kType + rd(cpu, wram::CurrentSpriteSlot), 0); });
        // The spawn entry: the next free slot from $0028 upward.
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t n = rd(cpu, 0x1F02);
            const uint16_t slot = static_cast<uint16_t>(0x0028 + 2 * n);
            wr(cpu, 0x1F02, static_cast<uint16_t>(n + 1));
            wr(cpu, wram::SpawnedSpriteSlot, slot);
            wr(cpu, kType + slot, 0x0070);
            wr(cpu, kX + slot, rd(cpu, kX + rd(cpu, wram::CurrentSpriteSlot)));
            wr(cpu, 0x1F04 + 2 * n, cpu->y); // the template
            cpu->flag_c = 0;
            cpu->a = 0;
            cpu->db = 0xB5;
        });
        for (uint16_t n = 0; n <= 0x32; n += 2) wram_word(kDrawList + n, n);
        wram_word(wram::CurrentSpriteSlot, kBoss);
        wram_word(kCtrlSlot + kBoss, kCtrl);
        wram_word(kType + kBoss, 0x0070);
        wram_word(kX + kCtrl, 0x0400);
        wram_word(kY + kCtrl, 0x0080);
        wram_word(kXSpeed + kCtrl, 0x0180);
        wram_word(0x0DB9 + kCtrl, 2);       // children per appearance
        wram_word(kW1341 + kCtrl, 10);      // vulnerable countdown
        wram_word(kW1105 + kCtrl, 5);       // wait
        wram_word(kRate + kCtrl, 0x0100);
        wram_word(kBaseY + kCtrl, 0x0008);  // sink depth
        wram_word(kYSpeed + kCtrl, 0x0200); // hop speed
        wram_word(kList + kCtrl, 0xC000);   // the children's init script
        wram_word(kW14F9 + kCtrl, 2);       // hits left
        wram_word(kX + kHero, 0x1F00);
    }
    Entry frame(const Outcome* prev, uint16_t slot) {
        Entry e = prev ? routine_test::continuing(*prev) : Entry{};
        e.jsl = true;
        e.tail_jump = true;
        e.s = 0x01FF;
        e.y = slot;
        e.x = e.a = 0;
        return e;
    }
    // One frame of a slot: CurrentSpriteSlot set, its dispatcher run.
    Outcome run_slot(Outcome& prev, uint16_t slot, const KitLabel& dispatcher) {
        prev.wram[wram::CurrentSpriteSlot] = static_cast<uint8_t>(slot);
        prev.wram[wram::CurrentSpriteSlot + 1] = 0;
        return run_translated(dispatcher, frame(&prev, slot));
    }
};

TEST_F(BossScenarioTest, PlacementBossThroughOneAppearance) {
    Outcome o = run_translated(lbl::CODE_B6E2C1, frame(nullptr, kBoss));
    EXPECT_EQ(word(o, kSub + kBoss), 2);
    EXPECT_EQ(word(o, kW14F9 + kBoss), 0); // the seeded first draw: entry 0
    EXPECT_EQ(word(o, kX + kBoss), 0x03C0); // start x: $0400 + $40 - $80
    EXPECT_EQ(word(o, kTargetX + kBoss), 0x0440);
    EXPECT_EQ(word(o, kXSpeed + kBoss), 0x0080);
    std::vector<uint16_t> seen{2};
    int spawned_at_vulnerable = -1;
    int vulnerable_frames = 0;
    int f = 1;
    for (; f < 2000 && !(seen.size() >= 6 && seen.back() == 2); ++f) {
        Outcome prev = o;
        o = run_slot(prev, kBoss, lbl::CODE_B6E2C1);
        const uint16_t sub = word(o, kSub + kBoss);
        if (sub != seen.back()) {
            seen.push_back(sub);
            if (sub == 5) spawned_at_vulnerable = word(o, 0x1F02);
        }
        // Vulnerable from the frame after the last child is out.
        if (sub == 3 && word(prev, kSub + kBoss) == 3 && word(prev, kW1375 + kBoss) == 0) {
            EXPECT_EQ(word(o, kHitFlags + kBoss), 0) << f;
            ++vulnerable_frames;
        }
    }
    // Placement, approach, pacing, turn-back into the return, wait, placement.
    EXPECT_EQ(seen, (std::vector<uint16_t>{2, 3, 5, 6, 1, 2}));
    EXPECT_EQ(spawned_at_vulnerable, 2);
    EXPECT_EQ(vulnerable_frames, 10); // the countdown of 10: the 11th such frame turns back
    EXPECT_EQ(word(o, 0x1F02), 2);
    EXPECT_EQ(word(o, 0x1F04), 0xC000);
    EXPECT_EQ(word(o, kCtrlSlot + 0x0028), kCtrl);
    EXPECT_EQ(word(o, kCtrlSlot + 0x002A), kCtrl);
    EXPECT_EQ(word(o, kW1375 + kBoss), 2); // the next appearance's children
    // Re-placed from the next random word at one of the four entries.
    const uint16_t n = word(o, kW14F9 + kBoss);
    ASSERT_TRUE(n == 0 || n == 8 || n == 16 || n == 24) << n;
    const uint16_t target = static_cast<uint16_t>(0x0400 + kPlacements[n / 8][0]);
    EXPECT_EQ(word(o, kTargetX + kBoss), target);
    EXPECT_EQ(word(o, kW1491 + kBoss), target);
    EXPECT_EQ(word(o, 0x14C5 + kBoss), static_cast<uint16_t>(target + kPlacements[n / 8][2]));
}

TEST_F(BossScenarioTest, LastHitsWithAProjectileWatching) {
    wram_word(kSub + kBoss, 3);
    wram_word(kW1375 + kBoss, 0);
    wram_word(kCount + kBoss, 100);
    wram_word(kClass + kBoss, 7);
    wram_word(kHitFlags + kBoss, 0);
    wram_word(kX + kBoss, 0x0400);
    wram_word(kY + kBoss, 0x0090);
    wram_word(kBaseY + kBoss, 0x0090);
    wram_word(kTargetX + kBoss, 0x0400);
    wram_word(kW1491 + kBoss, 0x0420);
    wram_word(kEvent + kBoss, 1);
    // The projectile watches the boss through its controller's $1375.
    wram_word(kType + kShot, 0x0070);
    wram_word(kCtrlSlot + kShot, kCtrl);
    wram_word(kW1375 + kCtrl, kBoss);
    wram_word(kY + kShot, 0x0200);
    wram_word(kSub + kShot, 0);
    Outcome o = run_translated(lbl::CODE_B6E2C1, frame(nullptr, kBoss));
    EXPECT_EQ(word(o, kSub + kBoss), 7);
    EXPECT_EQ(word(o, kW14F9 + kCtrl), 1);
    EXPECT_EQ(word(o, kXSpeed + kCtrl), 0x0180); // stepped by an increment of 0
    Outcome p = run_slot(o, kShot, lbl::CODE_B6E6B6);
    EXPECT_EQ(word(p, kType + kShot), 0x0070); // the boss is not defeated: it flies on
    EXPECT_EQ(word(p, kYSpeed + kShot), 0xFF90);
    // The hit animation's end hands the boss back to pacing (callback effect).
    p.wram[kSub + kBoss] = 3;
    p.wram[kClass + kBoss] = 7;
    p.wram[kEvent + kBoss] = 1;
    o = run_slot(p, kBoss, lbl::CODE_B6E2C1);
    EXPECT_EQ(word(o, kSub + kBoss), 9);
    EXPECT_EQ(word(o, kW14F9 + kCtrl), 1);
    EXPECT_EQ(word(o, kXSpeed + kBoss), 0x0080); // toward $1491
    EXPECT_EQ(word(o, kCount + kBoss), 2);
    p = run_slot(o, kShot, lbl::CODE_B6E6B6);
    EXPECT_EQ(word(p, kType + kShot), 0); // freed
    EXPECT_EQ(word(p, 0x1F02), 1);
    EXPECT_EQ(word(p, 0x1F04), 0xF6BD); // replaced by its effect
    EXPECT_EQ(word(p, kY + kShot), word(o, kY + kShot)); // no move in that frame
    // The defeated boss drifts right in its next frame.
    o = run_slot(p, kBoss, lbl::CODE_B6E2C1);
    EXPECT_EQ(word(o, kX + kBoss), 0x0400);
    EXPECT_EQ(word(o, kXFrac + kBoss), 0x8000);
}

class StepScriptScenarioTest : public BossScenarioTest {
protected:
    void SetUp() override {
        BossScenarioTest::SetUp();
        const KitLabel* states[] = {
            &lbl::CODE_B6E816, &lbl::CODE_B6E826, &lbl::CODE_B6E83C, &lbl::CODE_B6E87E, &lbl::CODE_B6E88C,
            &lbl::CODE_B6E8C8, &lbl::CODE_B6E8D0, &lbl::CODE_B6E90A, &lbl::CODE_B6E9B1, &lbl::CODE_B6EA0A,
            &lbl::CODE_B6EA63, &lbl::CODE_B6E9B1, &lbl::CODE_B6EA0A, &lbl::CODE_B6EA63, &lbl::CODE_B6EA7B,
            &lbl::CODE_B6EA7F, &lbl::CODE_B6EA94, &lbl::CODE_B6EAA6, &lbl::CODE_B6EAAA, &lbl::CODE_B6EB23,
            &lbl::CODE_B6EB31};
        // This fight's table sends the arrival (8) into the spawn-run set-up.
        for (int i = 0; i < 21; ++i) rom_word(0xB6E7EC + 2u * i, static_cast<uint16_t>(states[i]->addr));
        stub(lbl::CODE_B6F006, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            const uint16_t x0 = rd(cpu, kX + s), t = rd(cpu, kTargetX + s);
            const uint16_t x1 = static_cast<uint16_t>(x0 + static_cast<int8_t>(rd(cpu, kXSpeed + s) >> 8));
            const bool arrived = x1 == t || ((x1 >= t) != (x0 >= t));
            wr(cpu, kX + s, arrived ? t : x1);
            cpu->flag_c = arrived;
            cpu->x = s;
        });
        // Record +0: a countdown of 2 and stay; record +$10: the run's target,
        // speed and step, the list pointer, and the run start (6).
        const uint16_t chain[] = {kW1341, 2, kW130D, 2, 0, 0x0010, 0, 0,
                                  kTargetX, 0x0440, kXSpeed, 0x0200, kXTarget, 0x0010, kList, 0x1000,
                                  kW1491, 0x00C1, kW130D, 6, 0, 0x0030};
        for (int i = 0; i < 22; ++i) rom_word(0xB6EB45 + 2u * i, chain[i]);
        // The spawn-run record and one x offset.
        const uint16_t run[] = {1, 0x1F00, 0x0004, 0x0020, 0, 5, 0xFFE0};
        for (int i = 0; i < 7; ++i) rom_word(0xC11000 + 2u * i, run[i]);
        wram_word(kSub + kBoss, 2);
        wram_word(kW1341 + kCtrl, 1);
        wram_word(kW116D + kCtrl, 0);
        wram_word(kW1561 + kCtrl, 1);
        wram_word(kX + kBoss, 0x0430);
        wram_word(kAttr + kBoss, 0x2000);
    }
};

TEST_F(StepScriptScenarioTest, RecordChainRunAndSpawnRun) {
    Outcome o = run_translated(lbl::CODE_B6E7D9, frame(nullptr, kBoss));
    EXPECT_EQ(word(o, kW1341 + kCtrl), 2); // the first record
    EXPECT_EQ(word(o, kW116D + kCtrl), 0x0010);
    EXPECT_EQ(word(o, kSub + kBoss), 2);
    Outcome prev = o;
    o = run_slot(prev, kBoss, lbl::CODE_B6E7D9);
    EXPECT_EQ(word(o, kSub + kBoss), 2);
    prev = o;
    o = run_slot(prev, kBoss, lbl::CODE_B6E7D9); // the second record
    EXPECT_EQ(word(o, kSub + kBoss), 6);
    EXPECT_EQ(word(o, kW116D + kCtrl), 0x0030);
    prev = o;
    o = run_slot(prev, kBoss, lbl::CODE_B6E7D9); // run start
    EXPECT_EQ(word(o, kSub + kBoss), 7);
    EXPECT_EQ(word(o, kXSpeed + kBoss), 0x0200);
    EXPECT_EQ(word(o, kTargetX + kBoss), 0x0440);
    EXPECT_EQ(word(o, kXSpeed + kCtrl), 0x0210);
    EXPECT_EQ(word(o, kAnim + kBoss), 0x01A5);
    int frames = 0;
    while (word(o, kSub + kBoss) == 7 && frames < 20) {
        prev = o;
        o = run_slot(prev, kBoss, lbl::CODE_B6E7D9);
        ++frames;
    }
    EXPECT_EQ(frames, 8); // $0430 to $0440 at 2 a frame
    EXPECT_EQ(word(o, kX + kBoss), 0x0440);
    EXPECT_EQ(word(o, kAttr + kBoss), 0x6000);
    EXPECT_EQ(word(o, kSub + kBoss), 8);
    prev = o;
    o = run_slot(prev, kBoss, lbl::CODE_B6E7D9); // the spawn-run set-up
    EXPECT_EQ(word(o, kSub + kBoss), 9);
    EXPECT_EQ(word(o, kW14F9 + kCtrl), 1);
    EXPECT_EQ(word(o, kW1631 + kCtrl), 5);
    EXPECT_EQ(word(o, kList + kCtrl), 0x100C);
    EXPECT_EQ(word(o, kAnim + kBoss), 0x01AA);
    prev = o;
    o = run_slot(prev, kBoss, lbl::CODE_B6E7D9); // one spawn ends the run
    EXPECT_EQ(word(o, 0x1F02), 1);
    EXPECT_EQ(word(o, 0x1F04), 0xFCE3);
    EXPECT_EQ(word(o, kX + 0x0028), 0x03E0); // controller x - 32
    EXPECT_EQ(word(o, kYSpeed + 0x0028), 0x1F00);
    EXPECT_EQ(word(o, kCtrlSlot + 0x0028), kCtrl);
    EXPECT_EQ(word(o, kW11D5 + kCtrl), 5);
    EXPECT_EQ(word(o, kSub + kBoss), 10);
}

} // namespace
