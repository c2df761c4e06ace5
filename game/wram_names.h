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

// ---- Sound driver interface and the glyph cell writers of bank $80 ----------
inline constexpr uint16_t SampleDirectoryPointer = 0x04; // sound-CPU address of the next directory entry
inline constexpr uint16_t SampleDataPointer = 0x06;      // sound-CPU address of the next sample's data
inline constexpr uint16_t SampleDirectoryEntry = 0x08;   // two words: start address, loop address
inline constexpr uint16_t SampleLoopOffset = 0x0C;
inline constexpr uint16_t SampleLength = 0x0E;
inline constexpr uint16_t SampleIndexCounter = 0x10;     // directory index the next sample gets
inline constexpr uint16_t SampleListPointer = 0x12;      // long pointer: word at $12, bank word at $14
inline constexpr uint16_t SongSampleBase = 0x16;         // three words: directory, data, index
inline constexpr uint16_t UploadByteCount = 0x4F;        // word: bytes a block transfer sends
inline constexpr uint16_t TextVramAddress = 0x6C;        // VRAM word address of the next glyph cell
inline constexpr uint32_t SampleIndexTable = 0x7E7000;   // 255 bytes: directory index of each sample id
inline constexpr uint32_t GameRecordValue = 0x7F2097;    // word of the game record the number line shows

// ---- Sound-effect requests, random steps, terrain collision B, hero palettes,
// contact reaction, save-RAM signature and two-player records ----------------
inline constexpr uint16_t SlopeClassLimit = 0xF3;        // steeper surface classes are walls
inline constexpr uint16_t SoundEffectWord = 0xF5;        // effect word of the last sound request
inline constexpr uint16_t ProbeHeight = 0x92;            // surface height of the last horizontal probe
inline constexpr uint16_t SramSignatureIndex = 0x0567;   // 0, 2 or 4: which save-RAM signature
inline constexpr uint16_t LivesCounter = 0x0575;
inline constexpr uint16_t SpriteHomeX = 0x0FC1;          // slot words: position recorded at a strike
inline constexpr uint16_t SpriteHomeY = 0x0FF5;
inline constexpr uint16_t SpriteCountdown = 0x1375;      // slot word: lifetime of the star effect
inline constexpr uint16_t SpriteAheadSurface = 0x1491;   // slot word: surface code 16 pixels ahead
inline constexpr uint16_t HitChainCount = 0x1E17;        // hits of the current chain, 0 to 7
inline constexpr uint16_t PublishedAttributes = 0x1E23;  // attribute word of the type-$40 sprite
inline constexpr uint32_t ContactEffectCount = 0x7F3775; // non-zero: the contact reaction is off
inline constexpr uint32_t PlayerStateRecords = 0x7F2331; // two records of 548 bytes
inline constexpr uint32_t MapScreenBuffers = 0x7EF9FC;   // the first 256 bytes are kept in the records
inline constexpr uint32_t MapScreenWords = 0x7EFBFC;     // four words kept across CODE_B89256

// ---- Speed approach and sprite support routines (banks $BF, $BD, $BC) ---------
inline constexpr uint16_t SpriteYTargetSpeed = 0x0F8D;
inline constexpr uint16_t SlopeSpeedOffset = 0x123D;   // added to the x target speed by the far approach
inline constexpr uint16_t ResumeValue = 0x2E;          // dp: the entrance a checkpoint records
inline constexpr uint16_t SavedPlacementEntrance = 0x0537; // entrance whose used bits are saved, 0 = none
inline constexpr uint16_t PlacementUsedCopy = 0x0539;  // 32 bytes: saved PlacementUsedBits
inline constexpr uint16_t ProgressEventWord = 0x057D;  // bit 4: a level was finished for the first time
inline constexpr uint16_t PrevPathX = 0x0FC1;          // slot words: a hero's previous path position
inline constexpr uint16_t PrevPathY = 0x0FF5;
inline constexpr uint16_t FollowPathReadIndex = 0x1811; // FollowPathBuffer: ring of 32 entries
inline constexpr uint16_t FollowPathWriteIndex = 0x1813;
inline constexpr uint16_t FollowPathX = 0x1815;
inline constexpr uint16_t FollowPathY = 0x1855;
inline constexpr uint16_t FollowPathStatus = 0x1895;
inline constexpr uint16_t FollowPathAnim = 0x18D5;
inline constexpr uint16_t PlacementUsedBits = 0x1A2B;  // one bit per placement entry
inline constexpr uint32_t ResumeEntranceTable = 0x7EF9FC; // byte per progress index
inline constexpr uint32_t CompletingHeroTable = 0x7EFAFC; // byte per progress index: 0, 1 or 2
inline constexpr uint32_t NewMapLinks = 0x7EFBFC;      // four from bytes, then the four to bytes
inline constexpr uint32_t MapLinkTable = 0x7EFC00;     // four neighbour bytes per node
namespace map_links {
inline constexpr uint16_t FromNode = ScratchPosition;     // dp $76: the node whose list receives a link
inline constexpr uint16_t ToNode = ScratchPosition + 2;   // dp $78: the node added to it
} // namespace map_links
namespace follow_fill {                                    // the fill's loop state in the shared scratch words
inline constexpr uint16_t StepX = ScratchPointer;         // dp $4C
inline constexpr uint16_t StepY = ScratchWords;           // dp $4E
inline constexpr uint16_t StartX = ScratchWords + 2;      // dp $50
inline constexpr uint16_t StartY = ScratchWords + 4;      // dp $52
inline constexpr uint16_t SumX = ScratchWords + 6;        // dp $54
inline constexpr uint16_t SumY = ScratchWords + 8;        // dp $56
inline constexpr uint16_t Anim = ScratchPosition;         // dp $76
} // namespace follow_fill

// ---- Level-name sprites, WRAM clear, per-entrance dispatchers, upload lists, fills, songs, presets ----
inline constexpr uint16_t PresetTargetWord = 0xBC;      // dp word: the register preset entry's target
inline constexpr uint16_t SequenceStepTable = 0x050A;   // step table address of the running scripted sequence
inline constexpr uint16_t SongPlayingFlag = 0x051D;     // 1 while a started song plays
inline constexpr uint16_t LoadedSongNumber = 0x0521;    // song whose sample set was sent last; $FFFF none
inline constexpr uint16_t CurrentSongNumber = 0x0523;   // song started last; 0 after a stop
inline constexpr uint16_t TextSetOffset = 0x0567;       // even offset into the level-name set table
inline constexpr uint16_t CameraXCompanion = 0x0889;    // CameraState word beside the camera x
inline constexpr uint16_t CameraYCompanion = 0x0897;    // CameraState word beside the camera y
inline constexpr uint16_t RegisterPresetNumber = 0x1B15; // byte: the register preset list applied last
inline constexpr uint16_t StoredSongNumber = 0x1E37;    // song CODE_B991A2 starts; 10 = no change
inline constexpr uint32_t TilemapCopyBuffer = 0x7E2000; // read-back tilemap of the initial fills
inline constexpr uint32_t DecompressBuffer = 0x7E79FC;  // decompressor output: a packed upload-list entry, save record staging

// ---- Save files, world-map tables and diagnostic readouts (bank $B8) ----------
inline constexpr uint16_t CollectedLetterFlags = 0x057F; // one bit per collected letter
inline constexpr uint16_t SaveFileNumber = 0x0581;       // the save file in play, 0-2
inline constexpr uint16_t ItemCacheSpawnCount = 0x0683;  // item-0 releases of the item cache, 0-7
inline constexpr uint16_t OverlapCentreX = 0x1B07;
inline constexpr uint16_t OverlapCentreY = 0x1B09;
inline constexpr uint16_t ScannerDelay = 0x1E13;
inline constexpr uint16_t ProgressReadoutTimer = 0x1E3B; // signed: the readout runs while not negative
inline constexpr uint16_t SelectedSpriteSlot = 0x1E45;
inline constexpr uint32_t MapProgressTable = 0x7EF9FC;   // one byte per map point
inline constexpr uint32_t MapPointMarkTable = 0x7EFAFC;  // one mark byte per map point
inline constexpr uint32_t SaveLoadBuffer = 0x7F2089;     // the 278-byte record loaded last

} // namespace wram
