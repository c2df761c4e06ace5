// The level start: the load chain (entrance override, entrance-$68
// palettes, call order) and the restart step, both built from their
// instructions and run against the interpreter; the reset step, the level
// start step and the return entrance's flags, run translated; the step
// contract (NMI off first, NMITIMEN = $81 as the last write, DB = $80).
#include "level_flow_fixture.h"
#include "wram/level_flow.h"
#include "wram/level_frame.h"
#include "wram/level_setup.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"
#include "wram/vblank_hud.h"

namespace {

using namespace level_flow;
using namespace wram;
using routine_test::IoWrite;

// One word for each entrance, at this address plus twice the entrance number. Entrance $16 reads
// $81:D12E.
constexpr uint32_t kLevelFlagsTable = 0x81D102;

// The steps and the load chain run for real here, while the routines they call are stubs that
// record name, registers and entrance in seen_. The tests therefore check call order and the state
// at each call, not what the callees do.
class LevelStartSequencesTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        rom_listings({lbl::CODE_8081F5, lbl::CODE_8081C9, lbl::CODE_8081D1, lbl::CODE_8081D4, lbl::CODE_8082CF,
                      lbl::CODE_8082FE});
        // The sequence table at $80:81E3 holds $8200, $8211, $8222 and so on, so a step address
        // read back tells which table entry was taken.
        for (int i = 0; i < 9; ++i) rom_word(0x8081E3 + 2 * i, static_cast<uint16_t>(0x8200 + 0x11 * i));
        wram_word(SequenceStepTable, 0x81E3);
        wram_word(SequenceStepIndex, 2);
        // The entrance override: 71 becomes 76 when bit 0 of $05EB is set.
        callee(lbl::CODE_B98766, StubReturn::kRtl, [](RecompCpu* cpu) {
            // The stub changes the entrance word in place, as the chain reads it back from there
            // after the call.
            if (wram16(cpu, 0x3E) == 71 && (wram16(cpu, 0x05EB) & 1)) set_wram16(cpu, 0x3E, 76);
        });
        // These are entered by JSR and must leave by RTS, the next group by JSL and RTL. A stub of
        // the wrong kind would pull a wrong return address and leave S off $01FF.
        for (const KitLabel* l : {&lbl::CODE_808364, &lbl::CODE_80892F, &lbl::CODE_8084BC, &lbl::CODE_808341,
                                  &lbl::CODE_80A8B4, &lbl::CODE_80A8AD})
            callee(*l, StubReturn::kRts);
        for (const KitLabel* l : {&lbl::CODE_B98017, &lbl::CODE_B98000, &lbl::CODE_B98010, &lbl::CODE_BDF1F0,
                                  &lbl::CODE_B8B580, &lbl::CODE_B88261})
            callee(*l, StubReturn::kRtl);
    }
    // The end of the level start, as a stub: the sequence advance.
    void level_start_end_stub() {
        // Only the step index moves on here. GameFlowStep stays as it was, so tests with this stub
        // check the index alone.
        callee(lbl::CODE_8083BF, StubReturn::kRts, [](RecompCpu* cpu) {
            set_wram16(cpu, 0x050C, static_cast<uint16_t>(wram16(cpu, 0x050C) + 1));
        });
    }
    // The palette address is passed in A, so the A values of the CODE_BDF1F0 calls, in call order,
    // are the palettes loaded.
    static std::vector<uint16_t> palettes(const std::vector<Seen>& seen) {
        std::vector<uint16_t> out;
        for (const Seen& s : seen)
            if (s.name == "CODE_BDF1F0") out.push_back(s.a);
        return out;
    }
    // The NMI off at the start (by CODE_8081F5) and NMITIMEN = $81 as the
    // last register write.
    static void expect_step_contract(const Outcome& o) {
        // Three writes at least, so that the NMI off at index 1 and the closing NMI on are two
        // different writes. HDMA goes off through $420C before the NMI does.
        ASSERT_GE(o.io.size(), 3u);
        EXPECT_EQ(o.io[0], (IoWrite{0x420C, 0x00}));
        EXPECT_EQ(o.io[1], (IoWrite{0x4200, 0x00}));
        EXPECT_EQ(o.io.back(), (IoWrite{0x4200, 0x81}));
        EXPECT_EQ(o.cpu.db, 0x80);
        // M clear means a 16-bit accumulator on return, and S at $01FF means that the step has
        // pulled its own return address.
        EXPECT_EQ(o.cpu.flag_m, 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
};

TEST_F(LevelStartSequencesTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_8081F5", "CODE_8081C9", "CODE_8081D1", "CODE_8081D4",
                                             "CODE_8082CF", "CODE_8082FE"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(LevelStartSequencesTest, LoadChainOverrideAndPalettes) {
    level_start_end_stub();
    // Only bit 0 of $05EB counts: $FFFE has the other fifteen bits set and leaves 71 alone.
    // Entrance $68 loads three palettes after the common $86F2.
    const struct {
        const char* what;
        uint16_t entrance, flags05eb, loaded;
        std::vector<uint16_t> palettes;
    } cases[] = {
        {"entrance $68: four palettes", 0x68, 0, 0x68, {0x86F2, 0x8CCE, 0x8F80, 0x829E}},
        {"entrance 71, $05EB bit 0 set: 76", 71, 0x0001, 76, {0x86F2}},
        {"entrance 71, $05EB bit 0 clear", 71, 0xFFFE, 71, {0x86F2}},
        {"entrance 5", 5, 0, 5, {0x86F2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(EntranceNumber, c.entrance);
        wram_word(0x05EB, c.flags05eb);
        Entry e = near_entry();
        e.a = c.entrance;
        e.dead_stack = false;
        Outcome o = run_differential(lbl::CODE_8082FE, e);
        // The order below must come from one pass, so the calls recorded during the differential
        // run are dropped and the chain runs once more.
        seen_.clear();
        run(lbl::CODE_8082FE, e);
        Names order{"CODE_B98766", "CODE_808364", "CODE_80892F", "CODE_B98017", "CODE_B98000", "CODE_B98010"};
        // One CODE_BDF1F0 for each expected palette: entrance $68 makes 6 + 4 + 3 = 13 calls, the
        // others 10.
        order.insert(order.end(), c.palettes.size(), "CODE_BDF1F0");
        order.insert(order.end(), {"CODE_8084BC", "CODE_B8B580", "CODE_8083BF"});
        EXPECT_EQ(seen_names(), order);
        EXPECT_EQ(palettes(seen_), c.palettes);
        // From the fourth call on, the override must be in place: with 71 and bit 0 set,
        // CODE_B98017 and all later calls see 76.
        for (size_t k = 3; k < seen_.size(); ++k) EXPECT_EQ(seen_[k].entrance, c.loaded) << seen_[k].name;
        EXPECT_EQ(word(o, EntranceNumber), c.loaded);
        // The index goes from SetUp's 2 to 3 in each case, because a run starts from the fixture's
        // memory and not from the outcome before it.
        EXPECT_EQ(word(o, SequenceStepIndex), 3);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_8082FE, e);
    }
}

TEST_F(LevelStartSequencesTest, RestartStepTakesTheReturnEntranceAsItIs) {
    // The flag and checkpoint load is stubbed here and has its own test below.
    callee(lbl::CODE_8082E8, StubReturn::kRts);
    // Here 0 stays 0, where the level start step would take $16, and 71 stays 71 even with bit 0
    // of $05EB set, as the override belongs to the load chain and not to this step.
    for (uint16_t ret : {0, 71, 0x68}) {
        SCOPED_TRACE(ret);
        wram_word(ReturnEntranceNumber, ret);
        // $33 differs from each return entrance tried, so a missing copy would show.
        wram_word(EntranceNumber, 0x33);
        wram_word(0x05EB, 1);
        Entry e = near_entry();
        e.db = 0xB8; // a system bank other than the step's own
        Outcome o = run_differential(lbl::CODE_8082CF, e);
        EXPECT_EQ(call_names(o), (Names{"CODE_8082E8", "CODE_808341"}));
        // S is $01FD with the step's own return address on the stack, and the JSR takes two bytes
        // more, giving $01FB.
        EXPECT_EQ(o.calls[1].s, 0x01FD - 2); // the chain entered by JSR from the step
        EXPECT_EQ(word(o, EntranceNumber), ret);
        expect_step_contract(o);
        // With the chain stubbed, the step itself writes HDMA off, NMI off and NMI on, and no
        // other register.
        EXPECT_EQ(o.io.size(), 3u);
        expect_every_yield_resumes(lbl::CODE_8082CF, e);
    }
}

TEST_F(LevelStartSequencesTest, ReturnEntranceFlagsAndCheckpoint) {
    // Bit 0 of the flags word decides whether the return entrance becomes the checkpoint: $0021
    // stores $30, $0020 keeps the old $99.
    const struct {
        uint16_t ret, word, checkpoint;
    } cases[] = {{0x30, 0x0021, 0x30}, {0x30, 0x0020, 0x99}, {0x5800, 0x0001, 0x5800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ret);
        // Twice $5800 is $B000, and $81:D102 + $B000 = $82:8102, so the index has to carry into
        // the bank.
        rom_word(kLevelFlagsTable + 2u * c.ret, c.word); // $5800: read in bank $82
        wram_word(ReturnEntranceNumber, c.ret);
        wram_word(ResumeValue, 0x99);
        Outcome o = run(lbl::CODE_8082E8, near_entry());
        EXPECT_EQ(word(o, LevelFlags), c.word);
        EXPECT_EQ(word(o, ResumeValue), c.checkpoint);
    }
}

TEST_F(LevelStartSequencesTest, ResetStepRestartsTheSequence) {
    // A non-zero pattern goes into each word the step must clear. The same list is checked after
    // the run, so the two have to be kept alike.
    for (uint16_t a : {0x28, 0x2A, 0x7E, 0x80, 0x0500, 0x0502, 0x0504, 0x0506, 0x1AF5, 0x1AFD, 0x1AFF, 0x1B01,
                       0x1DF1, 0x1DF3, 0x1DF5, 0x1E01, 0x1E15, 0x1E17})
        wram_word(a, 0xA5A5);
    wram_word(EntranceNumber, 0x12);
    wram_word(ReturnEntranceNumber, 0x13);
    wram_word(ResumeValue, 0x14);
    wram_word(ScreenLeftFlag, 1);
    wram_word(SequenceStepIndex, 4);
    // This word follows $1E17, the last one cleared, and shows that the clearing stops there.
    wram_word(0x1E19, 0x5A5A);
    Entry e = near_entry();
    e.db = 0xB8; // a system bank other than the step's own
    Outcome o = run(lbl::CODE_80822E, e);
    for (uint16_t a : {0x28, 0x2A, 0x7E, 0x80, 0x0500, 0x0502, 0x0504, 0x0506, 0x1AF5, 0x1AFD, 0x1AFF, 0x1B01,
                       0x1DF1, 0x1DF3, 0x1DF5, 0x1E01, 0x1E15, 0x1E17})
        EXPECT_EQ(word(o, a), 0) << std::hex << a;
    EXPECT_EQ(word(o, 0x1E19), 0x5A5A);
    EXPECT_EQ(word(o, AreaReturnEntrance), 0x0016);
    // The table now starts one word later, at $81E5. Index 0 there is the second word written by
    // SetUp, $8211, which becomes the game-flow step.
    EXPECT_EQ(word(o, SequenceStepTable), 0x81E5);
    EXPECT_EQ(word(o, SequenceStepIndex), 0);
    EXPECT_EQ(word(o, GameFlowStep), 0x8211);
    // These four must survive the reset, since the level start step chooses its entrance from the
    // first two and ScreenLeftFlag, and the checkpoint lives in ResumeValue.
    EXPECT_EQ(word(o, EntranceNumber), 0x12);
    EXPECT_EQ(word(o, ReturnEntranceNumber), 0x13);
    EXPECT_EQ(word(o, ResumeValue), 0x14);
    EXPECT_EQ(word(o, ScreenLeftFlag), 1);
    expect_step_contract(o);
    expect_every_yield_resumes(lbl::CODE_80822E, e);
}

TEST_F(LevelStartSequencesTest, LevelStartChoosesTheEntrance) {
    level_start_end_stub();
    // LevelFlags follow the entrance loaded, the checkpoint follows the return entrance. In the
    // third case $21 is loaded with flags $0200, yet the checkpoint becomes $31, because the word
    // of $31 has bit 0 set.
    const struct {
        const char* what;
        uint16_t left, entrance, ret, stored, loaded, checkpoint;
    } cases[] = {
        {"return entrance 0: $16", 0, 0x40, 0, 0x00, 0x16, 0x99},
        {"return entrance $31", 0, 0x40, 0x31, 0x00, 0x31, 0x31},
        {"after a screen exit: the stored byte", 1, 0x05, 0x31, 0x21, 0x21, 0x31},
        {"after a screen exit, stored 0: $16", 1, 0x05, 0x30, 0x00, 0x16, 0x99},
    };
    rom_word(kLevelFlagsTable + 2 * 0x16, 0x0100);
    rom_word(kLevelFlagsTable + 2 * 0x21, 0x0200);
    rom_word(kLevelFlagsTable + 2 * 0x30, 0x0000);
    rom_word(kLevelFlagsTable + 2 * 0x31, 0x0301); // bit 0: a checkpoint entrance
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(ScreenLeftFlag, c.left);
        wram_word(EntranceNumber, c.entrance);
        wram_word(ReturnEntranceNumber, c.ret);
        wram_word(ResumeValue, 0x99);
        // The stored entrances are bytes indexed by the current entrance: for entrance 5 the byte
        // is at $FA01.
        wram_byte(0xF9FC + c.entrance, static_cast<uint8_t>(c.stored));
        wram_byte(0xF9FD + c.entrance, 0xEE); // the byte after is not taken
        Entry e = near_entry();
        e.db = 0xB8; // a system bank other than the step's own
        Outcome o = run(lbl::CODE_80827B, e);
        EXPECT_EQ(word(o, EntranceNumber), c.loaded);
        EXPECT_EQ(word(o, ScreenLeftFlag), 0);
        EXPECT_EQ(word(o, LevelFlags), c.loaded == 0x16 ? 0x0100 : c.loaded == 0x21 ? 0x0200 : 0x0301);
        EXPECT_EQ(word(o, ResumeValue), c.checkpoint);
        EXPECT_EQ(word(o, SequenceStepIndex), 3); // one step further on
        // Three calls come before the load chain, then its ten for a single palette, as no case
        // here loads $68.
        const Names chain{"CODE_80A8B4", "CODE_B88261", "CODE_80A8AD", "CODE_B98766", "CODE_808364",
                          "CODE_80892F", "CODE_B98017", "CODE_B98000", "CODE_B98010", "CODE_BDF1F0",
                          "CODE_8084BC", "CODE_B8B580", "CODE_8083BF"};
        EXPECT_EQ(seen_names(), chain);
        EXPECT_EQ(seen_[3].a, c.loaded); // A = EntranceNumber into the chain
        expect_step_contract(o);
    }
    // This walk uses the memory of the last case: a screen exit with a stored 0.
    expect_every_yield_resumes(lbl::CODE_80827B, near_entry());
}

} // namespace
