// Sweep rules of bank $80: the message screen and the picture screen for
// entrances $F4-$F9.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The screen's message lists: every directory entry it may read names one
// list of eight one-line messages; the song request answers as a stub.
void message_lists(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::CODE_B99049, StubReturn::kRtl);
    t.fix_wram_word(0x0567, static_cast<uint16_t>(2 * (t.rng_() % 3))); // SaveSignatureIndex: 0, 2 or 4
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

// The message screen's words as the game flow reaches it: the song stub and
// D = 0 above; by the seed's index one in four each one or two players
// (PlayerModeFlag, DP $42, 2 for two players; the RAM clear spares it), the
// active player (DP $44) 0 or 1, and bit 10 of EventFlags (the words from
// the players' state) either way.
void message_words(RoutineSweep& t, Entry& e) {
    song_request(t, e);
    const int kind = t.seed_index % 4;
    t.fix_wram_word(0x42, (kind & 1) ? 2 : static_cast<uint16_t>(t.rng_() % 2));
    t.fix_wram_word(0x44, static_cast<uint16_t>((kind >> 1) & 1));
    const uint16_t events = t.rand16();
    t.fix_wram_word(0x057D, static_cast<uint16_t>((t.rng_() % 4) ? (events | 0x0400) : (events & ~0x0400)));
}

const RuleFile kRules{
    {.label = "CODE_80EAA6",
     .why = "the song request waits on the sound CPU (a stub answers); D = 0 as the game-flow code gives it, so the "
            "RAM clear does not wipe the stack page; one or two players and the active player 0 or 1 by the "
            "seed's index, EventFlags bit 10 (the words from the players' state) three seeds in four",
     .fix = message_words},
    {.label = "CODE_80F423",
     .why = "the song request waits on the sound CPU (a stub answers), and the message comes from lists of bank "
            "$FC, which the sweep's zero cartridge leaves without an end byte: one-line messages are placed there",
     .fix = message_lists},
};

} // namespace
} // namespace routine_sweep
