// The spiked wheel, written by its effect: state 0 moves by its own shared
// routine number, animates, strikes an overlapping hero (the contact test
// and handler run for real) and leaves through the wide off-screen check;
// state 1 moves by routine $0064 and leaves through the narrow check
// without a contact test; a state word past the table runs in the
// interpreter; every routine yields only at its entry.
#include "tyres_fixture.h"
#include "wram/hitbox.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using namespace tyres;
using namespace wram;
using Names = std::vector<std::string>;

constexpr uint16_t kWheel = 0x24;

class SpikewheelTest : public TyresTest {
protected:
    void SetUp() override {
        TyresTest::SetUp();
        rom_listings({lbl::CODE_BFC6F2, lbl::CODE_BFC745});
        rom_word(0xBFD9DD, 0xD9E1);
        rom_word(0xBFD9DF, 0xDA12);
        stub(lbl::Player_CallStateRoutine, StubReturn::kRts);
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = overlapping_ ? 1 : 0;
            cpu->wram[hitbox::OtherSpriteSlot] = 2;
        });
        stub(lbl::CODE_B5802F, StubReturn::kRtl);
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        current(kWheel);
        slot_word(SpriteType, 0x0020);
        slot_word(SpriteSubStateWord, 0x0013);
    }
    Outcome frame() {
        Outcome o = run_translated(lbl::QVR1_NorSpr20_Spikewheel_Main, from_sprite_pass(0x20));
        EXPECT_EQ(o.cpu.s, 0x01FF);
        return o;
    }
    bool overlapping_ = true;
};

TEST_F(SpikewheelTest, StateZeroStrikesAnOverlappingHero) {
    for (bool overlapping : {true, false}) {
        SCOPED_TRACE(overlapping);
        overlapping_ = overlapping;
        Outcome o = frame();
        Names expected{"Player_CallStateRoutine", "Anim_Advance", "Sprite_ComputeHitbox", "CODE_BBA574"};
        if (overlapping) expected.push_back("CODE_B5802F");
        expected.push_back("CODE_BDF4EE");
        EXPECT_EQ(call_names(o), expected);
        EXPECT_EQ(o.calls[0].a, 0x0013); // its own number, undoubled
        EXPECT_EQ(o.calls[3].a, 0x0001);
        if (overlapping) {
            EXPECT_EQ(o.calls[4].y, 0x884B);
        }
        EXPECT_EQ(o.calls.back().s, 0x01FC); // the pass's frame handed to the check
        EXPECT_EQ(o.calls.back().pb, 0xBD);
        EXPECT_EQ(word(o, SpriteEvent + 2), overlapping ? 1 : 0);
        EXPECT_EQ(slot(o, SpriteState), 0);
        EXPECT_EQ(slot(o, SpriteSubStateWord), 0x0013);
    }
}

TEST_F(SpikewheelTest, StateOneNeverTouchesTheHero) {
    slot_word(SpriteState, 1);
    Outcome o = frame();
    EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine", "Anim_Advance", "CODE_BDF421"}));
    EXPECT_EQ(o.calls[0].a, 0x0064);
    EXPECT_EQ(o.calls[2].s, 0x01FC);
    EXPECT_EQ(word(o, SpriteEvent + 2), 0);
}

TEST_F(SpikewheelTest, AStateWordPastTheTableRunsInTheInterpreter) {
    // State 2 reads the word at $BF:D9E1; here it names a stand-in that loads
    // A and returns to the pass.
    slot_word(SpriteState, 2);
    rom_word(0xBFD9E1, 0xFF40);
    rom(0xBFFF40, {0xA9, 0x5A, 0x5A, 0x6B});
    Outcome o = frame();
    EXPECT_EQ(o.cpu.a, 0x5A5A);
    EXPECT_TRUE(o.calls.empty());
}

TEST_F(SpikewheelTest, EachRoutineYieldsOnlyAtItsEntry) {
    for (uint16_t state : {0, 1}) {
        slot_word(SpriteState, state);
        expect_every_yield_resumes(lbl::QVR1_NorSpr20_Spikewheel_Main, from_sprite_pass(0x20));
    }
    Entry far = by_jsr();
    far.jsl = true;
    expect_every_yield_resumes(lbl::CODE_BFD9E1, far);
    expect_every_yield_resumes(lbl::CODE_BFDA12, far);
}

} // namespace
