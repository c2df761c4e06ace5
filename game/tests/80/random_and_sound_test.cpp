// The byte-wide random step (CODE_80C219) and the first sound start
// (CODE_80C239).
#include "routine_harness.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

class RandomAndSoundTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80C219, lbl::CODE_80C239});
        // The stub returns by RTL, as a routine in another bank must, and lets the test see the
        // call without running the transfer.
        stub(lbl::CODE_8AB3F1, StubReturn::kRtl);
    }
    void state(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
        wram_byte(wram::RandomByteState, a);
        wram_byte(wram::RandomByteState + 1u, b);
        wram_byte(wram::RandomByteState + 2u, c);
        wram_byte(wram::RandomByteState + 3u, d);
    }
};

// The step as the description gives it.
void reference_step(uint8_t s[4]) {
    // Works on copies because s[0] and s[1] are overwritten before the old a and b move to s[2]
    // and s[3]. From $55, $AA, $65, $37, t = $94 | 2 | 0 = $96, so s[0] = $AA ^ $96 = $3C and s[1]
    // = $65 ^ $37 = $52: the first expected word, $523C.
    uint8_t a = s[0], b = s[1], c = s[2], d = s[3];
    uint8_t t = static_cast<uint8_t>((c << 2) | ((b >> 7) << 1) | (c >> 7));
    s[0] = b ^ t;
    s[1] = c ^ d;
    s[2] = a;
    s[3] = b;
}

TEST_F(RandomAndSoundTest, SixStepsFromTheSeed) {
    const uint16_t words[] = {0x523C, 0xFF06, 0x6E0D, 0xF976, 0x63CF, 0x8FBB};
    uint8_t s[4] = {0x55, 0xAA, 0x65, 0x37};
    Entry entry;
    entry.a = 0xAB00;
    for (uint16_t want : words) {
        SCOPED_TRACE(want);
        // The state is written anew from the reference each round, so every step is tested from a
        // known input.
        state(s[0], s[1], s[2], s[3]);
        Outcome o = run_differential(lbl::CODE_80C219, entry);
        reference_step(s);
        EXPECT_EQ(o.wram[0x38] | o.wram[0x39] << 8, want);
        EXPECT_EQ((std::vector<uint8_t>(o.wram.begin() + 0x38, o.wram.begin() + 0x3C)),
                  (std::vector<uint8_t>(s, s + 4)));
        EXPECT_EQ(o.cpu.a, 0xAB00 | (want & 0xFF)) << "the high byte of A is the caller's";
        EXPECT_EQ(o.cpu.flag_m, 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // An all-zero state steps to itself, which shows that Z follows the returned low byte even
    // though the high byte of A is $AB.
    state(0, 0, 0, 0);
    Outcome o = run_differential(lbl::CODE_80C219, entry);
    EXPECT_EQ(o.cpu.a, 0xAB00);
    EXPECT_EQ(o.cpu.flag_z, 1);
    expect_every_yield_resumes(lbl::CODE_80C219, entry);
}

TEST_F(RandomAndSoundTest, OnlyTheFirstSwitchSendsTheSoundData) {
    Entry entry;
    entry.jsl = true;
    // $8000 is zero in its low byte, so it shows that the flag is tested as a whole word.
    for (uint16_t flag : {0, 1, 0x8000}) {
        SCOPED_TRACE(flag);
        wram_word(wram::SoundStartedFlag, flag);
        Outcome o = run_differential(lbl::CODE_80C239, entry);
        if (flag == 0) {
            ASSERT_EQ(call_names(o), Names{"CODE_8AB3F1"});
            EXPECT_EQ(o.calls[0].pb, 0x8A);
            EXPECT_EQ(o.wram[wram::SoundStartedFlag] | o.wram[wram::SoundStartedFlag + 1] << 8, 1);
        } else {
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(o.wram[wram::SoundStartedFlag] | o.wram[wram::SoundStartedFlag + 1] << 8, flag);
        }
        EXPECT_EQ(o.cpu.pb, 0x80);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_80C239, entry);
    }
}

} // namespace
