// WRAM names: the words many subsystems share: direct-page words and absolute words of low WRAM.
// Direct-page words are offsets from D = 0 (WRAM $7E:0000 + offset); absolute words below $2000 are
// reached through the low-WRAM mirror of the system banks; long addresses carry their bank (the
// same in every part of game/wram/).
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t SoundPortToggle = 0x00;      // command counter toggled for the sound CPU
inline constexpr uint16_t FrameRoutinePointer = 0x1C;  // bank-$80 address of the routine the NMI path enters
inline constexpr uint16_t SignExtendPads = 0x20;       // four words: $0000, $FF00, $0000, $0000
inline constexpr uint16_t FrameCounter = 0x28;
inline constexpr uint16_t SceneMode = 0x32;
inline constexpr uint16_t RandomWordState = 0x34;      // two words, the word-wide random step
inline constexpr uint16_t RandomByteState = 0x38;      // four bytes, the byte-wide random step
inline constexpr uint16_t EntranceNumber = 0x3E;
inline constexpr uint16_t ReturnEntranceNumber = 0x40; // 0 = none
inline constexpr uint16_t PlayerModeFlag = 0x42;
inline constexpr uint16_t ActivePlayer = 0x44;         // the pad that steers when PlayerModeFlag is 2
inline constexpr uint16_t CurrentSpriteSlot = 0x82;
inline constexpr uint16_t SpawnedSpriteSlot = 0x86;
inline constexpr uint16_t OamWritePointer = 0x8E;

inline constexpr uint16_t OamShadowBuffer = 0x0200;    // 544 bytes: 512 of entries, 32 of high table
inline constexpr uint16_t JoypadState = 0x0500;        // held 1, held 2, new 1, new 2
inline constexpr uint16_t ControllingPadHeld = 0x050E;
inline constexpr uint16_t ControllingPadNew = 0x0510;
inline constexpr uint16_t InidispShadow = 0x051A;      // brightness word, $000F = full
inline constexpr uint16_t SoundStartedFlag = 0x0525;
inline constexpr uint16_t PadHelpOptions = 0x056B;     // non-zero: in the pad-per-hero mode the other pad helps
inline constexpr uint16_t ActiveHeroSelector = 0x056F;
inline constexpr uint16_t GameStateFlags = 0x0579;     // bit 6 ($0040): paused
inline constexpr uint16_t SpritePassFlags = 0x1929;
inline constexpr uint16_t FadeState = 0x1DF1;
inline constexpr uint16_t LevelFlags = 0x1E15;         // bit 2 ($0004): per-line window around a sprite

// Bit masks of the words above.
inline constexpr uint16_t kGameStatePaused = 0x0040;
inline constexpr uint16_t kLevelFlagSpriteWindow = 0x0004;

} // namespace wram
