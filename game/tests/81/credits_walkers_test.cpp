// The two walking objects of the credits screens: state 15's five
// sub-states and state 16's two, with the facing routine: the sub-state
// tables, each threshold at its boundary (unsigned: $8000 counts as large),
// the slot records in $7F:36C3/$7F:36C5, the fade calls, the scripts
// started, the exchange of the display words and the removal.
#include "credits_fixture.h"
#include "listing_check.h"
#include "wram/credits.h"
#include "wram/sprite_tables.h"

namespace {

using namespace credits_test;

constexpr uint16_t kOther = 0x0014;

class CreditsWalkersTest : public CreditsTest {
protected:
    void SetUp() override {
        CreditsTest::SetUp();
        rom_listings({lbl::CODE_81D728, lbl::CODE_81D73A, lbl::CODE_81D76E, lbl::CODE_81D796, lbl::CODE_81D7BA,
                      lbl::CODE_81D7F6, lbl::CODE_81D810, lbl::CODE_81D81C, lbl::CODE_81D84A, lbl::CODE_81D864,
                      lbl::CODE_81D877, lbl::CODE_81D894});
        const uint16_t sub15[] = {0xD73A, 0xD76E, 0xD796, 0xD7BA, 0xD7F6};
        for (int i = 0; i < 5; ++i) rom_word(0x81D730 + 2 * i, sub15[i]);
        rom_word(0x81D818, 0xD81C);
        rom_word(0x81D81A, 0xD84A);
        stub_motion();
        stub_tick();
        stub_release();
        stub(lbl::CODE_81D8CB, StubReturn::kRtl);
        wram_word(wram::CaptionStep, 0x1234);
        slot_word(wram::SpriteType, 0x0077);
        slot_word(wram::SpriteXSpeed, 0x0100);
        slot_word(kStateRoutine, 0x0042);
        wram_word(wram::CreditsWalkerSlot15, 0x5555);
        wram_word(wram::CreditsWalkerSlot16, 0x6666);
    }
    Outcome run_sub(uint16_t state, uint16_t sub, uint16_t x) {
        slot_word(kSubState, sub);
        slot_word(wram::SpriteXPos, x);
        slot_word(wram::SpriteState, state);
        return run_differential(state == 15 ? lbl::CODE_81D728 : lbl::CODE_81D810, state_entry(state));
    }
};

TEST_F(CreditsWalkersTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_81D728", "CODE_81D73A", "CODE_81D76E", "CODE_81D796",
                                             "CODE_81D7BA", "CODE_81D7F6", "CODE_81D810", "CODE_81D81C",
                                             "CODE_81D84A", "CODE_81D864"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(CreditsWalkersTest, ThresholdsOfTheSubStates) {
    const struct {
        uint16_t state, sub, x;
        bool moves;          // sub-state + 1, x velocity 0, script started
        uint16_t script;     // 0: none; or the removal
        uint16_t step;       // CaptionStep after the run
    } cases[] = {
        {15, 0, 0x01C0, true, 0xE834, 0x1234}, {15, 0, 0x01BF, false, 0, 0x0001},
        {15, 0, 0x011F, false, 0, 0x1234},     {15, 0, 0x8000, true, 0xE834, 0x1234},
        {15, 1, 0x0180, false, 0, 0xFFFF},     {15, 1, 0x017F, true, 0xE89F, 0xFFFF},
        {15, 1, 0x8000, false, 0, 0xFFFF},     {15, 2, 0x0120, false, 0, 0x1234},
        {15, 2, 0x011F, true, 0xE834, 0x1234}, {15, 2, 0x8000, false, 0, 0x1234},
        {15, 3, 0x0173, false, 0, 0x1234},     {15, 3, 0x0174, true, 0xEC54, 0x1234},
        {15, 3, 0x8000, true, 0xEC54, 0x1234}, {16, 0, 0x01A0, false, 0, 0x1234},
        {16, 0, 0x019F, true, 0xEABD, 0x1234}, {16, 0, 0x8000, false, 0, 0x1234},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << "." << c.sub << " x $" << std::hex << c.x);
        Outcome o = run_sub(c.state, c.sub, c.x);
        EXPECT_EQ(slot(o, kSubState), c.moves ? c.sub + 1 : c.sub);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), c.moves ? 0 : 0x0100);
        EXPECT_EQ(called(o, "CODE_81D8CB"), c.moves);
        if (c.moves) {
            EXPECT_EQ(o.calls.back().a, c.script);
        }
        EXPECT_EQ(word(o, wram::CaptionStep), c.step);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        // Sub-state 0 of either machine writes $152D and records its slot.
        const bool first = c.sub == 0;
        EXPECT_EQ(slot(o, kStateRoutine), first ? 0x006D : 0x0042);
        EXPECT_EQ(word(o, wram::CreditsWalkerSlot15), c.state == 15 && first ? kSlot : 0x5555);
        EXPECT_EQ(word(o, wram::CreditsWalkerSlot16), c.state == 16 && first ? kSlot : 0x6666);
        expect_every_yield_resumes(c.state == 15 ? lbl::CODE_81D728 : lbl::CODE_81D810, state_entry(c.state));
    }
}

TEST_F(CreditsWalkersTest, OrderOfTickAndMotion) {
    // Sub-state 0: tick, then the state routine $6D; the others: the slot's
    // own routine number, then the tick.
    Outcome o0 = run_sub(15, 0, 0x0100);
    EXPECT_EQ(call_names(o0), (std::vector<std::string>{"CODE_81D8E4", "Player_CallStateRoutine_Far"}));
    EXPECT_EQ(o0.calls[1].a, 0x006D);
    Outcome o1 = run_sub(15, 2, 0x0150);
    EXPECT_EQ(call_names(o1), (std::vector<std::string>{"Player_CallStateRoutine_Far", "CODE_81D8E4"}));
    EXPECT_EQ(o1.calls[0].a, 0x0042);
    // State 15's sub-state 0 ends its transition by a long jump into the
    // script start: it runs on the state's own frame.
    Outcome t = run_sub(15, 0, 0x01C0);
    EXPECT_EQ(t.calls.back().s, 0x01FF - 3);
    // State 16's arrival starts its script by a long call.
    Outcome a = run_sub(16, 0, 0x0100);
    EXPECT_EQ(a.calls.back().s, 0x01FF - 6);
}

TEST_F(CreditsWalkersTest, ArrivalOfSubStateThreeExchangesTheDisplayWords) {
    slot_word(kDisplayWord, 0x0100, kSlot);
    slot_word(kDisplayWord, 0x00D8, kOther);
    wram_word(wram::CreditsWalkerSlot15, kSlot);
    wram_word(wram::CreditsWalkerSlot16, kOther);
    Outcome o = run_sub(15, 3, 0x0174);
    EXPECT_EQ(slot(o, kDisplayWord, kSlot), 0x00D8);
    EXPECT_EQ(slot(o, kDisplayWord, kOther), 0x0100);
    EXPECT_EQ(slot(o, kSubState), 4);
    // Equal offsets leave the word as it was.
    wram_word(wram::CreditsWalkerSlot16, kSlot);
    Outcome same = run_sub(15, 3, 0x0174);
    EXPECT_EQ(slot(same, kDisplayWord, kSlot), 0x0100);
    wram_word(wram::CreditsWalkerSlot16, kOther);
    expect_every_yield_resumes(lbl::CODE_81D728, state_entry(15));
}

TEST_F(CreditsWalkersTest, WalkOffRemovesTheObject) {
    wram_word(kBlocks + 8, kSlot);
    wram_word(kBlocks + 10, kSlot);
    wram_word(kBlocks + 12, kSlot);
    slot_word(wram::SpriteAttributes, 0x3080); // first tile $80: block 4
    for (uint16_t state : {15, 16}) {
        const uint16_t sub = state == 15 ? 4 : 1;
        for (uint16_t x : {0x021F, 0x0220, 0x8000}) {
            SCOPED_TRACE(testing::Message() << state << " x $" << std::hex << x);
            Outcome o = run_sub(state, sub, x);
            const bool removed = x != 0x021F;
            EXPECT_EQ(called(o, "CODE_BDF488"), removed);
            EXPECT_EQ(slot(o, wram::SpriteType), removed ? 0 : 0x0077);
            for (int k = 4; k < 7; ++k) EXPECT_EQ(word(o, kBlocks + 2 * k), removed ? 0 : kSlot);
            EXPECT_EQ(o.cpu.s, 0x01FF);
            expect_every_yield_resumes(state == 15 ? lbl::CODE_81D728 : lbl::CODE_81D810, state_entry(state));
        }
    }
}

TEST_F(CreditsWalkersTest, FacingFollowsTheVelocitySign) {
    const struct {
        uint16_t speed, before, after;
    } cases[] = {{0xFE00, 0x3000, 0x7000}, {0x0200, 0x7000, 0x3000}, {0x0000, 0x7123, 0x3123}, {0x8000, 0xB123, 0xF123}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        slot_word(wram::SpriteXSpeed, c.speed);
        slot_word(wram::SpriteAttributes, c.before);
        Entry e;
        e.db = 0x81;
        Outcome o = run_differential(lbl::CODE_81D864, e);
        EXPECT_EQ(slot(o, wram::SpriteAttributes), c.after);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.a, c.after);
    }
    // On arrival the facing is taken before the velocity is cleared.
    slot_word(wram::SpriteXSpeed, 0xFE00);
    slot_word(wram::SpriteAttributes, 0x3000);
    Outcome o = run_sub(16, 0, 0x0100);
    EXPECT_EQ(slot(o, wram::SpriteAttributes), 0x7000);
    EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0);
}

TEST_F(CreditsWalkersTest, UnknownSubStateWordRunsInTheInterpreter) {
    rom(0x81FF40, {0xA9, 0x34, 0x12, 0x8D, 0x00, 0x02, 0x6B}); // LDA #$1234; STA $0200; RTL
    rom_word(0x81D730 + 2 * 2, 0xFF40);
    rom_word(0x81D81A, 0xFF40);
    for (uint16_t state : {15, 16}) {
        SCOPED_TRACE(state);
        Outcome o = run_sub(state, state == 15 ? 2 : 1, 0x0100);
        EXPECT_EQ(word(o, 0x0200), 0x1234);
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

} // namespace
