// The keg's break-up (CODE_BFD044, CODE_BFD04A, CODE_BFD06E), its removal
// jump CODE_BFD08B, the landing hero's sound CODE_BFD08F and the partner
// hero's release from a breaking type-$26 keg (CODE_BFC9CA, CODE_BFCA46).
// The spawns, the placement mark, the shake, the slot release, the hit
// test and the sounds are stubs; the heroes' animation start runs for real
// up to the engine's start.
#include "steel_keg_fixture.h"

namespace {

using namespace steel_keg;

class SteelKegBreakUpTest : public SteelKegTest {};

// By type: $27 shakes and spawns its four, $26 marks its placement and
// releases the partner first, the others break the common way; failed
// spawns stop nothing. Entered as a state routine jumps there.
TEST_F(SteelKegBreakUpTest, BreakUpByType) {
    const Names common{"Sprite_Despawn", "CODE_BFD283", "Sound_QueueSFX"};
    const Names partner{"CODE_BCBC37", "Anim_Start", "Player_GetIndexOffset_Far", "CODE_BFFB2B",
                        "Sprite_Despawn", "CODE_BFD283", "Sound_QueueSFX"};
    const Names no_partner{"CODE_BCBC37", "Sprite_Despawn", "CODE_BFD283", "Sound_QueueSFX"};
    const Names shake{"Sprite_Despawn", "CODE_BE96FA", "CODE_BFD298", "CODE_B58000", "CODE_B58000"};
    struct Case {
        uint16_t type, flags;
        bool fails;
        const Names& calls;
    };
    const Case cases[] = {
        {0x22, 0, false, common},  {0x24, 0, true, common},       {0x25, 0, false, common},
        {0x26, 0, false, partner}, {0x26, 0x0401, false, no_partner}, {0x27, 0, false, shake},
        {0x27, 0, true, shake},
    };
    for (const KitLabel* entry : {&lbl::CODE_BFD04A, &lbl::CODE_BFD044}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << entry->name << " type " << c.type << " flags " << c.flags
                                            << (c.fails ? " full" : ""));
            type(c.type);
            wram_word(wram::GameStateFlags, c.flags);
            spawn_fails_ = c.fails;
            hit_ = false; // CODE_BFD044 breaks the keg all the same
            const Entry e = state_entry();
            Outcome o = run_differential(*entry, e);
            Names expected = c.calls;
            if (entry == &lbl::CODE_BFD044) expected.insert(expected.begin(), "CODE_BFD2B3");
            EXPECT_EQ(call_names(o), expected);
            EXPECT_EQ(o.cpu.s, 0x01FF);
            EXPECT_EQ(word(o, wram::SpriteType + kKeg), 0);
            EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kKeg);
            if (entry == &lbl::CODE_BFD044) {
                EXPECT_EQ(o.calls[0].a, 0x000A);
            }
            if (c.type == 0x27) {
                EXPECT_EQ(a_of(o, lbl::CODE_BE96FA), std::vector<uint16_t>{0x0500});
                EXPECT_EQ(o.calls[o.calls.size() - 2].y, 0x8BF3);
                EXPECT_EQ(o.calls.back().y, 0x8BCB);
            } else {
                EXPECT_EQ(a_of(o, lbl::Sound_QueueSFX), std::vector<uint16_t>{0x0014});
            }
            EXPECT_EQ(word(o, wram::GameStateFlags) & 0x0400, 0);
            expect_every_yield_resumes(*entry, e);
        }
    }
}

// The removal jump hands the state routine's frame to the window test,
// whose RTL goes back to the pass; the landing sound by the hero's slot.
TEST_F(SteelKegBreakUpTest, RemovalJumpAndHeroSound) {
    const Entry e = state_entry();
    Outcome o = run_differential(lbl::CODE_BFD08B, e);
    EXPECT_EQ(call_names(o), Names{"CODE_BDF415"});
    EXPECT_EQ(o.calls[0].s, 0x01FC); // nothing pushed on the pass's JSL frame
    EXPECT_EQ(o.cpu.s, 0x01FF);

    for (const auto& [y, sound] : {std::pair<uint16_t, uint16_t>{2, 0x3F}, {4, 0x3E}, {0, 0x3E}, {0x8002, 0x3E}}) {
        SCOPED_TRACE(testing::Message() << "Y " << y);
        Entry j;
        j.y = y;
        Outcome s = run_differential(lbl::CODE_BFD08F, j);
        EXPECT_EQ(a_of(s, lbl::CODE_BFFB2B), std::vector<uint16_t>{sound});
        EXPECT_EQ(s.cpu.y, y);
        expect_every_yield_resumes(lbl::CODE_BFD08F, j);
    }
}

class SteelKegPartnerTest : public SteelKegTest {};

// Bit 0 of GameStateFlags or no active hero: only bit 10 is cleared.
// Otherwise the partner of the active hero comes out of the keg.
TEST_F(SteelKegPartnerTest, ReleasesThePartnerTowardTheActiveHero) {
    struct Case {
        uint16_t flags, selector;
        bool released;
        uint16_t partner, anim, sound;
    };
    const Case cases[] = {
        {0x0401, 1, false, 0, 0, 0},      {0x0001, 2, false, 0, 0, 0},   {0x0400, 0, false, 0, 0, 0},
        {0x0400, 1, true, 4, 0x7F, 0x3E}, {0x0000, 2, true, 2, 0x17, 0x3F}, {0x0402, 1, true, 4, 0x7F, 0x3E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " selector " << c.selector);
        wram_word(wram::GameStateFlags, c.flags);
        wram_word(wram::ActiveHeroSelector, c.selector);
        wram_word(wram::HeroIndex, 0x00EE);
        wram_word(wram::SpawnedSpriteSlot, 0x00EE);
        wram_word(wram::SpritePassFlags, 0x0001);
        const uint16_t active = static_cast<uint16_t>(c.partner ^ 6);
        wram_word(wram::SpriteXPos + active, 0x0400); // left of and below the keg
        wram_word(wram::SpriteYPos + active, 0x0100);
        wram_word(wram::SpriteCollisionFlags + c.partner, 0x0303);
        Outcome o = run_differential(lbl::CODE_BFC9CA, Entry{});
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kKeg);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(word(o, wram::GameStateFlags), static_cast<uint16_t>((c.flags & 0xFBFF) | (c.released ? 1 : 0)));
        if (!c.released) {
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(word(o, wram::HeroIndex), 0x00EE);
            EXPECT_EQ(word(o, wram::SpritePassFlags), 0x0001);
            continue;
        }
        const uint16_t p = c.partner, i = static_cast<uint16_t>(p - 2);
        EXPECT_EQ(call_names(o), (Names{"Anim_Start", "Player_GetIndexOffset_Far", "CODE_BFFB2B"}));
        EXPECT_EQ(o.calls[0].a, c.anim);
        EXPECT_EQ(o.calls[2].a, c.sound);
        EXPECT_EQ(word(o, wram::HeroAnimation + i), 0x0017);
        EXPECT_EQ(word(o, wram::HeroIndex), i);
        EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), active);
        EXPECT_EQ(word(o, wram::SpritePassFlags), 0x0009);
        // The partner on the keg, in hero state $23, with its jump.
        EXPECT_EQ(word(o, wram::SpriteXPos + p), 0x0480);
        EXPECT_EQ(word(o, wram::SpriteYPos + p), 0x0120);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + p), 0x00C1);
        EXPECT_EQ(word(o, wram::SpriteState + p), 0x0023);
        EXPECT_EQ(word(o, wram::SpriteCollisionFlags + p), 0);
        EXPECT_EQ(word(o, wram::HeroTargetX + i), 0x0480);
        EXPECT_EQ(word(o, wram::HeroTargetY + i), 0x0120);
        EXPECT_EQ(word(o, wram::HeroFollowEvent + i), 0);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + p), 0);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + p), 0);
        EXPECT_EQ(word(o, kLink + p), 0x0020);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + p), 0xFF80); // $0400 - $0480
        EXPECT_EQ(word(o, kArcX + p), 0xFFE0);                     // $0100 - $0120
        EXPECT_EQ(word(o, kLinkY + p), 0x0600);
        EXPECT_EQ(word(o, kLinkX + p), 0x0600);
        EXPECT_EQ(word(o, kWord1491 + p), 0x0400);
        EXPECT_EQ(word(o, kCountdown + p), 0x0100);
        expect_every_yield_resumes(lbl::CODE_BFC9CA, Entry{});
    }
    // The walk stops with the keg's slot pushed: after the animation start
    // and after the jump set-up.
    int held = 0;
    for (const auto& p : yield_points(lbl::CODE_BFC9CA, Entry{})) held += p.block == 0xBFCA27 || p.block == 0xBFCA2A;
    EXPECT_EQ(held, 2);
}

} // namespace
