// WRAM names: speed approach and sprite support routines (banks $BF, $BD, $BC): follow path,
// placement bits, resume entrances and world-map links. Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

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
inline constexpr uint16_t FollowStateWord = 0x1915;    // 3 when the follower takes its spot
inline constexpr uint16_t FollowFlags = 0x1917;        // bit 0 ring overflow, 1/2 stepped in the air/on the ground, 3 walking, 5 step request
inline constexpr uint16_t FollowTargetSpeedCopy = 0x1919; // the active hero's words copied every recording pass
inline constexpr uint16_t FollowSpeedCopy = 0x191B;
inline constexpr uint16_t FollowGroundDistanceCopy = 0x191D;
inline constexpr uint16_t FollowAnimCopy = 0x191F;
inline constexpr uint16_t FollowTrailAnim = 0x1921;    // hero animation of the trail entry reached last
inline constexpr uint16_t FollowMark = 0x1925;         // a write-index value, or $FFFF for no mark
inline constexpr uint16_t FollowSpotIndex = 0x1927;    // FollowPathWriteIndex when the follower took its spot
inline constexpr uint16_t PlacementUsedBits = 0x1A2B;  // one bit per placement entry
inline constexpr uint32_t ResumeEntranceTable = 0x7EF9FC; // byte per progress index
inline constexpr uint32_t CompletingHeroTable = 0x7EFAFC; // byte per progress index: 0, 1 or 2
inline constexpr uint32_t NewMapLinks = 0x7EFBFC;      // four from bytes, then the four to bytes
inline constexpr uint32_t MapLinkTable = 0x7EFC00;     // four neighbour bytes per node

} // namespace wram
