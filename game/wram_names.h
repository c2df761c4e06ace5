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

// ---- Animation engine -------------------------------------------------------
inline constexpr uint16_t ScratchPointer = 0x4C;       // word: address of the zone list chosen
inline constexpr uint16_t RoutinePointer = 0x7A;       // three bytes: routine address and bank ($7D receives a spill)
inline constexpr uint16_t HeroIndex = 0x84;            // 0 first hero, 2 second hero
inline constexpr uint16_t AnimCallScriptPos = 0x8A;    // script position a long call expects afterwards
inline constexpr uint16_t HeroInputWords = 0x0512;     // first word pair: slot offset of the hero's mount
inline constexpr uint16_t SpriteXPos = 0x0B19;         // slot words (indexed by the slot offset)
inline constexpr uint16_t SpriteYPos = 0x0BC1;
inline constexpr uint16_t SpriteAttributes = 0x0C69;   // bit 14 horizontal flip
inline constexpr uint16_t SpriteFrame = 0x0D11;        // display frame number
inline constexpr uint16_t SpriteType = 0x0D45;
inline constexpr uint16_t SpriteXSpeed = 0x0E89;
inline constexpr uint16_t SpriteXTargetSpeed = 0x0F25;
inline constexpr uint16_t SpriteState = 0x1029;
inline constexpr uint16_t AnimNumber = 0x10D1;
inline constexpr uint16_t AnimTimer = 0x1105;
inline constexpr uint16_t AnimRate = 0x1139;
inline constexpr uint16_t AnimScriptPointer = 0x116D;
inline constexpr uint16_t SpriteSurface = 0x1209;      // bit 7 compared with the x speed's sign
inline constexpr uint16_t SpriteControl = 0x1271;      // bit 15: script routines leave the sprite alone
inline constexpr uint16_t SpriteCollisionFlags = 0x12A5; // bit 0 on the ground
inline constexpr uint16_t AnimRoutineBank = 0x130D;    // per-frame routine bank (low byte), 0 = none
inline constexpr uint16_t AnimRoutineAddress = 0x1341;
inline constexpr uint16_t SpriteWorkWord = 0x145D;
inline constexpr uint16_t PosePhase = 0x14F9;
inline constexpr uint16_t HeroFlags = 0x1699;          // hero words, indexed by HeroIndex
inline constexpr uint16_t HeroFrameStamp = 0x16A1;
inline constexpr uint16_t HeroActionStamp = 0x16A9;
inline constexpr uint16_t HeroAnimation = 0x16AD;
inline constexpr uint16_t HeroAction = 0x16E5;
inline constexpr uint16_t HeroHeldButtons = 0x16ED;
inline constexpr uint16_t HeroSpeed = 0x16F1;
inline constexpr uint16_t HeroLinkedSlot = 0x16F5;

// ---- Sprite slots, palettes, VRAM blocks and placement (bank $BD services) ----
namespace sprite_slots {
inline constexpr uint16_t YReference = 0x4A;
inline constexpr uint16_t ScannerLeft = 0xEF;           // scanner window, left edge
inline constexpr uint16_t ScannerRight = 0xF1;          // scanner window, right edge
inline constexpr uint16_t SpritePassCountdown = 0x0535;
inline constexpr uint16_t CameraX = 0x088B;
inline constexpr uint16_t CameraY = 0x0895;
inline constexpr uint16_t Pose = 0x0AE5;                // word arrays of the slot table, by slot offset
inline constexpr uint16_t PosX = SpriteXPos;
inline constexpr uint16_t PosY = SpriteYPos;
inline constexpr uint16_t Attr = SpriteAttributes;
inline constexpr uint16_t Type = SpriteType;
inline constexpr uint16_t GraceReload = 0x14C5;
inline constexpr uint16_t GraceCounter = PosePhase;  // the off-screen grace counter of the minecart sprites
inline constexpr uint16_t PlacementIndex = 0x15FD;
inline constexpr uint16_t PlacementFlags = 0x192B;      // one byte per entry number
inline constexpr uint16_t VramBlocks = 0x1A6F;          // owner words, by block offset
inline constexpr uint16_t PaletteUploadQueue = 0x1A8F;  // 16 records of 4 bytes
inline constexpr uint16_t PaletteQueueRead = 0x1ACF;
inline constexpr uint16_t PaletteQueueWrite = 0x1AD1;
inline constexpr uint16_t PaletteIds = 0x1AD3;          // by entry offset 0..14
inline constexpr uint16_t PaletteCounts = 0x1AE3;
inline constexpr uint16_t PaletteFailId = 0x1E35;
inline constexpr uint16_t PaletteFailTimer = 0x1E3D;
} // namespace sprite_slots

// ---- Tilemap streaming and camera ------------------------------------------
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

// ---- Frame routines, pause handler and VBlank handlers of the level screens ----
inline constexpr uint16_t QueuedSoundRequest = 0xFC;   // bit 15: pending; low byte: the effect
inline constexpr uint16_t PauseExitEntrance = 0x0563;  // entrance a pause exit goes to
inline constexpr uint16_t BandScrollTable = 0x0697;   // HDMA table, 3-byte entries (line count, word)
inline constexpr uint16_t ShakeOffsetY = 0x1AF7;      // signed vertical screen-shake offset
inline constexpr uint16_t DmaEnableShadow = 0x1B03;   // low byte: MDMAEN; high byte: HDMAEN
inline constexpr uint16_t PauseDelayTimer = 0x1E33;    // signed: paused frames before Start/Select count
inline constexpr uint16_t LevelReturnSave = 0x0559;   // five words saved at level leave
inline constexpr uint16_t EntranceFlags = 0x0583;     // progress bytes, one per entrance
inline constexpr uint32_t MinecartSoundMemo = 0x7F3769; // the minecart routine's last sound request
inline constexpr uint16_t kLevelFlagCameraUpdate = 0x0020; // LevelFlags bit 5: the camera update, else the player-tracking camera


// ---- VBlank handlers, joypad, OAM and HUD pass, palette queue, record panel ----
inline constexpr uint16_t GameFlowStep = 0x0508;         // step word of the scripted game-flow sequence
inline constexpr uint16_t HudCounterDigits = 0x0529;     // shown count; $052B-$052D units, tens, hundreds
inline constexpr uint16_t HudCounterUnits = 0x052B;
inline constexpr uint16_t HudCounterTimer = 0x052F;      // frames the banana counter stays on screen
inline constexpr uint16_t HudCounterAttr = 0x0531;       // tile-word bits of the counter's sprites, 0 until obtained
inline constexpr uint16_t BananaCount = 0x057B;
inline constexpr uint16_t LetterFlags = 0x057F;          // bits 0-3 collected, bits 8-11 display sprite spawned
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

// ---- Sprite physics and sprite-frame drawers ----------------------------------
inline constexpr uint16_t PreMovePosition = 0x2C;      // pixel word of the axis moved last, before the move
inline constexpr uint16_t MoveWholePart = 0x6C;        // whole part of the speed, sign-extended (moves); saved X (drawers)
inline constexpr uint16_t HighTablePointer = 0x6E;     // drawers: high-table byte index ($6E) and $04 ($6F)
inline constexpr uint16_t ScratchPosition = 0x76;      // surface height of the ledge test
inline constexpr uint16_t TerrainSurfaceAttr = 0x9C;   // surface attribute word left by the terrain query
inline constexpr uint16_t TerrainAttr = 0x9E;          // tile attribute word left by the terrain query; bit 5 inverted sense
inline constexpr uint16_t SpritePassCountdown = 0x0535;
inline constexpr uint16_t SpriteSurfaceHeight = 0x0C35;
inline constexpr uint16_t SpriteXFraction = 0x0DB9;
inline constexpr uint16_t SpriteYFraction = 0x0E21;
inline constexpr uint16_t SpriteYSpeed = 0x0EF1;
inline constexpr uint16_t SpriteXRateIndex = 0x11D5;
inline constexpr uint16_t SpriteSurfaceDistance = 0x1631;
inline constexpr uint16_t HeroGravity = 0x16F9;        // hero's own gravity amount, used while bit 1 of HeroFlags is set

// ---- Sprite hitboxes, overlap searches, the drawing pass (bank $BB) and hero contact (bank $BE) ----
inline constexpr uint16_t SpriteFlagWord = 0x109D;        // bit 1: a hero rebounds off the sprite
inline constexpr uint16_t SpriteEvent = 0x1595;
inline constexpr uint16_t SpriteEventSource = 0x15C9;  // slot that caused the event
inline constexpr uint16_t HeroTimer = 0x16D5;            // hero word, indexed by HeroIndex
namespace hitbox {
inline constexpr uint16_t OtherSpriteSlot = 0x88;  // walk cursor; the slot found, or 0
inline constexpr uint16_t LowX = 0xA6;             // HitboxScratch: the tested box
inline constexpr uint16_t HighY = 0xA8;
inline constexpr uint16_t HighX = 0xAA;
inline constexpr uint16_t LowY = 0xAC;
inline constexpr uint16_t CandLowX = 0xAE;         // the candidate box built last
inline constexpr uint16_t CandHighY = 0xB0;
inline constexpr uint16_t CandHighX = 0xB2;
inline constexpr uint16_t CandLowY = 0xB4;
inline constexpr uint16_t Owner = 0xB6;            // slot the searches skip
inline constexpr uint16_t ClassMask = 0xB8;
inline constexpr uint16_t CollisionClass = 0x11A1; // slot words
} // namespace hitbox

} // namespace wram
