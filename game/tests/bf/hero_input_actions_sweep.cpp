// Sweep rules of bank $BF: the hero's input actions (the button dispatchers
// and their actions) and the long-jump entries of the sprite types whose
// behaviour lives in bank $B6. Each row says why its routine cannot run from
// the seeded states alone; the sweep (game/tests/common/sweep_test.cpp)
// prints it with the test.
#include "sweep_fixers.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <cstring>
#include <vector>

namespace routine_sweep {
// The state tables of the checkpoint barrel's and the parrot's dispatchers, which
// the type stubs below jump to (game/tests/b6/small_objects_iii_sweep.cpp).
void checkpoint_barrel_main(RoutineSweep& t, Entry& e);
void parrot_buddy_main(RoutineSweep& t, Entry& e);
// Those of the light-switch barrel and the light-gimmick controller
// (game/tests/b6/small_objects_i_sweep.cpp).
void light_switch_barrel_main(RoutineSweep& t, Entry& e);
void light_gimmick_controller_main(RoutineSweep& t, Entry& e);
// The sprite pass's frame of the flying rock's behaviour (game/tests/b6/b6_listings_sweep.cpp).
void flying_rock_main(RoutineSweep& t, Entry& e);
// Those of the timer, the large token and the giant banana
// (game/tests/b6/timer_lift_sweep.cpp).
void timer_main(RoutineSweep& t, Entry& e);
void large_token_main(RoutineSweep& t, Entry& e);
void giant_banana_main(RoutineSweep& t, Entry& e);

// A sprite main routine that jumps to its behaviour in bank $B6 takes the
// behaviour's own rule's fixed fields: the behaviour runs for real on the
// sprite pass's frame, on the slot whose turn it is and in the world the
// behaviour's callers give (its slot, its pointers).
// (game/tests/bf/sprite_type_b6_stub_sweep.cpp uses it too.)
void behaviour_rule(RoutineSweep& t, Entry& e, const char* behaviour) {
    for (const RegisteredRule& r : rules())
        if (std::strcmp(r.rule.label, behaviour) == 0 && r.rule.fix) return r.rule.fix(t, e);
    ADD_FAILURE() << behaviour << " has no rule with fixed fields";
}

namespace {

// The hero as the hero states run it: D = 0, DB = $80, binary mode; the hero
// in slot 2 or 4 (CurrentSpriteSlot, X) with HeroIndex = slot - 2; the
// ridden and held slots 0 or a main slot; the action index 0-18 and the
// Y-action sub-state 0-4; the button tables and the sub-state table hold
// their routines; the slot's link word a main slot; the hero's state and
// ground word as below. The animation starts,
// the sound requests, the ridden sprite's action, the follow-path rebuild
// and the terrain query are stubs: written, they would need the animation
// engine's, the sound CPU's and the terrain's worlds. The slots and
// indexes are those the heroes' states store (a hero's slot, main slots, the
// table indices the input sets have).
struct ButtonTable {
    uint32_t table;
    std::vector<uint16_t> words;
};
const ButtonTable kButtonTables[] = {
    {0xBFC1EB, {0xB6CD, 0xB6E8, 0xB6F1, 0xB6FB, 0xB743, 0xB74F, 0xB75A, 0xBA39, 0xC192}},
    {0xBFC25D, {0xB838, 0xBA39}},
    {0xBFC283, {0xB8E5, 0xB8F7, 0xBA39, 0xBA6F, 0xBBAF, 0xBC53, 0xBF54}},
    {0xBFC2A9, {0xBA39, 0xBC53, 0xBC6B, 0xBED1, 0xBF5B}},
};

void hero_world(RoutineSweep& t, Entry& e) {
    const uint16_t slot = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    const uint16_t hero = static_cast<uint16_t>(slot - 2);
    e.d = 0;
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    e.x = slot;
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::HeroIndex, hero);
    t.fix_wram_word(static_cast<uint16_t>(wram::HeroInputWords + hero), (t.rng_() % 2) ? sweep_main_slot(t) : 0);
    t.fix_wram_word(static_cast<uint16_t>(wram::HeroLinkedSlot + hero), (t.rng_() % 2) ? sweep_main_slot(t) : 0);
    t.fix_wram_word(static_cast<uint16_t>(wram::HeroAction + hero), static_cast<uint16_t>(t.rng_() % 5));
    t.fix_wram_word(wram::HeroInputSet, static_cast<uint16_t>(t.rng_() % 19));
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), sweep_main_slot(t));
    // The hero's state and ground as its states leave them: one of the
    // states the actions tell apart ($12, $13, $19) in one seed of four, on
    // the ground ($1631 = 0) in one seed in two.
    if (t.rng_() % 4 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1029 + slot), static_cast<uint16_t>(0x12 + (t.rng_() % 3 == 2 ? 7 : t.rng_() % 2)));
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x1631 + slot), 0);
    // The target x speed none, slow or fast either way (one seed in two),
    // as the walk and run actions leave it; the hero's animation the
    // pushing one ($19) in one seed of eight.
    if (t.rng_() % 2) {
        const uint16_t slow = static_cast<uint16_t>(1 + t.rng_() % 0x2FF), fast = static_cast<uint16_t>(0x300 + t.rng_() % 0x300);
        const uint16_t targets[] = {0, slow, static_cast<uint16_t>(-slow), fast, static_cast<uint16_t>(-fast)};
        t.fix_wram_word(static_cast<uint16_t>(0x0F25 + slot), targets[t.rng_() % 5]);
    }
    if (t.rng_() % 8 == 0) t.fix_wram_word(static_cast<uint16_t>(0x16AD + hero), 0x19);
    // The press stamps of Y ($16A1) and B ($16A5) a few frames old (0-11,
    // the windows the actions test) in one seed of three each, as the
    // actions stamp FrameCounter on a press.
    const uint16_t frame = t.rand16();
    t.fix_wram_word(0x28, frame);
    for (uint16_t stamp : {uint16_t{0x16A1}, uint16_t{0x16A5}})
        if (t.rng_() % 3 == 0) t.fix_wram_word(static_cast<uint16_t>(stamp + hero), static_cast<uint16_t>(frame - t.rng_() % 12));
    // The ten button tables ($BF:C1C5-$BF:C340): the empty action, and in the
    // Right, A, B and Y tables a seeded choice among the routines each holds.
    for (uint32_t i = 0; i < 10 * 19; ++i)
        t.fix_rom_word(0xBFC1C5u + 2u * i, 0xBA39);
    for (const ButtonTable& b : kButtonTables)
        for (uint32_t i = 0; i < 19; ++i)
            t.fix_rom_word(b.table + 2u * i, b.words[t.rng_() % b.words.size()]);
    const uint16_t sub_states[5] = {0xBC97, 0xBCD7, 0xBDD5, 0xBDE7, 0xBC97};
    for (uint32_t i = 0; i < 5; ++i)
        t.fix_rom_word(0xBFBC8Du + 2u * i, sub_states[i]);
    t.fix_stub(lbl::Player_SetAnimation, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BE8092, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFFB2B, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BF98AC, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BCB872, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_818003, StubReturn::kRtl);
    // Table entries of the other group of actions (not written here).
    t.fix_stub(lbl::CODE_BFC192, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFBF54, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFBED1, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFBF5B, StubReturn::kRts);
}

// The jump out of a carrier: X (and CurrentSpriteSlot) the carrier's main
// slot, whose link word names the rider, slot 2 or 4.
void carrier(RoutineSweep& t, Entry& e) {
    hero_world(t, e);
    const uint16_t slot = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
    e.x = slot;
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)));
}

// The hero switch as the Select dispatch and the A action reach it: the
// hero world; the hero riding nothing and holding nothing, the partner
// present (bit 0 of GameStateFlags), the switch latch (bit 6 of $1917)
// clear and the hero in neither state $53 nor $19, each in three seeds of
// four; the scene mode 3 (the swap) in one seed of four; the hero on the
// ground this frame and the last ($12A5 AND $1101 = $0101) and the heroes'
// y within 7 of each other in one seed in two; ActiveHeroSelector 1 or 2.
// The swap and the switch animations answer as stubs (their own sweeps run
// them).
void hero_switch(RoutineSweep& t, Entry& e) {
    hero_world(t, e);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t slot = e.x, hero = static_cast<uint16_t>(slot - 2);
    if (r(4)) t.fix_wram_word(static_cast<uint16_t>(wram::HeroInputWords + hero), 0);
    if (r(4)) t.fix_wram_word(static_cast<uint16_t>(wram::HeroLinkedSlot + hero), 0);
    if (r(4)) t.fix_wram_word(0x0579, static_cast<uint16_t>(t.rand16() | 1));
    if (r(4)) t.fix_wram_word(0x1917, static_cast<uint16_t>(t.rand16() & ~0x40));
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + slot), r(4) ? static_cast<uint16_t>(r(0x18)) : (r(2) ? 0x53 : 0x19));
    t.fix_wram_word(0x32, r(4) ? static_cast<uint16_t>(r(3) == 0 ? 0 : 1 + r(2)) : 3);
    if (r(2)) {
        t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>((t.rand16() & ~0x1101) | 0x0101));
        const uint16_t y = t.rand16();
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + (slot ^ 6)), static_cast<uint16_t>(y + r(15) - 7));
    }
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(1 + r(2)));
    t.fix_stub(lbl::CODE_BFC102, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFC03A, StubReturn::kRts);
}

// A walk step (Left, Right) in the hero world: the hero's animation one of
// the three it turns the hero in ($4D, $52, $05) in one seed in two; riding
// and holding nothing in three seeds of four each; on terrain ground
// ($12A5 bit 0, and bit 12 clear) in one seed in two, the steep-slope
// class dp $F3 1-7 and the surface's class gentle (0, below it) or steep
// (at or above it) with either slant (bit 7), its y 8 to 71 pixels below
// the surface the
// (stubbed) surface query leaves at the probe's x (x + offset), so that the
// rise probe finds a rise.
void walk_step(RoutineSweep& t, Entry& e, int16_t offset) {
    hero_world(t, e);
    const uint16_t slot = e.x, hero = static_cast<uint16_t>(slot - 2);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    if (r(2)) {
        static constexpr uint16_t kTurning[] = {0x4D, 0x52, 0x05};
        t.fix_wram_word(static_cast<uint16_t>(0x16AD + hero), kTurning[r(3)]);
    }
    if (r(4)) t.fix_wram_word(static_cast<uint16_t>(wram::HeroInputWords + hero), 0);
    if (r(4)) t.fix_wram_word(static_cast<uint16_t>(wram::HeroLinkedSlot + hero), 0);
    if (r(2)) {
        t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>((t.rand16() & ~0x1000) | 1));
        const uint16_t steep = static_cast<uint16_t>(1 + r(7));
        const uint16_t surface = r(2) ? 0 : static_cast<uint16_t>(steep + r(8 - steep));
        t.fix_wram_word(static_cast<uint16_t>(0x1209 + slot), static_cast<uint16_t>((t.rand16() & ~7) | surface));
        t.fix_wram_word(0xF3, steep);
        t.fix_wram_word(static_cast<uint16_t>(0x1631 + slot), static_cast<uint16_t>(t.rand16() & 0x7FFF));
        const uint16_t x = t.rand16();
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), static_cast<uint16_t>(x + offset - 8 - r(64)));
    }
}

// The jump action in the hero world, the cases it tells apart chosen by the
// seed's index: riding (a mount of type 9-$0C, $0A the one whose jump it
// hands on), holding a sprite, or neither, no tyre landing (dp $BA bit 0)
// in three seeds of four; the action index 12 (the riding jump's) in one
// seed of four, with a new B press, the hero off the ground and riding a
// mount of type $0A (or another) in most of them.
void jump_action(RoutineSweep& t, Entry& e) {
    hero_world(t, e);
    const uint16_t slot = e.x, hero = static_cast<uint16_t>(slot - 2);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t mount = sweep_main_slot(t);
    switch (t.seed_index % 3) {
    case 0:
        t.fix_wram_word(static_cast<uint16_t>(wram::HeroInputWords + hero), mount);
        t.fix_wram_word(static_cast<uint16_t>(0x0D45 + mount), r(2) ? 0x0A : static_cast<uint16_t>(9 + r(4)));
        break;
    case 1:
        t.fix_wram_word(static_cast<uint16_t>(wram::HeroInputWords + hero), 0);
        t.fix_wram_word(static_cast<uint16_t>(wram::HeroLinkedSlot + hero), sweep_main_slot(t));
        break;
    default:
        t.fix_wram_word(static_cast<uint16_t>(wram::HeroInputWords + hero), 0);
        t.fix_wram_word(static_cast<uint16_t>(wram::HeroLinkedSlot + hero), 0);
    }
    if (r(4)) t.fix_wram_word(0xBA, static_cast<uint16_t>(t.rand16() & ~1));
    if (t.seed_index % 4 == 2) {
        t.fix_wram_word(wram::HeroInputSet, 12);
        if (r(4)) t.fix_wram_word(0x80, static_cast<uint16_t>(t.rand16() | 0x8000));
        if (r(4)) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>(t.rand16() & ~1));
        if (r(4)) {
            t.fix_wram_word(static_cast<uint16_t>(wram::HeroInputWords + hero), mount);
            t.fix_wram_word(static_cast<uint16_t>(0x0D45 + mount), r(4) ? 0x0A : 0x09);
        }
    }
}

// The Y-press dash start in the hero world: standing on the ground ($1631 =
// 0) with a falling speed, no tyre landing, on a gentle surface (class 0
// below dp $F3, 1-7), each in three seeds of four.
void dash_start(RoutineSweep& t, Entry& e) {
    hero_world(t, e);
    const uint16_t slot = e.x;
    const auto most = [&t] { return t.rng_() % 4 != 0; };
    if (most()) t.fix_wram_word(static_cast<uint16_t>(0x1631 + slot), 0);
    if (most()) t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(t.rand16() | 0x8000));
    if (most()) t.fix_wram_word(0xBA, static_cast<uint16_t>(t.rand16() & ~1));
    if (most()) {
        t.fix_wram_word(static_cast<uint16_t>(0x1209 + slot), static_cast<uint16_t>(t.rand16() & ~7));
        t.fix_wram_word(0xF3, static_cast<uint16_t>(1 + t.rng_() % 7));
    }
}

template <const KitLabel& Behaviour>
void as_behaviour(RoutineSweep& t, Entry& e) {
    behaviour_rule(t, e, Behaviour.name);
}

constexpr const char* kWhy = "a hero input action: the hero, its ridden and held slots and the tables as the game "
                             "has them, the written callees stubbed (hero_world)";
constexpr const char* kJml = "a sprite main routine reached from the sprite pass's JSL: the behaviour it jumps to "
                             "returns by RTL";
constexpr const char* kJmlOwn = "a sprite main routine reached from the sprite pass's JSL: the behaviour it jumps to "
                                "returns by RTL; the fixed fields of the behaviour's own rule (as_behaviour)";
constexpr const char* kJmlTable = "a sprite main routine reached from the sprite pass's JSL: the behaviour it jumps "
                                  "to returns by RTL; its state table placed as the behaviour's own rule places it";

const RuleFile kRules{
    {.label = "CODE_BFBF8E",
     .why = "the hero switch, reached by the tail jumps of the Select dispatch and the A action: the hero world, "
            "the hero free to switch and on the ground beside its partner in some seeds (hero_switch); the swap "
            "and the switch animations as stubs",
     .fix = hero_switch},
    {.label = "CODE_BFB6C5", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFB830", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFB8DD", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFBC4B", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFBC06", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFBBF4", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFB634", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFB5E4", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFB640", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFB64B",
     .why = "as kWhy, with the animations it turns the hero in, and a rise ahead on the left in some seeds "
            "(walk_step)",
     .fix = [](RoutineSweep& t, Entry& e) { walk_step(t, e, -5); }},
    {.label = "CODE_BFB801", .why = kWhy, .jsl = true, .fix = hero_world},
    {.label = "CODE_BFB75A",
     .why = "as kWhy, with the animations it turns the hero in, and a rise ahead on the right in some seeds "
            "(walk_step)",
     .fix = [](RoutineSweep& t, Entry& e) { walk_step(t, e, 5); }},
    {.label = "CODE_BFB74F", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFB6F1", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFB6FB", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFB743", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFB6CD", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFB6E8", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFB838",
     .why = "as kWhy, SceneMode 3 in one seed of three (by the seed's index)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             hero_world(t, e);
             t.fix_wram_word(0x32, t.seed_index % 3 == 0 ? 3 : static_cast<uint16_t>(t.rng_() % 3));
         }},
    {.label = "CODE_BFB8E5", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFBA3A", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFBAF8", .why = kWhy, .jsl = true, .fix = hero_world},
    {.label = "CODE_BFB8F7",
     .why = "as kWhy, riding, holding or neither by the seed's index, the riding jump's action index in some seeds "
            "(jump_action)",
     .fix = jump_action},
    {.label = "CODE_BFBA6F",
     .why = kWhy,
     .fix = hero_world,
     .unreached = {{0xBFBADA, 0xBFBADA,
                    "no caller state reaches it: the jump starts only when the pad word DP $7E holds Left or Right "
                    "($BF:BA71), and nothing before the second test of the same bits at $BF:BAD3 writes DP $7E "
                    "(CODE_BFBEC5 writes $1699; no listing of bank $BE's animation start writes it), so that "
                    "test always finds a side held"}},
     .edges = {{0xBFBAD8, Edge::kFallThrough,
                "the BNE at $BF:BAD8 falls through only with neither Left nor Right in DP $7E: the jump starts only "
                "with one of them held ($BF:BA71) and nothing before $BF:BAD3 writes DP $7E (CODE_BFBEC5 writes "
                "$1699; no listing of bank $BE's animation start writes it), so no caller state falls through"}}},
    {.label = "CODE_BFBB05",
     .why = "the jump out of a carrier: the carrier a main slot whose link names a hero slot, the hero's world "
            "(carrier)",
     .jsl = true,
     .fix = carrier},
    {.label = "CODE_BFBB0F",
     .why = "the jump out of a carrier: the carrier a main slot whose link names a hero slot, the hero's world "
            "(carrier)",
     .fix = carrier},
    {.label = "CODE_BFBBAF", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFBC53", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFBC6B", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFBC97", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFBD3A", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFBCD7",
     .why = "as kWhy, standing and falling on a gentle surface without a tyre landing in most seeds (dash_start)",
     .fix = dash_start},
    {.label = "CODE_BFBC9A", .why = kWhy, .fix = hero_world},
    {.label = "CODE_BFBD4F", .why = kWhy, .jsl = true, .fix = hero_world},
    {.label = "QVR1_NorSpr76_LargeAnimalBuddyToken_Main", .why = kJmlTable, .jsl = true, .fix = large_token_main},
    {.label = "QVR1_NorSpr74_GiantBanana_Main", .why = kJmlTable, .jsl = true, .fix = giant_banana_main},
    {.label = "QVR1_NorSpr72_Timer_Main", .why = kJmlTable, .jsl = true, .fix = timer_main},
    {.label = "QVR1_NorSpr4A_CheckpointBarrel_Main", .why = kJmlTable, .jsl = true, .fix = checkpoint_barrel_main},
    {.label = "QVR1_NorSpr0D_Lanternbird_Main", .why = kJmlTable, .jsl = true, .fix = parrot_buddy_main},
    {.label = "QVR1_NorSpr70_CurrentWorldBoss_Main", .why = kJmlOwn, .jsl = true, .fix = as_behaviour<lbl::CODE_B6D922>},
    {.label = "QVR1_NorSpr6F_UnknownSprite_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the launcher's state dispatcher it jumps to "
            "takes a seeded state word as the index of a table the image does not hold, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6F340, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr6C_MinigameController_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the minigame controller's state dispatcher it "
            "jumps to takes a seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6C6E8, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr6D_MinigameBarrel_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the minigame barrel's state dispatcher it "
            "jumps to takes a seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6D29A, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr6E_MinigameItemDisplay_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the item display's state dispatcher it "
            "jumps to takes a seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6D4A3, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr14_BreakableWall_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the breakable wall's state dispatcher it "
            "jumps to takes a seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6C4CF, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr6B_UnderwaterExitDoor_Main", .why = kJml, .jsl = true},
    {.label = "QVR1_NorSpr6A_ExitDoor_Main", .why = kJml, .jsl = true},
    {.label = "QVR1_NorSpr28_OilFire_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the oil fire's state dispatcher it "
            "jumps to takes a seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6C2D4, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr25_OilDrum_Main", .why = kJmlOwn, .jsl = true, .fix = as_behaviour<lbl::CODE_B6C299>},
    {.label = "QVR1_NorSpr68_Boulderback_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the Boulderback's state dispatcher it "
            "jumps to takes a seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6C233, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr2E_FlyingRock_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the behaviour it jumps to returns by RTL and "
            "runs on the sprite pass's frame, as its own rule has it (from a seeded state its slot words send the "
            "run wild)",
     .jsl = true,
     .fix = flying_rock_main},
    {.label = "QVR1_NorSpr2A_BarrelPiece_Main", .why = kJmlOwn, .jsl = true, .fix = as_behaviour<lbl::CODE_B6C212>},
    {.label = "QVR1_NorSpr43_Butterfly_Main", .why = kJmlOwn, .jsl = true, .fix = as_behaviour<lbl::CODE_B6C12D>},
    {.label = "QVR1_NorSpr69_LivesCounterHUD_Main", .why = kJmlOwn, .jsl = true, .fix = as_behaviour<lbl::CODE_B6A880>},
    {.label = "QVR1_NorSpr65_CheckpointStarSpawner_Main", .why = kJml, .jsl = true},
    {.label = "QVR1_NorSpr64_LightGimmickController_Main", .why = kJmlTable, .jsl = true, .fix = light_gimmick_controller_main},
    {.label = "QVR1_NorSpr63_LightSwitchBarrel_Main", .why = kJmlTable, .jsl = true, .fix = light_switch_barrel_main},
    {.label = "QVR1_NorSpr62_ShellspitPearl_Main", .why = kJmlOwn, .jsl = true, .fix = as_behaviour<lbl::CODE_B6B087>},
    {.label = "QVR1_NorSpr61_Shellspit_Main", .why = kJmlOwn, .jsl = true, .fix = as_behaviour<lbl::CODE_B6BD26>},
    {.label = "QVR1_NorSpr3F_FishInQVHousePicture_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the fish's behaviour it jumps to runs "
            "a shared state routine from a cartridge table, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6A929, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr5F_UnknownSprite_Main", .why = kJml, .jsl = true},
    {.label = "QVR1_NorSpr60_UnknownSprite_Main", .why = kJml, .jsl = true},
    {.label = "QVR1_NorSpr5E_RevealedItem_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the revealed item's state dispatcher it "
            "jumps to takes a seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6BC48, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr5D_CameraObject_Main", .why = kJml, .jsl = true},
    {.label = "QVR1_NorSpr5C_FuelCan_Main", .why = kJmlOwn, .jsl = true, .fix = as_behaviour<lbl::CODE_B6B054>},
    {.label = "QVR1_NorSpr0E_NutThrowingBaldwing_Main", .why = kJmlOwn, .jsl = true, .fix = as_behaviour<lbl::CODE_B6BA97>},
};

} // namespace
} // namespace routine_sweep
