// The target-speed hero states and the contact strike: the reduced event
// check, rate index 2 for both approaches and the motion step, the strike
// after it in the second state only, the struck sprite's event and doubled
// speed ($0300, $FD00, 0), the sprites never struck (the heroes, the hero's
// own mount, none found), the spawn and the sound, and the yield policy.
// Every callee but the strike is a recording stub.
#include "hero_effect_state_fixture.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using namespace hero_effect;
using namespace wram;

// The tests run the second hero. Per-hero words are indexed by slot - 2, hence HeroIndex 2 for
// slot 4.
constexpr uint16_t kSlot = 4;
constexpr uint16_t kMount = 0x0A;
constexpr uint16_t kEnemy = 0x10;

class HeroStrikeStatesTest : public HeroEffectStateTest {
protected:
    // The defaults describe a frame in which no event is handled and the enemy is touched, so a
    // strike succeeds unless a test changes one of the two.
    void SetUp() override {
        HeroEffectStateTest::SetUp();
        wram_word(CurrentSpriteSlot, kSlot);
        wram_word(HeroIndex, kSlot - 2);
        wram_word(HeroInputWords + kSlot - 2, kMount);
        wram_word(HeroInputWords, 0x0C); // the other hero's mount can be struck
        // 7 is neither the old nor the new value of any state under test. It turns into 2 only if
        // the routine gets past its event check.
        wram_word(SpriteXRateIndex + kSlot, 0x0007);
        wram_word(SpriteXSpeed + kSlot, 0x0300);
        wram_word(SpriteYSpeed + kSlot, 0xFE00);
        // Marker values in each sprite that might be struck: a sprite left alone still holds
        // $0040, $0111 and $0222. The last slot is spelled uint16_t{0x0C} because the braced list
        // needs a single element type.
        for (uint16_t s : {kMount, kEnemy, uint16_t{0x0C}}) {
            wram_word(SpriteEvent + s, 0x0040);
            wram_word(SpriteXSpeed + s, 0x0111);
            wram_word(SpriteXTargetSpeed + s, 0x0222);
        }
        callee(lbl::CODE_BFB18C, StubReturn::kRtl);
        callee(lbl::CODE_BFB1E5, StubReturn::kRts);
        callee(lbl::CODE_BF8667, StubReturn::kRtl);
        callee(lbl::CODE_BBA4C8, StubReturn::kRtl);
        callee(lbl::CODE_B5802F, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->flag_c = 1; // no free slot: the strike goes on
            cpu->a = 0;
        });
        callee(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        events(false);
        touch(kEnemy);
    }
    // The carry carries the answer of the event check: set means the event was handled. Calling
    // this again replaces the earlier stub, which the tests use to override SetUp.
    void events(bool handled) {
        callee(lbl::CODE_BFA38F, StubReturn::kRts, [handled](RecompCpu* cpu) { cpu->flag_c = handled; });
    }
    // Imitates the contact search: carry set when a sprite was found, and its slot as a word in
    // $88-$89. The high byte is written as 0, so found must fit in one byte.
    void touch(uint16_t found) {
        callee(lbl::CODE_BBA58D, StubReturn::kRtl, [found](RecompCpu* cpu) {
            cpu->flag_c = found != 0;
            cpu->wram[0x88] = static_cast<uint8_t>(found);
            cpu->wram[0x89] = 0;
        });
    }
    // The comparisons below need seen_ to hold the calls of the latest run alone, in call order.
    Names seen_names() const {
        Names n;
        for (const Seen& s : seen_) n.push_back(s.name);
        return n;
    }
};

TEST_F(HeroStrikeStatesTest, BothStatesApproachTheirTargetsAndOnlyTheSecondStrikes) {
    // The shared part of both states. Its order matters, since the later checks address calls by
    // position: 0 to 3 are these four, and the strike's calls start at 4.
    const Names move{"CODE_BFA38F", "CODE_BFB18C", "CODE_BFB1E5", "CODE_BF8667"};
    Outcome plain = run(lbl::CODE_BF9E2B, state_entry());
    EXPECT_EQ(seen_names(), move);
    // Call 2 is CODE_BFB1E5, which receives the rate index in A. The same 2 must also be stored in
    // SpriteXRateIndex.
    EXPECT_EQ(seen_[2].a, 0x0002);
    EXPECT_EQ(word(plain, SpriteXRateIndex + kSlot), 0x0002);
    // The enemy is in contact here too, so an unchanged event word proves that the first state
    // does not strike.
    EXPECT_EQ(word(plain, SpriteEvent + kEnemy), 0x0040);
    EXPECT_EQ(plain.cpu.s, 0x01FF);

    Outcome striking = run(lbl::CODE_BF9E47, state_entry());
    Names calls = move;
    calls.insert(calls.end(), {"CODE_BBA4C8", "CODE_BBA58D", "CODE_B5802F", "Sound_QueueSFX_Far"});
    EXPECT_EQ(seen_names(), calls);
    EXPECT_EQ(seen_[4].a, 0x0010);
    EXPECT_EQ(seen_[5].a, 0x0022);
    // Y is taken from the outcome's own call list, where index 6 is again CODE_B5802F.
    EXPECT_EQ(striking.calls[6].y, 0x884B);
    EXPECT_EQ(seen_[7].a, 0x005F);
    EXPECT_EQ(word(striking, SpriteEvent + kEnemy), 0x0001);
    EXPECT_EQ(striking.cpu.s, 0x01FF);
}

// With the carry set, both states must stop after the first call. The untouched rate index shows
// that the check comes before anything is written.
TEST_F(HeroStrikeStatesTest, AHandledEventEndsTheFrame) {
    events(true);
    for (const KitLabel* l : {&lbl::CODE_BF9E2B, &lbl::CODE_BF9E47}) {
        Outcome o = run(*l, state_entry());
        EXPECT_EQ(seen_names(), Names{"CODE_BFA38F"}) << l->name;
        EXPECT_EQ(word(o, SpriteXRateIndex + kSlot), 0x0007);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroStrikeStatesTest, StrikeGivesTwiceTheHerosXSpeed) {
    // The speed is doubled as a 16-bit word and the bit shifted out is lost: $FD00 * 2 = $1FA00
    // gives $FA00, so -$300 becomes -$600. $C080 gives $8100 in the same way.
    const struct {
        uint16_t speed, struck;
    } cases[] = {{0x0300, 0x0600}, {0xFD00, 0xFA00}, {0x0000, 0x0000}, {0xC080, 0x8100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        wram_word(SpriteXSpeed + kSlot, c.speed);
        Outcome o = run(lbl::CODE_BF9E66, sub_entry());
        EXPECT_EQ(word(o, SpriteXSpeed + kEnemy), c.struck);
        EXPECT_EQ(word(o, SpriteXTargetSpeed + kEnemy), c.struck);
        EXPECT_EQ(word(o, SpriteEvent + kEnemy), 0x0001);
        // The strike stops the hero's vertical motion, $FE00 to 0, but on the next line the hero's
        // own x speed must not be doubled.
        EXPECT_EQ(word(o, SpriteYSpeed + kSlot), 0);
        EXPECT_EQ(word(o, SpriteXSpeed + kSlot), c.speed);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroStrikeStatesTest, StrikesNothingWhenTheFirstSpriteFoundIsExcluded) {
    // Slots 2 and 4 are the heroes, so 6 is the lowest slot that can be struck. The mount is
    // excluded by comparison with the running hero's own word, which is why $0C, the other hero's,
    // is struck.
    const struct {
        const char* name;
        uint16_t found;
        bool struck;
    } cases[] = {{"none", 0, false},           {"the first hero", 2, false}, {"itself", 4, false},
                 {"its own mount", kMount, false}, {"the other hero's mount", 0x0C, true},
                 {"slot 6", 6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        touch(c.found);
        Outcome o = run(lbl::CODE_BF9E66, sub_entry());
        // The search is made in every case. Only the spawn and the sound depend on whether the
        // sprite found may be struck.
        Names calls{"CODE_BBA4C8", "CODE_BBA58D"};
        if (c.struck) calls.insert(calls.end(), {"CODE_B5802F", "Sound_QueueSFX_Far"});
        EXPECT_EQ(seen_names(), calls);
        EXPECT_EQ(word(o, SpriteYSpeed + kSlot), c.struck ? 0 : 0xFE00);
        // Results 0, 2 and 4 name no sprite or a hero, so there is no struck sprite to look at.
        // For these the call list and the hero's y speed are the whole check.
        if (c.found >= 6) {
            EXPECT_EQ(word(o, SpriteEvent + c.found), c.struck ? 0x0001 : 0x0040);
            EXPECT_EQ(word(o, SpriteXSpeed + c.found), c.struck ? 0x0600 : 0x0111);
        }
    }
}

TEST_F(HeroStrikeStatesTest, ResumeFromEveryYield) {
    expect_every_yield_resumes(lbl::CODE_BF9E2B, state_entry());
    expect_every_yield_resumes(lbl::CODE_BF9E47, state_entry());
    expect_every_yield_resumes(lbl::CODE_BF9E66, sub_entry());
    // Changing the stubs between the calls walks the other paths: first a contact that is not
    // struck, then a state that ends at its event check.
    touch(kMount);
    expect_every_yield_resumes(lbl::CODE_BF9E66, sub_entry());
    events(true);
    expect_every_yield_resumes(lbl::CODE_BF9E47, state_entry());
}

} // namespace
