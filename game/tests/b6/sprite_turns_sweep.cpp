// Sweep rules of bank $B6: sprite type bodies, their state dispatchers and
// state routines whose seeded runs left the routine's world. Each runs on
// the sprite pass's long-call frame as the pass's dispatch hands it over
// (sprite_turn: the slot, the animation engine's world, the terrain handler,
// the sound CPU stand-in, the speed approach's rate table and the shared
// state routines as stubs). A dispatcher's state table is cartridge data the
// image leaves zero, so its rule places the table with the routines it names
// and keeps the state word on one of them.
#include "hero_at_sprite.h"
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/shared.h"

namespace routine_sweep {

void shellspit_main(RoutineSweep& t, Entry& e); // small_objects_i_sweep.cpp
void lives_words(RoutineSweep& t, uint16_t slot); // b6_listings_sweep.cpp

// A slot's two link words $1375 and $13E9 each none (0) or a main slot, as the spawns store them
// (the minecart's, CODE_B6A660 linking the companion through $1375; the
// minigame barrel's, its item display at $13E9). Seeded links send the steps' reads and writes
// of the linked slots' words anywhere, the I/O area among them. Also used by b6_listings_sweep.cpp.
void slot_links(RoutineSweep& t, uint16_t slot) {
    for (uint16_t link : {uint16_t{0x1375}, uint16_t{0x13E9}})
        t.fix_wram_word(static_cast<uint16_t>(link + slot), (t.rng_() % 3) ? sweep_main_slot(t) : 0);
}

// The line-guided platform's fuel gauge as its states leave it: the fuel use ($14F9) none or
// 1-8 a step, FuelCounter ($1E1B) empty, below a step's use or any up to $A000 (seed mod 4), the shown level
// ($116D) 0-5, the rise delay ($1105) 0 (half the seeds) or up to $10 and the blink timer ($1139)
// 0, 1-3 (its last three calls) or up to $27 (seed mod 3), as the gauge step sets them. Also used by partial_listings_sweep.cpp.
void platform_gauge(RoutineSweep& t, uint16_t slot) {
    t.fix_wram_word(static_cast<uint16_t>(0x14F9 + slot), t.rng_() % 4 ? static_cast<uint16_t>(1 + t.rng_() % 8) : uint16_t{0});
    // FuelCounter: empty, nearly spent (below a step's use) or any up to $A000, where the fuel can
    // caps it, by the seed.
    const uint16_t fuel[] = {0, static_cast<uint16_t>(1 + t.rng_() % 7), static_cast<uint16_t>(t.rng_() % 0xA001),
                             static_cast<uint16_t>(t.rng_() % 0xA001)};
    t.fix_wram_word(0x1E1B, fuel[t.seed_index % 4]);
    t.fix_wram_word(static_cast<uint16_t>(0x116D + slot), static_cast<uint16_t>(t.rng_() % 6));
    t.fix_wram_word(static_cast<uint16_t>(0x1105 + slot), t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 0x10));
    // The blink timer: 0, in its last three calls (1-3) or running (4-$27), by the seed.
    const uint16_t blink[] = {0, static_cast<uint16_t>(1 + t.rng_() % 3), static_cast<uint16_t>(4 + t.rng_() % 0x24)};
    t.fix_wram_word(static_cast<uint16_t>(0x1139 + slot), blink[t.seed_index % 3]);
}

namespace {

void turn(RoutineSweep& t, Entry& e) { sprite_turn(t, e); }

// The lightning bolt on its turn: its strike count ($1029) 0 (not shown yet) or 1-3, the palette
// flash's words ($1DF3, $1DF1) with the strike request (bit 9) and the flash bit (bit 2) set or
// clear, as the flash sets them.
void lightning(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + slot), t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 3));
    t.fix_wram_word(0x1DF3, static_cast<uint16_t>((t.rand16() & ~0x0204) | (t.rng_() % 2 ? 0x0200 : 0) | (t.rng_() % 2 ? 4 : 0)));
    t.fix_wram_word(0x1DF1, static_cast<uint16_t>((t.rand16() & ~4) | (t.rng_() % 3 ? 0 : 4)));
}

// The spawn barrel on its turn: the release effect's spawn CODE_B5802F a stub (its script is
// cartridge data), its new slot (dp $86) a main slot $1E-$32 as that entry takes.
void spawn_barrel(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    t.fix_wram_word(0x86, static_cast<uint16_t>(0x1E + 2 * (t.rng_() % 11)));
}

// The waiting minecart on its turn: both heroes' state words ($102B, $102D) 17 or 11 (the states
// that send the cart on) or (in half the seeds) another, by the seed.
void cart_wait(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    const uint16_t states[] = {0x11, 0x0B, static_cast<uint16_t>(t.rng_() % 0x30), static_cast<uint16_t>(t.rng_() % 0x30)};
    for (uint16_t word : {uint16_t{0x102B}, uint16_t{0x102D}}) t.fix_wram_word(word, states[t.seed_index % 4]);
}

// The life balloon's arrival: the lives display (LivesDisplaySlot $1E25) none in one seed of four,
// else a main slot whose position word ($0B8D) is at its place ($0AC0 or more) in the even seeds,
// and whose link ($14F9) names this balloon in one seed of two.
void balloon_arrival(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t display = t.rng_() % 4 ? sweep_main_slot(t) : uint16_t{0};
    t.fix_wram_word(0x1E25, display);
    if (!display) return;
    t.fix_wram_word(static_cast<uint16_t>(0x0B8D + display),
                    t.seed_index % 2 ? static_cast<uint16_t>(t.rng_() % 0x0AC0) : static_cast<uint16_t>(0x0AC0 + t.rng_() % 0x100));
    t.fix_wram_word(static_cast<uint16_t>(0x14F9 + display), t.rng_() % 2 ? slot : sweep_main_slot(t));
}

// The oil drum and its fire: the drum's link ($1375) none or a main slot; in every other seed the
// linked slot holds the oil fire (type $0028) linking back to the drum, as the drum's spawn pairs
// them.
void drum_pair(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t fire = (t.rng_() % 3) ? sweep_main_slot(t) : uint16_t{0};
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), fire);
    if (fire && fire != slot && t.seed_index % 2 == 0) {
        t.fix_wram_word(static_cast<uint16_t>(0x1375 + fire), slot);
        t.fix_wram_word(static_cast<uint16_t>(0x0D45 + fire), 0x28);
    }
}

// The item display's collapse on its turn: its radius ($1491) and target ($0F8D) both 0 (the
// collapse done) in every other seed, else a radius 1-$40 toward a target 0-$40; its controller
// ($11D5) a main slot; its item code ($14C5) one of the items (below $80) or a code of $80 or
// more, by the seed.
void display_collapse(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const bool done = t.seed_index % 2 == 0;
    t.fix_wram_word(static_cast<uint16_t>(0x1491 + slot), done ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 0x40));
    t.fix_wram_word(static_cast<uint16_t>(0x0F8D + slot), done ? uint16_t{0} : static_cast<uint16_t>(t.rng_() % 0x41));
    t.fix_wram_word(static_cast<uint16_t>(0x11D5 + slot), sweep_main_slot(t));
    t.fix_wram_word(static_cast<uint16_t>(0x14C5 + slot),
                    (t.seed_index / 2) % 2 ? static_cast<uint16_t>(0x80 + t.rng_() % 0x80) : static_cast<uint16_t>(t.rng_() % 0x80));
}

// The boss's hittable state on its turn: its blink timer ($0EBD) 0 (not blinking), 1 (the blink's
// last frame) or running (2-120) by the seed, its target speed ($0F25) 0 in every other seed; the
// hit test (CODE_BFC6C9, the hero's attack boxes) answers as a stub with the carry it is called
// with, which the blink step leaves. The touch test runs for real over the boxes of the hitbox
// records, cartridge data the image leaves zero: the frame table at $BB:8000 names for frame 0
// (the boss's and the active hero's) the zero record at $BB:A460, and in every other pair of
// seeds the active hero (ActiveHeroSelector 1 or 2) stands at the boss's place, a live sprite
// whose class ($11A1) has bit 0, the touch test's mask.
void boss_hittable(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t timers[] = {0, 1, static_cast<uint16_t>(2 + t.rng_() % 119)};
    t.fix_wram_word(static_cast<uint16_t>(0x0EBD + slot), timers[t.seed_index % 3]);
    t.fix_wram_word(static_cast<uint16_t>(0x0F25 + slot), t.seed_index % 2 ? t.rand16() : uint16_t{0});
    t.fix_stub(lbl::CODE_BFC6C9, StubReturn::kRtl);
    const uint16_t selector = static_cast<uint16_t>(1 + t.rng_() % 2);
    const uint16_t hero = static_cast<uint16_t>(2 * selector);
    t.fix_wram_word(wram::ActiveHeroSelector, selector);
    t.fix_rom_word(0xBB8000, 0xA460);
    t.fix_wram_word(static_cast<uint16_t>(0x0D11 + slot), 0);
    t.fix_wram_word(static_cast<uint16_t>(0x0D11 + hero), 0);
    if ((t.seed_index / 2) % 2 == 0 && hero != slot) {
        hero_at_sprite(t, hero, slot);
    }
}

// A wall on its turn: its hit word ($1595) none in every other seed, else a hit.
void hit_or_none(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), t.seed_index % 2 ? static_cast<uint16_t>(t.rand16() | 1) : uint16_t{0});
}

// The minigame barrel on the slot's turn: its links none or a main slot (its item display at $13E9).
void barrel_turn(RoutineSweep& t, Entry& e) { slot_links(t, sprite_turn(t, e)); }

// A minecart routine on the slot's turn, its links none or a main slot.
void minecart_turn(RoutineSweep& t, Entry& e) { slot_links(t, sprite_turn(t, e)); }

template <uint32_t Table, uint16_t State, const KitLabel&... Targets>
void dispatch(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    place_state_table(t, Table, State, slot, {&Targets...});
}

// The line-guided platform's state dispatcher on the slot's turn: its state table and state word,
// and FuelCounter ($1E1B), which its states' gauge step reads, within 0..$A000: the fuel can caps
// it there and the states set it to $4000 or 0.
void platform_dispatch(RoutineSweep& t, Entry& e) {
    dispatch<0xB6AC19, 0x1029, lbl::CODE_B6AC23, lbl::CODE_B6AC8D, lbl::CODE_B6ACBC, lbl::CODE_B6AD8B,
             lbl::CODE_B6ADEB>(t, e);
    t.fix_wram_word(0x1E1B, static_cast<uint16_t>(t.rng_() % 0xA001));
}

// A dispatcher whose state routines are sub-machines with tables of their own (cartridge data):
// the routines answer as stubs, which their own sweeps cover.
template <uint32_t Table, uint16_t State, const KitLabel&... Targets>
void dispatch_to_stubs(RoutineSweep& t, Entry& e) {
    dispatch<Table, State, Targets...>(t, e);
    (t.fix_stub(Targets, StubReturn::kRtl), ...);
}

// The revealed item's last phase: the init script interpreter (bank $B5) answers as a stub, as the
// kind table at $B6:BCA8 and the scripts it names are cartridge data the image leaves zero.
void revealed_item_end(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    t.fix_stub(lbl::CODE_B58052, StubReturn::kRtl);
}

constexpr const char* kMinecart =
    "as kTurn, a minecart routine: the cart's two link words $1375 and $13E9 each none (0) or a main slot, as "
    "the spawns store them (seeded links send the steps' reads and writes of the linked slots' words anywhere, "
    "the I/O area among them)";
constexpr const char* kTurn =
    "a sprite routine on the sprite pass's long-call frame (sprite_turn): the slot in X, Y and DP $82 with its "
    "animation script as the engine has it, DB = $80, binary mode; the terrain handler, the sound CPU stand-in, "
    "the speed approach's rate table and the shared state routines as stubs, as the pass's world gives them "
    "(seeded script pointers, handler words and table indices send the run through arbitrary bytes)";
constexpr const char* kShellspit =
    "the Shellspit's dispatcher or state in its world (small_objects_i_sweep.cpp): its state table, behaviour "
    "script table and a script placed, the state word and script pointers on them";
constexpr const char* kStubbedStates =
    "as kDispatch; the state routines are sub-machines whose own tables are cartridge data, so they answer as "
    "stubs (their own sweeps cover them)";
constexpr const char* kRevealedEnd =
    "as kTurn; the init script interpreter answers as a stub: the kind table ($B6:BCA8) and the scripts it "
    "names are cartridge data the image leaves zero";
constexpr const char* kDispatch =
    "a state dispatcher on the sprite pass's long-call frame (sprite_turn): its state table (cartridge data) names "
    "the state routines in order and the slot's state word picks one of them (with the image's zero table the "
    "jump runs from $B6:0000)";

const RuleFile kRules{
    {.label = "CODE_B68738", .why = kDispatch, .jsl = true,
     .fix = dispatch<0xB68742, 0x1029, lbl::CODE_B68746, lbl::CODE_B6875F>},
    {.label = "CODE_B6AC0F",
     .why = "as kDispatch, the line platform's: FuelCounter within 0..$A000, where the fuel can caps it "
            "(platform_dispatch)",
     .jsl = true,
     .fix = platform_dispatch},
    {.label = "CODE_B6BA97", .why = kDispatch, .jsl = true,
     .fix = dispatch<0xB6BAA2, 0x1029, lbl::CODE_B6BAD5, lbl::CODE_B6BAF1, lbl::CODE_B6BAFD>},
    {.label = "CODE_B6BD26", .why = kShellspit, .jsl = true, .fix = shellspit_main},
    {.label = "CODE_B6CDCB", .why = kDispatch, .jsl = true,
     .fix = dispatch<0xB6CDD5, 0x1561, lbl::CODE_B6CDD9, lbl::CODE_B6CE13>},
    {.label = "CODE_B6D29A", .why = kDispatch, .jsl = true,
     .fix = dispatch<0xB6D2A4, 0x1029, lbl::CODE_B6D2BC, lbl::CODE_B6D2E4, lbl::CODE_B6D37F, lbl::CODE_B6D3A9,
                     lbl::CODE_B6D3CA, lbl::CODE_B6D409, lbl::CODE_B6D421, lbl::CODE_B6D428, lbl::CODE_B6D437,
                     lbl::CODE_B6D43F>},
    {.label = "CODE_B6D922", .why = kStubbedStates, .jsl = true,
     .fix = dispatch_to_stubs<0xB6D92C, 0x1029, lbl::CODE_B6D94A, lbl::CODE_B6D95B, lbl::CODE_B6D9F0, lbl::CODE_B6D9FF,
                     lbl::CODE_B6DAFD, lbl::CODE_B6DB04, lbl::CODE_B6DB14, lbl::CODE_B6DBFC, lbl::CODE_B6DE5A,
                     lbl::CODE_B6E2C1, lbl::CODE_B6E6B6, lbl::CODE_B6E7D9, lbl::CODE_B6EF25, lbl::CODE_B6F02C,
                     lbl::CODE_B6F034>},
    {.label = "CODE_B6F340", .why = kDispatch, .jsl = true,
     .fix = dispatch<0xB6F34A, 0x1029, lbl::CODE_B6F358, lbl::CODE_B6F36E, lbl::CODE_B6F384, lbl::CODE_B6F38B,
                     lbl::CODE_B6F39B>},
    {.label = "CODE_B69B5C", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B69B79", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B69CFC", .why = kMinecart, .jsl = true, .fix = minecart_turn},
    {.label = "CODE_B69EF1", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6A7B0",
     .why = "as kTurn, the life balloon's arrival: the lives display none or a main slot, at its place or not, its "
            "link this balloon or another (balloon_arrival)",
     .jsl = true,
     .fix = balloon_arrival},
    {.label = "CODE_B6A901",
     .why = "as kTurn, the lives display's hold and leave state: its words as its states count them (lives_words)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { lives_words(t, sprite_turn(t, e)); }},
    {.label = "CODE_B6AA34", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B69E67", .why = kMinecart, .jsl = true, .fix = minecart_turn},
    {.label = "CODE_B69E1C", .why = kMinecart, .jsl = true, .fix = minecart_turn},
    {.label = "CODE_B69E7E", .why = kMinecart, .fix = minecart_turn},
    {.label = "CODE_B696F6",
     .why = "as kTurn: the spawn barrel's touch reaction and distance test read the active hero's slot, whose "
            "selector the pass keeps 1 or 2; the release effect's spawn (CODE_B5802F, its script $B5:89ED "
            "cartridge data the image leaves zero) answers as a stub, its new slot a main slot $1E-$32 (a "
            "success: the count test leaves the carry clear; the failure path is the refused attempt's)",
     .jsl = true,
     .fix = spawn_barrel},
    {.label = "CODE_B69E97",
     .why = "as kTurn: the waiting minecart's contact test walks the slots from the active hero's, whose "
            "selector the pass keeps 1 or 2 (a seeded one starts the walk past the slot table, over the I/O "
            "area); the heroes' state words 17, 11 or another by the seed, bit 0 of GameStateFlags clear in "
            "three seeds of four (cart_wait)",
     .jsl = true,
     .fix = cart_wait},
    {.label = "CODE_B6C2A8",
     .why = "as kTurn, the drum's link $1375 none or a main slot (a seeded link reads the paired slot's words "
            "over the I/O area); the linked slot its oil fire, linking back, in every other seed (drum_pair)",
     .jsl = true,
     .fix = drum_pair},
    {.label = "CODE_B6D3CA",
     .why = "as kTurn, the minigame barrel's blink: its links $1375 and $13E9 (the item display at $13E9) none or "
            "a main slot (seeded links read and write the linked slots' words over the I/O area)",
     .jsl = true,
     .fix = barrel_turn},
    {.label = "CODE_B6BC84", .why = kRevealedEnd, .jsl = true, .fix = revealed_item_end},
    {.label = "CODE_B6BD38", .why = kShellspit, .jsl = true, .fix = shellspit_main},
    {.label = "CODE_B6BDE2", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6C242", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6C2C4", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6C4EC", .why = "as kTurn, the wall's hit word none or a hit by the seed (hit_or_none)",
     .jsl = true, .fix = hit_or_none},
    {.label = "CODE_B6D661",
     .why = "as kTurn, the item display's collapse: its radius at the target 0 or not, its controller a main slot, "
            "its item code below $80 or not, by the seed (display_collapse)",
     .jsl = true,
     .fix = display_collapse},
    {.label = "CODE_B6D95B",
     .why = "as kTurn, the boss's blink none, at its last frame or running and its target speed 0 or not, by the "
            "seed; the hit test a stub, the active hero at the boss's place or not for the touch test (boss_hittable)",
     .jsl = true,
     .fix = boss_hittable},
    {.label = "CODE_B6E133", .why = kTurn, .fix = turn},
    {.label = "CODE_B6FBE7", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6AA7C", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B69D59", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6C638", .why = "as kTurn, the section's hit word none or a hit by the seed (hit_or_none)",
     .jsl = true, .fix = hit_or_none},
    {.label = "CODE_B69C4E", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B69905",
     .why = "as kTurn, the lightning bolt: its strike count and the palette flash's request and flash bits as the "
            "flash sets them (lightning)",
     .jsl = true,
     .fix = lightning},
    {.label = "CODE_B69D6A", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B69C62", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6DB04", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6AF9C",
     .why = "as kTurn, the line platform's gauge step: the gauge's fuel use, counter, level, rise delay and blink "
            "timer as the platform's states leave them (platform_gauge)",
     .fix = [](RoutineSweep& t, Entry& e) { platform_gauge(t, sprite_turn(t, e)); },
     .edges = {{0xB6AFC0, Edge::kFallThrough,
                "the BCC at $B6:AFC0 falls through only for a target level of 6 or 7, that is FuelCounter + $1FD8 "
                "of $C000 or more, FuelCounter $A028 or more: the fuel can caps the counter at $A000 and the "
                "platform's states set it to $4000 or 0, so no caller gives more than $A000 (level 5)"}}},
};

} // namespace
} // namespace routine_sweep
