// The mount check of a falling hero: no search while rising, at rest or on
// the ground; the other hero and nothing found leave every word; the
// minecart clears the mount words; a mount of either hero links the two,
// places the hero, exchanges the palettes and starts the animation of the
// mount's type; and the forced yields.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Bases of word tables: the slot offset is added to each, so the vertical speed of the hero in
// slot 2 lies at $0EF3.
constexpr uint16_t kSpeedY = 0x0EF1, kDisplay = 0x0B8D, kEvent = 0x1595, kLink = 0x1375, kReturnAttr = 0x0E55;
// Two single words that serve both heroes: they are seeded and checked without a slot offset.
constexpr uint16_t kMountType = 0x0516, kMountWord = 0x0518;
constexpr uint16_t kMount = 0x0010;

class HeroMountFromAboveTest : public routine_test::RoutineTest {
protected:
    // The seeds are distinct and nonzero, so that a word left alone, a cleared word and a word
    // taken from the wrong place give different results.
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BF888E);
        stub(lbl::CODE_BBA4C8, StubReturn::kRtl);
        // The stub answers with the carry set and the touched slot in its word, or with the carry
        // clear and the word left as it was. It reads found_ when it runs, so a test can change
        // the answer after SetUp.
        stub(lbl::CODE_BBA58D, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = found_ != 0;
            if (found_) kit_wr16(cpu, 0x7E0000u + wram::hitbox::OtherSpriteSlot, found_);
        });
        stub(lbl::CODE_BE8092, StubReturn::kRtl);
        wram_word(kMountType, 0x0777);
        wram_word(kMountWord, 0x0888);
        wram_word(wram::HeroInputWords, 0x0999);
        wram_word(wram::HeroInputWords + 2, 0x0AAA);
        wram_word(wram::SpriteType + kMount, 0x0009);
        wram_word(wram::SpriteXPos + kMount, 0x0345);
        wram_word(wram::SpriteYPos + kMount, 0x0123);
        wram_word(wram::SpriteAttributes + kMount, 0x3C21); // palette 6
        wram_word(wram::SpriteControl + kMount, 0x0001);
        wram_word(wram::SpriteListWord + kMount, 0x1111);
        wram_word(wram::SpriteWorkWord + kMount, 0x2222);
        // Both hero slots start alike, as falling heroes: $FE00 is a negative speed, and the tests
        // count a positive one as rising. Their x of $0300 differs from the mount's $0345, so that
        // a copied position shows.
        for (uint16_t slot : {2, 4}) {
            wram_word(kSpeedY + slot, 0xFE00);
            wram_word(wram::SpriteAttributes + slot, 0x4A11); // palette 5
            wram_word(wram::SpriteState + slot, 0x0001);
            wram_word(wram::SpriteXPos + slot, 0x0300);
        }
    }
    // The two words must agree: the hero in slot 2 has index 0 and the one in slot 4 has index 2.
    // The index selects the hero's entry in HeroInputWords.
    void hero(uint16_t slot) {
        wram_word(wram::CurrentSpriteSlot, slot);
        wram_word(wram::HeroIndex, static_cast<uint16_t>(slot - 2));
    }
    // Slot offset the search stub reports; 0 means nothing touched.
    uint16_t found_ = kMount;
};

TEST_F(HeroMountFromAboveTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF888E"}, [this](uint32_t a) { return rom_byte(a); });
}

// The searches column counts the calls made: 0 when the speed or the ground contact ends the check
// early, 2 when both the hitbox builder and the overlap search run.
TEST_F(HeroMountFromAboveTest, NoMountLeavesEveryWord) {
    const struct {
        const char* name;
        uint16_t speed_y, collision, found;
        size_t searches;
    } rows[] = {
        {"rising", 0x0100, 0x0000, kMount, 0},
        {"at rest", 0x0000, 0x0000, kMount, 0},
        {"falling on the ground", 0xFE00, 0x0001, kMount, 0},
        {"nothing rideable", 0xFE00, 0x0000, 0, 2},
        {"the other hero", 0xFE00, 0x0000, 0x0004, 2},
    };
    // With the hero in slot 2, the found slot 4 in the last row is the other hero.
    hero(2);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(kSpeedY + 2, r.speed_y);
        wram_word(wram::SpriteCollisionFlags + 2, r.collision);
        found_ = r.found;
        Outcome o = run_differential(lbl::CODE_BF888E, Entry{});
        EXPECT_FALSE(o.cpu.flag_c);
        // An assertion that stops the test, because the lines below index into the calls.
        ASSERT_EQ(o.calls.size(), r.searches);
        if (r.searches) {
            EXPECT_EQ(o.calls[0].a, 1); // hitbox record 1
            EXPECT_EQ(o.calls[1].a, 8); // rideable class
        }
        EXPECT_EQ(word(o, wram::HeroInputWords), 0x0999);
        EXPECT_EQ(word(o, kMountType), 0x0777);
        EXPECT_EQ(word(o, wram::SpriteState + 2), 0x0001);
        expect_every_yield_resumes(lbl::CODE_BF888E, Entry{});
    }
}

// A minecart is found by the search but not ridden through this check: the carry comes back clear,
// the state stays 1 and no animation starts. Only the current hero's entry at offset 2 is cleared;
// the other hero keeps $0999.
TEST_F(HeroMountFromAboveTest, MinecartClearsTheMountWords) {
    hero(4);
    wram_word(wram::SpriteType + kMount, 0x0051);
    Outcome o = run_differential(lbl::CODE_BF888E, Entry{});
    EXPECT_FALSE(o.cpu.flag_c);
    EXPECT_EQ(word(o, wram::HeroInputWords + 2), 0);
    EXPECT_EQ(word(o, kMountType), 0);
    EXPECT_EQ(word(o, kMountWord), 0);
    EXPECT_EQ(word(o, wram::HeroInputWords), 0x0999);
    EXPECT_EQ(word(o, wram::SpriteState + 4), 0x0001);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BBA4C8", "CODE_BBA58D"}));
}

TEST_F(HeroMountFromAboveTest, MountOfEitherHero) {
    const struct {
        uint16_t slot, type, animation_base;
    } rows[] = {{2, 0x0009, 0x32}, {4, 0x000B, 0x32}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.slot);
        hero(r.slot);
        wram_word(wram::SpriteType + kMount, r.type);
        // The results are kept apart from the seeds: the second row still expects the first hero's
        // seeded $0999, although the first row's run put the mount's slot there.
        Outcome o = run_differential(lbl::CODE_BF888E, Entry{});
        EXPECT_TRUE(o.cpu.flag_c);
        EXPECT_EQ(word(o, wram::HeroInputWords + r.slot - 2), kMount);
        // XOR 6 swaps slots 2 and 4, so this is the other hero's entry, which must keep its seed:
        // $0AAA at offset 2 for slot 2, $0999 at offset 0 for slot 4.
        EXPECT_EQ(word(o, wram::HeroInputWords + (r.slot ^ 6) - 2), r.slot == 2 ? 0x0AAA : 0x0999);
        EXPECT_EQ(word(o, kMountType), r.type);
        // Kept here, whereas the minecart case clears it.
        EXPECT_EQ(word(o, kMountWord), 0x0888);
        EXPECT_EQ(word(o, kEvent + kMount), 8);
        EXPECT_EQ(word(o, kLink + kMount), r.slot);
        EXPECT_EQ(word(o, wram::SpriteState + r.slot), 0x0014);
        EXPECT_EQ(word(o, kSpeedY + r.slot), 0);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + r.slot), 0x00C3);
        EXPECT_EQ(word(o, wram::SpriteListWord + kMount), 0);
        EXPECT_EQ(word(o, wram::SpriteWorkWord + kMount), 0);
        EXPECT_EQ(word(o, kDisplay + r.slot), 0x00DC);
        EXPECT_EQ(word(o, kDisplay + kMount), 0x00E4);
        EXPECT_EQ(word(o, wram::SpriteXPos + r.slot), 0x0345);
        EXPECT_EQ(word(o, wram::SpriteYPos + r.slot), 0x0123);
        // Palettes exchanged: the hero keeps its flip and other bits with
        // palette 6, the mount's return word its own bits with palette 5.
        EXPECT_EQ(word(o, wram::SpriteAttributes + r.slot), 0x4C11);
        // The palette is the field $0E00. The mount's $3C21 without it is $3021, and the hero's
        // palette 5 ($0A00) makes $3A21. The mount's own attribute word stays $3C21; only the
        // return word takes the new palette.
        EXPECT_EQ(word(o, kReturnAttr + kMount), 0x3A21);
        EXPECT_EQ(word(o, wram::SpriteAttributes + kMount), 0x3C21);
        // Bit 14 is added to the seeded $0001, so the other control bits must survive.
        EXPECT_EQ(word(o, wram::SpriteControl + kMount), 0x4001);
        ASSERT_EQ(call_names(o), (std::vector<std::string>{"CODE_BBA4C8", "CODE_BBA58D", "CODE_BE8092"}));
        EXPECT_EQ(o.calls[2].a, r.animation_base); // the callee adds the type less 9: $32 or $34
        expect_every_yield_resumes(lbl::CODE_BF888E, Entry{});
    }
}

} // namespace
