// The small crocodile (type $1A) and the wasp (type $19): the dispatch
// through their two-word tables, the hit codes (1 and $20 defeat, others
// are cleared), the order of the hit test (the wasp before its move, the
// crocodile after), the crocodile's turn towards a touching hero and its
// reaction animation, the exemption of a hero in animation $17 from the
// crocodile's contact, the wasp's contact without reaction, the defeated
// state and the yield policy. The hit and contact tests run for real on
// stand-ins of the box and overlap search.
#include "small_enemies_fixture.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using namespace small_enemies;
using namespace wram;

// What differs between the two enemies, so that one test body can run both.
struct Kind {
    const char* name;
    const KitLabel* main;
    uint16_t type;
    // Address of the two state words: the first leads to the active state (0), the one at +2 to
    // the defeated state (1).
    uint32_t table;
    const KitLabel* active;
    const KitLabel* defeated;
    uint16_t defeat_anim;
};
// The table's four bytes end where the active routine begins: 0xBFE065 + 4 = 0xBFE069. The wasp's
// are laid out likewise, 0xBFE0D7 + 4 = 0xBFE0DB.
const Kind kCroc{"crocodile", &lbl::QVR1_NorSpr1A_Snapjaw_Main, 0x1A, 0xBFE065,
                 &lbl::CODE_BFE069, &lbl::CODE_BFE0BE, 0x010A};
const Kind kWasp{"wasp", &lbl::QVR1_NorSpr19_Stingfly_Main, 0x19, 0xBFE0D7,
                 &lbl::CODE_BFE0DB, &lbl::CODE_BFE111, 0x0114};

class CrocWaspTest : public SmallEnemiesTest {
protected:
    void SetUp() override {
        SmallEnemiesTest::SetUp();
        // The tables hold 16-bit addresses, so the cast drops the bank byte: 0xBFE069 is stored as
        // 0xE069.
        for (const Kind* k : {&kCroc, &kWasp})
            table(k->table, {static_cast<uint16_t>(k->active->addr), static_cast<uint16_t>(k->defeated->addr)});
        // The return kind must match how the routine is called: RTS pulls two bytes and RTL three,
        // so a wrong kind would break the return and the checks of S against 0x01FF.
        callee(lbl::Player_CallStateRoutine, StubReturn::kRts);
        callee(lbl::Anim_Advance, StubReturn::kRtl);
        callee(lbl::Anim_Start, StubReturn::kRtl);
        callee(lbl::CODE_BFFA85, StubReturn::kRtl);
        callee(lbl::CODE_BDF4EE, StubReturn::kRtl);
        callee(lbl::CODE_BDF421, StubReturn::kRtl);
        callee(lbl::CODE_B5802F, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 1; }); // nothing free
        // No contact by default; a test that needs the hero touching arms the search again before
        // its run.
        contact_search(false, 0, 0);
        slot_word(SpriteSubStateWord, 0x0013);
        slot_word(hitbox::CollisionClass, 0x0001);
        slot_word(SpriteXPos, 0x0400);
        // Nonzero, so that the hit test can tell a kept x speed from a cleared one.
        slot_word(SpriteXSpeed, 0x0120);
        slot_word(SpriteAttributes, 0x3000);
        wram_word(HeroAnimation, 0x0001);
        wram_word(SpriteCollisionFlags + kHero, 0x0101);
    }
    // The state is written before every run because a defeat changes it to 1 only in the outcome;
    // the seeded memory keeps its own value.
    Outcome frame(const Kind& k, uint16_t state) {
        slot_word(SpriteState, state);
        return run(*k.main, main_entry(k.type));
    }
};

TEST_F(CrocWaspTest, TheTablesLeadToBothStatesAndAnUnknownWordToTheInterpreter) {
    for (const Kind* k : {&kCroc, &kWasp}) {
        SCOPED_TRACE(k->name);
        // With both states stubbed, only the dispatch runs, and the single recorded call shows
        // which table word it followed.
        stub(*k->active, StubReturn::kRtl);
        stub(*k->defeated, StubReturn::kRtl);
        for (uint16_t state : {0, 1}) {
            slot_word(SpriteState, state);
            Outcome o = run_translated(*k->main, main_entry(k->type));
            ASSERT_EQ(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].target, (state ? k->defeated : k->active)->addr);
            EXPECT_EQ(o.calls[0].y, kSlot);
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
        // The state word is still 1 from the loop's last pass, so the dispatch reads the word at
        // +2, the one replaced here. Reordering the loop would make it read the first word
        // instead.
        unknown_target(k->table + 2);
        Outcome o = run_translated(*k->main, main_entry(k->type));
        EXPECT_TRUE(ran_unknown_target(o));
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(CrocWaspTest, HitCodesAndWhetherTheFrameMovedFirst) {
    const Names moved = {"Player_CallStateRoutine", "Anim_Advance"};
    for (const Kind* k : {&kCroc, &kWasp}) {
        for (uint16_t event : {0x0001, 0x0020, 0x0002, 0x0040}) {
            SCOPED_TRACE(std::string(k->name) + " event " + std::to_string(event));
            slot_word(SpriteEvent, event);
            Outcome o = frame(*k, 0);
            const bool defeat = event == 0x0001 || event == 0x0020;
            Names calls;
            // The crocodile has moved by the time it tests for a hit, so its defeat lists the
            // movement calls too. A defeated wasp skips them: event 0x0001 gives just CODE_BFFA85
            // and Anim_Start.
            if (k == &kCroc || !defeat) calls = moved;
            if (defeat) {
                calls.push_back("CODE_BFFA85");
                calls.push_back("Anim_Start");
            } else {
                // A frame without a defeat goes on to the contact search, which finds nothing
                // here, and ends in CODE_BDF4EE.
                calls.insert(calls.end(), {"Sprite_ComputeHitbox", "CODE_BBA574", "CODE_BDF4EE"});
            }
            EXPECT_EQ(seen_names(), calls);
            // The event word is consumed for ignored codes as well, so an old hit does not come
            // back next frame.
            EXPECT_EQ(slot(o, SpriteEvent), 0);
            EXPECT_EQ(slot(o, SpriteState), defeat ? 1 : 0);
            EXPECT_EQ(slot(o, hitbox::CollisionClass), defeat ? 0 : 1);
            EXPECT_EQ(slot(o, SpriteYSpeed), defeat ? 0x0600 : 0);
            EXPECT_EQ(slot(o, SpriteSlideWord), defeat ? 0x00F4 : 0);
            EXPECT_EQ(slot(o, SpriteXSpeed), 0x0120); // the defeat keeps the x speed
            if (defeat) {
                EXPECT_EQ(seen_.back().a, k->defeat_anim);
            } else {
                // Checked only without a defeat, since a defeated wasp makes no movement call and
                // its first entry would be CODE_BFFA85.
                EXPECT_EQ(seen_[0].a, 0x0013); // the slot's movement routine
            }
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
}

TEST_F(CrocWaspTest, CrocodileTurnsTowardsTheHeroItTouches) {
    contact_search(true, 100, 99);
    // The results follow the sign of the hero's x minus the crocodile's 0x0400 in 16 bits. 0x03FF
    // gives 0xFFFF, so bit 14 of the attributes is set; 0 and 1 clear it. 0x8400 gives 0x8000,
    // which counts as negative, so a hero that far right is treated as being on the left.
    const struct {
        const char* what;
        uint16_t hero_x, attr_in, attr_out;
    } cases[] = {
        {"hero to the left", 0x03FF, 0x3000, 0x7000},
        {"hero to the right", 0x0401, 0x7000, 0x3000},
        {"hero at the same x", 0x0400, 0x7000, 0x3000},
        {"far to the right, $8000 away", 0x8400, 0x3000, 0x7000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(SpriteXPos + kHero, c.hero_x);
        slot_word(SpriteAttributes, c.attr_in);
        Outcome o = frame(kCroc, 0);
        EXPECT_EQ(slot(o, SpriteAttributes), c.attr_out);
        EXPECT_EQ(word(o, SpriteEvent + kHero), 1);
        // On contact the frame ends by starting the reaction and CODE_BDF4EE is not called. The
        // reaction comes even though CODE_B5802F answers with carry set.
        EXPECT_EQ(seen_names(), (Names{"Player_CallStateRoutine", "Anim_Advance", "Sprite_ComputeHitbox",
                                       "CODE_BBA574", "CODE_B5802F", "Anim_Start"}));
        EXPECT_EQ(seen_.back().a, 0x0109);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(CrocWaspTest, RepeatedContactRestartsTheReaction) {
    contact_search(true, 100, 99);
    wram_word(SpriteXPos + kHero, 0x0300);
    slot_word(SpriteState, 0);
    Outcome first = run(*kCroc.main, main_entry(0x1A));
    EXPECT_EQ(seen_.back().a, 0x0109);
    // The second run continues from this memory. A leftover 1 would satisfy the check below even
    // if the second contact posted nothing.
    first.wram[SpriteEvent + kHero] = 0; // the hero took its event
    Outcome second = run(*kCroc.main, next_frame(first, 0x1A));
    EXPECT_EQ(word(second, SpriteEvent + kHero), 1);
    EXPECT_EQ(seen_names(), (Names{"Player_CallStateRoutine", "Anim_Advance", "Sprite_ComputeHitbox",
                                   "CODE_BBA574", "CODE_B5802F", "Anim_Start"}));
    EXPECT_EQ(seen_.back().a, 0x0109);
    EXPECT_EQ(slot(second, SpriteAttributes), 0x7000);
}

TEST_F(CrocWaspTest, AnimationSeventeenCountsForTheCrocodileOnlyFromTenAbove) {
    wram_word(HeroAnimation, 0x0017);
    wram_word(SpriteXPos + kHero, 0x0300);
    const struct {
        uint16_t hero_bottom;
        bool contact;
    } cases[] = {{90, true}, {91, false}};
    // The limit is inclusive: 100 - 90 = 10 still counts as contact, 100 - 91 = 9 does not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero_bottom);
        contact_search(true, 100, c.hero_bottom);
        Outcome croc = frame(kCroc, 0);
        EXPECT_EQ(word(croc, SpriteEvent + kHero), c.contact ? 1 : 0);
        EXPECT_EQ(seen_.back().name, c.contact ? "Anim_Start" : "CODE_BDF4EE");
        wram_word(SpriteEvent + kHero, 0);
        // The hero stands to the left, where a crocodile would change its attributes to 0x7000.
        // The wasp posts the hero's event but keeps 0x3000 and still ends in CODE_BDF4EE.
        Outcome wasp = frame(kWasp, 0); // the wasp ignores the animation
        EXPECT_EQ(word(wasp, SpriteEvent + kHero), 1);
        EXPECT_EQ(seen_names(), (Names{"Player_CallStateRoutine", "Anim_Advance", "Sprite_ComputeHitbox",
                                       "CODE_BBA574", "CODE_B5802F", "CODE_BDF4EE"}));
        EXPECT_EQ(slot(wasp, SpriteAttributes), 0x3000); // no reaction
    }
}

TEST_F(CrocWaspTest, DefeatedStateFallsAndLeavesByTheWindowCheck) {
    for (const Kind* k : {&kCroc, &kWasp}) {
        SCOPED_TRACE(k->name);
        // A pending hit and a touching hero are both set up on purpose: the defeated state must
        // leave the two event words as they are.
        slot_word(SpriteEvent, 0x0001);
        contact_search(true, 100, 99);
        Outcome o = frame(*k, 1);
        EXPECT_EQ(seen_names(), (Names{"Player_CallStateRoutine", "Anim_Advance", "CODE_BDF421"}));
        // The defeated state passes a fixed 100 to the movement call, not the slot's own 0x0013.
        EXPECT_EQ(seen_[0].a, 100);
        EXPECT_EQ(slot(o, SpriteEvent), 1);           // no hit test
        EXPECT_EQ(word(o, SpriteEvent + kHero), 0);   // no contact test
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(CrocWaspTest, ResumesFromEveryYield) {
    // With the hero touching, state 0 is resumed along its contact path, which makes more calls
    // than the one without contact; state 1 covers the defeated path.
    contact_search(true, 100, 99);
    for (const Kind* k : {&kCroc, &kWasp}) {
        for (uint16_t state : {0, 1}) {
            SCOPED_TRACE(std::string(k->name) + " state " + std::to_string(state));
            slot_word(SpriteState, state);
            expect_every_yield_resumes(*k->main, main_entry(k->type));
        }
    }
}

} // namespace
