// The long-jump entries of sprite types $78 and $77: they change only the
// program bank, and the body they reach returns by RTL straight to the
// sprite pass's JSL.
#include "listing_check.h"
#include "routine_harness.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubCall;
using routine_test::StubReturn;

struct Stub {
    const KitLabel* stub;
    const KitLabel* body;
    uint8_t type;
    uint16_t address; // the stub's word in the sprite-type table
};

const Stub kStubs[] = {
    {&lbl::QVR1_NorSpr78_GreyBruiser_Main, &lbl::CODE_B685C0, 0x78, 0x835B},
    {&lbl::QVR1_NorSpr77_CreditsController_Main, &lbl::CODE_81D307, 0x77, 0x835F},
};

class SpriteTypeStubTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr78_GreyBruiser_Main, lbl::QVR1_NorSpr77_CreditsController_Main,
                      lbl::CODE_BF8087, lbl::CODE_BF808A});
        for (const Stub& s : kStubs) {
            rom_word(0xBF8177 + 4u * s.type, s.address);
            // The body's result: a value of its own in A, flags changed, RTL.
            stub(*s.body, StubReturn::kRtl, [](RecompCpu* cpu) { kit_lda16(cpu, 0x8421); });
        }
    }

    // As the sprite pass reaches a main routine: by JSL into the dispatcher.
    static Entry from_sprite_pass() {
        Entry e;
        e.jsl = true;
        e.a = 0x1111;
        e.x = 0x2222;
        e.y = 0x3333;
        e.db = 0x7E;
        e.flags = 0x03; // C and Z
        return e;
    }
};

TEST_F(SpriteTypeStubTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings(
        {"QVR1_NorSpr78_GreyBruiser_Main", "QVR1_NorSpr77_CreditsController_Main", "CODE_BF8087", "CODE_BF808A"},
        [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(SpriteTypeStubTest, ChangesOnlyTheProgramBankAndReturnsTheBodysResult) {
    for (const Stub& s : kStubs) {
        SCOPED_TRACE(s.stub->name);
        Entry e = from_sprite_pass();
        e.tail_jump = true; // reached by the type table's jump
        Outcome o = run_differential(*s.stub, e);
        ASSERT_EQ(o.calls.size(), 1u);
        const StubCall& c = o.calls[0];
        EXPECT_EQ(c.target, s.body->addr);
        EXPECT_EQ(c.pb, s.body->addr >> 16);
        // Registers, flags and data bank as the dispatcher left them; the JSL's
        // three bytes are the only thing on the stack.
        EXPECT_EQ(c.a, 0x1111);
        EXPECT_EQ(c.x, 0x2222);
        EXPECT_EQ(c.y, 0x3333);
        EXPECT_EQ(c.db, 0x7E);
        EXPECT_EQ(c.p & 0x03, 0x03);
        EXPECT_EQ(c.s, 0x01FC);
        // The body's RTL lands after the caller's JSL with its result intact.
        EXPECT_EQ(o.cpu.a, 0x8421);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.cpu.pb, 0xBF);
        expect_every_yield_resumes(*s.stub, e);
    }
}

TEST_F(SpriteTypeStubTest, TypeDispatchReachesTheBodyAndReturnsToTheSpritePass) {
    for (const Stub& s : kStubs) {
        SCOPED_TRACE(s.stub->name);
        for (const KitLabel* dispatcher : {&lbl::CODE_BF8087, &lbl::CODE_BF808A}) {
            SCOPED_TRACE(dispatcher->name);
            Entry e = from_sprite_pass();
            if (dispatcher == &lbl::CODE_BF8087)
                e.a = s.type;
            else
                e.x = static_cast<uint16_t>(4 * s.type);
            Outcome o = run_differential(*dispatcher, e);
            EXPECT_EQ(call_names(o), std::vector<std::string>{s.body->name});
            ASSERT_EQ(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].s, 0x01FC);
            EXPECT_EQ(o.cpu.a, 0x8421);
            EXPECT_EQ(o.cpu.s, 0x01FF);
            expect_every_yield_resumes(*dispatcher, e);
        }
    }
}

} // namespace
