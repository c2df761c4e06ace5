// The credits objects' crossing states 4 to 9, the return state 10, the
// entry states 11 to 14, the shared frame step, the caption fade direction
// and the object removal: the x bands of every state at their boundaries,
// the forced flip, state 9's stop, state 10's countdown and reversal, the
// entry states' rate and same-run hand-over, and the freeing of a run of
// VRAM blocks.
#include "credits_fixture.h"
#include "listing_check.h"
#include "wram/credits.h"
#include "wram/sprite_tables.h"

namespace {

using namespace credits_test;

// The caption effect a run leaves behind, as decoded by fade_of: kRelease means the object was
// removed, kIn and kOut are the two values of CaptionStep, and kNone means that word was not
// written at all.
enum class Fade { kNone, kIn, kOut, kRelease };
// Must differ from 0x0001 and 0xFFFF, the two steps the code under test stores; only then does
// finding it again after a run prove that CaptionStep was left alone.
constexpr uint16_t kStepSentinel = 0x1234;

// Runs each crossing routine directly, with motion, script tick and release stubbed, so x, speed
// and countdown keep the values a test sets unless the routine itself changes them.
class CreditsCrossingTest : public CreditsTest {
protected:
    void SetUp() override {
        CreditsTest::SetUp();
        // The same sixteen labels stand in FixtureHoldsTheListedBytes; a routine added here has to
        // be added there too, or its bytes go unchecked.
        rom_listings({lbl::CODE_81D605, lbl::CODE_81D623, lbl::CODE_81D63C, lbl::CODE_81D657, lbl::CODE_81D665,
                      lbl::CODE_81D67F, lbl::CODE_81D680, lbl::CODE_81D68F, lbl::CODE_81D692, lbl::CODE_81D6C7,
                      lbl::CODE_81D6EC, lbl::CODE_81D6FB, lbl::CODE_81D70A, lbl::CODE_81D719, lbl::CODE_81D877,
                      lbl::CODE_81D894});
        stub_motion();
        stub_tick();
        stub_release();
        wram_word(wram::CaptionStep, kStepSentinel);
        // Bits 4 and 5 are set on purpose: a fade-out clears them (0x33B1 becomes 0x3381), while
        // the other outcomes must leave the word as it is.
        wram_word(wram::CaptionAttribute, 0x33B1);
        slot_word(wram::SpriteAttributes, 0x3000);
        slot_word(wram::SpriteType, 0x0077);
        wram_word(kBlocks, kSlot); // block 0, the one tile bits 0 name
    }
    // The release call is looked for first, because a removed object leaves the sentinel in
    // CaptionStep and would otherwise read as kNone.
    static Fade fade_of(const Outcome& o) {
        if (called(o, "CODE_BDF488")) return Fade::kRelease;
        switch (word(o, wram::CaptionStep)) {
        case 0x0001: return Fade::kIn;
        case 0xFFFF: return Fade::kOut;
        case kStepSentinel: return Fade::kNone;
        // Equals no enumerator, so an unexpected step value fails the comparison instead of
        // passing as one of the known outcomes.
        default: return static_cast<Fade>(-1);
        }
    }
};

TEST_F(CreditsCrossingTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings(
        {"CODE_81D605", "CODE_81D623", "CODE_81D63C", "CODE_81D657", "CODE_81D665", "CODE_81D67F", "CODE_81D680",
         "CODE_81D68F", "CODE_81D692", "CODE_81D6C7", "CODE_81D6EC", "CODE_81D6FB", "CODE_81D70A", "CODE_81D719",
         "CODE_81D877", "CODE_81D894"},
        [this](uint32_t a) { return rom_byte(a); });
}

// Each band is probed on both sides of its edges. State 4 compares x unsigned: 0xFFF0 counts as
// far right and fades in, where a signed test would release it. States 5, 7, 8 and 9 treat 0x8000
// as negative, left of their bands, so nothing happens; state 7 still releases at 0x7FFF.
TEST_F(CreditsCrossingTest, BandsOfTheCrossingStates) {
    const struct {
        const KitLabel* routine;
        uint16_t state, x;
        Fade fade;
    } cases[] = {
        {&lbl::CODE_81D605, 4, 0x00DF, Fade::kRelease}, {&lbl::CODE_81D605, 4, 0x00E0, Fade::kOut},
        {&lbl::CODE_81D605, 4, 0x0120, Fade::kOut},     {&lbl::CODE_81D605, 4, 0x0121, Fade::kIn},
        {&lbl::CODE_81D605, 4, 0xFFF0, Fade::kIn},      {&lbl::CODE_81D623, 5, 0x011F, Fade::kNone},
        {&lbl::CODE_81D623, 5, 0x0120, Fade::kIn},      {&lbl::CODE_81D623, 5, 0x01DF, Fade::kIn},
        {&lbl::CODE_81D623, 5, 0x01E0, Fade::kOut},     {&lbl::CODE_81D623, 5, 0x0237, Fade::kOut},
        {&lbl::CODE_81D623, 5, 0x0238, Fade::kRelease}, {&lbl::CODE_81D623, 5, 0x8000, Fade::kNone},
        {&lbl::CODE_81D63C, 6, 0x011F, Fade::kNone},    {&lbl::CODE_81D63C, 6, 0x01DF, Fade::kIn},
        {&lbl::CODE_81D63C, 6, 0x01E0, Fade::kNone},    {&lbl::CODE_81D63C, 6, 0x0238, Fade::kRelease},
        {&lbl::CODE_81D657, 7, 0x0100, Fade::kNone},    {&lbl::CODE_81D657, 7, 0x0238, Fade::kRelease},
        {&lbl::CODE_81D657, 7, 0x7FFF, Fade::kRelease}, {&lbl::CODE_81D657, 7, 0x8000, Fade::kNone},
        {&lbl::CODE_81D665, 8, 0x01DF, Fade::kNone},    {&lbl::CODE_81D665, 8, 0x01E0, Fade::kOut},
        {&lbl::CODE_81D665, 8, 0x0238, Fade::kRelease}, {&lbl::CODE_81D665, 8, 0x8000, Fade::kNone},
        {&lbl::CODE_81D692, 9, 0x00E7, Fade::kNone},    {&lbl::CODE_81D692, 9, 0x00E8, Fade::kIn},
        {&lbl::CODE_81D692, 9, 0x0117, Fade::kIn},      {&lbl::CODE_81D692, 9, 0x8000, Fade::kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " x $" << std::hex << c.x);
        slot_word(wram::SpriteXPos, c.x);
        slot_word(wram::SpriteState, c.state);
        Outcome o = run_differential(*c.routine, state_entry(c.state));
        EXPECT_EQ(fade_of(o), c.fade);
        // The frame step ran first, on every path.
        const auto names = call_names(o);
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(names[0], "CODE_81D8E4");
        EXPECT_EQ(names[1], "Player_CallStateRoutine_Far");
        // The routine number goes to the motion call in A and is also stored in the object's slot,
        // so both places are checked.
        EXPECT_EQ(o.calls[1].a, 0x006D);
        EXPECT_EQ(slot(o, kStateRoutine), 0x006D);
        // States 4 and 9 set bit 14 of the attributes, turning 0x3000 into 0x7000; the other
        // states leave the word unchanged.
        const bool flip = c.state == 4 || c.state == 9;
        EXPECT_EQ(slot(o, wram::SpriteAttributes), flip ? 0x7000 : 0x3000);
        EXPECT_EQ(word(o, wram::CaptionAttribute), c.fade == Fade::kOut ? 0x3381 : 0x33B1);
        EXPECT_EQ(slot(o, wram::SpriteState), c.state);
        EXPECT_EQ(slot(o, wram::SpriteType), c.fade == Fade::kRelease ? 0 : 0x0077);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// 0x0118 is the first x beyond the 0x0117 that the band test still sees moving. The caption still
// fades in on this run, and the speed has to be saved before it is zeroed, since state 10 walks
// back with the negated copy.
TEST_F(CreditsCrossingTest, StateNineStopsAndHandsOver) {
    slot_word(wram::SpriteXPos, 0x0118);
    slot_word(wram::SpriteState, 9);
    slot_word(wram::SpriteXSpeed, 0x0180);
    Outcome o = run_differential(lbl::CODE_81D692, state_entry(9));
    EXPECT_EQ(fade_of(o), Fade::kIn);
    EXPECT_EQ(slot(o, kKeptSpeed), 0x0180);
    EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0);
    EXPECT_EQ(slot(o, kCountdown), 60);
    EXPECT_EQ(slot(o, wram::SpriteState), 10);
    expect_every_yield_resumes(lbl::CODE_81D692, state_entry(9));
}

// The decisions use the count after the decrement: 32 becomes 31 and fades in, 31 becomes 30 and
// fades out, 0 becomes 0xFFFF and turns the object round. 0x8000 becomes 0x7FFF, which is
// positive, so it still fades in. From state 9's 60 this gives 29 runs of fading in, 31 of fading
// out, then the walk back at minus the kept speed (0x0100 gives 0xFF00). The release below 0x00C8
// is unsigned, so x 0x8000 stays.
TEST_F(CreditsCrossingTest, StateTenCountsDownThenWalksBack) {
    const struct {
        uint16_t count, x, kept;
        Fade fade;
        uint16_t speed;
    } cases[] = {
        {32, 0x0150, 0x0100, Fade::kIn, 0x0000},       {31, 0x0150, 0x0100, Fade::kOut, 0x0000},
        {1, 0x0150, 0x0100, Fade::kOut, 0x0000},       {0, 0x0150, 0x0100, Fade::kNone, 0xFF00},
        {0, 0x00C8, 0x0100, Fade::kNone, 0xFF00},      {0, 0x00C7, 0x0100, Fade::kRelease, 0xFF00},
        {0xFFF0, 0x8000, 0x0000, Fade::kNone, 0x0000}, {0x8000, 0x0150, 0x0100, Fade::kIn, 0x0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " x $" << std::hex << c.x);
        slot_word(kCountdown, c.count);
        slot_word(wram::SpriteXPos, c.x);
        slot_word(kKeptSpeed, c.kept);
        slot_word(wram::SpriteXSpeed, 0);
        Outcome o = run_differential(lbl::CODE_81D6C7, state_entry(10));
        EXPECT_EQ(slot(o, kCountdown), static_cast<uint16_t>(c.count - 1));
        EXPECT_EQ(fade_of(o), c.fade);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), c.speed);
        EXPECT_EQ(called(o, "Player_CallStateRoutine_Far"), true);
        expect_every_yield_resumes(lbl::CODE_81D6C7, state_entry(10));
    }
}

TEST_F(CreditsCrossingTest, EntryStatesSetTheRateAndRunTheirTargetAtOnce) {
    const struct {
        const KitLabel* routine;
        uint16_t state, rate, target;
    } cases[] = {{&lbl::CODE_81D6EC, 11, 0x0180, 4},
                 {&lbl::CODE_81D6FB, 12, 0x01C0, 6},
                 {&lbl::CODE_81D70A, 13, 0x0180, 7},
                 {&lbl::CODE_81D719, 14, 0x0180, 8}};
    slot_word(wram::SpriteXPos, 0x01E0); // state 4 fades in, 6 nothing, 7 nothing, 8 fades out
    uint16_t rate_at_tick = 0;
    // Replaces the tick stub from SetUp to sample the rate at the moment of the tick; the value
    // after the run alone could not show that it was stored before the tick. X is reloaded from
    // the current slot word at $82.
    stub(lbl::CODE_81D8E4, StubReturn::kRtl, [&rate_at_tick](RecompCpu* cpu) {
        cpu->x = static_cast<uint16_t>(cpu->wram[0x82] | cpu->wram[0x83] << 8);
        rate_at_tick = static_cast<uint16_t>(cpu->wram[kScriptRate + cpu->x] | cpu->wram[kScriptRate + cpu->x + 1] << 8);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        slot_word(wram::SpriteState, c.state);
        // Differs from every expected rate, so a rate left over from the previous case cannot
        // satisfy the check.
        slot_word(kScriptRate, 0x0100);
        Outcome o = run_differential(*c.routine, state_entry(c.state));
        EXPECT_EQ(slot(o, kScriptRate), c.rate);
        EXPECT_EQ(rate_at_tick, c.rate); // the first tick already runs at the new rate
        EXPECT_EQ(slot(o, wram::SpriteState), c.target);
        EXPECT_EQ(call_names(o)[1], "Player_CallStateRoutine_Far");
        const Fade want = c.target == 4 ? Fade::kIn : c.target == 8 ? Fade::kOut : Fade::kNone;
        EXPECT_EQ(fade_of(o), want);
        // This comes to 0x01F7. There is no room for a further return address, so the entry state
        // passes to its target without a call, and the target's return goes straight to the sprite
        // pass.
        EXPECT_EQ(o.calls[0].s, 0x01FF - 3 - 2 - 3); // sprite pass JSL, the frame step's JSR, the tick's JSL
        expect_every_yield_resumes(*c.routine, state_entry(c.state));
    }
}

// The x values pick different paths through the states: release, fade-out, fade-in and, for state
// 8 at 0x0100, no effect.
TEST_F(CreditsCrossingTest, CrossingStatesResumeFromEveryYield) {
    const struct {
        const KitLabel* routine;
        uint16_t state, x;
    } cases[] = {{&lbl::CODE_81D605, 4, 0x00DF}, {&lbl::CODE_81D605, 4, 0x0100}, {&lbl::CODE_81D623, 5, 0x01E0},
                 {&lbl::CODE_81D63C, 6, 0x0150}, {&lbl::CODE_81D657, 7, 0x0238}, {&lbl::CODE_81D665, 8, 0x01E0},
                 {&lbl::CODE_81D665, 8, 0x0100}, {&lbl::CODE_81D692, 9, 0x0100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        slot_word(wram::SpriteXPos, c.x);
        expect_every_yield_resumes(*c.routine, state_entry(c.state));
    }
}

// Carry clear stores step 1 and leaves the attribute alone; carry set stores 0xFFFF and clears
// bits 4 and 5 only. 0x33F0 becoming 0x33C0 shows that bits 6 and 7 survive, and 0x3380 that
// clearing them twice does no harm.
TEST_F(CreditsCrossingTest, FadeDirectionFollowsTheCarry) {
    const struct {
        bool carry;
        uint16_t before, after, step;
    } cases[] = {{false, 0x33B1, 0x33B1, 0x0001},
                 {true, 0x33B1, 0x3381, 0xFFFF},
                 {true, 0x3380, 0x3380, 0xFFFF},
                 {true, 0x33F0, 0x33C0, 0xFFFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        wram_word(wram::CaptionAttribute, c.before);
        Entry e;
        e.db = 0x81;
        e.x = 0x1111;
        e.y = 0x2222;
        e.flags = c.carry ? 0x41 : 0x40; // V set: it stays
        Outcome o = run_differential(lbl::CODE_81D877, e);
        EXPECT_EQ(word(o, wram::CaptionStep), c.step);
        EXPECT_EQ(word(o, wram::CaptionAttribute), c.after);
        EXPECT_EQ(o.cpu.flag_c, c.carry ? 1 : 0);
        EXPECT_EQ(o.cpu.flag_v, 1);
        EXPECT_EQ(o.cpu.x, 0x1111);
        EXPECT_EQ(o.cpu.y, 0x2222);
        // A ends as the last word stored: the masked attribute on the fade-out path, the step on
        // the other.
        EXPECT_EQ(o.cpu.a, c.carry ? c.after : 0x0001);
        expect_every_yield_resumes(lbl::CODE_81D877, e);
    }
}

// Clearing stops at the first word that is not 6. A 0 in between ends the run, so the later 6
// stays, and blocks marked 8 are kept; running on would free blocks held under another number.
TEST_F(CreditsCrossingTest, RemovalFreesTheRunOfBlocks) {
    const struct {
        std::vector<uint16_t> words; // from block 10 ($1A83) on
        std::vector<uint16_t> after;
    } cases[] = {
        {{6, 6, 6, 0xFFFE}, {0, 0, 0, 0xFFFE}},
        {{6, 0, 6, 0xFFFE}, {0, 0, 6, 0xFFFE}},
        {{6, 8, 8, 0xFFFE}, {0, 8, 8, 0xFFFE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[1]);
        // The tile bits 0x140 divided by 0x20 tiles per block give block 10, whose word lies 20
        // bytes into the table.
        slot_word(wram::SpriteAttributes, 0x3540);
        slot_word(kPlacement, 0x8000);
        for (size_t i = 0; i < c.words.size(); ++i) wram_word(kBlocks + 20 + 2 * i, c.words[i]);
        Outcome o = run_differential(lbl::CODE_81D894, state_entry(5));
        for (size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(word(o, kBlocks + 20 + 2 * i), c.after[i]) << i;
        ASSERT_EQ(call_names(o), (std::vector<std::string>{"CODE_BDF2D6", "CODE_BDF488"}));
        EXPECT_EQ(o.calls[0].a, 0x3540);
        EXPECT_EQ(o.calls[1].s, 0x01FF - 3); // the long jump keeps the state's frame
        // Type and placement are cleared, but the attribute word stays in the freed slot, so it
        // cannot be used to tell whether the slot is in use.
        EXPECT_EQ(slot(o, wram::SpriteType), 0);
        EXPECT_EQ(slot(o, kPlacement), 0);
        EXPECT_EQ(slot(o, wram::SpriteAttributes), 0x3540);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_81D894, state_entry(5)); // the loop block $81:D8A4 among them
    }
}

} // namespace
