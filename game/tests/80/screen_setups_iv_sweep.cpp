// Sweep rules of bank $80: the message screen and the picture screen for
// entrances $F4-$F9.
#include "sweep_fixers.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// The screen's message lists: every directory entry it may read names one
// list of eight one-line messages; the song request answers as a stub. D = 0
// as the game-flow code gives it: the RAM clear zeroes D + $4A to D + $FF,
// which from a seeded D reaches the stack page and the return addresses.
void message_lists(RoutineSweep& t, Entry& e) {
    e.d = 0;
    t.fix_stub(lbl::CODE_B99049, StubReturn::kRtl);
    t.fix_wram_word(0x0567, static_cast<uint16_t>(2 * (t.rng_() % 3))); // SaveSignatureIndex: 0, 2 or 4
    // ActiveHeroSelector 1 or 2 (the list of the message by the active hero).
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(1 + t.rng_() % 2));
    for (uint32_t i = 0; i < 8; ++i) t.fix_rom_word(0xFC0024 + 2 * i, 0x2000);
    for (uint32_t i = 0; i < 8; ++i) t.fix_rom_word(0xFC2000 + 2 * i, static_cast<uint16_t>(0x3000 + 4 * i));
    for (uint32_t i = 0; i < 8; ++i) {
        t.fix_rom_byte(0xFC3000 + 4 * i, static_cast<uint8_t>(0xC1 + i));
        t.fix_rom_byte(0xFC3001 + 4 * i, 0x00);
        t.fix_rom_byte(0xFC3002 + 4 * i, 0xA0);
    }
}

// The message screen's song request waits on the sound CPU: a stub answers.
// It runs with D = 0 as the game-flow code gives it, so the RAM clear's
// direct-page loop does not wipe the stack page.
void song_request(RoutineSweep& t, Entry& e) {
    e.d = 0;
    t.fix_stub(lbl::CODE_B99049, StubReturn::kRtl);
}

// The other player's state block in bank $7F ($7F:2331 for player 0,
// $7F:2555 for player 1), as the turn switch saved it: its direct-page part
// ($3E-$49: EntranceNumber, ReturnEntranceNumber, PlayerModeFlag 2 and
// ActivePlayer its player) and its WRAM part ($056F-$0686) seeded, the byte
// of $05EB with bit 0 either way; the map bytes after them seeded.
void other_player_block(RoutineSweep& t, uint16_t current) {
    const uint32_t block = current ? 0x7F2331 : 0x7F2555;
    for (uint32_t i = 0; i < 12 + 0x118 + 0x100; ++i) t.fix_wram_byte(block + i, t.rand8());
    t.fix_wram_word(block + 0, static_cast<uint16_t>(t.rng_() % 256)); // EntranceNumber
    t.fix_wram_word(block + 2, static_cast<uint16_t>(t.rng_() % 256)); // ReturnEntranceNumber
    t.fix_wram_word(block + 4, 2);                                      // PlayerModeFlag
    t.fix_wram_word(block + 6, static_cast<uint16_t>(current ^ 1));     // ActivePlayer
}

// One step of the byte random step CODE_BFFA2D on the state (B0, B1, B2, B3):
// (B1 XOR R, B2 XOR B3, B0, B1), R being B2 rotated left twice through the
// carry from bit 7 of B1.
void random_byte_step(uint8_t b[4]) {
    const unsigned c0 = b[1] >> 7;
    const unsigned x1 = ((b[2] << 1) | c0) & 0xFF;
    const unsigned c1 = b[2] >> 7;
    const uint8_t r = static_cast<uint8_t>(((x1 << 1) | c1) & 0xFF);
    const uint8_t n0 = static_cast<uint8_t>(b[1] ^ r), n1 = static_cast<uint8_t>(b[2] ^ b[3]);
    b[3] = b[1];
    b[2] = b[0];
    b[1] = n1;
    b[0] = n0;
}

// A random byte state (DP $38-$3B, which the RAM clear spares) whose second
// draw has bits 1-5 set: the word list's run of six then starts at the
// ring's last entry. The message screen draws once before the run (both
// bit-0 paths of EventFlags do).
void ring_end_random_state(RoutineSweep& t) {
    for (;;) {
        uint8_t b[4] = {t.rand8(), t.rand8(), t.rand8(), t.rand8()};
        uint8_t s[4] = {b[0], b[1], b[2], b[3]};
        random_byte_step(s);
        random_byte_step(s);
        if ((s[0] & 0x3E) == 0x3E) {
            for (uint32_t i = 0; i < 4; ++i) t.fix_wram_byte(0x38 + i, b[i]);
            return;
        }
    }
}

// The message screen's words as the game flow reaches it: the song stub and
// D = 0 above; by the seed's index one in four each one or two players
// (PlayerModeFlag, DP $42, 2 for two players; the RAM clear spares it), the
// active player (DP $44) 0 or 1; by the seed's index one in three bit 10 of
// EventFlags clear (the words drawn at random), else set (the words from the
// players' state); the other player's state block and the last loaded
// record as below.
void message_words(RoutineSweep& t, Entry& e) {
    song_request(t, e);
    const int kind = t.seed_index % 4;
    const uint16_t player = static_cast<uint16_t>((kind >> 1) & 1);
    t.fix_wram_word(0x42, (kind & 1) ? 2 : static_cast<uint16_t>(t.rng_() % 2));
    t.fix_wram_word(0x44, player);
    const bool drawn = t.seed_index % 3 == 0;
    const uint16_t events = t.rand16();
    t.fix_wram_word(0x057D, static_cast<uint16_t>(drawn ? (events & ~0x0400) : (events | 0x0400)));
    other_player_block(t, player);
    // The record the last load left in RecordCopyBuffer (a failed check keeps
    // it): its second field 0-102, from 101 on one seed in two.
    t.fix_wram_word(0x7F2097, (t.rng_() & 1) ? static_cast<uint16_t>(101 + t.rng_() % 2)
                                             : static_cast<uint16_t>(t.rng_() % 101));
    // The drawn words: one seed in two of those the random byte state (DP
    // $38-$3B) that puts the run of six at the ring's end (its start the
    // last entry, $3E), so that it wraps to the ring's first word.
    if (drawn && t.seed_index % 2 == 0) ring_end_random_state(t);
}

// The text and picture screens' hero figures: D = 0 as the screen set-ups
// run; ActiveHeroSelector 1 or 2; by the seed's index one in two a game of
// two players (PlayerModeFlag 2, the other player's colours reloaded when
// ActivePlayer is 1), else one player (0 or 1); ActivePlayer 0 or 1.
void hero_figures(RoutineSweep& t, Entry& e) {
    e.d = 0;
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(1 + t.rng_() % 2));
    t.fix_wram_word(wram::PlayerModeFlag, t.seed_index % 2 ? 2 : static_cast<uint16_t>(t.rng_() % 2));
    t.fix_wram_word(wram::ActivePlayer, static_cast<uint16_t>(t.rng_() % 2));
}

const RuleFile kRules{
    {.label = "CODE_80EAA6",
     .why = "the song request waits on the sound CPU (a stub answers); D = 0 as the game-flow code gives it, so the "
            "RAM clear does not wipe the stack page; one or two players and the active player 0 or 1 by the "
            "seed's index, EventFlags bit 10 (the words from the players' state) two seeds in three, else the "
            "words drawn at random, one such seed in two from a random state that runs the draw to the ring's "
            "end; the other player's state block (bank $7F) as the turn switch saved it, its $05EB bit 0 either "
            "way; the last loaded record's second field 0-102 (a failed check keeps it)",
     .fix = message_words},
    {.label = "CODE_80F423",
     .why = "the song request waits on the sound CPU (a stub answers), and the message comes from lists of bank "
            "$FC, which the sweep's zero cartridge leaves without an end byte: one-line messages are placed there; "
            "ActiveHeroSelector 1 or 2 (the message list by the active hero); D = 0 as the game-flow code gives "
            "it, so the RAM clear does not wipe the stack page",
     .fix = message_lists},
    {.label = "CODE_80EDCD",
     .why = "as the text and picture screens' set-ups call it: D = 0; ActiveHeroSelector 1 or 2; two players one "
            "seed in two by the seed's index, else one; ActivePlayer 0 or 1",
     .fix = hero_figures},
};

} // namespace
} // namespace routine_sweep
