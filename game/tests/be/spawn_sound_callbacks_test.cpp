// The spawn and sound callbacks: init scripts in order, sounds before a
// spawn and sounds gated by the window test; the spawn entries, the window
// test and the sound entries answer as stubs.
#include "anim_callbacks_fixture.h"
#include "wram/animation.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// Both words are bookkeeping for the stubs and sit in WRAM, not in the fixture, so a run's Outcome
// carries them. The stub reads only the low byte of this one.
constexpr uint16_t kFreeSlots = 0x1F40;  // free slots left for the spawn stubs
constexpr uint16_t kSpawned = 0x1F42;    // init script of the last spawn that succeeded

// Each test sets kFreeSlots or outside_, enters one callback through call(), then reads the
// recorded calls and the memory the run left. The stubs decide success and failure, so the
// callbacks' reaction to both can be driven from here.
class SpawnSoundCallbackTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        // Both spawn entries share one body and therefore one supply of free slots.
        for (const KitLabel* l : {&lbl::CODE_B5804C, &lbl::CODE_B5801C})
            stub(*l, StubReturn::kRtl, [](RecompCpu* cpu) {
                const bool free = cpu->wram[kFreeSlots] != 0;
                // Carry clear reports a successful spawn, carry set a failed one.
                cpu->flag_c = free ? 0 : 1;
                if (free) {
                    --cpu->wram[kFreeSlots];
                    cpu->wram[kSpawned] = static_cast<uint8_t>(cpu->y);
                    cpu->wram[kSpawned + 1] = static_cast<uint8_t>(cpu->y >> 8);
                }
                // A, X and the data bank are overwritten on both outcomes, so a callback that
                // expects them to survive a spawn fails here.
                cpu->a = 0;
                cpu->x = 0x0030;
                cpu->db = 0xB5;
            });
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        stub(lbl::CODE_B6BB0C, StubReturn::kRtl);
        // The lambda reads outside_ when it is called, so a test can change the answer between
        // runs without stubbing again.
        stub(lbl::CODE_BDF7D0, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = outside_ ? 1 : 0; });
    }
    Outcome call(const KitLabel& l) {
        Entry e = script_call();
        return run_translated(l, e);
    }
    bool outside_ = false;
};

TEST_F(SpawnSoundCallbackTest, SpawnsInOrderWhateverTheOutcome) {
    struct Case {
        const KitLabel* l;
        uint8_t free;
        Names calls;
        std::vector<uint16_t> ys;
        uint16_t spawned;
    };
    // With one slot free, bank_BE_AEEF spawns $868B and its second attempt fails, so $868B stays
    // recorded; with two free the second success overwrites it with $869F. With none free both
    // attempts are still made.
    const Case cases[] = {
        {&lbl::bank_BE_AEEF, 1, {"CODE_B5801C", "CODE_B5801C"}, {0x868B, 0x869F}, 0x868B},
        {&lbl::bank_BE_AEEF, 0, {"CODE_B5801C", "CODE_B5801C"}, {0x868B, 0x869F}, 0x0000},
        {&lbl::bank_BE_AEEF, 2, {"CODE_B5801C", "CODE_B5801C"}, {0x868B, 0x869F}, 0x869F},
        {&lbl::CODE_BEAE9D, 0, {"CODE_B5804C"}, {0x85ED}, 0x0000},
        {&lbl::CODE_BEAE9D, 1, {"CODE_B5804C"}, {0x85ED}, 0x85ED},
        {&lbl::CODE_BEB480, 0, {"Sound_QueueSFX_Far", "CODE_B5804C"}, {0, 0x8611}, 0x0000},
        {&lbl::bank_BE_CEB4, 0, {"CODE_B6BB0C"}, {0}, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l->name << " free " << int(c.free));
        wram_byte(kFreeSlots, c.free);
        Outcome o = call(*c.l);
        // This must stop the test on a mismatch, because the loop below indexes o.calls by the
        // expected list.
        ASSERT_EQ(call_names(o), c.calls);
        for (size_t i = 0; i < c.ys.size(); ++i) {
            // A zero marks a call whose Y is not checked, such as the sound entry, which takes its
            // effect number in A.
            if (c.ys[i]) {
                EXPECT_EQ(o.calls[i].y, c.ys[i]);
            }
        }
        if (c.l == &lbl::CODE_BEB480) {
            EXPECT_EQ(o.calls[0].a, 3);  // the sound before the failed spawn
        }
        // A case expecting 0 can follow one that left $868B, so each run has to start from the
        // fixture's memory and not from the previous result.
        EXPECT_EQ(word(o, kSpawned), c.spawned);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), 0);  // not moved
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(SpawnSoundCallbackTest, SoundsOnlyInsideTheWindow) {
    struct Case {
        const KitLabel* l;
        bool outside;
        Names calls;
        uint16_t effect;
    };
    const Case cases[] = {
        {&lbl::CODE_BEB911, false, {"CODE_BDF7D0", "Sound_QueueSFX_Alt2_Far"}, 0x10},
        {&lbl::CODE_BEB911, true, {"CODE_BDF7D0"}, 0},
        {&lbl::CODE_BECFC5, false, {"CODE_BDF7D0", "Sound_QueueSFX_Far"}, 0x06},
        {&lbl::CODE_BECFC5, true, {"CODE_BDF7D0"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l->name << " outside " << c.outside);
        outside_ = c.outside;
        Outcome o = call(*c.l);
        ASSERT_EQ(call_names(o), c.calls);
        // Effect 0 marks a silent case with one recorded call, where calls[1] would not exist.
        if (c.effect) {
            EXPECT_EQ(o.calls[1].a, c.effect);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // outside_ is still true from the last case, so this walk takes the path that ends after the
    // window test.
    expect_every_yield_resumes(lbl::CODE_BEB911, script_call());
    expect_every_yield_resumes(lbl::bank_BE_AEEF, script_call());
}

} // namespace
