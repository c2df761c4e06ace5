// The nut-throwing Baldwing: the throw delays of the waiting state, the
// knock-out from waiting and throwing, the throwing and knocked-out states,
// the throw step's records (normal, end record, failed spawn) and a state
// word naming no routine. The hit test, animation, spawn, sound, shared
// state routine and off-screen services answer as stubs; the throw lists
// lie in free bytes of bank $B6.
#include "small_objects_i_fixture.h"
#include "listing_check.h"
#include "wram/hitbox.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using namespace small_objects_i;
using namespace wram;

// Runs the sprite's main, CODE_B6BA97, a frame at a time and its throw step, CODE_B6BB0C, on its
// own, then checks the slot words and the ordered stub calls that each run leaves in its Outcome.
// The tests steer the stubs through hit_ and spawn_, which the stub lambdas read when called, so
// either may change between runs. Words set with slot_word are the starting memory of a run; later
// frames of a scenario start from the previous Outcome instead.
constexpr uint16_t kDelay = 0x1375;
constexpr uint16_t kList = 0x13E9;

class BaldwingTest : public SmallObjectsITest {
protected:
    void SetUp() override {
        SmallObjectsITest::SetUp();
        rom_listings({lbl::CODE_B6BA97, lbl::CODE_B6BAA8, lbl::CODE_B6BAB0, lbl::CODE_B6BAD5, lbl::CODE_B6BAF1,
                      lbl::CODE_B6BAFD, lbl::CODE_B6BB0C});
        // The state indexes this table two bytes at a time: 0 waiting, 1 throwing, 2 knocked out.
        table(0xB6BAA2, {0xBAD5, 0xBAF1, 0xBAFD});
        stub(lbl::CODE_BFC6C9, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = hit_ ? 1 : 0;
            cpu->x = kSlot;
        });
        for (const KitLabel* l : {&lbl::Anim_Start, &lbl::Anim_Advance, &lbl::CODE_BDF4EE, &lbl::CODE_BDF421,
                                  &lbl::Player_CallStateRoutine_Far, &lbl::Sound_QueueSFX_Far})
            stub(*l, StubReturn::kRtl);
        // Carry clear means a sprite was spawned, and only then is its slot, $14, written. The
        // data bank and Y come back changed, so the throw step cannot go on reading its list with
        // the values it had before the call.
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->db = 0xB5;
            cpu->y = 0x7777;
            cpu->flag_c = spawn_ ? 0 : 1;
            if (spawn_) put(cpu, SpawnedSpriteSlot, 0x14);
        });
        slot_word(SpriteType, 0x000E);
        // Throw list: (5, $0180, $0300), (7, $FE80, $0200), end -> $FE40.
        table(0xB6FE40, {5, 0x0180, 0x0300, 7, 0xFE80, 0x0200, 0x8000, 0xFE40, 0x9999});
    }
    Outcome frame(uint16_t state) {
        slot_word(SpriteState, state);
        return run_differential(lbl::CODE_B6BA97, main_entry(0x0E));
    }
    // Gives A of the first Anim_Start call, or 0 when there was none. The animation numbers
    // expected here, $FC and $FD, are nonzero, so 0 can stand for no start.
    static uint16_t anim_started(const Outcome& o) {
        for (const auto& c : o.calls)
            if (c.target == lbl::Anim_Start.addr) return c.a;
        return 0;
    }
    bool hit_ = false;
    bool spawn_ = true;
};

TEST_F(BaldwingTest, ListingsStayWhole) {
    // Reads the image back after SetUp, so a table laid over one of these listings shows up here.
    routine_test::expect_rom_holds_listings({"CODE_B6BA97", "CODE_B6BAA8", "CODE_B6BB0C"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(BaldwingTest, WaitingCountsTheThrowDelay) {
    struct Case {
        uint16_t delay;
        bool throws;
    };
    // The delay is decremented first and the sign of the sixteen-bit result decides. 1 becomes 0
    // and still waits, while 0 wraps to $FFFF and throws. $8000 becomes $7FFF, which is positive,
    // so it waits; $8001 becomes $8000 and throws.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{0x8000, false}, Case{0x8001, true}, Case{0xFFFF, true}}) {
        SCOPED_TRACE(c.delay);
        slot_word(kDelay, c.delay);
        Outcome o = frame(0);
        EXPECT_EQ(slot(o, kDelay), static_cast<uint16_t>(c.delay - 1));
        EXPECT_EQ(slot(o, SpriteState), c.throws ? 1 : 0);
        EXPECT_EQ(call_names(o), c.throws ? (Names{"CODE_BFC6C9", "Anim_Start"})
                                          : (Names{"CODE_BFC6C9", "Anim_Advance", "CODE_BDF4EE"}));
        EXPECT_EQ(anim_started(o), c.throws ? 0x00FC : 0);
        expect_every_yield_resumes(lbl::CODE_B6BA97, main_entry(0x0E));
    }
    // A delay of 2: two frames of waiting, the throw on the third.
    slot_word(kDelay, 2);
    Outcome o = frame(0);
    // Continues from the last Outcome, because frame() would start again with a delay of 2. The
    // word goes 2, 1, 0, $FFFF, and state 1 comes with the last step.
    o = run_differential(lbl::CODE_B6BA97, next_frame(o, 0x0E));
    EXPECT_EQ(slot(o, SpriteState), 0);
    o = run_differential(lbl::CODE_B6BA97, next_frame(o, 0x0E));
    EXPECT_EQ(slot(o, SpriteState), 1);
}

TEST_F(BaldwingTest, HitKnocksOutFromWaitingAndThrowing) {
    hit_ = true;
    for (const uint16_t state : {0, 1}) {
        SCOPED_TRACE(state);
        // A delay of 0 would start a throw if it were counted, so state 2 with the delay still 0
        // shows that the hit is handled before the countdown. The speeds and the class start
        // nonzero so that a cleared word proves a write.
        slot_word(kDelay, 0);
        slot_word(SpriteYSpeed, 0x1234);
        slot_word(SpriteXSpeed, 0x1234);
        slot_word(SpriteXTargetSpeed, 0x1234);
        slot_word(hitbox::CollisionClass, 0x0021);
        Outcome o = frame(state);
        EXPECT_EQ(slot(o, SpriteState), 2);
        EXPECT_EQ(slot(o, SpriteYSpeed), 0x0500);
        EXPECT_EQ(slot(o, SpriteXSpeed), 0);
        EXPECT_EQ(slot(o, SpriteXTargetSpeed), 0);
        EXPECT_EQ(slot(o, hitbox::CollisionClass), 0);
        EXPECT_EQ(slot(o, kDelay), 0); // the delay is not counted on a hit
        EXPECT_EQ(call_names(o), (Names{"CODE_BFC6C9", "Sound_QueueSFX_Far", "Anim_Start"}));
        ASSERT_GE(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[1].a, 0x0067);
        EXPECT_EQ(anim_started(o), 0x00FD);
        expect_every_yield_resumes(lbl::CODE_B6BA97, main_entry(0x0E));
    }
}

TEST_F(BaldwingTest, ThrowingAndKnockedOutStates) {
    Outcome o = frame(1);
    // A throwing frame advances the animation twice, a waiting frame once.
    EXPECT_EQ(call_names(o), (Names{"CODE_BFC6C9", "Anim_Advance", "Anim_Advance", "CODE_BDF4EE"}));
    expect_every_yield_resumes(lbl::CODE_B6BA97, main_entry(0x0E));
    hit_ = true; // ignored in state 2
    o = frame(2);
    // CODE_BFC6C9 is not called at all, which is why hit_ has no effect, and CODE_BDF421 stands
    // where the other two states call CODE_BDF4EE.
    EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
    ASSERT_GE(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 0x0064);
    EXPECT_EQ(slot(o, SpriteState), 2);
    expect_every_yield_resumes(lbl::CODE_B6BA97, main_entry(0x0E));
    slot_word(SpriteState, 3);
    // State 3 reads the word at $BAA2 + 2 * 3 = $BAA8, past the table, where the listing of
    // CODE_B6BAA8 begins. The patch overwrites those two bytes, so this case has to stay last in
    // the test.
    unknown_target(0xB6BAA2 + 6);
    EXPECT_TRUE(ran_unknown_target(run_differential(lbl::CODE_B6BA97, main_entry(0x0E))));
}

TEST_F(BaldwingTest, ThrowStepRecords) {
    struct Case {
        const char* what;
        uint16_t pointer;
        bool spawn;
        uint16_t delay, pointer_after, xs, ys;
    };
    // A record is three words (delay, x speed, y speed), so the pointer moves by 6. At $FE4C the
    // word $8000 marks the end and the next word, $FE40, is where to go on; that record is used in
    // the same call, which leaves $FE46. A failed spawn still loads the delay, 7, but keeps the
    // pointer, so the same record comes up at the next throw.
    const Case cases[] = {
        {"normal record", 0xFE40, true, 5, 0xFE46, 0x0180, 0x0300},
        {"second record", 0xFE46, true, 7, 0xFE4C, 0xFE80, 0x0200},
        {"end record", 0xFE4C, true, 5, 0xFE46, 0x0180, 0x0300},
        {"failed spawn", 0xFE46, false, 7, 0xFE46, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spawn_ = c.spawn;
        slot_word(kList, c.pointer);
        // No record holds $AAAA, so the delay checked below was written by this run, even when the
        // spawn fails. The zeroed speeds of slot $14 show in the same way whether the step reached
        // the spawned sprite.
        slot_word(kDelay, 0xAAAA);
        wram_word(SpriteXSpeed + 0x14, 0);
        wram_word(SpriteYSpeed + 0x14, 0);
        Entry e;
        e.jsl = true;
        // The entry bank differs from both $B6 and the $B5 left by the spawn stub, so ending in
        // $B6 shows that the step sets the bank itself after the call.
        e.db = 0xBE;
        Outcome o = run_differential(lbl::CODE_B6BB0C, e);
        EXPECT_EQ(slot(o, kDelay), c.delay);
        EXPECT_EQ(slot(o, kList), c.pointer_after);
        EXPECT_EQ(word(o, SpriteXSpeed + 0x14), c.xs);
        EXPECT_EQ(word(o, SpriteYSpeed + 0x14), c.ys);
        ASSERT_EQ(call_names(o), Names{"CODE_B5804C"});
        EXPECT_EQ(o.calls[0].y, 0x86FF);
        EXPECT_EQ(o.cpu.db, 0xB6);
        expect_every_yield_resumes(lbl::CODE_B6BB0C, e);
    }
}

} // namespace
