// WRAM names: the camera zones of the tracking camera and the per-frame and new-game steps of bank
// $B8 (the element array's words: wram/element_array.h).
// Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t LevelNumber = 0x30;            // the current entrance's level (byte table $B8:B41D)
inline constexpr uint16_t CameraZoneTableBase = 0x58;    // zone step: the active table's base in bank $B8
inline constexpr uint16_t CameraZoneCursor = 0x5A;       // zone step: offset of the next link byte
inline constexpr uint16_t CameraZoneListEnd = 0x5C;      // zone step: end of the current zone's links
inline constexpr uint16_t CameraZoneNeighbour = 0x5E;    // zone step: the link's neighbour, 2 x zone number
inline constexpr uint16_t CameraZoneBox = 0x50;          // x min, x max, y min, y max (dp $50-$56)
inline constexpr uint16_t CameraZoneProgress = 0x4C;     // edge steps: how far into the overlap
inline constexpr uint16_t CameraZoneOverlap = 0x4E;      // edge steps: the overlap's length
inline constexpr uint16_t DrawOrderKeyScratch = 0x6C;    // exchange pass: key of the entry examined last

inline constexpr uint16_t DrawOrderKey = 0x0A7D;         // slot words: the draw-order key
inline constexpr uint16_t SavedSpriteType = 0x1665;      // slot words: type kept over one OAM pass
inline constexpr uint16_t CameraTargetY = 0x1A50;        // the tracking camera's target top edge
inline constexpr uint16_t CameraTargetX = 0x1A5E;        // the tracking camera's target left edge
inline constexpr uint16_t CameraSpanIndex = 0x1AF9;      // number of the current CameraSpan record of the entrance's list
inline constexpr uint16_t CameraFollowShifts = 0x1B1D;   // CameraState: the vertical follow's two halving counts ($1B1D, $1B1F)
inline constexpr uint16_t CameraLowerBoundX = 0x1B23;    // CameraState: the level's lowest camera x
inline constexpr uint16_t CameraZoneOffset = 0x1E0F;     // the current camera zone, 2 x zone number
inline constexpr uint16_t CameraLinkGateFlags = 0x1E11;  // only the low byte meets a link's mask
inline constexpr uint16_t CameraZoneSaved = 0x1E12;      // byte: the zone a mask gate last passed in
inline constexpr uint16_t BuddyTokenDisplaySlot = 0x1E27; // 0 none, else the token sprite's slot
inline constexpr uint16_t TokenKindCounters = 0x0571;    // four bytes: the tokens of each kind, cycling 1, 2, 3
inline constexpr uint16_t TimerDisplaySlot = 0x1E2D;     // 0 none, else the timer sprite's slot
inline constexpr uint32_t ColourArrays = 0x7F36B5;       // the first colour array (the level start clears 38 bytes)

// ROM tables of bank $B8 (and the start positions of bank $BC).
inline constexpr uint32_t kCameraZoneTableScene3 = 0xB8AB8C;
inline constexpr uint32_t kCameraZoneTableOther = 0xB8B35F;
inline constexpr uint32_t kEntranceStartPositions = 0xBCBEF0; // x, y per entrance
inline constexpr uint32_t kCameraSpanTable = 0xBC8000;        // CameraSpanTable: per entrance, its CameraSpan list
inline constexpr uint32_t kCameraFollowShiftTable = 0xBCB0B1; // two pairs of halving counts, by flag bit 0
inline constexpr uint32_t kWramClearList = 0xBCB7A0;          // WramClearList: {start, length} entries, end word bit 15
inline constexpr uint32_t kEntranceLevelNumbers = 0xB8B41D;   // one byte per entrance
inline constexpr uint32_t kElementListIndex = 0xB8C0E1;       // one word per level, offsets from itself
inline constexpr uint32_t kElementShapeTablePointer = 0xB8C0DF;
inline constexpr uint32_t kElementColumnMasks = 0xB8B7AD;     // word 2c: the mask of code c

} // namespace wram
