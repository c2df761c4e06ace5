// The hurt reactions CODE_BFA17E (full handler) and CODE_BFA3AE (reduced
// handler) with the routines they run of their own family for real (the
// dismount, its send-off and blink start, the held-sprite release, the
// drawing-pass word); the animation start, the position record of the
// hero pair, the shifted animation start and the sound request are stubs.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// The held and ridden sprites sit in different slots, neither of them a hero's, so a write meant
// for one cannot be mistaken for a write to the other.
constexpr uint16_t kHeld = 0x0010;
constexpr uint16_t kRidden = 0x000A;
constexpr uint16_t kPartnerBit = 0x0001, kBit10 = 0x0400, kBit11 = 0x0800;

// Both hero slots start from the same known state and each test then sets the ride, the held
// sprite and the flags that choose the branch. The seeds differ from most of the values the
// reactions store, so an untouched word can be told from a written one.
class HurtTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFA17E, lbl::CODE_BFA3AE, lbl::CODE_BFA2A0, lbl::CODE_BFA321, lbl::CODE_BFA260,
                      lbl::CODE_BFA441, lbl::CODE_BFA49A});
        // The animation start may change X and Y; it records the hit
        // hero's attribute word when it is called.
        stub(lbl::Player_SetAnimation, StubReturn::kRtl, [this](RecompCpu* cpu) {
            // The slot member is read when the stub runs, not when it is installed, so the record
            // follows whichever hero the test selected last.
            attr_at_animation = static_cast<uint16_t>(cpu->wram[0x0C69 + slot] | cpu->wram[0x0C6A + slot] << 8);
            // Slot and index are overwritten on purpose: a reaction that went on using X or Y
            // after the animation start without reloading them would write far from the hero's
            // words.
            cpu->x = 0x0F0F;
            cpu->y = 0x0E0E;
        });
        stub(lbl::CODE_BFC0D0, StubReturn::kRts);
        stub(lbl::CODE_BFFB2B, StubReturn::kRts);
        wram_word(wram::SceneMode, 2);
        for (uint16_t s : {2, 4}) {
            wram_word(0x1029 + s, 0x0003);
            // $0099 is a marker: only a takeover replaces it, with the count $0024.
            wram_word(0x1375 + s, 0x0099);
            wram_word(0x11A1 + s, 0x00C1);
            wram_word(0x0E89 + s, 0x0180);
            wram_word(0x0F25 + s, 0x0180);
            // The y speed and its companion word at $0F8D get different values, so the tests can
            // tell a store to one from a store to both.
            wram_word(0x0EF1 + s, 0xFC00);
            wram_word(0x0F8D + s, 0xF800);
            wram_word(0x0C69 + s, 0x7002);
        }
        wram_word(wram::HeroTimer, 0x0010);
        wram_word(wram::HeroTimer + 2, 0x0010);
        wram_word(wram::SpritePassFlags, 0);
        // The held sprite starts without an event, so a $0080 found here after the run was posted
        // by the release.
        wram_word(0x1595 + kHeld, 0);
        wram_word(0x0D45 + kRidden, 0x0051);
        hero(2);
    }
    // Makes slot s, 2 or 4, the current hero. Two kinds of table depend on it: $1029, $0E89, $0C69
    // and the like are indexed by the slot itself, while HeroInputWords, HeroLinkedSlot, HeroTimer
    // and the saved speeds are indexed by slot - 2, that is 0 or 2. Both words have to change
    // together.
    void hero(uint16_t s) {
        slot = s;
        wram_word(wram::CurrentSpriteSlot, s);
        wram_word(wram::HeroIndex, s - 2);
    }
    uint16_t slot = 2;
    uint16_t attr_at_animation = 0;
    Entry entry;
};

// A hero that rides a sprite loses the ride and nothing else of the
// reaction runs: no release, no state, no flag word written.
TEST_F(HurtTest, RidingHeroOnlyLosesItsRide) {
    // The ride is tested before anything else in both handlers, so they must give the same result
    // even though the hero also holds a sprite and a partner is present.
    for (const KitLabel* r : {&lbl::CODE_BFA17E, &lbl::CODE_BFA3AE}) {
        SCOPED_TRACE(r->name);
        wram_word(wram::HeroInputWords, kRidden);
        wram_word(wram::HeroLinkedSlot, kHeld);
        wram_word(wram::GameStateFlags, kPartnerBit);
        Outcome o = run_differential(*r, entry);
        EXPECT_EQ(call_names(o), Names{"Player_SetAnimation"});
        EXPECT_EQ(o.calls[0].a, 0x0008);
        EXPECT_EQ(word(o, 0x1029 + 2), 0x000D);
        EXPECT_EQ(word(o, 0x0EF1 + 2), 0x0600);
        EXPECT_EQ(word(o, wram::HeroInputWords), 0);
        // The link to the held sprite survives and no event reaches that sprite, which shows that
        // the release was skipped.
        EXPECT_EQ(word(o, wram::HeroLinkedSlot), kHeld);
        EXPECT_EQ(word(o, 0x1595 + kHeld), 0);
        // The partner bit is set, yet the other hero keeps its state: losing a ride is no occasion
        // for a takeover.
        EXPECT_EQ(word(o, 0x1029 + 4), 0x0003);
        EXPECT_EQ(word(o, wram::GameStateFlags), kPartnerBit);
        EXPECT_EQ(word(o, wram::SpritePassFlags), 0xFFF1);
        expect_every_yield_resumes(*r, entry);
    }
}

TEST_F(HurtTest, PartnerTakesOverOrTheHitHeroDropsOutAlone) {
    // holds says whether the hero carries a sprite; flags_after and takes_over are the expected
    // outcome.
    struct Case {
        const KitLabel* routine;
        uint16_t hero, flags;
        bool holds;
        uint16_t flags_after;
        bool takes_over;
    };
    // The full handler lets the partner take over only when bit 11 is clear; with bit 11 set the
    // hit hero drops out alone. The reduced handler hands over in spite of bit 11, as the fifth
    // row shows.
    const Case cases[] = {
        {&lbl::CODE_BFA17E, 2, kPartnerBit, true, kPartnerBit, true},
        {&lbl::CODE_BFA17E, 4, kPartnerBit, false, kPartnerBit, true},
        {&lbl::CODE_BFA17E, 2, kPartnerBit | kBit11, false, kPartnerBit | kBit11, false},
        {&lbl::CODE_BFA17E, 4, kBit10, true, kBit10 | kBit11, false}, // no partner: bit 11 set, nobody takes over
        {&lbl::CODE_BFA3AE, 2, kPartnerBit | kBit11, true, kPartnerBit | kBit11, true},
        {&lbl::CODE_BFA3AE, 4, kPartnerBit, false, kPartnerBit, true},
    };
    for (const Case& c : cases) {
        const bool full = c.routine == &lbl::CODE_BFA17E;
        SCOPED_TRACE(testing::Message() << c.routine->name << " hero " << c.hero << " flags " << c.flags);
        hero(c.hero);
        // The exclusive or with 6 swaps the two hero slots: 2 ^ 6 = 4 and 4 ^ 6 = 2.
        const uint16_t other = c.hero ^ 6, index = c.hero - 2;
        wram_word(wram::HeroInputWords + index, 0);
        wram_word(wram::HeroLinkedSlot + index, c.holds ? kHeld : 0);
        wram_word(wram::GameStateFlags, c.flags);
        Outcome o = run_differential(*c.routine, entry);
        Names calls{"Player_SetAnimation"};
        // The order matters: the position record comes after the animation start, and the check on
        // calls[1] below relies on it.
        if (c.takes_over) calls.push_back("CODE_BFC0D0");
        EXPECT_EQ(call_names(o), calls);
        EXPECT_EQ(o.calls[0].a, full ? 0x000C : 0x000D);
        EXPECT_EQ(attr_at_animation, 0x3002); // the flip bit cleared before the animation starts
        // The held sprite is let go by the full reaction only.
        EXPECT_EQ(word(o, wram::HeroLinkedSlot + index), c.holds && !full ? kHeld : 0);
        // The release posts the code $0080 into the held sprite's own event word, $1595 + $10 =
        // $15A5.
        EXPECT_EQ(word(o, 0x1595 + kHeld), c.holds && full ? 0x0080 : 0);
        // The hit hero drops out.
        EXPECT_EQ(word(o, wram::HeroSavedXSpeed + index), 0x0180);
        // The saved speeds equal the seeds, so they must be copied before the reaction overwrites
        // the live speeds checked next.
        EXPECT_EQ(word(o, wram::HeroSavedYSpeed + index), 0xFC00);
        EXPECT_EQ(word(o, 0x1029 + c.hero), full ? 0x000D : 0x003A);
        EXPECT_EQ(word(o, 0x0E89 + c.hero), 0);
        EXPECT_EQ(word(o, 0x0F25 + c.hero), 0);
        EXPECT_EQ(word(o, 0x0EF1 + c.hero), full ? 0x0800 : 0);
        // The full reaction leaves this word at its seed $F800 and changes only the y speed; the
        // reduced one clears both.
        EXPECT_EQ(word(o, 0x0F8D + c.hero), full ? 0xF800 : 0);
        EXPECT_EQ(word(o, 0x0C69 + c.hero), 0x3002);
        EXPECT_EQ(word(o, 0x11A1 + c.hero), 0);
        EXPECT_EQ(word(o, wram::SpritePassFlags), 0x0003);
        EXPECT_EQ(word(o, wram::GameStateFlags), c.flags_after);
        // The other hero takes over, or is not touched.
        EXPECT_EQ(word(o, 0x1029 + other), c.takes_over ? 0x000E : 0x0003);
        EXPECT_EQ(word(o, 0x1375 + other), c.takes_over ? 0x0024 : 0x0099);
        // Only the full handler's takeover clears the partner's word here; after the reduced one
        // it keeps $00C1.
        EXPECT_EQ(word(o, 0x11A1 + other), c.takes_over && full ? 0 : 0x00C1);
        if (c.takes_over) {
            // The animation stub left $0F0F in X, so the hero's slot seen here proves a reload
            // before this call.
            EXPECT_EQ(o.calls[1].x, c.hero);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(*c.routine, entry);
    }
}

TEST_F(HurtTest, LoneHeroIsThrownWithASpeedThatFollowsItsFlipBit) {
    struct Case {
        const KitLabel* routine;
        uint16_t hero, flags, attr, speed_x;
    };
    // Without a partner bit the hero is thrown. The speed depends on attribute bit $4000: set
    // gives $00C8 (+200), clear gives $FF38 (-200 as a signed word). The rows $4000 and $0000
    // differ in that bit alone. Bit 10 without bit 11 still throws under the reduced handler,
    // whereas the full one takes the drop-out path above.
    const Case cases[] = {
        {&lbl::CODE_BFA17E, 2, 0, 0x7002, 0x00C8},      {&lbl::CODE_BFA17E, 4, kBit11, 0x3002, 0xFF38},
        {&lbl::CODE_BFA3AE, 2, 0, 0x4000, 0x00C8},      {&lbl::CODE_BFA3AE, 4, kBit10, 0x0000, 0xFF38},
        {&lbl::CODE_BFA3AE, 2, kBit10 | kBit11, 0x7002, 0x00C8},
    };
    for (const Case& c : cases) {
        const bool full = c.routine == &lbl::CODE_BFA17E;
        SCOPED_TRACE(testing::Message() << c.routine->name << " hero " << c.hero << " attr " << c.attr);
        hero(c.hero);
        const uint16_t index = c.hero - 2;
        wram_word(wram::HeroInputWords + index, 0);
        wram_word(wram::HeroLinkedSlot + index, 0);
        wram_word(wram::GameStateFlags, c.flags);
        wram_word(0x0C69 + c.hero, c.attr);
        Outcome o = run_differential(*c.routine, entry);
        EXPECT_EQ(call_names(o), Names{"Player_SetAnimation"});
        EXPECT_EQ(o.calls[0].a, 0x0010);
        EXPECT_EQ(word(o, 0x1029 + c.hero), 0x0011);
        EXPECT_EQ(word(o, 0x0EF1 + c.hero), 0x0800);
        EXPECT_EQ(word(o, 0x0E89 + c.hero), c.speed_x);
        // Both x speed words receive the same signed value, replacing the seed $0180.
        EXPECT_EQ(word(o, 0x0F25 + c.hero), c.speed_x);
        EXPECT_EQ(word(o, 0x0C69 + c.hero), c.attr); // read, not changed
        EXPECT_EQ(word(o, 0x11A1 + c.hero), 0);
        EXPECT_EQ(word(o, 0x0B8D + c.hero), 0x00E4);
        // The timer starts at $0010; the full reaction clears it and the reduced one leaves it
        // running.
        EXPECT_EQ(word(o, wram::HeroTimer + index), full ? 0 : 0x0010);
        EXPECT_EQ(word(o, wram::SpritePassFlags), 0x0003);
        EXPECT_EQ(word(o, wram::GameStateFlags), c.flags);
        // A drop-out would have stored the seed $0180 here, so zero shows that the throw bypasses
        // the saving step.
        EXPECT_EQ(word(o, wram::HeroSavedXSpeed + index), 0); // no speeds saved
        EXPECT_EQ(word(o, 0x1029 + (c.hero ^ 6)), 0x0003);
        expect_every_yield_resumes(*c.routine, entry);
    }
}

} // namespace
