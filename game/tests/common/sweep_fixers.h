// Fixers that the sweep rules of several banks share: the entry states and
// fixed fields of the start-up path, the NMI's end, the tilemap builders'
// banks, the animation engine's world, the terrain handlers, the sprite code's
// world, the sound CPU stand-in, the sprite pass's turn of a slot and the
// state dispatchers' tables. A fixer one rule file uses stays in that file.
#pragma once

#include "sweep.h"

#include <cstdint>
#include <initializer_list>

namespace routine_sweep {

// Binary mode, as the game runs all its code (it never sets the decimal
// flag): the seeded decimal flag cleared, for routines whose loops step an
// index by ADC or SBC to an end value that decimal sums never meet.
void binary_mode(RoutineSweep& t, Entry& e);

// A small Mode 7 rectangle at $E9:C50A, where the power-on sequence's map
// writer reads its picture: 1-4 bytes wide, 1-4 rows, seeded bytes. The
// writer's loops run 256 rows of 65,536 bytes for a zero size.
void small_rectangle(RoutineSweep& t, uint32_t at);

// The map writer's pointer (A: address, X: bank) at a small rectangle.
void map_writer_entry(RoutineSweep& t, Entry& e);

// A routine that runs on along the start-up path into the power-on sequence:
// the sequence's Mode 7 picture a small seeded rectangle, one seed, spread
// yield deadlines; binary mode, as the reset leaves the CPU; with reset_db,
// DB = $00 as the reset code leaves it. The sound CPU is a stand-in that
// answers the bootstrap, the uploads and the driver start.
Rule start_up_path(const char* label, const char* why, bool reset_db = false);

// A main sprite slot offset, $02-$32 (seeded).
uint16_t sweep_main_slot(RoutineSweep& t);

// A slot offset of either sprite pass (seeded, one seed in two each): a main
// slot ($02-$32), or an extra slot ($34-$72), which the extra-slot pass
// CODE_BF8159 runs through its type dispatch CODE_BF8171, the main-slot
// dispatch's twin that knows the same main routines. A routine that both
// passes reach is seeded with either.
uint16_t sweep_pass_slot(RoutineSweep& t);

// The animation engine's world as the game has it: D = 0; CurrentSpriteSlot
// (DP $82) a slot offset 0-$72 and HeroIndex (DP $84) 0 or 2; four small scripts in free
// ROM of bank $BE (three frame entries of seeded durations 1-$20 and seeded
// frame words, then the restart command $80, whose AnimCommandTable word is
// CODE_BE814C); the AnimScriptTable words of every animation number ($BE:8572 +
// 2n up to the next listed byte at $BE:88FA, so the numbers 0-$1C3 that
// callees run for real start too) at those scripts, seeded for the numbers
// used here (0-7, $48 and the second hero's $68-$6F and $B0, or $68-$75 and
// $116 where the decimal flag makes the second hero's sum decimal); the slot's animation number one of 0-7, its script pointer at one
// of its script's entries, and its per-frame routine none or (one seed in
// two) a stub at $BE:F100 that returns by RTL (kAnimFrameStandIn). Without
// it the script pointers, animation numbers and per-frame routine words are
// seeded WRAM, and the runs read their scripts, and jump, wherever those
// point.
inline constexpr uint16_t kAnimScripts = 0xF000; // four scripts, $20 bytes apart
inline constexpr uint16_t kAnimFrameRoutine = 0xF100;
inline constexpr KitLabel kAnimFrameStandIn{0xBE0000u | kAnimFrameRoutine, "anim_frame_routine_stand_in", nullptr,
                                            nullptr, nullptr, nullptr};

// One of the four scripts (seeded).
uint16_t anim_script(RoutineSweep& t);

// The AnimScriptTable words ($BE:8572 + 2n, cartridge data) of the given
// animation numbers, each at one of the four scripts (seeded, in order);
// with hero, each number's word is followed by the second hero's, $68
// higher. A number without a word starts a "script" from whatever bytes of
// bank $BE the image holds there.
void anim_scripts_for(RoutineSweep& t, std::initializer_list<uint16_t> numbers, bool hero = false);

// The heroes' mount words ($0512, $0514): no mount (one seed in three) or a
// mount of type 9 to $0C in a main slot ($06-$32).
void hero_mounts(RoutineSweep& t);

// A slot offset 0-$72 (seeded).
uint16_t anim_slot(RoutineSweep& t);

// Sets up the engine's world described above; returns the slot.
uint16_t anim_world(RoutineSweep& t, Entry& e);

// The same world with the given slot in DP $82 (its animation number,
// script pointer and per-frame routine set as anim_world sets its own
// slot's), for a routine whose callers run it on a known kind of slot (a
// hero's: 2 or 4). Returns the slot.
uint16_t anim_world_at(RoutineSweep& t, Entry& e, uint16_t slot);

// The NMI's end at $80:A97D, where the interpreter takes over from the
// translated block. The rest of the routine is not listed; PLY, PLX, PLA undo
// the block's three pushes and RTS returns to the harness's caller (the sweep
// enters the NMI by JSR, see I_NMI).
void nmi_tail(RoutineSweep& t, Entry&);

// The map bank (dp $D5) and the bank at dp $D6 of the tilemap builders. The
// builders read map entries (and a column-ordered map's metatile words)
// through DB = [$D5] anywhere in its 64 KiB, and a row-ordered map's metatile
// words through DB = [$D6]: those are work-RAM banks $7E/$7F here (a random
// bank reaches unmapped addresses, whose open-bus reads the interpreter and
// the translated code answer differently). A column-ordered map's tail runs
// with DB = [$D6] and stores through the low work-RAM mirror: $7E or $80.
// The section offset $08A1 is 0 or $C0; the decimal flag is clear; S lies
// where the calls' return addresses do not overwrite the banks.
void tilemap_banks(RoutineSweep& t, Entry& e, bool row_ordered);

// The level set-up always stores one of the three terrain handlers in $1B0F
// before any sprite queries the terrain; the handlers (written by their
// effect) answer as stubs, so a query ends at its handler's RTL.
void terrain_handler(RoutineSweep& t, Entry&);

// The map screen set-up's source tables (cartridge data) for the four maps:
// tilemap and graphics sources at $80:E1AA and $80:E176, palette at $80:E1DE,
// each naming a source in cartridge ROM. The image leaves them zero, so
// without them the uploads read bank $00 from offset 0 on, through WRAM into
// the I/O area, where the blank and counter registers read what the clock
// says; the translated code and the interpreter count indexed cycles by
// different rules, so those reads part the runs.
void map_source_tables(RoutineSweep& t);

// A run that reaches the map set-up's entry CODE_80E225: its source tables
// (map_source_tables); the song start, which waits for a sound CPU the
// fixture does not have, as a stub; INC $1F80 in the three bytes after the
// RAM clear's return ($80:E2B9-$E2BB) that no listing holds (the interpreter
// runs them), so a run that skips them parts from the interpreter's.
void map_set_up_entry(RoutineSweep& t);

// A run whose road can reach the map screen's set-up (a level's end, a
// screen switch): MapNumber (DP $02) one of the four maps; the entrance
// (DP $3E) one of eight whose byte in the map-screen table ($BC:F44B,
// cartridge data) is one of the four maps or 0, which CODE_80E1F8 passes to
// the set-up; and the set-up's entry world (map_set_up_entry). A seeded map
// reads source tables past the four maps, which the image leaves zero, and
// the uploads read the I/O area (see map_source_tables).
void map_screen_road(RoutineSweep& t, Entry& e);

// A query for a sprite slot: X and CurrentSpriteSlot (dp $82) a main slot
// offset, as the sprite states that query the terrain on their slot's turn
// give it (no caller passes another offset).
void terrain_slot_query(RoutineSweep& t, Entry& e);

// The same query for a sprite of either pass (sweep_pass_slot): a query that
// the sprites' own code makes, which both type dispatches reach.
void pass_terrain_slot_query(RoutineSweep& t, Entry& e);

// A sprite-physics entry as the sprite pass makes it: D = 0, the decimal flag
// clear, DB = $80, a main slot offset ($02-$32) in X and in CurrentSpriteSlot
// (DP $82), HeroIndex 0 or 2: the physics steps run on the slot whose turn it
// is, and no caller passes another offset.
void physics_entry(RoutineSweep& t, Entry& e);

// The same entry for the given slot (physics_entry is this with a main slot;
// a step that the sprites of both passes make takes sweep_pass_slot).
void physics_entry_at(RoutineSweep& t, Entry& e, uint16_t slot);

// The port waits never end against a seeded state: the sound CPU here is a
// stand-in that echoes port 0 and answers the boot signature and the ready
// reply from what the CPU wrote (the same in both runs).
void sound_answers(RoutineSweep& t);

// The start-up path: the stand-in (SoundPortToggle at $AA where the path
// starts after the bootstrap), the driver upload's second block ($C9:2D95)
// and data set 10 (entry at $8A:B177) two bytes each (zero bytes would send
// 65,536).
void sound_start_up(RoutineSweep& t);

// The stand-in above, with D = 0 and DB = $80 as the sound routines need (the
// ports are absolute addresses in the data bank), SoundPortToggle at $AA,
// which the stand-in shows before any write.
void sound_cpu_stand_in(RoutineSweep& t, Entry& e);

// A routine that requests a sound through the command submission.
Rule sound_request(const char* label);

// The current sprite's world as the sprite code has it: D = 0, DB = $80,
// binary mode; CurrentSpriteSlot a main slot (also in X and Y), its
// PlacementIndex an entry 0-255 or $8000; EntranceNumber and
// ReturnEntranceNumber entrances 0-255, the node words dp $76/$78 nodes
// 0-255, ActiveHeroSelector 1 or 2, SpritePassCountdown 0-3: the sprite pass
// runs the code for the slot whose turn it is, and the level's entrance and
// map node words hold entrance and node numbers.
uint16_t support_world(RoutineSweep& t, Entry& e);

// The same world for the given slot (support_world is this with a main
// slot; a routine that both sprite passes reach takes sweep_pass_slot).
uint16_t support_world_at(RoutineSweep& t, Entry& e, uint16_t slot);

// The view around a sprite (the slot's x and y words), as the camera follows
// the level: the camera x up to $1FF pixels left of the sprite's x, or, in
// one seed in two, below $60 with the sprite's x 0-$23F, as at a level's
// left edge, where the window tests' left bound (camera x less their margin)
// wraps; the camera y seeded and the band's reference (dp $4A) such that the
// sprite's y lies inside the window tests' band or just outside it.
void sprite_in_view(RoutineSweep& t, uint16_t slot);

// The sprite slots and the sprite VRAM blocks as the sprite pass leaves them
// for a spawn: each slot ($02-$72) free (type 0) with odds of one in two,
// three or four (by the seed), or (one seed in five) none free, the pass's
// slots all taken; a slot not free a live sprite of one of eight types; each
// VRAM block word ($1A6F + 8 to 28) free likewise or owned by a main slot.
// Seeded words leave no slot and no block free.
void spawn_room(RoutineSweep& t);

// The credits sequencer's service table ($81:D31B, cartridge data) filled
// with its four services, each stubbed: a far entry's run covers the entry
// and the dispatch, not the credits machine behind them (its own rules in
// game/tests/81/credits_sweep.cpp).
void credits_services(RoutineSweep& t);

// The Bruiser's world for the type main routines that jump into its state
// dispatcher ($B6:85C0): the sprite code's world with a slot of either
// sprite pass (both type dispatches reach the Bruisers' mains), the state
// word 0-2, the state table ($B6:85CB, cartridge data) naming its three
// states, and the shared state routines, the animation calls, the contact
// test, the window tests and the sound entry as stubs (their own sweeps
// cover them).
void bruiser_world(RoutineSweep& t, Entry& e);

// The speed approach's rate table ($BF:B255, cartridge data): nine words
// naming entries of the listed shift chain ($BF:B267-$BF:B27A), which the
// approach's JSR ($B255,X) reaches. The image leaves the table zero, so the
// jump would run from $BF:0000.
void speed_rate_table(RoutineSweep& t);

// One slot's turn of the sprite pass, as the pass enters a type's main
// routine or the state routine its dispatcher picks: the animation engine's
// world (anim_world) with the slot in X, Y and DP $82, DB = $80, binary
// mode; the slot's placement entry, the entrances, the map nodes, the active
// hero and the pass countdown as support_world sets them; the terrain handler
// the level set-up stores (terrain_handler); the sound CPU stand-in with
// SoundPortToggle $AA; the speed approach's rate table (speed_rate_table);
// and the shared state routines (Player_CallStateRoutine and its far entry,
// numbered by $152D through a cartridge table the image leaves zero, so a
// dispatch would run seeded work RAM from $BF:0000) as stubs, which their own
// sweeps cover. Returns the slot.
uint16_t sprite_turn(RoutineSweep& t, Entry& e);

// The same turn for the given slot (X, Y, DP $82, its animation state and
// placement entry as sprite_turn sets its own slot's), for a routine whose
// callers run it on a known kind of slot (a hero state: 2 or 4, with
// HeroIndex its hero). Returns the slot.
uint16_t sprite_turn_at(RoutineSweep& t, Entry& e, uint16_t slot);

// A state dispatcher's table (cartridge data) at `at` naming `targets` in
// order, and the state word at `state` + `slot` one of its entries.
void place_state_table(RoutineSweep& t, uint32_t at, uint16_t state, uint16_t slot,
                       std::initializer_list<const KitLabel*> targets);

// ---- Bank $80 (the OAM passes, the camera spans) ----

// The draw-order list ($0AB1, 26 words) as the sorting leaves it: slot
// offsets 0-$32, and D = 0 as the frame code runs. The exchange pass
// (CODE_B88344) reads each entry's key at $0A7D + the entry and the drawing
// pass (CODE_BBA849) the slot's words; a seeded entry sends those reads
// over the I/O area and open bus.
void draw_order(RoutineSweep& t, Entry& e);

// The camera span lists of bank $BC as the level data gives them: the
// CameraSpanTable ($BC:8000, cartridge data the image leaves zero) names for
// entrances 0-3 a list in ROM whose first record has the x bounds before it
// (left at -4, right at -2) and whose 8-byte records (start x, lower and
// upper limit, flags) rise in start x from 0 up to the end marker $FFFF;
// EntranceNumber (dp $3E) is one of them and CameraSpanIndex a record of its
// list. From the zero table the list starts at $BC:0000, the low WRAM
// mirror, so the tracking walk steps through seeded words onto the I/O area
// and open bus.
void camera_spans(RoutineSweep& t, Entry& e);

// ---- Bank $80 (the slots' frames the drawing pass and the HUD displays draw) ----

// The slots' frame words as the animation scripts leave them: DisplayFrame
// ($0D11) and the loaded frame ($0AE5) of every slot ($00-$72) none (0) or a
// frame, a multiple of 4 below $3000, whose four-byte entry of the frame table
// ($BB:CC9C) lies in bank $BB; a seeded word reads its entry past the bank's
// end, over the low mirror and the I/O area of bank $BC. The upload queue's
// fill offset ($170D) a multiple of 8 up to $38, as the drawers step it from
// the 0 that the pass's end leaves, and its limit (DP $3C) one that the frame
// code sets ($14, $1C or $2C): from a seeded offset the queued words land
// anywhere in bank $BB's low mirror, the I/O registers among it.
void slot_frames(RoutineSweep& t);

} // namespace routine_sweep
