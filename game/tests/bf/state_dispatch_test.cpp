// The sprite state-routine dispatcher and its far entry: every known table
// word enters its routine with the caller's frame on top, the far entry's
// RTL returns to the long caller, state n and n + $8000 pick one entry (the
// carry tells them apart), an unknown word runs in the interpreter, and the
// empty state leaves A = X = 2 x state and Y = the slot.
#include "state_routine_fixture.h"
#include "wram/sprite_tables.h"

#include <algorithm>

namespace {

using namespace state_test;

class StateDispatchTest : public StateRoutineTest {
protected:
    void SetUp() override {
        StateRoutineTest::SetUp();
        rom_listings({lbl::Player_CallStateRoutine_Far, lbl::Player_CallStateRoutine, lbl::CODE_BFF262});
    }
    void state(uint16_t n, uint16_t target) { rom_word(kStateTable + 2u * n, target); }
    static Entry call(uint16_t a, bool far = false) {
        Entry e;
        e.a = a;
        e.jsl = far;
        e.db = 0x7E;
        return e;
    }
    static bool has_point(const std::vector<routine_test::YieldPoint>& ps, uint32_t block) {
        return std::any_of(ps.begin(), ps.end(), [block](const auto& p) { return p.block == block; });
    }
};

TEST_F(StateDispatchTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings(
        {"Player_CallStateRoutine_Far", "Player_CallStateRoutine", "CODE_BFF262", "CODE_BFF263", "CODE_BFF26F",
         "CODE_BFF2FC", "CODE_BFF308", "CODE_BFF313", "CODE_BFF353", "CODE_BFF361", "CODE_BFF36B", "CODE_BFF3B2",
         "CODE_BFF43A", "CODE_BFF446", "CODE_BFF463", "CODE_BF874A", "CODE_BFF521", "CODE_BFF52D", "CODE_BFF541",
         "CODE_BFF544", "CODE_BFF550", "CODE_BFF570", "CODE_BFF62A", "CODE_BFF636", "CODE_BFF64D", "CODE_BFF67A",
         "CODE_BFF686", "CODE_BFF65D", "CODE_BFF65E", "CODE_BFF65F", "CODE_BFF660", "CODE_BFF661", "CODE_BFF66C"},
        [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(StateDispatchTest, EveryKnownWordEntersItsRoutineWithTheCallersFrame) {
    const KitLabel targets[] = {
        lbl::CODE_BFF262, lbl::CODE_BFF263, lbl::CODE_BFF2C5, lbl::CODE_BFF2FC, lbl::CODE_BFF353, lbl::CODE_BFF3ED,
        lbl::CODE_BFF43A, lbl::CODE_BFF521, lbl::CODE_BFF544, lbl::CODE_BFF62A, lbl::CODE_BFF65D, lbl::CODE_BFF65E,
        lbl::CODE_BFF65F, lbl::CODE_BFF660, lbl::CODE_BFF661, lbl::CODE_BFF66C, lbl::CODE_BFF67A, lbl::CODE_BFF6AD,
        lbl::CODE_BFF78C, lbl::CODE_BFF7D8, lbl::CODE_BFF900, lbl::CODE_BFF919, lbl::CODE_BFF937, lbl::CODE_BFF964,
        lbl::CODE_BFF967, lbl::CODE_BFF9A8, lbl::CODE_BFFA20};
    uint16_t n = 0;
    for (const KitLabel& t : targets) {
        SCOPED_TRACE(t.name);
        stub(t, StubReturn::kRts);
        state(n, static_cast<uint16_t>(t.addr));
        Outcome o = run_differential(lbl::Player_CallStateRoutine, call(n));
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, t.addr);
        EXPECT_EQ(o.calls[0].s, 0x01FD); // the near caller's return address on top, nothing of the dispatcher's
        EXPECT_EQ(o.calls[0].y, kSlot);
        EXPECT_EQ(o.calls[0].a, 2 * n);
        EXPECT_EQ(o.calls[0].x, 2 * n);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        ++n;
    }
}

TEST_F(StateDispatchTest, EmptyStateNearAndFar) {
    state(5, 0xF262);
    slot_word(wram::SpriteSubState, 7);
    slot_word(wram::SpriteXPos, 0x1234);
    for (bool far : {false, true}) {
        SCOPED_TRACE(far ? "far" : "near");
        const KitLabel& entry_label = far ? lbl::Player_CallStateRoutine_Far : lbl::Player_CallStateRoutine;
        Outcome o = run_differential(entry_label, call(5, far));
        EXPECT_EQ(o.cpu.a, 10);
        EXPECT_EQ(o.cpu.x, 10);
        EXPECT_EQ(o.cpu.y, kSlot);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.cpu.db, 0x7E);
        EXPECT_EQ(slot(o, wram::SpriteSubState), 7); // never touched by the dispatcher
        EXPECT_EQ(slot(o, wram::SpriteXPos), 0x1234);
        if (far) { // the state's RTS took $BF:F177 + 1, the RTL at $BF:F178 the long caller's three bytes
            EXPECT_EQ(o.wram[0x01FB], 0x77);
            EXPECT_EQ(o.wram[0x01FC], 0xF1);
        }
        auto points = yield_points(entry_label, call(5, far));
        EXPECT_TRUE(has_point(points, 0xBFF262)); // the empty state ran natively on the caller's frame
        EXPECT_EQ(has_point(points, 0xBFF178), far);
        expect_every_yield_resumes(entry_label, call(5, far));
    }
}

TEST_F(StateDispatchTest, StateZeroAndTheHighBit) {
    state(0, 0xF262);
    state(3, 0xF262);
    const struct {
        uint16_t a, ax;
        bool carry;
    } rows[] = {{0x0000, 0x0000, false}, {0x0003, 0x0006, false}, {0x8003, 0x0006, true}, {0x8000, 0x0000, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.a);
        Outcome o = run_differential(lbl::Player_CallStateRoutine, call(r.a));
        EXPECT_EQ(o.cpu.a, r.ax);
        EXPECT_EQ(o.cpu.x, r.ax);
        EXPECT_EQ(o.cpu.flag_c != 0, r.carry);
    }
}

TEST_F(StateDispatchTest, UnknownWordRunsInTheInterpreter) {
    state(2, 0xFDE0);
    rom(0xBFFDE0, {0xA9, 0x34, 0x12, 0x60}); // LDA #$1234; RTS, in ROM no listing holds
    for (bool far : {false, true}) {
        SCOPED_TRACE(far ? "far" : "near");
        const KitLabel& entry_label = far ? lbl::Player_CallStateRoutine_Far : lbl::Player_CallStateRoutine;
        Outcome o = run_differential(entry_label, call(2, far));
        EXPECT_EQ(o.cpu.a, 0x1234);
        EXPECT_EQ(o.cpu.x, 4);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(entry_label, call(2, far));
    }
}

} // namespace
