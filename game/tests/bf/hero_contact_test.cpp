// The hero's contact with other sprites: the release of its linked sprite
// (CODE_BFA86A) and the contact test with its bounce and recoil
// (CODE_BFA712). The hitbox, search, reward, spawn and animation routines
// answer as stubs.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kLinked = 0x0010; // the sprite a hero holds
constexpr uint16_t kOther = 0x0008;  // the sprite touched

// HeroIndex is 2 here, so the link under test is the word at HeroLinkedSlot + 2. The linked
// sprite's words start with distinct non-zero patterns, which makes a missing write as visible as
// an unwanted one.
class LinkedReleaseTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BFA86A);
        wram_word(wram::HeroIndex, 2);
        wram_word(wram::SpriteEvent + kLinked, 0x0003);
        wram_word(wram::SpriteXSpeed + kLinked, 0x1111);
        wram_word(wram::SpriteXTargetSpeed + kLinked, 0x2222);
        wram_word(wram::SpriteYSpeed + kLinked, 0x3333);
        entry.a = 0x5555;
        entry.x = 0x0F0F;
        // Both paths are expected to return carry clear, and starting with it set proves that the
        // routine clears it.
        entry.flags = 0x01; // carry set on entry
    }
    Entry entry;
};

TEST_F(LinkedReleaseTest, UnlinksSignalsAndLaunchesAwayFromTheFlip) {
    struct Case {
        uint16_t attr, speed;
        uint64_t cycles;
    };
    // Bit $4000 of the linked sprite's attributes picks the direction. Set, it gives $FB00, which
    // is -$0500; clear, it gives $0500. $BFFF has all the other bits set and still gives $0500, so
    // no other bit counts. The negative path costs four cycles more.
    for (const Case& c : {Case{0x4000, 0xFB00, 76}, Case{0x0000, 0x0500, 72}, Case{0xBFFF, 0x0500, 72}}) {
        SCOPED_TRACE(testing::Message() << "attributes " << c.attr);
        wram_word(wram::HeroLinkedSlot + 2, kLinked);
        wram_word(wram::SpriteAttributes + kLinked, c.attr);
        Outcome o = run_differential(lbl::CODE_BFA86A, entry);
        EXPECT_EQ(word(o, wram::HeroLinkedSlot + 2), 0);
        EXPECT_EQ(word(o, wram::SpriteEvent + kLinked), 8);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kLinked), c.speed);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kLinked), c.speed);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kLinked), 0xFF00);
        // A still holds the vertical speed, the last value stored, while X is left at the released
        // sprite and Y at the hero index.
        EXPECT_EQ(o.cpu.a, 0xFF00);
        EXPECT_EQ(o.cpu.x, kLinked);
        EXPECT_EQ(o.cpu.y, 2);
        EXPECT_EQ(o.cpu.flag_c, 0);
        // Costs are listed in CPU cycles and compared in master clocks at six per cycle, so 76
        // cycles are 456 clocks.
        EXPECT_EQ(run_direct(CODE_BFA86A_M0X0, lbl::CODE_BFA86A, entry).clocks, c.cycles * 6);
        expect_every_yield_resumes(lbl::CODE_BFA86A, entry);
    }
}

TEST_F(LinkedReleaseTest, NothingLinkedWritesNothing) {
    // Zero in the link word means that nothing is held.
    wram_word(wram::HeroLinkedSlot + 2, 0);
    Outcome o = run_differential(lbl::CODE_BFA86A, entry);
    EXPECT_EQ(o.cpu.a, 0);
    // X keeps its entry value because this path ends before the link is moved into X. A holds the
    // zero just read.
    EXPECT_EQ(o.cpu.x, 0x0F0F);
    EXPECT_EQ(o.cpu.flag_c, 0);
    EXPECT_EQ(word(o, wram::SpriteEvent + kLinked), 3);
    EXPECT_EQ(word(o, wram::SpriteXSpeed + kLinked), 0x1111);
    // The early end costs 19 cycles, or 114 clocks. The bounce total further down adds the same 11
    // + 8 for its unlinked hero.
    EXPECT_EQ(run_direct(CODE_BFA86A_M0X0, lbl::CODE_BFA86A, entry).clocks, (11u + 8) * 6);
}

TEST_F(LinkedReleaseTest, ASecondCallFindsNothingLinked) {
    wram_word(wram::HeroLinkedSlot + 2, kLinked);
    wram_word(wram::SpriteAttributes + kLinked, 0);
    Outcome first = run_differential(lbl::CODE_BFA86A, entry);
    // The second call continues from the memory and registers that the first one left, so it sees
    // the link already cleared.
    Outcome second = run_translated(lbl::CODE_BFA86A, routine_test::continuing(first));
    EXPECT_EQ(second.cpu.a, 0);
    EXPECT_EQ(second.cpu.x, kLinked); // left from the first call
    // All of WRAM is compared, so a repeated release neither signals the sprite nor launches it
    // again.
    EXPECT_EQ(second.wram, first.wram);
}

// The contact test, for either hero, with the search's answer set per case.
class ContactTest : public routine_test::RoutineTest {
protected:
    // The defaults describe an accepted bounce: the hero is falling, the depth is $10, a sprite is
    // found and its flag word is 0. The tests then change the few words that their case is about.
    void SetUp() override {
        RoutineTest::SetUp();
        // CODE_BFA86A is listed beside the contact test and not stubbed, so the release of a
        // linked sprite really runs inside these tests.
        rom_listings({lbl::CODE_BFA712, lbl::CODE_BFA86A});
        stub(lbl::CODE_BBA4C8, StubReturn::kRtl);
        // The search answers through carry and, on a hit, through OtherSpriteSlot. The stub reads
        // found and touched when it is called, so a test can change them between runs without
        // installing it again.
        stub(lbl::CODE_BBA58D, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = found ? 1 : 0;
            if (found) {
                cpu->wram[wram::hitbox::OtherSpriteSlot] = static_cast<uint8_t>(touched);
                cpu->wram[wram::hitbox::OtherSpriteSlot + 1] = 0;
            }
        });
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_BFFA6C, StubReturn::kRts);
        stub(lbl::CODE_B5802F, StubReturn::kRtl);
        hero(2);
        // The touched sprite: an ordinary enemy, hit by a recoiling hero.
        wram_word(wram::SpriteType + kOther, 0x0030);
        wram_word(wram::SpriteFlagWord + kOther, 0x0000);
        // Bit 2 of the class decides whether a recoil tells the sprite about the hit. It is set
        // here, and one test below clears it.
        wram_word(wram::hitbox::CollisionClass + kOther, 0x0004);
        wram_word(wram::SpriteXSpeed + kOther, 0x0080);
        wram_word(wram::SpriteEvent + kOther, 0x0000);
        wram_word(wram::SpriteEventSource + kOther, 0x0000);
        depth(0x0010);
        entry.a = 0x5555;
        entry.x = 0x0F0F;
        entry.y = 0x0E0E;
    }
    // The hero in slot 2 or 4, airborne and falling, its record words set.
    void hero(uint16_t slot) {
        // Two offsets are in play: the sprite tables are addressed by the slot, 2 or 4, and the
        // hero records by slot - 2, so 0 or 2.
        this->slot = slot;
        const uint16_t index = slot - 2;
        wram_word(wram::CurrentSpriteSlot, slot);
        wram_word(wram::HeroIndex, index);
        // Positive vertical speed is upward, so $FE00, or -$0200, is a fall.
        wram_word(wram::SpriteYSpeed + slot, 0xFE00);
        wram_word(wram::SpriteXSpeed + slot, 0x0100);
        wram_word(wram::SpriteXTargetSpeed + slot, 0x0100);
        wram_word(wram::SpriteAttributes + slot, 0x0000);
        wram_word(wram::SpriteState + slot, 0x0004);
        // A non-zero class makes it visible when a recoil clears it.
        wram_word(wram::hitbox::CollisionClass + slot, 0x00C1);
        wram_word(wram::SpriteControl + slot, 0x0000);
        wram_word(wram::SpriteCollisionFlags + slot, 0x0000);
        wram_word(wram::HeroAnimation + index, 0x0003);
        // Nine lies between the two minimums, 4 for a bounce and $10 for a recoil: a bounce leaves
        // it alone and a recoil raises it.
        wram_word(wram::HeroTimer + index, 0x0009);
        wram_word(wram::HeroFlags + index, 0x0100);
        wram_word(wram::HeroLinkedSlot + index, 0);
    }
    // How far the hero's lower box edge lies below the touched sprite's upper edge.
    void depth(uint16_t d) {
        wram_word(wram::hitbox::CandHighY, 0x0200);
        // The depth is CandHighY - LowY. A depth of $30 puts the hero's edge at $01D0, and $0200 -
        // $01D0 gives $30 back.
        wram_word(wram::hitbox::LowY, static_cast<uint16_t>(0x0200 - d));
    }
    std::vector<std::string> names(const Outcome& o) { return call_names(o); }
    uint16_t slot = 2;
    bool found = true;
    uint16_t touched = kOther;
    Entry entry;
};

// These conditions are tested before the search, so a refused hero makes no calls at all, not even
// for its hitbox.
TEST_F(ContactTest, NoSearchOnTheGroundDisabledOrRisingFast) {
    struct Case {
        const char* what;
        uint16_t flags, control, y_speed, animation, flag_after;
    };
    // The speed limit is exclusive: $0140 is the lowest refused value, and $013F still passes in a
    // later test. The SpriteControl word of slot 0 ends at 1, except for a hero on the ground in
    // animation $17, where it ends at 0.
    const Case cases[] = {
        {"on the ground", 0x0001, 0x0000, 0xFE00, 0x0003, 1},
        {"on the ground in the bounce animation", 0x0101, 0x0000, 0x0000, 0x0017, 0},
        {"contact test suspended", 0x0000, 0x8000, 0xFE00, 0x0003, 1},
        {"rising at $0140", 0x0000, 0x0000, 0x0140, 0x0003, 1},
        {"rising at $7FFF", 0x0000, 0x0000, 0x7FFF, 0x0003, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::SpriteCollisionFlags + 2, c.flags);
        wram_word(wram::SpriteControl + 2, c.control);
        wram_word(wram::SpriteYSpeed + 2, c.y_speed);
        wram_word(wram::HeroAnimation, c.animation);
        // $5555 is neither expected result, so both the 0 and the 1 must have been written by the
        // routine.
        wram_word(wram::SpriteControl, 0x5555);
        Outcome o = run_differential(lbl::CODE_BFA712, entry);
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(word(o, wram::SpriteControl), c.flag_after);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 2), c.y_speed);
    }
    // On the ground: every block up to the compare with 1 and its taken branch.
    wram_word(wram::SpriteCollisionFlags + 2, 0x0001);
    wram_word(wram::SpriteControl + 2, 0);
    wram_word(wram::SpriteYSpeed + 2, 0x0000);
    wram_word(wram::HeroAnimation, 3);
    // The nine block costs add up to 79 cycles, which is 474 clocks.
    EXPECT_EQ(run_direct(CODE_BFA712_M0X0, lbl::CODE_BFA712, entry).clocks,
              (19u + 3 + 19 + 5 + 11 + 10 + 5 + 1 + 6) * 6);
}

TEST_F(ContactTest, BounceThrowsTheHeroUpAndTellsTheSprite) {
    for (uint16_t s : {2, 4}) {
        SCOPED_TRACE(testing::Message() << "hero slot " << s);
        hero(s);
        const uint16_t index = s - 2;
        // A timer of 2 is below the bounce minimum, so the raise to 4 can be seen.
        wram_word(wram::HeroTimer + index, 2);
        wram_word(wram::SpritePassFlags, 0);
        Outcome o = run_differential(lbl::CODE_BFA712, entry);
        // The two heroes bounce at different speeds: $0720 from slot 2 and $0880 from slot 4.
        EXPECT_EQ(word(o, wram::SpriteYSpeed + s), s == 2 ? 0x0720 : 0x0880);
        EXPECT_EQ(word(o, wram::SpriteEvent + kOther), 1);
        EXPECT_EQ(word(o, wram::SpriteEventSource + kOther), s);
        EXPECT_EQ(word(o, wram::HeroTimer + index), 4);
        // The bounce sets the two low bits and keeps the $0100 that was already there.
        EXPECT_EQ(word(o, wram::HeroFlags + index), 0x0103);
        EXPECT_EQ(word(o, wram::SpritePassFlags), 0xFFFE);
        EXPECT_EQ(word(o, wram::SpriteState + s), 4); // the state is kept
        EXPECT_EQ(word(o, wram::SpriteXSpeed + s), 0x0100);
        EXPECT_EQ(word(o, wram::SpriteControl), 1);
        // The assertion stops the test before the indexed reads below could run past a shorter
        // call list.
        ASSERT_EQ(o.calls.size(), 5u);
        EXPECT_EQ(names(o), (std::vector<std::string>{"CODE_BBA4C8", "CODE_BBA58D", "Player_SetAnimation",
                                                      "CODE_BFFA6C", "CODE_B5802F"}));
        EXPECT_EQ(o.calls[0].a, s == 2 ? 0x0009 : 0x0012); // the hero's hitbox record
        EXPECT_EQ(o.calls[1].a, 0x0003);                   // the search's class mask
        EXPECT_EQ(o.calls[2].a, 0x0017);
        EXPECT_EQ(o.calls[4].y, 0x884B); // the contact effect's template
    }
    // The loop ends with the hero in slot 4, so the resume check covers the second hero's bounce.
    expect_every_yield_resumes(lbl::CODE_BFA712, entry);
}

TEST_F(ContactTest, BounceCycleTotal) {
    // A stub's own return, as the interpreter charges it: the animation
    // start CODE_BFA9B3 with its one call (11 + 8 + 6 cycles of its own).
    entry.a = 0x0017;
    // CODE_BFA9B3 spends 25 cycles of its own, or 150 clocks. Taking them off its measured time
    // leaves the cost of one stub that returns by RTL, which the sum below uses as its unit.
    const uint64_t stub_clocks = run_direct(CODE_BFA9B3_M0X0, lbl::CODE_BFA9B3, entry).clocks - 25 * 6;
    // First hero falling onto a sprite, nothing linked: $A712, $A71F, $A72C
    // (taken), $A73E, $A745 (taken), $A752 (taken), $A75D, $A761 (taken),
    // $A770, $A773, $A777, $A779, $A780, $A785, $A78F with the release's
    // 11 + 8, $A792, $A79C (taken), $A7A9, $A7C1, $A7C7, $A7DD, $A7E0, $A7E7;
    // four stubs return by RTL, CODE_BFFA6C's by RTS, which the interpreter
    // charges two clocks less (one stack byte of 8 clocks fewer, one more
    // internal cycle of 6).
    wram_word(wram::HeroTimer, 2);
    // The terms follow the block order given above and add up to 296 cycles, or 1776 clocks,
    // before the stubs.
    const uint64_t cycles = 19 + 3 + 19 + 1 + 11 + 10 + 1 + 8 + 1 + 8 + 14 + 1 + 3 + 8 + 2 + 9 + 7 + 15 + 6 +
                            (11 + 8) + 14 + 12 + 1 + 39 + 9 + 33 + 6 + 11 + 6;
    // All five stubs are counted at the RTL price, and the 2 then corrects the one that returns by
    // RTS.
    EXPECT_EQ(run_direct(CODE_BFA712_M0X0, lbl::CODE_BFA712, entry).clocks, cycles * 6 + 5 * stub_clocks - 2);
}

TEST_F(ContactTest, SearchMaskWidensInState28AndTheOtherHeroIsIgnored) {
    wram_word(wram::SpriteState + 2, 0x0028);
    // A failed search ends the routine after two calls, which is enough to read the mask in the
    // second. State $28 adds bit 8 to the usual $0003.
    found = false;
    Outcome o = run_differential(lbl::CODE_BFA712, entry);
    ASSERT_EQ(o.calls.size(), 2u);
    EXPECT_EQ(o.calls[1].a, 0x0103);
    found = true;
    for (uint16_t other : {2, 4}) {
        touched = other;
        // $0077 is a marker that no reaction writes, so finding it unchanged shows that the hero's
        // own slot 2 and the partner's slot 4 were both passed over.
        wram_word(wram::SpriteEvent + other, 0x0077);
        o = run_differential(lbl::CODE_BFA712, entry);
        EXPECT_EQ(o.calls.size(), 2u);
        EXPECT_EQ(word(o, wram::SpriteEvent + other), 0x0077);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 2), 0xFE00);
    }
    // Slot 6 is the next one after the two heroes and gets the normal reaction, which fixes the
    // upper end of the ignored range.
    touched = 6;
    wram_word(wram::SpriteFlagWord + 6, 0);
    o = run_differential(lbl::CODE_BFA712, entry);
    EXPECT_EQ(word(o, wram::SpriteEvent + 6), 1);
}

TEST_F(ContactTest, SpeedLimitAndDepthTestOutsideTheBounceAnimation) {
    struct Case {
        const char* what;
        uint16_t animation, y_speed, depth;
        bool reacts;
    };
    // Outside animation $17 the depth must be below $30: $2F reacts and $30 does not, however fast
    // the fall. In animation $17 both limits are lifted, so a rise at $0900 and a depth of $7000
    // are still accepted.
    const Case cases[] = {
        {"rising at $013F", 0x0003, 0x013F, 0x0010, true},
        {"depth $2F", 0x0003, 0xFE00, 0x002F, true},
        {"depth $30", 0x0003, 0xFE00, 0x0030, false},
        {"falling fast, depth $30", 0x0003, 0x8000, 0x0030, false},
        {"bounce animation rising at $0900, depth $30", 0x0017, 0x0900, 0x0030, true},
        {"bounce animation, depth $7000", 0x0017, 0xFE00, 0x7000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::HeroAnimation, c.animation);
        wram_word(wram::SpriteYSpeed + 2, c.y_speed);
        depth(c.depth);
        Outcome o = run_differential(lbl::CODE_BFA712, entry);
        EXPECT_EQ(word(o, wram::SpriteEvent + kOther), c.reacts ? 1 : 0);
        // Two calls mean that the search ran and the depth then refused the contact, whereas the
        // speed limit refuses before any call.
        EXPECT_EQ(o.calls.size(), c.reacts ? 5u : 2u);
    }
}

TEST_F(ContactTest, BounceProofSpritesMakeTheHeroRecoil) {
    struct Case {
        const char* what;
        uint16_t hero_slot, type;
        bool bounces;
    };
    // Bit 0 of the flag word makes a sprite bounce-proof, but the first hero still bounces off
    // types $06, $2F and $46. The same $2F makes the second hero recoil, and the neighbouring type
    // $07 makes the first one recoil too.
    const Case cases[] = {
        {"first hero, type $06", 2, 0x0006, true}, {"first hero, type $2F", 2, 0x002F, true},
        {"first hero, type $46", 2, 0x0046, true}, {"second hero, type $2F", 4, 0x002F, false},
        {"first hero, type $07", 2, 0x0007, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero(c.hero_slot);
        wram_word(wram::SpriteFlagWord + kOther, 0x0001);
        wram_word(wram::SpriteType + kOther, c.type);
        Outcome o = run_differential(lbl::CODE_BFA712, entry);
        // The sprite learns the outcome from its event word: 1 after a bounce and 4 after a
        // recoil.
        EXPECT_EQ(word(o, wram::SpriteEvent + kOther), c.bounces ? 1 : 4);
        EXPECT_EQ(word(o, wram::SpriteState + c.hero_slot), c.bounces ? 0x0004 : 0x000F);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + c.hero_slot),
                  c.bounces ? 0x0720 : 0x0300);
    }
}

TEST_F(ContactTest, RecoilSpeedFollowsTheSignsAndTheFlip) {
    struct Case {
        uint16_t hero_speed, sprite_speed, attr, speed;
    };
    // The speed is $0200 when both horizontal speeds have the same sign and $0280 when they
    // differ, with zero counting as positive: hero $0000 against $FF80 gives $0280. Bit $4000 of
    // the hero's attributes then picks the sign. Clear, it negates the value, so $0200 becomes
    // $FE00 and $0280 becomes $FD80.
    const Case cases[] = {
        {0x0100, 0x0080, 0x4000, 0x0200}, {0x0100, 0xFF80, 0x4000, 0x0280},
        {0x0000, 0xFF80, 0x4000, 0x0280}, {0x0100, 0x0080, 0x0000, 0xFE00},
        {0x0100, 0xFF80, 0x0000, 0xFD80}, {0xFF00, 0xFF80, 0xBFFF, 0xFE00},
    };
    wram_word(wram::SpriteFlagWord + kOther, 0x0001);
    // Type $07 is not among the types that the first hero can bounce off, so every case here
    // recoils.
    wram_word(wram::SpriteType + kOther, 0x0007);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << c.hero_speed << " sprite " << c.sprite_speed << " attr "
                                        << c.attr);
        wram_word(wram::SpriteXSpeed + 2, c.hero_speed);
        wram_word(wram::SpriteXSpeed + kOther, c.sprite_speed);
        wram_word(wram::SpriteAttributes + 2, c.attr);
        Outcome o = run_differential(lbl::CODE_BFA712, entry);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 2), c.speed);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + 2), c.speed);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 2), 0x0300);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + 2), 0);
        EXPECT_EQ(word(o, wram::SpriteState + 2), 0x000F);
        EXPECT_EQ(word(o, wram::HeroTimer), 0x0010); // 9 raised to $10 by a recoil hit
        EXPECT_EQ(word(o, wram::SpriteEventSource + kOther), 2);
        // A recoil starts its animation last, after CODE_BFFA6C and CODE_B5802F, while a bounce
        // starts it before them.
        EXPECT_EQ(names(o), (std::vector<std::string>{"CODE_BBA4C8", "CODE_BBA58D", "CODE_BFFA6C", "CODE_B5802F",
                                                      "Player_SetAnimation"}));
        EXPECT_EQ(o.calls[4].a, 0x0008);
    }
    expect_every_yield_resumes(lbl::CODE_BFA712, entry);
}

TEST_F(ContactTest, RecoilFromASpriteWithoutClassBit2TellsItNothing) {
    wram_word(wram::SpriteFlagWord + kOther, 0x0001);
    // $00FB is $00FF without bit 2, so the result depends on that bit alone and not on the class
    // being empty.
    wram_word(wram::hitbox::CollisionClass + kOther, 0x00FB);
    Outcome o = run_differential(lbl::CODE_BFA712, entry);
    EXPECT_EQ(word(o, wram::SpriteEvent + kOther), 0);
    EXPECT_EQ(word(o, wram::SpriteEventSource + kOther), 0);
    // The timer is not raised to $10 when the sprite is not told, although the hero still enters
    // the recoil state.
    EXPECT_EQ(word(o, wram::HeroTimer), 9);
    EXPECT_EQ(word(o, wram::SpriteState + 2), 0x000F);
    EXPECT_EQ(names(o), (std::vector<std::string>{"CODE_BBA4C8", "CODE_BBA58D", "Player_SetAnimation"}));
}

TEST_F(ContactTest, ImmunityTimerMinimumsTestTheSignOfTheDifference) {
    struct Case {
        bool bounce;
        uint16_t before, after;
    };
    // The minimum is subtracted and bit 15 of the result is tested. For a bounce, 3 - 4 = $FFFF is
    // negative and the timer becomes 4. $8004 - 4 = $8000 also counts as negative, so that large
    // value drops to 4, while $8003 - 4 = $7FFF is positive and stays. A recoil does the same
    // around $8010 with its minimum of $10.
    const Case cases[] = {
        {true, 9, 9},        {true, 3, 4},        {true, 4, 4},          {true, 0x8004, 4}, {true, 0x8003, 0x8003},
        {false, 9, 0x10},    {false, 0x10, 0x10}, {false, 0x8010, 0x10}, {false, 0x800F, 0x800F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bounce ? "bounce" : "recoil") << " timer " << c.before);
        wram_word(wram::SpriteFlagWord + kOther, c.bounce ? 0 : 1);
        wram_word(wram::HeroTimer, c.before);
        Outcome o = run_differential(lbl::CODE_BFA712, entry);
        EXPECT_EQ(word(o, wram::HeroTimer), c.after);
    }
}

TEST_F(ContactTest, AcceptedContactReleasesTheLinkedSpriteFirst) {
    wram_word(wram::HeroLinkedSlot, kLinked);
    wram_word(wram::SpriteAttributes + kLinked, 0);
    // Zero takes the bounce and one the recoil, and both must drop the held sprite. The link is
    // set once before the loop, because a run does not change the memory that the next one starts
    // from.
    for (uint16_t proof : {0, 1}) {
        wram_word(wram::SpriteFlagWord + kOther, proof);
        Outcome o = run_differential(lbl::CODE_BFA712, entry);
        EXPECT_EQ(word(o, wram::HeroLinkedSlot), 0);
        EXPECT_EQ(word(o, wram::SpriteEvent + kLinked), 8);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kLinked), 0x0500);
    }
    depth(0x0030); // refused by the depth test: the link stays
    Outcome o = run_differential(lbl::CODE_BFA712, entry);
    EXPECT_EQ(word(o, wram::HeroLinkedSlot), kLinked);
}

} // namespace
