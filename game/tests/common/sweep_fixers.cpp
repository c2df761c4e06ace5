// The shared sweep fixers (declared, with what each sets, in sweep_fixers.h).
#include "sweep_fixers.h"
#include "wram/animation.h"
#include "wram/camera_zones.h"
#include "wram/hero.h"
#include "wram/map_links.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/tilemap_stream.h"

namespace routine_sweep {

// Writes a width byte and a height byte, each 1-4, then width times height random cells. A draw of
// 3 by 2 writes 8 bytes at `at`; the largest, 4 by 4, writes 18.
void small_rectangle(RoutineSweep& t, uint32_t at) {
    const uint8_t w = static_cast<uint8_t>(1 + t.rng_() % 4), h = static_cast<uint8_t>(1 + t.rng_() % 4);
    std::vector<uint8_t> bytes = {w, h};
    for (int i = 0; i < w * h; ++i) bytes.push_back(t.rand8());
    for (size_t i = 0; i < bytes.size(); ++i) t.fix_rom_byte(at + static_cast<uint32_t>(i), bytes[i]);
}

// Hands the rectangle's address over in registers, offset in A and bank in X, so both must keep
// matching the address given to small_rectangle.
void map_writer_entry(RoutineSweep& t, Entry& e) {
    small_rectangle(t, 0xE9C50A);
    e.a = 0xC50A;
    e.x = 0x00E9;
}

// Builds a rule that runs one seed with twelve spread yield deadlines in place of the yield walk.
// The rule keeps label and why as bare pointers, so both strings must outlive it.
Rule start_up_path(const char* label, const char* why, bool reset_db) {
    Rule r{.label = label, .why = why, .max_seeds = 1, .yield_deadlines = 12};
    // reset_db is captured by value because the sweep calls the lambda long after this function
    // has returned.
    r.fix = [reset_db](RoutineSweep& t, Entry& e) {
        small_rectangle(t, 0xE9C50A);
        sound_start_up(t);
        if (reset_db) e.db = 0x00;
        // Binary mode: the reset clears the decimal flag and nothing on the
        // path sets it (in decimal mode the data-set index 3n that ADC forms
        // is a BCD sum, which picks another set's table entry).
        e.flags &= static_cast<uint8_t>(~0x08);
    };
    return r;
}

// For rules whose one constraint is binary arithmetic: bit 3 of the flags is the 65816's decimal
// flag, and the other seeded flags stay as drawn.
void binary_mode(RoutineSweep&, Entry& e) { e.flags &= static_cast<uint8_t>(~0x08); }

// Gives an even slot offset from 2 to 0x32 (2 + 2 * 24); slot 0 is left out.
uint16_t sweep_main_slot(RoutineSweep& t) { return static_cast<uint16_t>(2 + 2 * (t.rng_() % 25)); }

// Half the draws take a main slot and half one of the 32 offsets 0x34-0x72, so the two ranges join
// without a gap or an overlap.
uint16_t sweep_pass_slot(RoutineSweep& t) {
    return t.rng_() % 2 ? sweep_main_slot(t) : static_cast<uint16_t>(0x34 + 2 * (t.rng_() % 32));
}

// Picks one of four scripts 0x20 bytes apart. The value is an offset within bank $BE; anim_world
// writes the bytes that make it a script.
uint16_t anim_script(RoutineSweep& t) { return static_cast<uint16_t>(kAnimScripts + 0x20 * (t.rng_() % 4)); }

// Points each number's word in the table at $BE:8572 at a seeded script. With hero set, the entry
// 0x68 further on gets its own draw: number 1 fills $BE:8574 and, as 0x69, $BE:8644. The two may
// name different scripts.
void anim_scripts_for(RoutineSweep& t, std::initializer_list<uint16_t> numbers, bool hero) {
    for (uint16_t n : numbers) {
        t.fix_rom_word(0xBE8572u + 2u * n, anim_script(t));
        if (hero) t.fix_rom_word(0xBE8572u + 2u * (n + 0x68u), anim_script(t));
    }
}

void hero_mounts(RoutineSweep& t) {
    for (uint16_t word : {uint16_t{0x0512}, uint16_t{0x0514}}) {
        // One draw in three leaves the word at zero; otherwise it is an even slot from 6 to 0x32,
        // which keeps clear of slots 2 and 4.
        const uint16_t mount = t.rng_() % 3 == 0 ? 0 : static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
        t.fix_wram_word(word, mount);
        // A zero mount has no slot to describe, so nothing is written for it. When both words draw
        // the same slot, the second value (9-12) replaces the first.
        if (mount) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + mount), static_cast<uint16_t>(9 + t.rng_() % 4));
    }
}

// Even offsets from 0 to 0x72. Unlike sweep_pass_slot, this can return slot 0.
uint16_t anim_slot(RoutineSweep& t) { return static_cast<uint16_t>(2 * (t.rng_() % 0x3A)); }

// Builds the animation data in ROM first, then picks a slot and points its words into that data.
// The slot is returned so that callers can add further words for it.
uint16_t anim_world(RoutineSweep& t, Entry& e) {
    e.d = 0;
    // Each script is three 3-byte records, a byte of 1-0x20 and a random word, followed by 0x80 at
    // offset 9. That uses 10 of the 0x20 bytes between scripts, so they cannot overlap.
    for (uint32_t k = 0; k < 4; ++k) {
        const uint32_t at = 0xBE0000u | (kAnimScripts + 0x20u * k);
        for (uint32_t j = 0; j < 3; ++j) {
            t.fix_rom_byte(at + 3 * j, static_cast<uint8_t>(1 + t.rng_() % 0x20));
            t.fix_rom_word(at + 3 * j + 1, t.rand16());
        }
        t.fix_rom_byte(at + 9, 0x80);
    }
    t.fix_rom_word(0xBE83CD, static_cast<uint16_t>(lbl::CODE_BE814C.addr));
    // Every animation number's script (the table's words up to the next
    // listed byte, at $BE:88FA), one of the four by the number; the numbers
    // below then get seeded ones.
    for (uint32_t n = 0; 0xBE8572u + 2u * n + 1u < 0xBE88FAu; ++n)
        t.fix_rom_word(0xBE8572u + 2u * n, static_cast<uint16_t>(kAnimScripts + 0x20u * (n % 4u)));
    // Must follow the loop above, which would otherwise overwrite these seeded entries with the
    // fixed n % 4 choice.
    anim_scripts_for(t, {0, 1, 2, 3, 4, 5, 6, 7, 0x48, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0xB0, 0x70, 0x71,
                         0x72, 0x73, 0x74, 0x75, 0x116});
    // The per-frame routine a slot names ($130D/$1341, reached by the
    // stepper's JML [$007A]): a stand-in that returns to the code that
    // reached it, translated or not, by RTL.
    t.fix_stub(kAnimFrameStandIn, StubReturn::kRtl);
    const uint16_t slot = anim_slot(t);
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::HeroIndex, static_cast<uint16_t>(2 * (t.rng_() % 2)));
    t.fix_wram_word(wram::AnimNumber + slot, static_cast<uint16_t>(t.rng_() % 8));
    // The offset 0, 3, 6 or 9 lands on the start of a record or on the closing 0x80, not in the
    // middle of a record.
    t.fix_wram_word(wram::AnimScriptPointer + slot, static_cast<uint16_t>(anim_script(t) + 3 * (t.rng_() % 4)));
    const bool routine = t.rng_() % 2;
    // Half the seeds give the slot a routine in bank $BE and half a zero word here. The address
    // word at $1341 is filled either way.
    t.fix_wram_word(0x130D + slot, routine ? 0x00BE : 0x0000);
    t.fix_wram_word(0x1341 + slot, kAnimFrameRoutine);
    return slot;
}

// Runs anim_world for the shared ROM data, then writes the slot words again for the slot asked
// for. The order matters, since anim_world sets CurrentSpriteSlot to a slot of its own choosing;
// that slot's other words stay seeded.
uint16_t anim_world_at(RoutineSweep& t, Entry& e, uint16_t slot) {
    anim_world(t, e);
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::AnimNumber + slot, static_cast<uint16_t>(t.rng_() % 8));
    t.fix_wram_word(wram::AnimScriptPointer + slot, static_cast<uint16_t>(anim_script(t) + 3 * (t.rng_() % 4)));
    t.fix_wram_word(0x130D + slot, t.rng_() % 2 ? 0x00BE : 0x0000);
    t.fix_wram_word(0x1341 + slot, kAnimFrameRoutine);
    return slot;
}

// Puts a short ending at $80:A97D that pulls Y, X and A and returns by RTS. It balances a stack on
// which A was pushed first and Y last, above a near return address.
void nmi_tail(RoutineSweep& t, Entry&) {
    const uint8_t tail[] = {0x7A, 0xFA, 0x68, 0x60}; // PLY, PLX, PLA, RTS
    for (uint32_t i = 0; i < sizeof tail; ++i) t.fix_rom_byte(0x80A97Du + i, tail[i]);
}

void tilemap_banks(RoutineSweep& t, Entry& e, bool row_ordered) {
    // The banks' word (dp $D5) must lie clear of the calls' stack frames.
    const uint16_t banks = static_cast<uint16_t>(e.d + wram::LevelMapBank);
    // Moves the stack when the word falls in the 0x40 bytes below S. With the word at $01D5 and S
    // at $01F0, S becomes $01D3, just under it. Below $0182 too little of the stack page would
    // remain, so S goes to $01FF and the word lies beneath the frames.
    if (banks + 1 >= e.s - 0x40 && banks <= e.s)
        e.s = banks >= 0x0182 ? static_cast<uint16_t>(banks - 2) : static_cast<uint16_t>(0x01FF);
    const uint8_t map_bank = (t.rng_() & 1) ? 0x7F : 0x7E;
    const uint8_t high = row_ordered ? ((t.rng_() & 1) ? 0x7F : 0x7E) : ((t.rng_() & 1) ? 0x80 : 0x7E);
    // The map bank is the low byte and the other bank the high byte: 0x7F with 0x80 gives 0x807F.
    // The shift binds tighter than the OR.
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::LevelMapBank), static_cast<uint16_t>(map_bank | high << 8));
    // The section offset is 0 or $C0: the tail's buffer index ORs it in, and
    // a random one sends its stores past the bank into the stack page.
    t.fix_wram_word(wram::TilemapStreamState, (t.rng_() & 1) ? 0x00C0 : 0x0000);
    // Binary mode, as the game runs them: in decimal mode the loop's ADC #8
    // steps past its end index and the run loops through the bank.
    e.flags &= static_cast<uint8_t>(~0x08);
}

// Fills four entries in each of three tables. The first two hold an offset word and a bank word, 4
// bytes an entry: entry 1 at $80:E1AE reads $D1:8800. The third holds single words, 2 bytes an
// entry.
void map_source_tables(RoutineSweep& t) {
    for (uint32_t n = 0; n < 4; ++n) {
        t.fix_rom_word(0x80E1AA + 4 * n, static_cast<uint16_t>(0x8000 + 0x0800 * n));
        t.fix_rom_word(0x80E1AC + 4 * n, 0x00D1);
        t.fix_rom_word(0x80E176 + 4 * n, static_cast<uint16_t>(0x8000 + 0x0100 * n));
        t.fix_rom_word(0x80E178 + 4 * n, 0x00D2);
        t.fix_rom_word(0x80E1DE + 2 * n, static_cast<uint16_t>(0xA000 + 0x0100 * n));
    }
}

void map_set_up_entry(RoutineSweep& t) {
    map_source_tables(t);
    t.fix_stub(lbl::CODE_B99049, StubReturn::kRtl);
    // These bytes fill $80:E2B9-$80:E2BB exactly, so the loop's bounds and the array's length must
    // change together.
    const uint8_t gap[] = {0xEE, 0x80, 0x1F}; // INC $1F80
    for (uint32_t a = 0x80E2B9; a <= 0x80E2BB; ++a) t.fix_rom_byte(a, gap[a - 0x80E2B9]);
}

// The word at D + 2 and the entrance's table byte both stay within 0-3, the entries that
// map_source_tables fills. Entrances stop at 7, so one of eight bytes from $BC:F44B is written.
void map_screen_road(RoutineSweep& t, Entry& e) {
    t.fix_wram_word(static_cast<uint16_t>(e.d + 2), static_cast<uint16_t>(t.rng_() % 4));
    const uint16_t entrance = static_cast<uint16_t>(t.rng_() % 8);
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::EntranceNumber), entrance);
    t.fix_rom_byte(0xBCF44B + entrance, static_cast<uint8_t>(t.rng_() % 4));
    map_set_up_entry(t);
}

// Stubs all three handlers before naming one in $1B0F, so whichever is drawn returns by RTL. The
// word holds the low 16 bits of the address, without the bank.
void terrain_handler(RoutineSweep& t, Entry&) {
    const KitLabel* handlers[3] = {&lbl::CODE_81800D, &lbl::CODE_818168, &lbl::CODE_81831B};
    for (const KitLabel* h : handlers) t.fix_stub(*h, StubReturn::kRtl);
    t.fix_wram_word(0x1B0F, static_cast<uint16_t>(handlers[t.rng_() % 3]->addr));
}

// The slot goes both into X and into the direct-page word $82, found through the seeded D, so that
// the two agree.
void terrain_slot_query(RoutineSweep& t, Entry& e) {
    terrain_handler(t, e);
    e.x = sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(e.d + 0x82), e.x);
}

// The same set-up as terrain_slot_query, but the slot may go up to 0x72 instead of stopping at
// 0x32.
void pass_terrain_slot_query(RoutineSweep& t, Entry& e) {
    terrain_handler(t, e);
    e.x = sweep_pass_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(e.d + 0x82), e.x);
}

void physics_entry(RoutineSweep& t, Entry& e) { physics_entry_at(t, e, sweep_main_slot(t)); }

// Sets X and CurrentSpriteSlot to the same slot. HeroIndex is drawn as 0 or 2 without regard to
// it.
void physics_entry_at(RoutineSweep& t, Entry& e, uint16_t slot) {
    e.d = 0;
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    e.x = slot;
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::HeroIndex, static_cast<uint16_t>(2 * (t.rng_() % 2)));
}

namespace {
// apu_answer is the fixture's own; a member pointer taken through a class
// that makes it public reaches it from the rule.
struct SoundSweepAccess : RoutineSweep {
    using routine_test::RoutineTest::apu_answer;
};
} // namespace

void sound_answers(RoutineSweep& t) {
    // The pointer's type names RoutineTest, where the member is declared, so it applies to any
    // RoutineSweep and no SoundSweepAccess object is needed.
    void (routine_test::RoutineTest::*answer)(routine_test::ApuAnswer) = &SoundSweepAccess::apu_answer;
    (t.*answer)([](int port, const uint8_t w[4], int) -> uint8_t {
        // With all four bytes zero, ports 0 and 1 read 0xAA and 0xBB, the ready signature of the
        // SPC700's boot ROM. Any nonzero byte turns port 0 into an echo of w[0], which is what a
        // waiting sender looks for.
        const bool any = (w[0] | w[1] | w[2] | w[3]) != 0;
        if (port == 0) return any ? w[0] : 0xAA;
        // Port 1 reads 0xFF for the bytes 0xE0, 0x05 in w[2] and w[3] while w[0] is even: w[0] = 2
        // gives 0xFF and w[0] = 3 gives 0xBB.
        if (port == 1) return w[2] == 0xE0 && w[3] == 0x05 && !(w[0] & 1) ? 0xFF : 0xBB;
        return 0x00;
    });
}

void sound_start_up(RoutineSweep& t) {
    sound_answers(t);
    t.fix_wram_byte(wram::SoundPortToggle, 0xAA); // for the entries after the bootstrap
    t.fix_rom_word(0xC92D95, 2);
    t.fix_rom_word(0xC92D97, 0x1300);
    // The three bytes from $8A:B177 form the long address $C5:0000, where the next two words are
    // placed.
    t.fix_rom_word(0x8AB177, 0x0000);
    t.fix_rom_byte(0x8AB179, 0xC5);
    t.fix_rom_word(0xC50000, 2);
    t.fix_rom_word(0xC50002, 0x0800);
    // The power-on sequence's two sound data blocks ($1B and $0A, through
    // CODE_B99023): empty sample lists at $8A:F100.
    t.fix_rom_word(0x8AB20D + 2 * 0x1B, 0xF100);
    // Index 0x1B lands at $8A:B243 and 0x0A at $8A:B221. Both share the one list, whose first word
    // is already 0xFFFF.
    t.fix_rom_word(0x8AB20D + 2 * 0x0A, 0xF100);
    t.fix_rom_word(0x8AF100, 0xFFFF);
}

// For routines that send a command without the start-up path: no ROM is written. The toggle 0xAA
// equals what port 0 reads while the four bytes are still zero.
void sound_cpu_stand_in(RoutineSweep& t, Entry& e) {
    sound_answers(t);
    e.d = 0;
    e.db = 0x80;
    t.fix_wram_byte(wram::SoundPortToggle, 0xAA);
}

// Leaves the other fields at their defaults, so the routine is entered by JSR with the usual
// number of seeds. The label pointer must outlive the rule.
Rule sound_request(const char* label) {
    return Rule{.label = label,
                .why = "requests a sound: the command waits for port 0 to echo the toggle at dp $00, so D = 0, "
                       "SoundPortToggle $AA and DB $80 (the ports), the stand-in echoing",
                .fix = sound_cpu_stand_in};
}

uint16_t support_world(RoutineSweep& t, Entry& e) { return support_world_at(t, e, sweep_main_slot(t)); }

// Puts one slot in X, Y and CurrentSpriteSlot, then seeds the words shared by the sprite routines
// within small ranges.
uint16_t support_world_at(RoutineSweep& t, Entry& e, uint16_t slot) {
    e.d = 0;
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    e.x = slot;
    e.y = slot;
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    // Three draws in four give an index of 0-255; the fourth gives 0x8000, which has the sign bit
    // set, so both signs are met.
    t.fix_wram_word(wram::sprite_slots::PlacementIndex + slot,
                    (t.rng_() % 4) ? static_cast<uint16_t>(t.rng_() % 256) : 0x8000);
    t.fix_wram_word(wram::EntranceNumber, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::ReturnEntranceNumber, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::map_links::FromNode, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::map_links::ToNode, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(1 + t.rng_() % 2));
    t.fix_wram_word(wram::SpritePassCountdown, static_cast<uint16_t>(t.rng_() % 4));
    return slot;
}

// Places a sprite near the camera in one of two ways. At the left edge X is below 0x240 and the
// camera below 0x60; otherwise the camera lies 0-0x1FF to the left of the sprite.
void sprite_in_view(RoutineSweep& t, uint16_t slot) {
    namespace ss = wram::sprite_slots;
    const bool left_edge = t.rng_() % 2 == 0;
    const uint16_t x = left_edge ? static_cast<uint16_t>(t.rng_() % 0x240) : static_cast<uint16_t>(0x200 + t.rng_() % 0x1000);
    const uint16_t y = static_cast<uint16_t>(0x100 + t.rng_() % 0x400);
    t.fix_wram_word(static_cast<uint16_t>(ss::PosX + slot), x);
    t.fix_wram_word(static_cast<uint16_t>(ss::PosY + slot), y);
    // In the second case x is at least 0x200 and the subtraction at most 0x1FF, so the camera
    // cannot wrap below zero.
    t.fix_wram_word(ss::CameraX, left_edge ? static_cast<uint16_t>(t.rng_() % 0x60) : static_cast<uint16_t>(x - t.rng_() % 0x200));
    const uint16_t camera_y = t.rand16();
    t.fix_wram_word(ss::CameraY, camera_y);
    // Keeps the reference between 0x30 below and 0x10F above camera Y plus sprite Y, modulo
    // 0x10000. With camera 0xFF00, y 0x200 and a draw of 0x40, it wraps to 0x0110.
    t.fix_wram_word(ss::YReference, static_cast<uint16_t>(camera_y + y - 32 + (t.rng_() % 0x140) - 0x10));
}

// Varies how full the slots are from seed to seed. A zero type marks a free slot.
void spawn_room(RoutineSweep& t) {
    namespace ss = wram::sprite_slots;
    // For odds 0-3 a slot is free one time in 2 to 5. For odds 4 the test below fills all the
    // slots, so a search that finds none is met too.
    const uint32_t odds = t.rng_() % 5, free_in = 2 + odds;
    for (uint16_t slot = 2; slot <= 0x72; slot = static_cast<uint16_t>(slot + 2))
        t.fix_wram_word(static_cast<uint16_t>(ss::Type + slot),
                        odds == 4 || t.rng_() % free_in ? static_cast<uint16_t>(0x10 + t.rng_() % 8) : 0);
    // The block words have no completely full case: at odds 4 each is still zero one time in six,
    // and otherwise holds a main slot.
    for (uint16_t b = 8; b <= 0x1C; b = static_cast<uint16_t>(b + 2))
        t.fix_wram_word(static_cast<uint16_t>(ss::VramBlocks + b), t.rng_() % free_in ? sweep_main_slot(t) : 0);
}

// Writes each service's address into the table at $81:D31B and stubs it, so that any index 0-3
// leads to a routine that returns by RTL.
void credits_services(RoutineSweep& t) {
    const KitLabel* services[] = {&lbl::CODE_81D323, &lbl::CODE_81D441, &lbl::CODE_81D373, &lbl::CODE_81EEA1};
    for (int i = 0; i < 4; ++i) {
        t.fix_rom_word(0x81D31B + 2 * static_cast<uint32_t>(i), static_cast<uint16_t>(services[i]->addr));
        t.fix_stub(*services[i], StubReturn::kRtl);
    }
}

// Starts from support_world_at with a slot from either range, then stubs the far callees. The
// three state routines go into the table but are not stubbed here.
void bruiser_world(RoutineSweep& t, Entry& e) {
    const uint16_t slot = support_world_at(t, e, sweep_pass_slot(t));
    for (const KitLabel* l : {&lbl::Player_CallStateRoutine_Far, &lbl::Anim_Advance, &lbl::Anim_Start,
                              &lbl::CODE_BFC703, &lbl::CODE_BDF4EE, &lbl::CODE_BDF421, &lbl::Sound_QueueSFX_Far})
        t.fix_stub(*l, StubReturn::kRtl);
    const KitLabel* states[] = {&lbl::CODE_B685D1, &lbl::CODE_B685EA, &lbl::CODE_B685FA};
    for (int i = 0; i < 3; ++i) t.fix_rom_word(0xB685CB + 2u * i, static_cast<uint16_t>(states[i]->addr));
    // The state is a plain index 0-2, matching the three table words; a larger one would read past
    // them.
    t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(t.rng_() % 3));
    t.fix_wram_word(0x15C9 + slot, static_cast<uint16_t>(2 + 2 * (t.rng_() % 25)));
}

// The nine words fill $BF:B255-$BF:B266, so the table stops just before $B267, the address its
// last entry holds.
void speed_rate_table(RoutineSweep& t) {
    const uint16_t rates[9] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
    for (uint32_t i = 0; i < 9; ++i) t.fix_rom_word(0xBFB255u + 2u * i, rates[i]);
}

// Joins the animation, terrain, sound and speed set-ups for a whole sprite turn. anim_world runs
// first because it chooses the slot and sets D to 0, on which the sound toggle at dp $00 depends.
uint16_t sprite_turn(RoutineSweep& t, Entry& e) {
    const uint16_t slot = anim_world(t, e);
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    e.x = e.y = slot;
    t.fix_wram_word(wram::sprite_slots::PlacementIndex + slot,
                    (t.rng_() % 4) ? static_cast<uint16_t>(t.rng_() % 256) : 0x8000);
    t.fix_wram_word(wram::EntranceNumber, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::ReturnEntranceNumber, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::map_links::FromNode, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::map_links::ToNode, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(1 + t.rng_() % 2));
    t.fix_wram_word(wram::SpritePassCountdown, static_cast<uint16_t>(t.rng_() % 4));
    terrain_handler(t, e);
    sound_answers(t);
    t.fix_wram_byte(wram::SoundPortToggle, 0xAA);
    speed_rate_table(t);
    t.fix_stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
    // The near entry returns by RTS and the far one by RTL. Each must match its call, since JSR
    // pushes two bytes and JSL three.
    t.fix_stub(lbl::Player_CallStateRoutine, StubReturn::kRts);
    return slot;
}

// Writes the slot's own words again after sprite_turn, which set them for a slot of its own
// choosing.
uint16_t sprite_turn_at(RoutineSweep& t, Entry& e, uint16_t slot) {
    sprite_turn(t, e);
    e.x = e.y = slot;
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::AnimNumber + slot, static_cast<uint16_t>(t.rng_() % 8));
    t.fix_wram_word(wram::AnimScriptPointer + slot, static_cast<uint16_t>(anim_script(t) + 3 * (t.rng_() % 4)));
    t.fix_wram_word(0x130D + slot, t.rng_() % 2 ? 0x00BE : 0x0000);
    t.fix_wram_word(0x1341 + slot, kAnimFrameRoutine);
    t.fix_wram_word(wram::sprite_slots::PlacementIndex + slot,
                    (t.rng_() % 4) ? static_cast<uint16_t>(t.rng_() % 256) : 0x8000);
    // Slots 2 and 4 fix the hero index at 0 and 2 to match; other slots keep the index that
    // anim_world drew.
    if (slot == 2 || slot == 4) t.fix_wram_word(wram::HeroIndex, static_cast<uint16_t>(slot - 2));
    return slot;
}

// Writes the targets' low 16 bits as consecutive words and seeds the slot's state with an index
// into them, not doubled. The list must not be empty, as its size is the divisor.
void place_state_table(RoutineSweep& t, uint32_t at, uint16_t state, uint16_t slot,
                       std::initializer_list<const KitLabel*> targets) {
    uint32_t i = 0;
    for (const KitLabel* l : targets) t.fix_rom_word(at + 2 * i++, static_cast<uint16_t>(l->addr));
    t.fix_wram_word(static_cast<uint16_t>(state + slot), static_cast<uint16_t>(t.rng_() % targets.size()));
}

// ---- Bank $80 (the OAM passes, the camera spans) ----

void draw_order(RoutineSweep& t, Entry& e) {
    // The 26 words are drawn separately as even values 0-0x32, so a slot may appear twice or not
    // at all.
    for (uint16_t k = 0; k < 26; ++k)
        t.fix_wram_word(static_cast<uint16_t>(0x0AB1 + 2 * k), static_cast<uint16_t>(2 * (t.rng_() % 26)));
    e.d = 0;
}

// Builds four span lists in bank $BC, each with two words ahead of its start and an end mark, then
// picks an entrance and a span that exist.
void camera_spans(RoutineSweep& t, Entry& e) {
    uint16_t records[4];
    for (uint16_t k = 0; k < 4; ++k) {
        const uint16_t start = static_cast<uint16_t>(0x9004 + 0x40 * k);
        t.fix_rom_word(wram::kCameraSpanTable + 2u * k, start);
        t.fix_rom_word(0xBC0000u | static_cast<uint16_t>(start - 4), t.rand16());
        t.fix_rom_word(0xBC0000u | static_cast<uint16_t>(start - 2), t.rand16());
        records[k] = static_cast<uint16_t>(1 + t.rng_() % 4);
        uint16_t x = 0;
        // Runs one step past the last record to write the 0xFFFF end mark. Four records and the
        // mark take 40 bytes, which fits the 0x40 between lists.
        for (uint16_t r = 0; r <= records[k]; ++r) {
            const uint32_t at = 0xBC0000u | static_cast<uint16_t>(start + 8 * r);
            t.fix_rom_word(at, r == records[k] ? 0xFFFF : x);
            t.fix_rom_word(at + 2, t.rand16());
            t.fix_rom_word(at + 4, t.rand16());
            t.fix_rom_word(at + 6, t.rand16());
            // Each record starts 0x100-0x3FF after the one before, so the starts rise and stay far
            // below the end mark.
            x = static_cast<uint16_t>(x + 0x100 + t.rng_() % 0x300);
        }
    }
    const uint16_t entrance = static_cast<uint16_t>(t.rng_() % 4);
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::EntranceNumber), entrance);
    // The divisor is the chosen entrance's own record count, so the index cannot name the end
    // mark.
    t.fix_wram_word(wram::CameraSpanIndex, static_cast<uint16_t>(t.rng_() % records[entrance]));
}

// Gives each even slot 0-0x72 two frame words, zero one time in four and otherwise a multiple of 4
// from 4 to 0x2FFC.
void slot_frames(RoutineSweep& t) {
    for (uint16_t slot = 0; slot < 0x74; slot += 2) {
        for (uint16_t word : {uint16_t{0x0D11}, uint16_t{0x0AE5}})
            t.fix_wram_word(static_cast<uint16_t>(word + slot),
                            t.rng_() % 4 ? static_cast<uint16_t>(4 * (1 + t.rng_() % 0xBFF)) : 0);
    }
    t.fix_wram_word(0x170D, static_cast<uint16_t>(8 * (t.rng_() % 8)));
    static constexpr uint16_t kLimits[3] = {0x14, 0x1C, 0x2C};
    t.fix_wram_word(0x3C, kLimits[t.rng_() % 3]);
}

} // namespace routine_sweep
