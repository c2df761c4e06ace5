// The object spawn callbacks (the room-making CODE_BF8148 runs for real,
// Sprite_Despawn answers as a stub) and the hero contact callback (the
// contact test answers as a stub that reports the active hero).
#include "anim_callbacks_fixture.h"
#include "hero_contact_gap.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using anim_test::kSlot;
using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// Runs the spawn and hero contact callbacks with their neighbours stubbed, and checks which calls
// they make and which words they leave. The spawn fixture marks the graphics blocks used and ranks
// three sprites, so a callback that makes room must pick one to remove; its spawn stubs report
// failure through carry. The contact fixture lets a stub decide whether the active hero touches,
// then looks at the sprite's and the hero's words. In both, a case writes its state first and
// `call` then builds the entry and runs the routine.
class ObjectSpawnCallbackTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        rom_listing(lbl::CODE_BF8148);
        // Records the slot that is current when the despawn is called, which is the sprite being
        // removed and not the caller's. One byte is enough for the offsets used here ($08 to $0C).
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [this](RecompCpu* cpu) { removed_ = cpu->wram[wram::CurrentSpriteSlot]; });
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
        // Every graphics block in use; two sprites of type $20 (priority
        // `low_`) in slots $0A and $0C, one of type $21 (priority $35) in $08.
        for (uint16_t a = 0x1A77; a <= 0x1A8B; a += 2) wram_word(a, 1);
        wram_word(wram::SpriteType + 0x08, 0x21);
        wram_word(wram::SpriteType + 0x0A, 0x20);
        wram_word(wram::SpriteType + 0x0C, 0x20);
        // Entries are four bytes apart, so type $21 has its word at $BF8179 + $84 = $BF81FD. The
        // set bits above $35 do not count towards the priority.
        rom_word(0xBF8179 + 4 * 0x21, 0xFF35);
    }
    Outcome call(const KitLabel& l) {
        // Written at each call, not in SetUp, so that a test can change `low_` between calls. With
        // `low_` at $31 the low byte is $F1, and the priority is still $31.
        rom_word(0xBF8179 + 4 * 0x20, static_cast<uint16_t>(0xC0 | low_));
        Entry e = script_call();
        return run_translated(l, e);
    }
    uint16_t low_ = 0x31;
    uint16_t removed_ = 0;
};

TEST_F(ObjectSpawnCallbackTest, SelectorPicksTheInitScriptAndTheSound) {
    struct Case {
        uint16_t selector, script;
        bool sound;
    };
    // Selectors 0 to 3 have a script each. The larger values tried here, up to $FFFF, share $8817
    // and also request a sound.
    for (const Case& c : {Case{0, 0x87E1, false}, Case{1, 0x8805, false}, Case{2, 0x87F3, false},
                          Case{3, 0x87C7, false}, Case{4, 0x8817, true}, Case{8, 0x8817, true},
                          Case{0xFFFF, 0x8817, true}}) {
        SCOPED_TRACE(c.selector);
        slot_word(wram::SpriteCountdown, c.selector);
        Outcome o = call(lbl::bank_BE_D058);
        // With no free block the despawn comes first, which makes the spawn call 1 and the sound
        // call 2. The assert ends the test on a different list before those indexes are read.
        ASSERT_EQ(call_names(o), c.sound ? (Names{"Sprite_Despawn", "CODE_B5804C", "Sound_QueueSFX_Alt_Far"})
                                         : (Names{"Sprite_Despawn", "CODE_B5804C"}));
        EXPECT_EQ(o.calls[1].y, c.script);
        if (c.sound) {
            EXPECT_EQ(o.calls[2].a, 0x66);  // sent although the spawn failed
        }
        EXPECT_EQ(slot(o, wram::SpriteCountdown), c.selector);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(ObjectSpawnCallbackTest, RoomIsMadeByTheLeastImportantSprite) {
    struct Case {
        uint16_t low;
        bool free_block;
        uint16_t despawned;  // 0: none
    };
    // The smallest priority value goes: $31 and $2F both lose to the $35 in slot $08. $30 is
    // exempt, and the $35 sprite is not taken in its place. In the last case a single free block
    // is enough to spare them all.
    for (const Case& c : {Case{0x31, false, 0x0A}, Case{0x2F, false, 0x0A}, Case{0x30, false, 0}, Case{0x31, true, 0}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.low << " free " << c.free_block);
        low_ = c.low;
        removed_ = 0;
        wram_word(0x1A81, c.free_block ? 0 : 1);
        Outcome o = call(lbl::bank_BE_D058);
        ASSERT_EQ(call_names(o), c.despawned ? (Names{"Sprite_Despawn", "CODE_B5804C"}) : (Names{"CODE_B5804C"}));
        if (c.despawned) {
            EXPECT_EQ(removed_, c.despawned);  // the lower slot offset wins the tie
            EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kSlot);  // restored after the despawn
        }
    }
    // The plain spawn makes no room.
    Outcome o = call(lbl::bank_BE_D050);
    ASSERT_EQ(call_names(o), Names{"CODE_B5802F"});
    EXPECT_EQ(o.calls[0].y, 0x8971);
}

constexpr uint16_t kTable = 0xD28E;

// Fixture for the contact callback. Both heroes start with the same marker words, so a write to
// the wrong hero shows up as a changed marker.
class HeroBounceContactTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        // Entry n holds $0100 + n, so a result tells which entry was read. The table has 40 words,
        // for press ages 0 to 39.
        for (unsigned n = 0; n < 40; ++n) rom_word(0xBE0000 | (kTable + 2 * n), static_cast<uint16_t>(0x0100 + n));
        rom(hero_contact_gap::kAt, hero_contact_gap::kBytes); // the steps the listing leaves to the cartridge
        // Stands in for the contact test: carry tells whether there is contact, and the other slot
        // is the hero's (4 for selector 2, otherwise 2) or $30, which is neither hero. X and Y
        // come back changed, so the callback cannot count on them still holding its slot.
        stub(lbl::CODE_BFDC04, StubReturn::kRtl, [this](RecompCpu* cpu) {
            seen_y_ = static_cast<uint16_t>(cpu->wram[wram::SpriteYPos + kSlot] | cpu->wram[wram::SpriteYPos + kSlot + 1] << 8);
            const uint16_t hero = cpu->wram[wram::ActiveHeroSelector] == 2 ? 4 : 2;
            cpu->flag_c = touching_ ? 1 : 0;
            cpu->wram[wram::hitbox::OtherSpriteSlot] = static_cast<uint8_t>(touching_ ? hero : 0x30);
            cpu->wram[wram::hitbox::OtherSpriteSlot + 1] = 0;
            cpu->x = 0x2222;
            cpu->y = 0x3333;
        });
        slot_word(wram::SpriteType, 0x0040);
        slot_word(wram::SpriteYPos, 0x0150);
        slot_word(wram::SpriteState, 7);
        // Sprite words are indexed by the hero's slot (2 or 4), the hero words by that slot minus
        // 2 (0 or 2).
        for (uint16_t h : {2, 4}) {
            wram_word(wram::SpriteState + h, 1);
            wram_word(wram::SpriteEvent + h, 0);
            wram_word(wram::SpriteYSpeed + h, 0x1111);
            wram_word(wram::HeroFlags + h - 2, 0xFFFF);
            wram_word(wram::HeroBounceWord + h - 2, 0x5555);
        }
        wram_word(wram::ScratchPosition, 0x7777);
    }
    Outcome call() {
        Entry e = script_call();
        return run_differential(lbl::bank_BE_D1D2, e);
    }
    bool touching_ = true;
    uint16_t seen_y_ = 0;
};

TEST_F(HeroBounceContactTest, ContactBouncesTheActiveHero) {
    struct Case {
        uint16_t selector, frame, stamp, scratch;
    };
    // The age is frame minus stamp in 16 bits. $0127 - $0100 = 39 reads the last entry, $0127, and
    // adds it to $0600, giving $0727. An age of 40 adds nothing, nor does a stamp one frame ahead,
    // whose age wraps to $FFFF. Across the counter's wrap $0005 - $FFFE is 7, which gives $0707.
    const Case cases[] = {
        {2, 0x0100, 0x0100, 0x0700}, {2, 0x0127, 0x0100, 0x0727}, {2, 0x0128, 0x0100, 0x0600},
        {2, 0x00FF, 0x0100, 0x0600}, {2, 0x0005, 0xFFFE, 0x0707}, {1, 0x0005, 0xFFFE, 0x0707},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.selector << " " << c.frame << " " << c.stamp);
        const uint16_t hero = c.selector == 2 ? 4 : 2, other = 6 - hero;
        wram_word(wram::ActiveHeroSelector, c.selector);
        wram_word(wram::FrameCounter, c.frame);
        wram_word(wram::HeroPressStamp + hero - 2, c.stamp);
        Outcome o = call();
        EXPECT_EQ(seen_y_, 0x0152);                       // lowered by 2 for the test
        EXPECT_EQ(slot(o, wram::SpriteYPos), 0x0150);     // and restored
        EXPECT_EQ(slot(o, wram::SpriteState), 2);
        EXPECT_EQ(slot(o, wram::SpriteCountdown), 8);
        EXPECT_EQ(word(o, wram::SpriteEvent + hero), 0x0080);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + hero), 0x0600);
        // Only bit 8 is cleared; the other flags survive.
        EXPECT_EQ(word(o, wram::HeroFlags + hero - 2), 0xFEFF);
        EXPECT_EQ(word(o, wram::HeroBounceWord + hero - 2), 0);
        // The press bonus lands in this word alone: the hero's speed above is $0600 in each case.
        EXPECT_EQ(word(o, wram::ScratchPosition), c.scratch);
        // The inactive hero keeps its words.
        EXPECT_EQ(word(o, wram::SpriteYSpeed + other), 0x1111);
        EXPECT_EQ(word(o, wram::HeroFlags + other - 2), 0xFFFF);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // Uses the state of the last case, so it covers a bounce of the hero in slot 2.
    expect_every_yield_resumes(lbl::bank_BE_D1D2, script_call());
}

TEST_F(HeroBounceContactTest, NoContactStateFourAndTheTypeLeftAlone) {
    struct Case {
        uint16_t type, state, hero_state;
        bool touching;
        uint16_t state_after;
        bool bounced, tested;
    };
    // Without contact state 7 drops to 0, and a hero in state $27 counts as no contact even when
    // touching. State 4 is kept either way, though contact still bounces the hero. Type $1C leaves
    // before the contact test, so touching makes no difference.
    const Case cases[] = {
        {0x40, 7, 1, false, 0, false, true},   {0x40, 7, 0x27, true, 0, false, true},
        {0x40, 4, 1, false, 4, false, true},   {0x40, 4, 1, true, 4, true, true},
        {0x1C, 7, 1, true, 7, false, false},   {0x1C, 7, 1, false, 7, false, false},
    };
    wram_word(wram::ActiveHeroSelector, 0);
    wram_word(wram::FrameCounter, 0x0100);  // the press stamp (0) is old
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type << " " << c.state << " " << c.hero_state << " " << c.touching);
        touching_ = c.touching;
        slot_word(wram::SpriteType, c.type);
        slot_word(wram::SpriteState, c.state);
        wram_word(wram::SpriteState + 2, c.hero_state);
        Outcome o = call();
        EXPECT_EQ(call_names(o), c.tested ? Names{"CODE_BFDC04"} : Names{});
        EXPECT_EQ(slot(o, wram::SpriteState), c.state_after);
        EXPECT_EQ(slot(o, wram::SpriteCountdown), c.bounced ? 8 : 0);
        EXPECT_EQ(slot(o, wram::SpriteYPos), 0x0150);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 2), c.bounced ? 0x0600 : 0x1111);
        // The age here is $0100, beyond the table, so a bounce leaves the bare $0600; otherwise
        // the marker stays.
        EXPECT_EQ(word(o, wram::ScratchPosition), c.bounced ? 0x0600 : 0x7777);
    }
    // The last case left type $1C in the slot, so this resumes the early exit, where the test
    // above covers the bounce.
    expect_every_yield_resumes(lbl::bank_BE_D1D2, script_call());
}

} // namespace
