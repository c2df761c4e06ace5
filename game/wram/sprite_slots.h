// WRAM names: sprite slots, palettes, VRAM blocks and placement (bank $BD services), namespace
// wram::sprite_slots. Addresses as in wram/shared.h.
#pragma once

#include "wram/sprite_tables.h"

#include <cstdint>

namespace wram::sprite_slots {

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
// The level object scanner (ScannerState, SectionState); PlacementFlags above
// is its PlacementUsedFlags.
inline constexpr uint16_t CurrentCursor = 0xA0;         // dp: placement index, current section
inline constexpr uint16_t PendingCursor = 0xA2;         // dp: placement index, pending section; 0 none
inline constexpr uint16_t EntryIndex = 0xA4;            // dp: placement index of the entry dispatched
inline constexpr uint16_t SectionStateWord = 0x1E03;    // low byte section s, high byte s + 1; 0 no sections
inline constexpr uint16_t SectionPointer = 0x1E05;      // the pending SectionBoundary; 0 none
inline constexpr uint16_t SectionCurrent = 0x1E07;      // first index of the current section
inline constexpr uint16_t SectionPending = 0x1E09;      // first index of the pending section
inline constexpr uint16_t SectionLimit = 0x1E0B;        // last index of the current section
inline constexpr uint16_t SectionPendingLimit = 0x1E0D; // last index of the pending section
inline constexpr uint16_t VramBlocks = 0x1A6F;          // owner words, by block offset
inline constexpr uint16_t PaletteUploadQueue = 0x1A8F;  // 16 records of 4 bytes
inline constexpr uint16_t PaletteQueueRead = 0x1ACF;
inline constexpr uint16_t PaletteQueueWrite = 0x1AD1;
inline constexpr uint16_t PaletteIds = 0x1AD3;          // by entry offset 0..14
inline constexpr uint16_t PaletteCounts = 0x1AE3;
inline constexpr uint16_t PaletteFailId = 0x1E35;
inline constexpr uint16_t PaletteFailTimer = 0x1E3D;

} // namespace wram::sprite_slots
