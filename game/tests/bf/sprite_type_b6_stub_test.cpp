// The twenty-four long-jump entries of the sprite types whose bodies lie in bank
// $B6: each changes only the program bank, hands the sprite pass's frame to
// its body and passes the body's result on; one block of four cycles.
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

// Checks that each jump entry reaches its body with registers, flags, data bank and stack
// untouched, and that the body's result comes back to the caller. A row ties an entry to its
// compiled variant, the body it must reach and its type number. SetUp loads the entries into the
// fixture ROM, points the type table at them and stubs the bodies; the tests then enter either at
// the entry itself or one step earlier, at the dispatcher CODE_BF808A. The variant pointer is
// needed only by the timing test, which runs that function directly.
struct Stub {
    const KitLabel* stub;
    int (*variant)(RecompCpu*);
    const KitLabel* body;
    uint8_t type;
};

// Builds the label and the function from one name, so the two can't drift apart:
// QVR1_NorSpr53_Finbiter_Main gives &lbl::QVR1_NorSpr53_Finbiter_Main and
// QVR1_NorSpr53_Finbiter_Main_M0X0. The macro is undefined again after the table.
#define QVR1_STUB(name, body, type) {&lbl::name, name##_M0X0, &lbl::body, type}
const Stub kStubs[] = {
    QVR1_STUB(QVR1_NorSpr5A_CeilingLight_Main, CODE_B6BA36, 0x5A),
    QVR1_STUB(QVR1_NorSpr52_MinecartSparks_Main, CODE_B6A647, 0x52),
    QVR1_STUB(QVR1_NorSpr34_LifeBalloon_Main, CODE_B6A6F0, 0x34),
    QVR1_STUB(QVR1_NorSpr45_AnimalBuddyToken_Main, CODE_B6836E, 0x45),
    QVR1_STUB(QVR1_NorSpr46_BlueBruiser_Main, CODE_B685C0, 0x46),
    QVR1_STUB(QVR1_NorSpr48_ElevatorLiftSpawner_Main, CODE_B6879F, 0x48),
    QVR1_STUB(QVR1_NorSpr49_UnknownSprite_Main, CODE_B69385, 0x49),
    QVR1_STUB(QVR1_NorSpr4B_MiniBaldwing_Main, CODE_B693EC, 0x4B),
    QVR1_STUB(QVR1_NorSpr4C_EnemySpawnBarrel_Main, CODE_B696E6, 0x4C),
    QVR1_STUB(QVR1_NorSpr4D_Toothrat_Main, CODE_B68738, 0x4D),
    QVR1_STUB(QVR1_NorSpr4E_LightningBolt_Main, CODE_B69905, 0x4E),
    QVR1_STUB(QVR1_NorSpr36_SnowflakeSpawner_Main, CODE_B6998A, 0x36),
    QVR1_STUB(QVR1_NorSpr3E_Snowflake_Main, CODE_B69A04, 0x3E),
    QVR1_STUB(QVR1_NorSpr4F_FlyingBaldwing_Main, CODE_B686CD, 0x4F),
    QVR1_STUB(QVR1_NorSpr50_TossmonkSimia_Main, CODE_B69B3E, 0x50),
    QVR1_STUB(QVR1_NorSpr51_Minecart_Main, CODE_B69C02, 0x51),
    QVR1_STUB(QVR1_NorSpr53_Finbiter_Main, CODE_B6A93B, 0x53),
    QVR1_STUB(QVR1_NorSpr54_FinbiterJr_Main, CODE_B6A93B, 0x54),
    QVR1_STUB(QVR1_NorSpr55_Nipfish_Main, CODE_B6A93B, 0x55),
    QVR1_STUB(QVR1_NorSpr56_Wobblejel_Main, CODE_B6A9AB, 0x56),
    QVR1_STUB(QVR1_NorSpr57_Eightarm_Main, CODE_B6AA1E, 0x57),
    QVR1_STUB(QVR1_NorSpr58_LineGuidePlatform_Main, CODE_B6AC0F, 0x58),
    QVR1_STUB(QVR1_NorSpr59_UnknownSprite_Main, CODE_B6B087, 0x59),
    QVR1_STUB(QVR1_NorSpr71_MillstoneToothrat_Main, CODE_B6F489, 0x71),
};
#undef QVR1_STUB

class SpriteTypeB6StubTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        for (const Stub& s : kStubs) {
            rom_listing(*s.stub);
            // Table slots are four bytes apart and only the first word is written here, the low 16
            // bits of the entry's address. For type $5A the slot is $BF8177 + $168 = $BF82DF.
            rom_word(0xBF8177 + 4u * s.type, static_cast<uint16_t>(s.stub->addr));
        }
        rom_listings({lbl::CODE_BF808A});
        // The bodies are listed by hand, each once, although three types share CODE_B6A93B. A new
        // row in kStubs with a new body needs its label added here too, or that body has no stub.
        for (const KitLabel* body : {&lbl::CODE_B6BA36, &lbl::CODE_B6A647, &lbl::CODE_B6A6F0, &lbl::CODE_B6836E,
                                     &lbl::CODE_B685C0, &lbl::CODE_B6879F, &lbl::CODE_B69385, &lbl::CODE_B693EC,
                                     &lbl::CODE_B696E6, &lbl::CODE_B68738, &lbl::CODE_B69905, &lbl::CODE_B6998A,
                                     &lbl::CODE_B69A04, &lbl::CODE_B686CD, &lbl::CODE_B69B3E, &lbl::CODE_B69C02,
                                     &lbl::CODE_B6A93B, &lbl::CODE_B6A9AB, &lbl::CODE_B6AA1E, &lbl::CODE_B6AC0F,
                                     &lbl::CODE_B6B087, &lbl::CODE_B6F489})
            stub(*body, StubReturn::kRtl, [](RecompCpu* cpu) { kit_lda16(cpu, 0x8421); });
    }

    // As the sprite pass reaches a main routine: by JSL, A = X = 4 x type.
    static Entry from_sprite_pass(uint8_t type) {
        Entry e;
        e.jsl = true;
        // CODE_BF808A expects the index already scaled, so type $5A arrives as $0168. The product
        // is formed as an int and can't wrap at a byte.
        e.a = static_cast<uint16_t>(4 * type);
        e.x = e.a;
        e.y = 0x3333;
        e.db = 0x7E;
        e.flags = 0x03; // C and Z
        return e;
    }
};

TEST_F(SpriteTypeB6StubTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BF808A"}, [this](uint32_t a) { return rom_byte(a); });
    for (const Stub& s : kStubs)
        routine_test::expect_rom_holds_listings({s.stub->name}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(SpriteTypeB6StubTest, ChangesOnlyTheProgramBankAndReturnsTheBodysResult) {
    for (const Stub& s : kStubs) {
        SCOPED_TRACE(s.stub->name);
        Entry e = from_sprite_pass(s.type);
        e.tail_jump = true; // reached by the type table's jump
        Outcome o = run_differential(*s.stub, e);
        // An ASSERT, because the next line reads calls[0]. A failure leaves the whole test, so the
        // rows after it are not tried.
        ASSERT_EQ(o.calls.size(), 1u);
        const StubCall& c = o.calls[0];
        EXPECT_EQ(c.target, s.body->addr);
        // The bank seen at the body's first instruction; the check of o.cpu.pb below sees $BF
        // again once the RTL has returned to the caller.
        EXPECT_EQ(c.pb, 0xB6);
        EXPECT_EQ(c.a, e.a);
        EXPECT_EQ(c.x, e.x);
        EXPECT_EQ(c.y, 0x3333);
        EXPECT_EQ(c.db, 0x7E);
        // Only C and Z are compared; the other status bits are masked out.
        EXPECT_EQ(c.p & 0x03, 0x03);
        EXPECT_EQ(c.s, 0x01FC); // only the sprite pass's JSL on the stack
        // The value set by the stubbed body. No entry value of A comes near it (the largest is 4 x
        // $71 = $01C4), so it shows that the body's A survived the return.
        EXPECT_EQ(o.cpu.a, 0x8421);
        // The RTL takes the three bytes of the JSL back off: $01FC + 3 = $01FF.
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.cpu.pb, 0xBF);
        expect_every_yield_resumes(*s.stub, e);
    }
}

TEST_F(SpriteTypeB6StubTest, TypeDispatchReachesTheBody) {
    for (const Stub& s : kStubs) {
        SCOPED_TRACE(s.stub->name);
        Outcome o = run_differential(lbl::CODE_BF808A, from_sprite_pass(s.type));
        // The entry runs for real and is not recorded as a call, so the list must hold the body's
        // name alone. A wrong table word would show up here as another name or an empty list.
        EXPECT_EQ(call_names(o), std::vector<std::string>{s.body->name});
        EXPECT_EQ(o.cpu.a, 0x8421);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(SpriteTypeB6StubTest, OneBlockOfFourCycles) {
    // Under the scheduler the JML hands its body (interpreted here) to the
    // scheduler: the stub's own charge is all the run spends.
    for (const Stub& s : kStubs) {
        SCOPED_TRACE(s.stub->name);
        for (bool fast : {true, false}) {
            Entry e = from_sprite_pass(s.type);
            e.scheduler = true;
            e.fastrom = fast;
            Outcome o = run_direct(s.variant, *s.stub, e);
            EXPECT_EQ(o.result, 0x40000000);
            // Four cycles at 6 master clocks each with FastROM, or at 8 without it: 24 and 32.
            EXPECT_EQ(o.clocks, fast ? 24u : 32u);
            // The run stops after the jump and before the body returns, so the bank is still the
            // body's and not $BF as in the full runs above.
            EXPECT_EQ(o.cpu.pb, 0xB6);
        }
    }
}

} // namespace
