// WRAM names: the minigame controller (sprite type $6C) and its children, namespace
// wram::minigame. The controller's fields are slot words at the controller's slot offset; other
// parts name the same slot addresses after their own types' use ($1029 SpriteState, $152D
// SpriteSubStateWord, $1561 SpriteSubState, $1375-$14F9 sprite_states::TypeParam*, $0C35
// SpriteSurfaceHeight, $0FC1 SpriteHomeX, $1105 AnimTimer, $116D AnimScriptPointer, $1139
// AnimRate, $0B8D SpriteSlideWord). Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram::minigame {

// Controller fields.
inline constexpr uint16_t MinigameState = 0x1029;       // top-level state 0-12 (table $B6:C6F2)
inline constexpr uint16_t MinigameKind = 0x152D;        // sub-controller 0-8 (table $B6:CA77)
inline constexpr uint16_t MinigamePhase = 0x1561;       // the running sub-controller's state
inline constexpr uint16_t ChildLink1 = 0x1375;          // children's slot offsets, 0 = none; before a
inline constexpr uint16_t ChildLink2 = 0x13E9;          // set-up runs some hold init-script addresses
inline constexpr uint16_t ChildLink3 = 0x145D;          // or parameters
inline constexpr uint16_t ChildLink4 = 0x1491;
inline constexpr uint16_t ChildLink5 = 0x14C5;
inline constexpr uint16_t MinigameResult = 0x1209;      // verdict 1 success / 2 failure, or a reporter
inline constexpr uint16_t MinigameParam = 0x14F9;       // set-up parameter, then the report counter
inline constexpr uint16_t MinigameTimer = 0x1105;       // frame countdown (signed)
inline constexpr uint16_t MinigamePick = 0x0FC1;        // the candidate sub-controller B's item sits on
inline constexpr uint16_t MinigameItemSwap = 0x0C35;    // high byte: code to replace (0 = any); low: new code
inline constexpr uint16_t MinigameInterval = 0x116D;    // hop reload value
inline constexpr uint16_t MinigameMinInterval = 0x1139; // lowest hop reload value
inline constexpr uint16_t MinigameDrawCount = 0x0B8D;   // hops still to make
inline constexpr uint16_t MinigameRowScript = 0x11D5;   // init script (bank $B5) of the row children
inline constexpr uint16_t MinigameItemList = 0x10D1;    // number of the item spawner's list
inline constexpr uint16_t MinigameMessage = 0x14C5;     // item-order game: $FF00 + n posts message n
inline constexpr uint16_t MinigameReport = 0x13E9;      // item-order game: bits 0-4 reporter, 14 evaluated, 15 lock
inline constexpr uint16_t MinigameRewardWord = 0x130D;  // item code, or (negative) a reward sprite's init script
inline constexpr uint16_t MinigameRewardItem = 0x1341;  // item code shown for a reward sprite
inline constexpr uint16_t MinigameRespawnDelay = 0x1631; // respawn lanes: delay reloaded into a countdown
inline constexpr uint16_t MinigameRunFlag = 0x0C35;     // colour-ramp sub-controller: 0 = idle

// Children's fields.
inline constexpr uint16_t ParentLink = 0x1375;          // the controller's slot offset
inline constexpr uint16_t ItemDisplayLink = 0x13E9;     // the item display sitting on the child, 0 = none
inline constexpr uint16_t ItemCode = 0x14C5;            // code of the item shown
inline constexpr uint16_t SavedItemFrame = 0x14F9;      // item display: frame kept while hidden
inline constexpr uint16_t ItemOwner = 0x11D5;           // spawned item: the controller's slot offset
inline constexpr uint16_t ItemPhase = 0x13E9;           // spawned item: its phase
inline constexpr uint16_t ItemGroup = 0x1209;           // spawned item: its group number
inline constexpr uint16_t ItemNumber = 0x1209;          // item display: its number in the item order
inline constexpr uint16_t ItemReportTimer = 0x0DED;     // item display: countdown after its report
inline constexpr uint16_t ItemPalette = 0x145D;         // item display: the palette id last given to it
inline constexpr uint16_t BarrelList = 0x14F9;          // barrel: number of its item list (until the aim)
inline constexpr uint16_t BarrelMoveTimer = 0x14F9;     // barrel: move counter from the aim on
inline constexpr uint16_t BarrelItemTimer = 0x1105;     // barrel: item timer; the blink countdown
inline constexpr uint16_t BarrelItemReload = 0x1139;    // barrel: item timer reload of state 7
inline constexpr uint16_t BarrelCursor = 0x116D;        // barrel: byte offset of the next list entry
inline constexpr uint16_t kSettled = 2;                 // a child's state word while it has settled

// Item display (type $6E) fields by their roles in its phases (ItemOwner, ItemNumber and ItemCode
// above name its controller, index and item), and the controller's words it reads and writes.
inline constexpr uint16_t DisplayRadius = 0x1491;       // ring radius, unsigned 8.8
inline constexpr uint16_t DisplayTargetRadius = 0x0F8D; // radius target; the flight's y acceleration
inline constexpr uint16_t DisplayRadiusStep = 0x0EF1;   // radius step per approach (a y speed elsewhere)
inline constexpr uint16_t DisplaySavedRadius = 0x1631;  // target radius kept over a collapse
inline constexpr uint16_t DisplayBlinkCounter = 0x0F59;
inline constexpr uint16_t DisplaySavedFrame = 0x0EBD;   // frame kept while blinked off
inline constexpr uint16_t DisplayBlinkEnable = 0x0DB9;  // ring phase: slow blink while pointed at
inline constexpr uint16_t DisplaySparkles = 0x0DED;     // sparkle countdown in frames
inline constexpr uint16_t DisplayMotion = 0x152D;       // number of its generic motion routine
inline constexpr uint16_t DisplayLeaveDelay = 0x145D;   // delayed leave: frames left (signed)
inline constexpr uint16_t DisplayFlightCount = 0x14F9;  // flight: frames left (signed)
inline constexpr uint16_t DisplayHeroSeenX = 0x0FC1;    // the hero's x and y at the previous follow step
inline constexpr uint16_t DisplayHeroSeenY = 0x0FF5;
inline constexpr uint16_t BunchBananas = 0x1375;        // a banana bunch's count (1 or 10)
inline constexpr uint16_t ResolveCarry = 0x4C;          // dp: the item resolution's entry carry
inline constexpr uint16_t DisplayClaim = 0x13E9;        // controller: $8000 OR the touched display's slot
inline constexpr uint16_t DisplayPointer = 0x1375;      // controller: index of the display pointed at
inline constexpr uint16_t DisplayLeaveBound = 0x145D;   // controller: index bound of the delayed leave
inline constexpr uint16_t DisplayCommand = 0x14C5;      // controller: command (low byte), selector (high)
inline constexpr uint16_t DisplayCommandArg = 0x14F9;   // controller: the argument; the leaving count

// Global words.
inline constexpr uint16_t HeroStateRequest = 0x1E2B;    // request to the hero's state routines (1 or 2)
inline constexpr uint16_t HeroEvent1 = 0x1597;          // event words of the hero slots 2 and 4
inline constexpr uint16_t HeroEvent2 = 0x1599;
inline constexpr uint16_t RowLeft = 0x4C;               // dp: row set-up: children still to place
inline constexpr uint16_t RowStep = 0x4E;               // dp: row set-up: x step
inline constexpr uint16_t RowOffset = 0x50;             // dp: row set-up: x offset of the next child
inline constexpr uint16_t RowSpeed = 0x52;              // dp: row set-up: speed of the next child
inline constexpr uint16_t ItemsLeft = 0x4C;             // dp: item spawner: items still to make, less one
inline constexpr uint16_t GroupMax = 0x4E;              // dp: item spawner: first entry, then highest group
inline constexpr uint16_t MatchCount = 0x4C;            // dp: sub-controller A: matching children
inline constexpr uint16_t SettledCount = 0x4E;          // dp: sub-controller A: settled children
inline constexpr uint16_t LastValue = 0x50;             // dp: sub-controller A: last settled ItemCode
inline constexpr uint16_t ParentArg = 0x4C;             // dp: the parent handed to CODE_B6CD69
inline constexpr uint16_t PaletteRequestId = 0x8C;      // dp: the palette id a palette change obtains

} // namespace wram::minigame
