// Sweep rules of bank $BF: small sprite state routines and their helpers
// (the letter display's blink and easing, the collected banana's effect, the
// ground trigger, the falling nut's landing, the sector direction, the
// explosion spawner, the barrel cannon's effect and frame, the moving
// platform's rider search, the ropes, the grunt's dormant state, the leg
// mover's walker and the deferred sound). Each runs on its slot's turn of
// the sprite pass (sprite_turn: the slot in X, Y and DP $82 with its
// animation script, DB = $80, binary mode, the terrain handler, the sound
// CPU stand-in, the rate table and the shared state routines as stubs), its
// words set where its callers give them.
#include "hitbox_world.h"
#include "sweep_fixers.h"
#include "recomp_labels.h"

#include <cstdint>

namespace routine_sweep {
namespace {

uint16_t r16(RoutineSweep& t, uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); }

// An extra slot ($34-$72), where the spawn entries put a new sprite
// (SpawnedSpriteSlot, DP $86).
uint16_t extra_slot(RoutineSweep& t) { return static_cast<uint16_t>(0x34 + 2 * r16(t, 32)); }

// The letter display's blink (state 6 of its table): its tile ($0C69, low
// nine bits) one of the seven letter tiles $28-$2E by the seed, the blink
// counter $13E9 at 0 (it runs out this frame) in one seed in two, the lives
// display's slot ($1E25) a slot offset, as the display's set-up stores them.
void letter_blink(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x0C69 + slot),
                    static_cast<uint16_t>((t.rand16() & 0xFE00) | (0x28 + t.seed_index % 7)));
    if (t.seed_index % 2) t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), 0);
    t.fix_wram_word(0x1E25, static_cast<uint16_t>(2 + 2 * r16(t, 0x39)));
}

// The easing step as the display's movement calls it: A = target -
// position with the subtraction's carry and zero flags, the target a column
// or row times 256 and the position a screen word; the difference zero,
// within a page, one to four pages or more above it, or one to four pages
// or more below it by the seed (seed mod 6), since the display starts
// anywhere on the screen.
void easing_step(RoutineSweep& t, Entry& e) {
    uint16_t d = 0;
    switch (t.seed_index % 6) {
    case 0: d = 0; break;
    case 1: d = static_cast<uint16_t>(r16(t, 0x200) - 0x100); break;
    case 2: d = static_cast<uint16_t>(0x100 + r16(t, 0x300)); break;
    case 3: d = static_cast<uint16_t>(0x400 + r16(t, 0x7C00)); break;
    case 4: d = static_cast<uint16_t>(0xFC00 + r16(t, 0x300)); break;
    default: d = static_cast<uint16_t>(0x8000 + r16(t, 0x7C00)); break;
    }
    const uint16_t target = static_cast<uint16_t>(t.rand16() & 0xFF00);
    const uint16_t pos = static_cast<uint16_t>(target - d);
    e.a = d;
    e.flags = static_cast<uint8_t>(e.flags & ~0x83);
    if (target >= pos) e.flags |= 0x01;
    if (d == 0) e.flags |= 0x02;
    if (d & 0x8000) e.flags |= 0x80;
    e.y = static_cast<uint16_t>(1 + r16(t, 2));
}

// The collected banana's effect: the collected item's slot in X on the
// sprite's turn, the camera somewhere left of and above it in three seeds of
// four (the item on the screen) and SpawnedSpriteSlot an extra slot; the
// spawn (CODE_B58037) answers as a stub, since it runs the init script at
// $B5:8795 that the image leaves zero (its own sweep covers it): its carry is
// the screen-y clamp's, so both outcomes are met.
void banana_effect(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_stub(lbl::CODE_B58037, StubReturn::kRtl);
    t.fix_wram_word(0x86, extra_slot(t));
    if (t.seed_index % 4) {
        const uint16_t x = static_cast<uint16_t>(0x200 + r16(t, 0x1000)), y = static_cast<uint16_t>(0x200 + r16(t, 0x400));
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
        t.fix_wram_word(0x088B, static_cast<uint16_t>(x - 10 - r16(t, 0x120)));
        const uint16_t camera_y = static_cast<uint16_t>(r16(t, 0x200));
        t.fix_wram_word(0x0895, camera_y);
        t.fix_wram_word(0x4A, static_cast<uint16_t>(y + 11 + camera_y + r16(t, 0x110)));
    }
}

// The ground trigger on its turn: the active hero (ActiveHeroSelector 1 or
// 2) within 8 pixels of the trigger in one seed in two, with ground contact
// in this frame and the one before ($12A5 bits 0 and 8) in two seeds of
// three, as a hero standing on it has.
void ground_trigger(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t hero = static_cast<uint16_t>(2 * (1 + r16(t, 2)));
    t.fix_wram_word(0x056F, static_cast<uint16_t>(hero / 2));
    if (hero == slot) return;
    if (t.seed_index % 2) {
        const uint16_t x = t.rand16(), y = t.rand16();
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero), static_cast<uint16_t>(x - 7 + r16(t, 16)));
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), static_cast<uint16_t>(y - 7 + r16(t, 16)));
    }
    if (r16(t, 3)) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + hero), static_cast<uint16_t>(t.rand16() | 0x0101));
}

// The nut's landing test on its turn: the collision flags as the ageing and
// the terrain collision leave them, first ground contact ($0001 of $0101) in
// one seed in two.
void nut_landing(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t flags = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot),
                    t.seed_index % 2 ? static_cast<uint16_t>((flags & ~0x0100) | 0x0001) : flags);
}

// The sector direction of the current sprite as seen from the other one
// (DP $88, OtherSpriteSlot: another main slot, as the contact tests leave
// it there): the two within 256 pixels of each other, the quadrant by the
// seed (seed mod 4).
void sector(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    uint16_t other = sweep_main_slot(t);
    if (other == slot) other = static_cast<uint16_t>(slot == 2 ? 4 : 2);
    t.fix_wram_word(0x88, other);
    const uint16_t x = t.rand16(), y = t.rand16();
    const uint16_t dx = static_cast<uint16_t>(1 + r16(t, 0x100)), dy = static_cast<uint16_t>(1 + r16(t, 0x100));
    const bool left = t.seed_index % 2, up = (t.seed_index / 2) % 2;
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + other), static_cast<uint16_t>(left ? x + dx : x - dx));
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + other), static_cast<uint16_t>(up ? y + dy : y - dy));
}

// The explosion spawner on its turn: the period countdown $1375 at 0 (a
// piece is due) and pieces left ($145D 1-8) in two seeds of three; the piece
// spawn (CODE_B5802F) answers as a stub, since it runs the init script at
// $B5:8B83 that the image leaves zero (its own sweep covers it), its carry
// the entry's, so both outcomes are met; SpawnedSpriteSlot an extra slot.
void explosion_spawner(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    t.fix_wram_word(0x86, extra_slot(t));
    if (t.seed_index % 3) {
        t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), 0);
        t.fix_wram_word(static_cast<uint16_t>(0x145D + slot), static_cast<uint16_t>(1 + r16(t, 8)));
    }
}

// The barrel cannon's firing effect with the hero in Y: the spawn
// (CODE_B5802F) a stub, as for the explosion spawner (the init script at
// $B5:89D1), its carry the entry's; SpawnedSpriteSlot an extra slot.
void cannon_effect(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    t.fix_wram_word(0x86, extra_slot(t));
    e.y = static_cast<uint16_t>(2 * (1 + r16(t, 2)));
}

// The barrel cannon's frame on its turn: the hiding bits $1000 and $2000 of
// $145D either, both or none by the seed (seed mod 4), the active hero 1 or
// 2 (sprite_turn), as the cannons of the level data set them.
void cannon_frame(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x145D + slot),
                    static_cast<uint16_t>((t.rand16() & ~0x3000) | ((t.seed_index % 4) << 12)));
}

// The moving platform's rider search on its turn: the candidates the search
// walks (hitbox_world, class bit 6, one of them beside the platform in some
// seeds), that one falling in three seeds of four and, from slot 6 up, a
// plain rider whose $152D is 1 in one seed in two; the landing lock timer
// $11D5 run out in one seed in two; the platform's x movement (dp $7A) a
// few pixels either way.
void platform_riders(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t rider = hitbox_world(t, slot, 0x40);
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x11D5 + slot), 0);
    t.fix_wram_word(0x7A, static_cast<uint16_t>(t.rng_() % 9 - 4));
    if (rider == 0) return;
    if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + rider), static_cast<uint16_t>(t.rand16() | 0x8000));
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x152D + rider), 1);
}

// The rope hand-over: the active hero's slot in $1923 (2 or 4), its partner
// hanging on (bit 15 of $1271) in one seed in two and in hero state $33 in
// one seed in two.
void rope_hand_over(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    const uint16_t hero = static_cast<uint16_t>(2 * (1 + r16(t, 2))), partner = static_cast<uint16_t>(hero ^ 6);
    t.fix_wram_word(0x1923, hero);
    e.y = hero;
    if (t.seed_index % 2) t.fix_wram_word(static_cast<uint16_t>(0x1271 + partner), static_cast<uint16_t>(t.rand16() | 0x8000));
    if ((t.seed_index / 2) % 2) t.fix_wram_word(static_cast<uint16_t>(0x1029 + partner), 0x33);
}

// The vertical rope's set-up: its $152D (the kind the level data gives) 1,
// 2 or another value by the seed (seed mod 3); the draw list's index an
// even entry 0-$0E, as the appends leave it.
void rope_set_up(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t kind = static_cast<uint16_t>(t.seed_index % 3);
    t.fix_wram_word(static_cast<uint16_t>(0x152D + slot), kind == 0 ? static_cast<uint16_t>(t.rand16() | 4) : kind);
    t.fix_wram_word(0x1B29, static_cast<uint16_t>(2 * (t.seed_index % 8)));
}

// The grunt's dormant state: its event word none, a hit (1 or $20, as the
// contact tests post them) or another code by the seed (seed mod 3); the
// defeat it jumps to starts animation $EA, which gets a script in the
// engine's world.
void dormant_grunt(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    anim_scripts_for(t, {0xEA});
    static constexpr uint16_t kEvents[] = {0x0000, 0x0001, 0x0020};
    t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), kEvents[t.seed_index % 3]);
}

// The leg mover's walker: its step table at $BF:F7F2 (cartridge data: 3,
// -2, then the marker $8000, as the leg mover's set-up walks it), the
// position one of its three entries by the seed, the y speed not negative in
// three seeds of four, bits 13-14 of $1271 either way.
void leg_walker(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_rom_word(0xBFF7F2, 0x0003);
    t.fix_rom_word(0xBFF7F4, 0xFFFE);
    t.fix_rom_word(0xBFF7F6, 0x8000);
    t.fix_wram_word(static_cast<uint16_t>(0x145D + slot), static_cast<uint16_t>(2 * (t.seed_index % 3)));
    if (r16(t, 4)) t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(t.rand16() & 0x7FFF));
    t.fix_wram_word(static_cast<uint16_t>(0x1271 + slot),
                    static_cast<uint16_t>((t.rand16() & ~0x6000) | (((t.seed_index / 3) % 4) << 13)));
}

// The deferred sound as the level frame routine (CODE_809897) serves it: D =
// 0, DB = $80 and the sound CPU stand-in (sound_cpu_stand_in); the request
// word (DP $FC) pending, bit 15 set, as the frame routine calls it only
// then; FrameCounter a multiple of 8 in one seed in two.
void deferred_sound(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e);
    t.fix_wram_word(0xFC, static_cast<uint16_t>(t.rand16() | 0x8000));
    if (t.seed_index % 2) t.fix_wram_word(0x28, static_cast<uint16_t>(t.rand16() & ~7));
}

const RuleFile kRules{
    {.label = "CODE_BFD57B",
     .why = "the letter display's blink, a state of its table entered in the pass's JSL frame, on its turn "
            "(sprite_turn), its tile one of the letters' $28-$2E, its counter running out in some seeds "
            "(letter_blink)",
     .jsl = true,
     .fix = letter_blink},
    {.label = "CODE_BFD62B",
     .why = "the easing step, called by the display's movement with A = target - position and the "
            "subtraction's flags: zero, within a page, above or below it (easing_step)",
     .fix = easing_step},
    {.label = "CODE_BFD862",
     .why = "the collected banana's effect, called by JSL on the item's turn (sprite_turn), the item on the "
            "screen in most seeds; the spawn answers as a stub, since its init script is image data the image "
            "leaves zero (banana_effect)",
     .jsl = true,
     .fix = banana_effect},
    {.label = "QVR1_NorSpr13_UnknownSprite_Main",
     .why = "the ground trigger's main in the pass's JSL frame on its turn (sprite_turn), the active hero on it "
            "with ground contact in some seeds (ground_trigger)",
     .jsl = true,
     .fix = ground_trigger},
    {.label = "CODE_BFDA6F",
     .why = "the nut's landing test, called by JSR on its turn (sprite_turn), the first frame of ground contact "
            "in some seeds (nut_landing)",
     .fix = nut_landing},
    {.label = "CODE_BFDB51",
     .why = "the sector direction (its long entry CODE_BFDAE8 calls it by JSR) on the sprite's turn "
            "(sprite_turn) with DP $88 another sprite's slot near it, in each quadrant (sector)",
     .fix = sector},
    {.label = "QVR1_NorSpr35_ExplosionSpawner_Main",
     .why = "the explosion spawner's main in the pass's JSL frame on its turn (sprite_turn), a piece due in some "
            "seeds; the piece spawn answers as a stub, since its init script is image data the image leaves "
            "zero (explosion_spawner)",
     .jsl = true,
     .fix = explosion_spawner},
    {.label = "CODE_BFE634",
     .why = "the barrel cannon's firing effect, called by JSR on the cannon's turn (sprite_turn) with a hero in "
            "Y; the spawn answers as a stub, since its init script is image data the image leaves zero "
            "(cannon_effect)",
     .fix = cannon_effect},
    {.label = "CODE_BFE770",
     .why = "the barrel cannon's frame, called by JSR on its turn (sprite_turn), its hiding bits by the seed "
            "(cannon_frame)",
     .fix = cannon_frame},
    {.label = "CODE_BFEBE2",
     .why = "the moving platform's rider search, called by JSR on its turn (sprite_turn), a candidate beside it "
            "falling in some seeds, its lock timer run out in some (platform_riders)",
     .fix = platform_riders},
    {.label = "CODE_BFED13",
     .why = "the rope hand-over, called by JSR on the rope's turn (sprite_turn) with the active hero in Y and "
            "$1923, the partner hanging on in state $33 in some seeds (rope_hand_over)",
     .fix = rope_hand_over},
    {.label = "CODE_BFEE00",
     .why = "the vertical rope's set-up state in the pass's JSL frame on its turn (sprite_turn), its kind 1, 2 "
            "or another by the seed (rope_set_up)",
     .jsl = true,
     .fix = rope_set_up},
    {.label = "CODE_BFEEB7",
     .why = "the vertical rope's draw-list append, called by JSR on its turn (sprite_turn), the list's index "
            "each of its eight entries by the seed (rope_set_up)",
     .fix = rope_set_up},
    {.label = "CODE_BFF150",
     .why = "the grunt's dormant state in the pass's JSL frame on its turn (sprite_turn), its event none, a hit "
            "or another by the seed, its defeat's animation scripted (dormant_grunt)",
     .jsl = true,
     .fix = dormant_grunt},
    {.label = "CODE_BFF814",
     .why = "the leg mover's walker, called by JSR on its turn (sprite_turn), its step table placed and its "
            "position on each entry by the seed (leg_walker)",
     .fix = leg_walker},
    {.label = "CODE_BFFD09",
     .why = "the deferred sound, called by JSL from the level frame routine with D = 0 and DB = $80 while its "
            "request is pending: the sound CPU stand-in, FrameCounter a multiple of 8 in some seeds "
            "(deferred_sound)",
     .jsl = true,
     .fix = deferred_sound},
};

} // namespace
} // namespace routine_sweep
