// WRAM names: sound-effect requests, random steps, terrain collision B, hero palettes, the contact
// reaction, the save-RAM signature and the two-player records. Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t SlopeClassLimit = 0xF3;        // steeper surface classes are walls
inline constexpr uint16_t SoundEffectWord = 0xF5;        // effect word of the last sound request
inline constexpr uint16_t ProbeHeight = 0x92;            // surface height of the last horizontal probe
inline constexpr uint16_t SramSignatureIndex = 0x0567;   // 0, 2 or 4: which save-RAM signature
inline constexpr uint16_t LivesCounter = 0x0575;
inline constexpr uint16_t LivesShown = 0x0577;           // the lives value the lives display shows
inline constexpr uint16_t SpriteHomeX = 0x0FC1;          // slot words: position recorded at a strike
inline constexpr uint16_t SpriteHomeY = 0x0FF5;
inline constexpr uint16_t SpriteCountdown = 0x1375;      // slot word: lifetime of the star effect
inline constexpr uint16_t SpriteAheadSurface = 0x1491;   // slot word: surface code 16 pixels ahead
inline constexpr uint16_t ScreenShakeAmplitude = 0x1B0B; // ScreenShake: amplitude, and the phase word after it
inline constexpr uint16_t ScreenShakePhase = 0x1B0D;
inline constexpr uint16_t HitChainCount = 0x1E17;        // hits of the current chain, 0 to 7
inline constexpr uint16_t PublishedAttributes = 0x1E23;  // attribute word of the type-$40 sprite
inline constexpr uint32_t ContactEffectCount = 0x7F3775; // non-zero: the contact reaction is off
inline constexpr uint32_t PlayerStateRecords = 0x7F2331; // two records of 548 bytes
inline constexpr uint32_t MapScreenBuffers = 0x7EF9FC;   // the first 256 bytes are kept in the records
inline constexpr uint32_t MapScreenWords = 0x7EFBFC;     // four words kept across CODE_B89256

} // namespace wram
