// Names of the game's WRAM words and tables, one name per address. Direct-page
// words are offsets from D = 0 (WRAM $7E:0000 + offset); absolute words below
// $2000 are reached through the low-WRAM mirror of the system banks; long
// addresses carry their bank. Routine files and tests use these names rather
// than bare addresses.
#pragma once

#include <cstdint>

namespace wram {

// ---- Direct page -----------------------------------------------------------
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

// ---- Absolute words (low WRAM) ----------------------------------------------
inline constexpr uint16_t OamShadowBuffer = 0x0200;    // 544 bytes: 512 of entries, 32 of high table
inline constexpr uint16_t JoypadState = 0x0500;        // held 1, held 2, new 1, new 2
inline constexpr uint16_t ControllingPadHeld = 0x050E;
inline constexpr uint16_t ControllingPadNew = 0x0510;
inline constexpr uint16_t InidispShadow = 0x051A;      // brightness word, $000F = full
inline constexpr uint16_t SoundStartedFlag = 0x0525;
inline constexpr uint16_t ActiveHeroSelector = 0x056F;
inline constexpr uint16_t GameStateFlags = 0x0579;     // bit 6 ($0040): paused
inline constexpr uint16_t SpritePassFlags = 0x1929;
inline constexpr uint16_t FadeState = 0x1DF1;
inline constexpr uint16_t LevelFlags = 0x1E15;         // bit 2 ($0004): per-line window around a sprite

// Bit masks of the words above.
inline constexpr uint16_t kGameStatePaused = 0x0040;
inline constexpr uint16_t kLevelFlagSpriteWindow = 0x0004;

// ---- Tilemap streaming and camera ------------------------------------------
inline constexpr uint16_t ScratchPointer = 0x4C;        // dp word: the builders' map read pointer
inline constexpr uint16_t ScratchWords = 0x4E;          // dp words $4E, $50: metatile column offsets
inline constexpr uint16_t LevelMapPointers = 0xD3;      // dp: map address, $D5 map bank, $D6 metatile set bank
inline constexpr uint16_t LevelMapBank = 0xD5;
inline constexpr uint16_t CameraX = 0x088B;             // CameraState: whole pixels, also the BG1 scroll shadow
inline constexpr uint16_t CameraY = 0x0895;
inline constexpr uint16_t TilemapStreamState = 0x08A1;  // section offset (0 or $C0)
inline constexpr uint16_t StreamedColumnX = 0x08A3;     // camera x & $FFF8 at the last column upload
inline constexpr uint16_t StreamedRowY = 0x08A7;        // camera y & $FFF8 at the last row upload
inline constexpr uint16_t TilemapRowBuffers = 0x08AD;
inline constexpr uint16_t TilemapColumnBuffers = 0x092D;
inline constexpr uint16_t TilemapBuildScratch = 0x0A2D; // 36 words
inline constexpr uint16_t StreamDirectionX = 0x0A75;    // the frame's signed horizontal camera step
inline constexpr uint16_t StreamDirectionY = 0x1A5B;    // the frame's signed vertical camera step
inline constexpr uint16_t TerrainHandlerPointer = 0x1B0F;
inline constexpr uint16_t MetatileSetAddress = 0x1B11;
inline constexpr uint16_t TilemapVramBase = 0x1B13;
inline constexpr uint16_t SpriteGfxDmaQueue = 0x170D;  // fill offset, then 32 entries of 8 bytes from $170F

} // namespace wram
