// WRAM names: the credits sequencer's caption state, its two walkers and the text roll. Addresses
// as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint32_t CaptionLine = 0x7F36B5;        // CaptionState: bank-$81 line, 0 none; the roll's state word
inline constexpr uint32_t CaptionLevel = 0x7F36B7;       // brightness 0-31, 0 = not drawn
inline constexpr uint32_t CaptionStep = 0x7F36B9;        // signed step added every update
inline constexpr uint32_t CaptionAttribute = 0x7F36BB;   // low byte OAM attribute; the roll's tile word
inline constexpr uint32_t CaptionColourIndex = 0x7F36BD; // CGRAM index of the VBlank upload, 0 = none
inline constexpr uint32_t CaptionColours = 0x7F36BF;     // two BGR555 words: grey, half red
inline constexpr uint32_t CreditsWalkerSlot15 = 0x7F36C3; // slot of the state-15 walker in sub-state 0
inline constexpr uint32_t CreditsWalkerSlot16 = 0x7F36C5; // slot of the state-16 walker in sub-state 0
inline constexpr uint32_t TextRollLine = 0x7F376B;       // bank-$81 address of the top line
inline constexpr uint32_t TextRollPosition = 0x7F376D;   // high byte row, low byte column base
inline constexpr uint32_t TextRollEnd = 0x7F376F;        // TextRollLine at which the roll ends

} // namespace wram
