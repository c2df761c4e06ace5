// Sweep rules of bank $80: the intro screen's frame routine.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The frame counts the intro tells apart: those of the vertical-blank work,
// which reads the count before the frame counts it (the sprite colours at
// $0400, the shake from $0600, the white-out from $0620, its grey held at 31
// from $0630), and one below each of the later steps', which read it after
// (frame 1, the cross-fade's $03A0-$03DF, the boom box's $0308 and the
// hero's $0330, the fade-out at $0630).
constexpr uint16_t kIntroFrames[] = {0x0400, 0x0400, 0x05FF, 0x0600, 0x0601, 0x061F, 0x0620, 0x0628, 0x0630,
                                     0x0000, 0x039F, 0x03C0, 0x03DE, 0x0307, 0x032F, 0x062F, 0x062F};

// A pad word as the joypad read leaves it: no new press, one button or a
// seeded set.
uint16_t intro_presses(RoutineSweep& t) {
    switch (t.rng_() % 4) {
    case 0: return 0;
    case 1: return static_cast<uint16_t>(1u << (4 + t.rng_() % 12));
    default: return static_cast<uint16_t>(t.rand16() & 0xFFF0);
    }
}

// The intro's state as its set-up (CODE_80C9B4) and its frames leave it: D =
// 0 and DB = $80 as the NMI enters it, binary mode; the frame count at one of
// the values the frame tells apart or another below $0630; the code flags
// $056B zero one seed in two; the code's progress ($057D) a step 0-4, at the
// last one seed in two, and the button code table ($80:F86E, cartridge data
// the image leaves zero) one button a step; pad 1's new presses none, one
// button, several or the step the code expects, with Start one seed in four;
// the brightness word full ($000F) one seed in two, dark (0, the fade-out's
// end) one in four, else fading; the exit flags $0569 bits 0 and 1 either
// way; the cross-fade's 160 colours ($B9:B5A3, cartridge data the image
// leaves zero) seeded.
void intro_state(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    const size_t frames = sizeof kIntroFrames / sizeof kIntroFrames[0];
    const size_t pick = t.rng_() % (frames + 4);
    t.fix_wram_word(0x28, pick < frames ? kIntroFrames[pick] : static_cast<uint16_t>(t.rng_() % 0x0630));
    t.fix_wram_word(0x056B, (t.rng_() & 1) ? 0 : static_cast<uint16_t>(1 + t.rng_() % 15));
    static constexpr uint16_t kButtons[8] = {0x0800, 0x0400, 0x0200, 0x0100, 0x8000, 0x0080, 0x4000, 0x0040};
    uint16_t code[5];
    for (uint32_t k = 0; k < 5; ++k) {
        code[k] = kButtons[t.rng_() % 8];
        t.fix_rom_word(0x80F86E + 2 * k, code[k]);
    }
    const uint32_t step = static_cast<uint32_t>(t.rng_() % 5);
    t.fix_wram_word(0x057D, static_cast<uint16_t>(2 * step));
    uint16_t pad = t.rng_() % 3 == 0 ? code[step] : intro_presses(t);
    if (t.rng_() % 4 == 0) pad |= 0x1000; // Start
    t.fix_wram_word(0x0504, pad);
    static constexpr uint16_t kBright[4] = {0x000F, 0x000F, 0x0000, 0x8207};
    t.fix_wram_word(0x051A, kBright[t.rng_() % 4]);
    t.fix_wram_word(0x0569, static_cast<uint16_t>((t.rand16() & ~0x0003) | (t.rng_() % 4)));
    for (uint32_t i = 0; i < 160; ++i) t.fix_rom_word(0xB9B5A3 + 2 * i, static_cast<uint16_t>(t.rand16() & 0x7FFF));
}

// The routine resets S to $01FF: the caller's frame sits just above it, so
// that the stand-ins of the next screens return to the caller. The pads, the
// fade, the sprite and OAM passes, the uploads, the sounds and the next
// screens are routines of their own: all stubbed.
void intro_frame(RoutineSweep& t, Entry& e) {
    e.s = 0x0201;
    for (const KitLabel* l : {&lbl::CODE_80C157, &lbl::CODE_80AF77, &lbl::CODE_80C955, &lbl::CODE_80CF2D,
                              &lbl::CODE_80C96F, &lbl::CODE_80CC94, &lbl::CODE_80806F, &lbl::CODE_80F351,
                              &lbl::CODE_80D4C5, &lbl::CODE_80F70E})
        t.fix_stub(*l, StubReturn::kRts);
    for (const KitLabel* l : {&lbl::NorSpr_ProcessGraphicsDMAQueue, &lbl::Sound_QueueSFX_Alt_Far, &lbl::CODE_BFFB3A})
        t.fix_stub(*l, StubReturn::kRtl);
    intro_state(t, e);
}

// The cross-fade's three clamps at 31: the multiplier's middle byte ($2135)
// of a channel (0-31) times the factor (0-255) is at most 30, so no colour
// and no frame reaches them.
constexpr const char* kProductHeld =
    "the cross-fade's clamp of a channel to 31: the product's middle byte ($2135) of a channel 0-31 (AND #$1F) "
    "and the factor 0-255 is at most 30, so no caller state reaches it";

const RuleFile kRules{
    {.label = "CODE_80CCB6",
     .why = "resets S to $01FF: the caller's frame just above it; the passes, uploads, sounds and next "
            "screens stubbed; D = 0, DB = $80, binary mode; the intro's state as its set-up and frames leave it: "
            "the frame count at the values the frame tells apart (frame 1, the cross-fade, the two sprites' "
            "frames, the sprite colours, the shake, the white-out, the fade-out) or another, the code flags zero "
            "one seed in two, the code's progress a step 0-4 and its table (cartridge data the image leaves "
            "zero) one button a step, pad 1's presses none, one, several or the expected step, Start one seed in "
            "four, the brightness full, dark or fading, the exit flags' two bits either way, the cross-fade's "
            "colours (cartridge data) seeded",
     .fix = intro_frame,
     .unreached = {{0x80CDFE, 0x80CDFE, kProductHeld},
                   {0x80CE11, 0x80CE11, kProductHeld},
                   {0x80CE30, 0x80CE30, kProductHeld},
                   {0x80CE9C, 0x80CEC2,
                    "the completed button code: its delay of 655,360 rounds (DEC A, BNE) over the dark screen runs "
                    "past the interpreter's step cap, so every seed that completes the code is skipped (cap); "
                    "IntroFrameTest.CompletedCodeLeavesForEntranceThirtyFour covers the completion"}},
     .edges = {{0x80CDFC, Edge::kFallThrough, kProductHeld},
               {0x80CE0F, Edge::kFallThrough, kProductHeld},
               {0x80CE2E, Edge::kFallThrough, kProductHeld}}},
};

} // namespace
} // namespace routine_sweep
