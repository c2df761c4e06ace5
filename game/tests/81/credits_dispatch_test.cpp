// The credits sequencer's four far entries with their dispatcher, and the
// per-slot state machine behind service 2: the index each entry loads,
// DB = $81 left for the caller, A and Y handed on, the service on the
// caller's own frame, a table word that names no service, the state word's
// target (first, last, an unknown word, a word read past the table), D
// reset before the slot is read, and the forced yields.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint32_t kServiceTable = 0x81D31B;
constexpr uint32_t kStateTable = 0x81D44F;
constexpr uint16_t kSlot = 0x0008;

class CreditsDispatchTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_81D302, lbl::CODE_81D307, lbl::CODE_81D30C, lbl::CODE_81D311, lbl::CODE_81D316,
                      lbl::CODE_81D441});
        // The service table in the order the callers need.
        const uint16_t services[] = {0xD323, 0xD441, 0xD373, 0xEEA1};
        for (int i = 0; i < 4; ++i) rom_word(kServiceTable + 2 * i, services[i]);
        stub(lbl::CODE_81D323, StubReturn::kRtl);
        stub(lbl::CODE_81D373, StubReturn::kRtl);
        stub(lbl::CODE_81EEA1, StubReturn::kRtl);
        // Code a table word outside the known targets names.
        rom(0x81FF40, {0xA9, 0x34, 0x12, 0x8D, 0x00, 0x02, 0x6B}); // LDA #$1234; STA $0200; RTL
        wram_word(wram::CurrentSpriteSlot, kSlot);
    }
    static Entry far_call() {
        Entry e;
        e.jsl = true;
        e.db = 0x7E;
        e.a = 0xAAAA;
        e.x = 0xBBBB;
        e.y = 0xCCCC;
        return e;
    }
    void state_table() {
        for (int s = 0; s < 17; ++s) rom_word(kStateTable + 2 * s, kStates[s].address & 0xFFFF);
        for (const auto& st : kStates) stub(*st.label, StubReturn::kRtl);
    }
    struct State {
        const KitLabel* label;
        uint32_t address;
    };
    static constexpr State kStates[17] = {
        {&lbl::CODE_81D471, 0x81D471}, {&lbl::CODE_81D4CE, 0x81D4CE}, {&lbl::CODE_81D5AD, 0x81D5AD},
        {&lbl::CODE_81D5EA, 0x81D5EA}, {&lbl::CODE_81D605, 0x81D605}, {&lbl::CODE_81D623, 0x81D623},
        {&lbl::CODE_81D63C, 0x81D63C}, {&lbl::CODE_81D657, 0x81D657}, {&lbl::CODE_81D665, 0x81D665},
        {&lbl::CODE_81D692, 0x81D692}, {&lbl::CODE_81D6C7, 0x81D6C7}, {&lbl::CODE_81D6EC, 0x81D6EC},
        {&lbl::CODE_81D6FB, 0x81D6FB}, {&lbl::CODE_81D70A, 0x81D70A}, {&lbl::CODE_81D719, 0x81D719},
        {&lbl::CODE_81D728, 0x81D728}, {&lbl::CODE_81D810, 0x81D810}};
};

TEST_F(CreditsDispatchTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings(
        {"CODE_81D302", "CODE_81D307", "CODE_81D30C", "CODE_81D311", "CODE_81D316", "CODE_81D441"},
        [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(CreditsDispatchTest, EachEntryReachesItsServiceOnTheCallersFrame) {
    stub(lbl::CODE_81D441, StubReturn::kRtl);
    const struct {
        const KitLabel* entry;
        const char* service;
        uint16_t index;
    } cases[] = {{&lbl::CODE_81D302, "CODE_81D323", 0},
                 {&lbl::CODE_81D307, "CODE_81D441", 2},
                 {&lbl::CODE_81D30C, "CODE_81D373", 4},
                 {&lbl::CODE_81D311, "CODE_81EEA1", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service);
        Outcome o = run_differential(*c.entry, far_call());
        ASSERT_EQ(call_names(o), std::vector<std::string>{c.service});
        const auto& call = o.calls[0];
        EXPECT_EQ(call.x, c.index);
        EXPECT_EQ(call.a, 0xAAAA);
        EXPECT_EQ(call.y, 0xCCCC);
        EXPECT_EQ(call.db, 0x81);
        EXPECT_EQ(call.p & 0x82, 0x80);  // N = 1, Z = 0 from pulling $81
        EXPECT_EQ(call.s, 0x01FF - 3);   // only the far entry's JSL frame
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.cpu.db, 0x81);       // the caller's DB is not restored
        expect_every_yield_resumes(*c.entry, far_call());
    }
}

TEST_F(CreditsDispatchTest, UnknownServiceWordRunsInTheInterpreter) {
    rom_word(kServiceTable + 4, 0xFF40);
    Outcome o = run_differential(lbl::CODE_81D30C, far_call());
    EXPECT_EQ(word(o, 0x0200), 0x1234);
    EXPECT_EQ(o.cpu.x, 4);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_TRUE(o.calls.empty());
    expect_every_yield_resumes(lbl::CODE_81D30C, far_call());
}

TEST_F(CreditsDispatchTest, StateWordSelectsTheStateRoutine) {
    state_table();
    for (uint16_t state : {0, 1, 9, 15, 16}) {
        SCOPED_TRACE(state);
        wram_word(wram::SpriteState + kSlot, state);
        Entry e = far_call();
        e.d = 0x0100; // the dispatcher sets D to 0 before it reads the slot
        wram_word(0x0182, 0x0002);
        Outcome o = run_differential(lbl::CODE_81D307, e);
        ASSERT_EQ(o.calls.size(), 1u);
        const auto& call = o.calls[0];
        EXPECT_EQ(call.target, kStates[state].address);
        EXPECT_EQ(call.y, kSlot);
        EXPECT_EQ(call.x, 2 * state);
        EXPECT_EQ(call.a, 2 * state);
        EXPECT_EQ(call.db, 0x81);
        EXPECT_EQ(call.s, 0x01FF - 3); // no frame of the dispatcher's own
        EXPECT_EQ(o.cpu.d, 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(CreditsDispatchTest, WordsOutsideTheKnownTargetsRunInTheInterpreter) {
    state_table();
    rom_word(kStateTable + 2 * 5, 0xFF40); // a table word that names no state routine
    // State 17 reads the word behind the table: the first bytes of state 0's
    // code, which the console runs as an address; code is placed there.
    const uint16_t behind = static_cast<uint16_t>(rom_byte(0x81D471) | rom_byte(0x81D472) << 8);
    rom(0x810000 | behind, {0xA9, 0x34, 0x12, 0x8D, 0x00, 0x02, 0x6B});
    for (uint16_t state : {5, 17}) {
        SCOPED_TRACE(state);
        wram_word(wram::SpriteState + kSlot, state);
        Outcome o = run_differential(lbl::CODE_81D307, far_call());
        EXPECT_EQ(word(o, 0x0200), 0x1234);
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_81D307, far_call());
    }
}

TEST_F(CreditsDispatchTest, StateDispatchYieldsResume) {
    state_table();
    for (uint16_t state : {0, 16}) {
        SCOPED_TRACE(state);
        wram_word(wram::SpriteState + kSlot, state);
        expect_every_yield_resumes(lbl::CODE_81D307, far_call());
    }
}

} // namespace
