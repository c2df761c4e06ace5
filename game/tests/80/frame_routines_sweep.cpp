// Sweep rules of bank $80: frame routines, VBlank handlers, start-up clears,
// the NMI body, the palette queue, joypad, OAM and HUD pass. Each row says why
// its routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/camera_zones.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/tilemap_stream.h"
#include "wram/vblank_hud.h"

namespace routine_sweep {
namespace {

// A level frame routine's streaming step as the game runs it: the level map
// in work RAM (map bank [$D5] $7E or $7F, the tail's bank [$D6] $7E or $80),
// the section offset 0 or $C0 (a random one sends the tail's stores past the
// bank), binary mode (in decimal mode the column loop's ADC #8 steps past its
// end index).
void level_frame_streaming(RoutineSweep& t, Entry& e) {
    const uint8_t map_bank = (t.rng_() & 1) ? 0x7F : 0x7E;
    const uint8_t tail_bank = (t.rng_() & 1) ? 0x80 : 0x7E;
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::LevelMapBank), static_cast<uint16_t>(map_bank | tail_bank << 8));
    t.fix_wram_word(wram::TilemapStreamState, (t.rng_() & 1) ? 0x00C0 : 0x0000);
    e.flags &= static_cast<uint8_t>(~0x08);
}

// The sprite-graphics DMA queue at $170F (8-byte entries: byte count, VRAM
// word address, source address, source bank, bit 7 of the last byte
// pending) as the game's producers fill it: 0-4 pending entries of 2-512
// bytes whose sources lie in ROM (banks $C0-$FF) or WRAM ($7E, $7F), then one
// that is not pending. A source running into I/O registers or unmapped
// addresses reads values that depend on the clock and the last bus value.
void sprite_gfx_queue(RoutineSweep& t, Entry&) {
    const int n = static_cast<int>(t.rng_() % 5);
    for (int i = 0; i <= n; ++i) {
        const uint32_t at = 0x170Fu + 8u * static_cast<uint32_t>(i);
        const uint8_t kind = static_cast<uint8_t>(t.rng_() % 3);
        const uint8_t bank = kind == 0 ? 0x7E : kind == 1 ? 0x7F : static_cast<uint8_t>(0xC0 + t.rng_() % 0x40);
        t.fix_wram_word(at, static_cast<uint16_t>(2 + 2 * (t.rng_() % 256)));
        t.fix_wram_word(at + 2, static_cast<uint16_t>(t.rand16() & 0x7FFF));
        t.fix_wram_word(at + 4, t.rand16());
        t.fix_wram_word(at + 6, i < n ? static_cast<uint16_t>(0x8000 | (t.rand8() & 0x7F) << 8 | bank)
                                      : static_cast<uint16_t>(t.rand16() & 0x7FFF));
    }
}

// The palette upload queue as its producers leave it: both indices below 16
// (a larger read index sends the entry's reads past the queue into I/O and
// open bus, whose values depend on the clock, which a yield changes).
void palette_queue(RoutineSweep& t, Entry&) {
    t.fix_wram_word(wram::sprite_slots::PaletteQueueRead, static_cast<uint16_t>(t.rng_() % 16));
    t.fix_wram_word(wram::sprite_slots::PaletteQueueWrite, static_cast<uint16_t>(t.rng_() % 16));
}

// A level VBlank handler's inputs: the sprite-graphics queue and the palette
// queue as the game fills them.
void level_vblank(RoutineSweep& t, Entry& e) {
    e.d = 0;             // as the NMI enters every handler
    e.flags &= ~0x08u;   // binary mode: the interrupt entry clears the decimal flag
    sprite_gfx_queue(t, e);
    palette_queue(t, e);
    // No general DMA from the shadow's low byte (a seeded one runs channels
    // whose registers are seeded too, into I/O and open bus); HDMA as seeded.
    t.fix_wram_word(wram::DmaEnableShadow, static_cast<uint16_t>(t.rand16() & 0xFF00));
}

// CODE_808E38: the backdrop flash counter as its one producer leaves it
// (0-3; a seeded high byte sends the colour reads far past the table).
void flash_vblank(RoutineSweep& t, Entry& e) {
    level_vblank(t, e);
    t.fix_wram_word(wram::BackdropFlashCounter, static_cast<uint16_t>(t.rng_() % 4));
}

// OamWritePointer as every OAM writer leaves it: a multiple of 4 from $0200
// to $0400 (outside that the translation keeps its writes in the entry
// area, where the console code would run on).
void oam_pointer(RoutineSweep& t, Entry& e) {
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::OamWritePointer),
                    static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 129)));
}

// OamWritePointer on its grid with room for `entries` entries before $0400,
// as the frame pass leaves it for the writers that trust it (the counter
// display and the extra slots index OamHighBitTable with it).
void oam_room(RoutineSweep& t, Entry& e, int entries) {
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::OamWritePointer),
                    static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % static_cast<uint32_t>(129 - entries))));
}

// MarkedSpriteSlot is a main slot offset (0, 2 ... $32), as the bank-$BC
// handlers step it.
void marked_slot(RoutineSweep& t, Entry&) {
    t.fix_wram_word(wram::MarkedSpriteSlot, static_cast<uint16_t>(2 * (t.rng_() % 26)));
}

// The draw-order list ($0AB1, 26 words) holds the 26 slot offsets in some
// order, as the slot allocator keeps it: the exchange pass that opens the
// OAM pass reads each entry's key at $0A7D + the entry, which from a random
// word would be any address of the data bank, I/O registers included.
void draw_order_list(RoutineSweep& t) {
    uint16_t order[26];
    for (uint16_t i = 0; i < 26; ++i) order[i] = static_cast<uint16_t>(2 * i);
    for (int i = 25; i > 0; --i) std::swap(order[i], order[t.rng_() % static_cast<unsigned>(i + 1)]);
    for (uint16_t i = 0; i < 26; ++i) t.fix_wram_word(static_cast<uint32_t>(0x0AB1 + 2 * i), order[i]);
}

// A rope column: X a sprite slot offset (0, 2 ... $72), as the rope list
// holds them, and the OAM write pointer on its grid; D = 0, binary mode; the
// rope sprite where the level puts it, mostly near the view: its x from 16
// left of the camera x to 16 right of the view (one seed in four anywhere),
// its foot from 32 lines below the view's bottom to 32 above its top (one in
// four anywhere), from the camera ($088B, $0895) and YReference (DP $4A);
// DP $50 = 3 and DP $52 = 40, as the rope walker CODE_80A7BE sets them.
void rope_slot(RoutineSweep& t, Entry& e) {
    e.x = static_cast<uint16_t>(2 * (t.rng_() % 58));
    binary_mode(t, e);
    e.d = 0;
    oam_pointer(t, e);
    // The OAM shadow nearly full (room for 0-16 entries, fewer than a column
    // may need) one seed in four by the seed's index, as a busy frame leaves it.
    if (t.seed_index % 4 == 0)
        t.fix_wram_word(wram::OamWritePointer, static_cast<uint16_t>(0x0400 - 4 * (t.rng_() % 17)));
    const uint16_t camera_x = t.rand16();
    const uint16_t camera_y = static_cast<uint16_t>(t.rng_() % 0x0400);
    const uint16_t reference = static_cast<uint16_t>(t.rng_() % 0x0400);
    t.fix_wram_word(0x088B, camera_x);
    t.fix_wram_word(0x0895, camera_y);
    t.fix_wram_word(0x4A, reference);
    t.fix_wram_word(0x50, 0x0003); // the rope walker CODE_80A7BE sets DP $50 = 3 and DP $52 = 40
    t.fix_wram_word(0x52, 0x0028);
    const uint16_t x = t.rng_() % 4 == 0 ? t.rand16() : static_cast<uint16_t>(camera_x - 16 + t.rng_() % 288);
    const int height = static_cast<int>(t.rng_() % 288) - 32; // the foot's screen height
    const uint16_t y = t.rng_() % 4 == 0 ? t.rand16() : static_cast<uint16_t>(reference - 1 - camera_y - 40 - height);
    t.fix_wram_word(static_cast<uint32_t>(0x0B19 + e.x), x);
    t.fix_wram_word(static_cast<uint32_t>(0x0BC1 + e.x), y);
}

// The rope list as the rope sprites fill it: an even length below 16 and
// slot offsets (or 0) in its words.
void rope_list(RoutineSweep& t, Entry& e) {
    t.fix_wram_word(wram::RopeDrawListLength, static_cast<uint16_t>(2 * (t.rng_() % 8)));
    for (uint16_t i = 0; i < 8; ++i)
        t.fix_wram_word(static_cast<uint16_t>(wram::RopeDrawList + 2 * i),
                        static_cast<uint16_t>(2 * (t.rng_() % 58)));
    oam_pointer(t, e);
}

// The level OAM pass's world (OAM_BeginFrameAndDrawHUD) as the level frame
// code runs it: D = 0 (the exchange pass reads the list direct-page indexed);
// MarkedSpriteSlot a main slot offset and the draw-order list the 26 slot
// offsets; the displays' words as their spawns leave them: TimerDisplaySlot
// and BuddyTokenDisplaySlot none or a main slot, the timer's companion ($14C5
// of its slot) a main slot, LivesDisplaySlot none, a life pending (negative)
// or a slot, its balloon link ($14F9 of its slot) none or a slot;
// SelectedSpriteSlot a main slot offset, as the select walks step it; the
// slots' frame words and the upload queue's offset and limit (slot_frames);
// no letter display request. The drawing pass (CODE_BBA849) answers as a
// stub (its own sweep and tests cover it).
void level_oam_pass(RoutineSweep& t, Entry& e) {
    marked_slot(t, e);
    draw_order_list(t);
    e.d = 0;
    t.fix_stub(lbl::CODE_BBA849, StubReturn::kRtl);
    const uint16_t timer = t.rng_() % 2 ? 0 : sweep_main_slot(t);
    t.fix_wram_word(wram::TimerDisplaySlot, timer);
    if (timer) t.fix_wram_word(static_cast<uint16_t>(0x14C5 + timer), sweep_main_slot(t));
    t.fix_wram_word(wram::BuddyTokenDisplaySlot, t.rng_() % 2 ? 0 : sweep_main_slot(t));
    const uint32_t lives_kind = t.rng_() % 4;
    const uint16_t lives = lives_kind == 0   ? 0
                           : lives_kind == 1 ? static_cast<uint16_t>(0x8000 | t.rand16())
                                             : static_cast<uint16_t>(2 + 2 * (t.rng_() % 57));
    t.fix_wram_word(wram::LivesDisplaySlot, lives);
    if (lives_kind > 1)
        t.fix_wram_word(static_cast<uint16_t>(0x14F9 + lives),
                        t.rng_() % 2 ? 0 : static_cast<uint16_t>(2 + 2 * (t.rng_() % 57)));
    t.fix_wram_word(0x1E45, static_cast<uint16_t>(2 * (t.rng_() % 26))); // SelectedSpriteSlot
    slot_frames(t);
    // No letter display request: the displays' spawns run their init scripts
    // (cartridge data the image leaves zero) through the script loop's jump
    // table into unlisted bytes (the letter step has its own sweep and tests).
    t.fix_wram_word(wram::LetterDisplayTimer, static_cast<uint16_t>(t.rng_() % 121));
}

// The OAM pass at a level frame's start: its world above, and the scene
// mode by the seed's index, one in four each 4 with the fade level $1DF1 0
// or not (the draw-list word DP $3C follows it) and another of the game's
// modes (the other two); SpritePassCountdown ($0535) 0 one seed in three.
void level_oam_pass_scene(RoutineSweep& t, Entry& e) {
    level_oam_pass(t, e);
    const int kind = t.seed_index % 4;
    static constexpr uint16_t kOtherModes[13] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    t.fix_wram_word(0x32, kind < 2 ? 4 : kOtherModes[t.rng_() % 13]);
    if (kind < 2) t.fix_wram_word(0x1DF1, kind == 0 ? 0 : static_cast<uint16_t>(1 + t.rng_() % 5));
    // SpritePassCountdown run out (no marker) one seed in three by the
    // seed's index, else as the seeded WRAM holds it (mostly running).
    if (t.seed_index % 3 == 2) t.fix_wram_word(0x0535, 0);
}

// A level frame routine now that its joypad read and OAM tail hiding run for
// real: the streaming step's banks as the game sets them and the OAM write
// pointer on its grid (the console loop of CODE_80A203 runs through all of
// memory from any other pointer).
void level_frame(RoutineSweep& t, Entry& e) {
    // D = 0 and DB = $80, as the level dispatcher enters every frame routine
    // (the NMI path runs with them); a sound request's wait reads the echo
    // toggle at dp $00 and the ports in the data bank. The sound CPU is the
    // stand-in, SoundPortToggle $AA as it shows before any write: a road
    // into a sound request or upload waits for the sound CPU's echoes, which
    // the stand-in answers alike in both runs (the console's own sound CPU
    // answers by the clock, which the two sides count by their own rules).
    sound_cpu_stand_in(t, e);
    level_frame_streaming(t, e);
    oam_pointer(t, e);
    // The OAM pass's world (the displays' and the marker's slots, the
    // draw-order list, the slots' frames and the upload queue).
    level_oam_pass(t, e);
    // The rope list as the rope sprites fill it (the rope columns read their
    // slots' words by it; a seeded list reads them over the I/O area).
    rope_list(t, e);
    // No letter display request: the spawn entry's init scripts would run on
    // seeded slot data (the letter step has its own sweep and tests).
    t.fix_wram_word(wram::LetterDisplayTimer, static_cast<uint16_t>(t.rng_() % 121));
    // The credits screens' frame routines call the sequencer's far entries.
    credits_services(t);
    // No sprite in the main or the extra slots: their type dispatch jumps
    // through the type table to the main routines, which would run on seeded
    // slot data, and a seeded type word reads its table entry past the table
    // (4 x type wraps in bank $BF) and jumps into unlisted bytes and open bus
    // (the sprite pass has its own sweep and tests). The restricted walk's
    // heroes then run the empty type's main routine.
    for (uint16_t slot = 0x02; slot < 0x74; slot += 2) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), 0);
    // The level object scanner's tick and the sprite pass's window entry
    // answer as stubs, as before they were written: the tick's commands would
    // spawn and run init scripts from seeded placement data (both have their
    // own sweeps and tests).
    t.fix_stub(lbl::CODE_BDF8A2, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF886, StubReturn::kRtl);
    // So does the sprite drawing pass, as while it was written by its effect:
    // it would draw from a seeded draw-order table (its own sweep and tests).
    t.fix_stub(lbl::CODE_BBA849, StubReturn::kRtl);
    // The element step answers as a stub too: its pending extra life spawns
    // the lives display and its pass walks the element array of a level
    // (it has its own sweep and tests).
    t.fix_stub(lbl::CODE_B8B503, StubReturn::kRtl);
    // A level's end or a screen switch can reach the map screen's set-up,
    // whose uploads read their sources from cartridge tables indexed by the
    // map: MapNumber one of the four maps and the road's entrance one of
    // eight (map_screen_road). A seeded map reads table words the image
    // leaves zero, and the uploads then read bank $00 from offset 0 on,
    // through the I/O area, where the blank flags of $4212 follow the clock.
    // The translated code and the interpreter count indexed cycles by
    // different rules (the translated code charges a page crossing to loads,
    // the interpreter the indexed cycle to stores and read-modify-writes), so
    // such a read parts them.
    map_screen_road(t, e);
}

constexpr const char* kLevelOamPass =
    "the level OAM pass as the level frame code runs it: D = 0 (the exchange pass reads the draw-order list "
    "direct-page indexed), MarkedSpriteSlot a main slot offset (the marker reads the slot's position words), "
    "the draw-order list the slot offsets; TimerDisplaySlot and BuddyTokenDisplaySlot none or a main slot, the "
    "timer's companion a main slot, LivesDisplaySlot none, pending or a slot and its balloon link none or a "
    "slot, as the displays' spawns leave them, SelectedSpriteSlot a main slot offset as the select walks "
    "(CODE_BCADBF, CODE_BCADDB) step it (the displays and the cursor read their slots' words; a seeded word "
    "reads them over the I/O area); the slots' frame words none or frames whose frame-table entry lies in "
    "bank $BB and the upload queue's offset and limit as the drawers and the frame code leave them "
    "(slot_frames: a seeded frame reads its entry over the I/O area of bank $BC); no letter display request "
    "(the displays' spawns run init scripts that the image leaves zero); the drawing pass "
    "(CODE_BBA849) a stub (its own sweep and tests cover it)";

constexpr const char* kLevelOamPassScene =
    "the OAM pass's world as the rows below give it (MarkedSpriteSlot, the displays' slots, the draw-order "
    "list, the slots' frame words, the upload queue, no letter display request, the drawing pass a stub); the "
    "scene mode by the seed's index: 4 with the fade level 0 or not, or another of the game's modes; the marker's "
    "countdown run out one seed in three by the seed's index";

constexpr const char* kLevelFrame =
    "a level frame routine whose joypad read and OAM tail hiding run for real: D = 0 and DB = $80 as the "
    "level dispatcher enters it, the sound CPU a stand-in that echoes port 0 with SoundPortToggle $AA (the "
    "pause branch's sound request waits for the echo of the toggle at dp $00); the streaming step's map "
    "bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80, the work-RAM banks the level set-up "
    "stores there (tilemap_banks), the section offset 0 or $C0, binary mode; OamWritePointer a multiple of "
    "4 from $0200 to $0400 (from any other pointer the console loop of CODE_80A203 runs through all of "
    "memory); the OAM pass's world as OAM_BeginFrameAndDrawHUD's rule gives it (MarkedSpriteSlot, the "
    "displays' slots and SelectedSpriteSlot slots or none, the draw-order list the slot offsets, the slots' "
    "frame words frames whose frame-table entry lies in bank $BB, the upload queue's offset and limit as the "
    "drawers leave them: seeded words read the slot arrays and the frame table over the I/O area); the rope "
    "list an even length below 16 and slot offsets, as the rope sprites fill it (the rope columns read their "
    "slots' words by it); no "
    "sprite in the slots (a seeded type word sends the sprite pass's type dispatch through a table entry past "
    "the table into unlisted bytes and open bus); no "
    "letter display request (the spawn entry's init scripts would run on seeded slot data); MapNumber one "
    "of the four maps, whose source tables (cartridge data) name sources in cartridge ROM, and the "
    "entrance one of eight whose map byte is one of the four or 0, for a road that reaches the map set-up "
    "(a seeded map sends its uploads through $4212, whose blank flags follow the clock, which the two "
    "sides count by their own indexed-cycle rules)";

// The colour-request handler: the level VBlank world, and the request word
// ($7F:36BD) set one seed in two by the seed's index with the two colours'
// address ($7F:36BF) in low WRAM, as its requester leaves them.
void colour_request_vblank(RoutineSweep& t, Entry& e) {
    level_vblank(t, e);
    t.fix_wram_word(0x7F36BD, t.seed_index % 2 ? static_cast<uint16_t>(1 + t.rng_() % 0xFFFF) : 0);
    t.fix_wram_word(0x7F36BF, static_cast<uint16_t>(0x0100 + 2 * (t.rng_() % 0x0F00)));
}

// The shown count's decimal digits ($052B units, $052C tens, $052D
// hundreds, one byte each), as the count-up and the reset keep them.
void banana_digits(RoutineSweep& t, uint16_t shown) {
    t.fix_wram_byte(0x052B, static_cast<uint8_t>(shown % 10));
    t.fix_wram_byte(0x052C, static_cast<uint8_t>(shown / 10 % 10));
    t.fix_wram_byte(0x052D, static_cast<uint8_t>(shown / 100 % 10));
}

// One step of the count-up as its callers branch to it: OamWritePointer with
// room for the seven entries; the shown count below 999 (CODE_80A332, the
// levels with LevelFlags bit 10) or below 99 (HUD_UpdateBananaCounter), one
// seed in two each, and its digits; by the seed's index one in three the
// count ends in 9 (a carry into the tens) and one in three in 99 (a carry
// into the hundreds).
void banana_step(RoutineSweep& t, Entry& e) {
    oam_room(t, e, 7);
    const uint16_t below = (t.rng_() & 1) ? 999 : 99;
    const int kind = t.seed_index % 3;
    uint16_t shown = static_cast<uint16_t>(t.rng_() % below);
    if (kind == 0) shown = static_cast<uint16_t>(10 * (t.rng_() % (below / 10)) + 9);
    if (kind == 1) shown = static_cast<uint16_t>(100 * (t.rng_() % (below == 999 ? 9 : 1)) + 99);
    if (shown >= below) shown = static_cast<uint16_t>(below - 1);
    t.fix_wram_word(0x0529, shown);
    banana_digits(t, shown);
}

// The banana counter's display as the level keeps it: OamWritePointer with
// room for its seven entries; by the seed's index the attribute word $0531
// not yet fetched (0) or fetched, the display timer $052F run out (0) or
// counting; the extra-life counter $1E25 0 or above; the count and its
// target as below.
void banana_counter(RoutineSweep& t, Entry& e) {
    oam_room(t, e, 7);
    const int kind = t.seed_index % 4;
    t.fix_wram_word(0x0531, kind & 1 ? static_cast<uint16_t>(0x3000 | t.rand16()) : 0);
    t.fix_wram_word(0x052F, kind & 2 ? static_cast<uint16_t>(1 + t.rng_() % 60) : 0);
    t.fix_wram_word(0x1E25, static_cast<uint16_t>(t.rng_() % 3));
    // The count ($0529) against the target ($057B): at it, above it, below
    // it, or below it from 99 on (a hundred: an extra life), one seed in four
    // each; LevelFlags bit 10 either way.
    const unsigned pick = static_cast<unsigned>(t.rng_() % 4);
    const uint16_t target = pick == 3 ? static_cast<uint16_t>(0x64 + t.rng_() % 40) : static_cast<uint16_t>(t.rng_() % 100);
    uint16_t shown = pick == 0   ? target
                     : pick == 1 ? static_cast<uint16_t>(target + 1 + t.rng_() % 20)
                     : pick == 2 ? static_cast<uint16_t>(t.rng_() % (target + 1))
                                 : static_cast<uint16_t>(0x63 + t.rng_() % (target - 0x63));
    t.fix_wram_word(0x057B, target);
    // One seed in five by the seed's index a shown count below 10 (a single
    // digit drawn) with the target at it or a few above; the digits follow
    // the shown count.
    if (t.seed_index % 5 == 0) {
        shown = static_cast<uint16_t>(t.rng_() % 10);
        t.fix_wram_word(0x057B, static_cast<uint16_t>(shown + t.rng_() % 4));
    }
    t.fix_wram_word(0x0529, shown);
    banana_digits(t, shown);
    const uint16_t flags = t.rand16();
    t.fix_wram_word(0x1E15, static_cast<uint16_t>((t.rng_() & 1) ? (flags | 0x0400) : (flags & ~0x0400)));
}

// The effect-list sprites as the OAM pass's end reaches them: D = 0, binary
// mode; SceneMode 3 (the scene whose effect list they are) three seeds in
// four, else another of the game's modes; OamWritePointer on its grid; the
// list's 18 entries ($7F:36B5 tile words, $7F:36FD x, $7F:3745 y, in quarter
// pixels) free (tile word 0) one in three, else live at a position in or
// near the view (from the camera $088B, $0895), as its writers keep them;
// by the seed's index one seed in four mode 3 with the OAM shadow full.
void effect_list(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    oam_pointer(t, e);
    static constexpr uint16_t kOtherModes[13] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    t.fix_wram_word(0x32, t.rng_() % 4 ? 3 : kOtherModes[t.rng_() % 13]);
    const uint16_t camera_x = t.rand16(), camera_y = static_cast<uint16_t>(t.rng_() % 0x0400);
    t.fix_wram_word(0x088B, camera_x);
    t.fix_wram_word(0x0895, camera_y);
    for (uint32_t k = 0; k < 18; ++k) {
        t.fix_wram_word(0x7F36B5 + 2 * k, t.rng_() % 3 == 0 ? 0 : static_cast<uint16_t>(t.rand16() | 1));
        t.fix_wram_word(0x7F36FD + 2 * k, static_cast<uint16_t>(4 * (camera_x - 32 + t.rng_() % 320)));
        t.fix_wram_word(0x7F3745 + 2 * k, static_cast<uint16_t>(4 * (camera_y - 16 + t.rng_() % 256)));
    }
    // The OAM shadow already full ($0400) in scene mode 3 one seed in four by
    // the seed's index, as a busy frame's earlier writers leave it.
    if (t.seed_index % 4 == 2) {
        t.fix_wram_word(0x32, 3);
        t.fix_wram_word(wram::OamWritePointer, 0x0400);
    }
}

const RuleFile kRules{
    {.label = "bank_80_A96C",
     .why = "the rest of the NMI routine from $80:A97D has no listing: there the sweep puts the NMI's end "
            "(PLY, PLX, PLA restore the words the block saved, then RTS to the harness's caller)",
     .fix = nmi_tail},
    {.label = "CODE_8095B6",
     .why = "the sprite-graphics DMA queue holds 0-4 pending entries of 2-512 bytes from ROM (banks $C0-$FF) or "
            "WRAM, then one that is not pending: seeded entries start DMAs whose sources run into I/O registers "
            "and unmapped addresses, whose values depend on the clock and the last bus value, which a yield "
            "changes; the palette queue's indices lie below 16 (CODE_80A2CD reads the entry they name)",
     .fix = level_vblank},
    {.label = "CODE_8096C4",
     .why = "the sprite-graphics DMA queue holds 0-4 pending entries of 2-512 bytes from ROM (banks $C0-$FF) or "
            "WRAM, then one that is not pending: seeded entries start DMAs whose sources run into I/O registers "
            "and unmapped addresses, whose values depend on the clock and the last bus value, which a yield "
            "changes; the palette queue's indices lie below 16 (CODE_80A2CD reads the entry they name); the colour "
            "request set one seed in two, its address in low WRAM",
     .fix = colour_request_vblank},
    {.label = "CODE_8099B7", .why = kLevelFrame, .fix = level_frame},
    start_up_path("CODE_80A8D8",
                  "runs on into the game start and the power-on sequence: DB = $00 as the reset code leaves it, the "
                  "Mode 7 picture a small seeded rectangle, binary mode as the reset leaves the CPU, one seed, spread yield deadlines",
                  true),
    {.label = "CODE_80A2CD",
     .why = "the palette queue's indices lie below 16, as its producers leave them: a seeded read index sends "
            "the entry's reads past the queue into I/O registers and open bus",
     .fix = palette_queue,
     .unreached = {{0x80A327, 0x80A327,
                    "the harness: the block (a compare with 248 whose result nothing reads) follows a latched beam "
                    "line of 224 or more, as in the game, whose VBlank handlers run the routine in the blank; every "
                    "sweep run starts from the console's reset at line 0 and latches the counters a few hundred "
                    "cycles later, on a line far above 224 (the replayed read gives the other runs that line)"}}},
    {.label = "CODE_808C6C", .why = "the sprite-graphics DMA queue holds 0-4 pending entries from ROM or WRAM and the palette queue's indices lie below 16, as the game fills them, and DmaEnableShadow starts no general DMA; D = 0 as the NMI enters them: seeded values start DMAs whose sources run into I/O registers and open bus, whose values depend on the clock, which a yield changes", .fix = level_vblank},
    {.label = "CODE_808CDC", .why = "the sprite-graphics DMA queue holds 0-4 pending entries from ROM or WRAM and the palette queue's indices lie below 16, as the game fills them, and DmaEnableShadow starts no general DMA; D = 0 as the NMI enters them: seeded values start DMAs whose sources run into I/O registers and open bus, whose values depend on the clock, which a yield changes", .fix = level_vblank},
    {.label = "CODE_808D43", .why = "the sprite-graphics DMA queue holds 0-4 pending entries from ROM or WRAM and the palette queue's indices lie below 16, as the game fills them, and DmaEnableShadow starts no general DMA; D = 0 as the NMI enters them: seeded values start DMAs whose sources run into I/O registers and open bus, whose values depend on the clock, which a yield changes", .fix = level_vblank},
    {.label = "CODE_808DB4", .why = "the sprite-graphics DMA queue holds 0-4 pending entries from ROM or WRAM and the palette queue's indices lie below 16, as the game fills them, and DmaEnableShadow starts no general DMA; D = 0 as the NMI enters them: seeded values start DMAs whose sources run into I/O registers and open bus, whose values depend on the clock, which a yield changes", .fix = level_vblank},
    {.label = "CODE_808E38", .why = "as the other level VBlank handlers; BackdropFlashCounter is 0-3 as its producer stores it (a seeded high byte sends the flash colour reads past the table into open bus)", .fix = flash_vblank},
    {.label = "CODE_808F28", .why = "the sprite-graphics DMA queue holds 0-4 pending entries from ROM or WRAM and the palette queue's indices lie below 16, as the game fills them, and DmaEnableShadow starts no general DMA; D = 0 as the NMI enters them: seeded values start DMAs whose sources run into I/O registers and open bus, whose values depend on the clock, which a yield changes", .fix = level_vblank},
    {.label = "CODE_808F9C", .why = "the sprite-graphics DMA queue holds 0-4 pending entries from ROM or WRAM and the palette queue's indices lie below 16, as the game fills them, and DmaEnableShadow starts no general DMA; D = 0 as the NMI enters them: seeded values start DMAs whose sources run into I/O registers and open bus, whose values depend on the clock, which a yield changes", .fix = level_vblank},
    {.label = "CODE_808FFE", .why = "the sprite-graphics DMA queue holds 0-4 pending entries from ROM or WRAM and the palette queue's indices lie below 16, as the game fills them, and DmaEnableShadow starts no general DMA; D = 0 as the NMI enters them: seeded values start DMAs whose sources run into I/O registers and open bus, whose values depend on the clock, which a yield changes", .fix = level_vblank},
    {.label = "CODE_80A203",
     .why = "OamWritePointer is a multiple of 4 from $0200 to $0400, as every OAM writer leaves it (outside "
            "that the translation stops where the console code would run on through memory)",
     .fix = oam_pointer},
    {.label = "CODE_809137", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
    {.label = "CODE_809196", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
    {.label = "CODE_8093B5", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
    {.label = "CODE_809728", .why = kLevelFrame, .fix = level_frame},
    {.label = "CODE_809756", .why = kLevelFrame, .fix = level_frame},
    {.label = "CODE_80978C",
     .why = "as kLevelFrame; the spawn word $1E23 zero (a spawn request every frame) one seed in two by the "
            "seed's index, and the spawn entry CODE_B5801C a stub (its init script at $B5:8CCD is cartridge data "
            "the image leaves zero; its own sweep covers the spawn)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             level_frame(t, e);
             t.fix_wram_word(0x1E23, t.seed_index % 2 ? static_cast<uint16_t>(1 + t.rng_() % 0xFFFF) : 0);
             t.fix_stub(lbl::CODE_B5801C, StubReturn::kRtl);
         }},
    {.label = "CODE_8097C1", .why = kLevelFrame, .fix = level_frame},
    {.label = "CODE_8097EC",
     .why = "as kLevelFrame; the sprite pass it calls answers as a stub (its type dispatch runs the main slots' "
            "seeded type words; it has its own sweep and tests)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             level_frame(t, e);
             t.fix_stub(lbl::CODE_BF8000, StubReturn::kRtl);
         }},
    {.label = "CODE_809821", .why = kLevelFrame, .fix = level_frame},
    {.label = "CODE_809842", .why = kLevelFrame, .fix = level_frame},
    {.label = "CODE_80986C", .why = kLevelFrame, .fix = level_frame},
    {.label = "CODE_809897", .why = kLevelFrame, .fix = level_frame},
    {.label = "CODE_8098CC", .why = kLevelFrame, .fix = level_frame},
    {.label = "CODE_8098FC", .why = kLevelFrame, .fix = level_frame},
    {.label = "CODE_80992F", .why = kLevelFrame, .fix = level_frame},
    {.label = "CODE_809964", .why = kLevelFrame, .fix = level_frame},
    {.label = "CODE_809993", .why = kLevelFrame, .fix = level_frame},
    {.label = "CODE_8099DB", .why = kLevelFrame, .fix = level_frame},
    {.label = "CODE_809A02", .why = kLevelFrame, .fix = level_frame},
    {.label = "CODE_809AA8", .why = kLevelFrame, .fix = level_frame},
    {.label = "HUD_UpdateBananaCounter", .why = "OamWritePointer on its grid with room for the counter's seven entries, as the frame pass leaves it (the display trusts it and indexes OamHighBitTable with it); by the seed's index the attribute word not yet fetched or fetched and the display timer run out or counting; the extra-life counter 0 or above, the collected count at, above or below the shown one", .fix = banana_counter},
    {.label = "CODE_80A332", .why = "OamWritePointer on its grid with room for the counter's seven entries, as the frame pass leaves it (the display trusts it and indexes OamHighBitTable with it)", .fix = [](RoutineSweep& t, Entry& e) { oam_room(t, e, 7); }},
    {.label = "CODE_80A38A",
     .why = "OamWritePointer on its grid with room for the counter's seven entries, as the frame pass leaves it "
            "(the display trusts it and indexes OamHighBitTable with it); the shown count below 999 and its "
            "decimal digits, as the counter's two callers branch here, one ending in 9 and one in 99 by the "
            "seed's index",
     .fix = banana_step,
     .unreached = {{0x80A3A9, 0x80A3A9,
                    "all three digits overflowing takes the shown count 999 (digits 9, 9, 9): HUD_UpdateBananaCounter "
                    "branches here only below 99 and CODE_80A332 only below 999, and the digits always hold the "
                    "count (its reset clears both together)"}},
     .edges = {{0x80A3A7, Edge::kFallThrough,
                "the third digit's wrap, which only the shown count 999 (digits 9, 9, 9) gives: HUD_UpdateBananaCounter "
                "branches here only below 99 and CODE_80A332 only below 999, and the digits always hold the count"}}},
    {.label = "CODE_80A3B7", .why = "OamWritePointer on its grid with room for the counter's seven entries, as the frame pass leaves it (the display trusts it and indexes OamHighBitTable with it)", .fix = [](RoutineSweep& t, Entry& e) { oam_room(t, e, 7); }},
    {.label = "CODE_80A3BD", .why = "OamWritePointer on its grid with room for the counter's seven entries, as the frame pass leaves it (the display trusts it and indexes OamHighBitTable with it); by the seed's index the attribute word not yet fetched or fetched and the display timer run out or counting; the extra-life counter 0 or above, the collected count at, above or below the shown one; the shown count below 10 one seed in five by the seed's index, its digits the count's", .fix = banana_counter},
    {.label = "CODE_80A503", .why = "OamWritePointer on its grid with room for all 32 extra slots, as the frame pass leaves it (the routine trusts it and indexes OamHighBitTable with it)", .fix = [](RoutineSweep& t, Entry& e) { oam_room(t, e, 32); }},
    {.label = "OAM_BeginFrameAndDrawHUD", .why = kLevelOamPassScene, .fix = level_oam_pass_scene},
    {.label = "CODE_80905C", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
    {.label = "CODE_8090C3", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
    {.label = "CODE_8091F5", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
    {.label = "CODE_809446", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
    {.label = "CODE_8094CC", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
    {.label = "CODE_809543", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
    {.label = "CODE_809604", .why = "the palette queue's indices lie below 16, as its producers leave them (CODE_80A2CD reads the entry the read index names; a seeded index reads past the queue into I/O and open bus)", .fix = palette_queue},
    {.label = "CODE_80A49D", .why = "as the OAM pass's end reaches it: D = 0, binary mode; SceneMode 3 three seeds in four, else another mode; OamWritePointer on its grid (full in mode 3 one seed in four by the seed's index); the effect list's 18 entries free one in three, else live in or near the view, as its writers keep them", .fix = effect_list},
    {.label = "CODE_80A7ED", .why = "X is a sprite slot offset (0, 2 ... $72), as the rope list holds them (the rope sprites put their own slots there), and OamWritePointer on its grid; D = 0, binary mode; the rope sprite's x and foot mostly near the view (from the camera and YReference), one seed in four anywhere; DP $50 = 3 and $52 = 40 as the rope walker sets them; the OAM shadow nearly full one seed in four by the seed's index", .fix = rope_slot,
     .edges = {{0x80A867, Edge::kBranch,
                "the room left in the OAM shadow ($0400 less OamWritePointer) is negative only for a pointer past "
                "$0400: every OAM writer keeps the pointer a multiple of 4 from $0200 to $0400, $0400 meaning full"}}},
    {.label = "CODE_80A7BE", .why = "the rope list as the rope sprites fill it: an even length below 16 and slot offsets in its words; OamWritePointer on its grid", .fix = rope_list},
};

} // namespace
} // namespace routine_sweep
