// WRAM names: VBlank handlers, joypad, the OAM and HUD pass, the palette queue and the record
// panel. Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t GameFlowStep = 0x0508;         // step word of the scripted game-flow sequence
inline constexpr uint16_t HudCounterDigits = 0x0529;     // shown count; $052B-$052D units, tens, hundreds
inline constexpr uint16_t HudCounterUnits = 0x052B;
inline constexpr uint16_t HudCounterTimer = 0x052F;      // frames the banana counter stays on screen
inline constexpr uint16_t HudCounterAttr = 0x0531;       // tile-word bits of the counter's sprites, 0 until obtained
inline constexpr uint16_t BananaCount = 0x057B;
inline constexpr uint16_t LetterFlags = 0x057F;          // bits 0-3 collected, bits 8-11 display sprite spawned
inline constexpr uint16_t LetterHoldWord = 0x057E;       // bit 15 (bit 7 of $057F): the lives display holds its last life
inline constexpr uint16_t DrawOrderList = 0x0AB1;        // 26 slot offsets in drawing order
inline constexpr uint16_t LetterDisplayTimer = 0x1B05;   // 0 idle, negative a request, else frames left
inline constexpr uint16_t RopeDrawListLength = 0x1B29;
inline constexpr uint16_t RopeDrawList = 0x1B2B;         // eight slot offsets
inline constexpr uint16_t ColourBufferPending = 0x1E01;  // FadeState: the colour buffer waits for upload
inline constexpr uint16_t BackdropFlashCounter = 0x1E1D;
inline constexpr uint16_t LivesDisplaySlot = 0x1E25;     // 0 none, negative a life pending
inline constexpr uint16_t PaletteUploadCount = 0x1E43;   // entries uploaded by the last VBlank (0 or 1)
inline constexpr uint16_t MarkedSpriteSlot = 0x1E45;
inline constexpr uint32_t ColourBuffer = 0x7F0000;
inline constexpr uint32_t RecordCopyBuffer = 0x7F2089;

} // namespace wram
