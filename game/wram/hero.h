// WRAM names: the hero words: the hero index and the words indexed by it. Addresses as in
// wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t PadHeldButtons = 0x7E;       // held buttons of the pad steering the running hero
inline constexpr uint16_t PadNewButtons = 0x80;        // its newly pressed buttons (both set by Player_ProcessInput)
inline constexpr uint16_t HeroIndex = 0x84;            // 0 first hero, 2 second hero
inline constexpr uint16_t HeroPendingWord = 0xBA;      // the hero's word $16FD of this frame, copied by CODE_BF84A8
inline constexpr uint16_t HeroInputWords = 0x0512;     // first word pair: slot offset of the hero's mount
                                                       // (HeroMountWords: $0512/$0514 the ridden slots,
                                                       // $0516 the ridden type, $0518 the word after it)
inline constexpr uint16_t HeroFlags = 0x1699;          // hero words, indexed by HeroIndex
inline constexpr uint16_t HeroFrameStamp = 0x16A1;
inline constexpr uint16_t HeroPressStamp = 0x16A5;       // FrameCounter when button B was last pressed
inline constexpr uint16_t HeroActionStamp = 0x16A9;
inline constexpr uint16_t HeroAnimation = 0x16AD;
inline constexpr uint16_t HeroTargetX = 0x16B9;        // the point the steering moves the hero toward
inline constexpr uint16_t HeroTargetY = 0x16BD;
inline constexpr uint16_t HeroSavedXSpeed = 0x16C1;    // speeds at the moment the hero drops out
inline constexpr uint16_t HeroSavedYSpeed = 0x16C5;
inline constexpr uint16_t HeroFollowEvent = 0x16CD;     // bit 0 goes into the next recorded trail point
inline constexpr uint16_t HeroBlinkCount = 0x16D1;     // blink countdown, 0 = not blinking
inline constexpr uint16_t HeroSavedFrame = 0x16D9;     // frame shown and restored while blinking
inline constexpr uint16_t HeroRunStamp = 0x16DD;       // FrameCounter of the latest run-path frame
inline constexpr uint16_t HeroPrevRunStamp = 0x16E1;   // the run stamp before that frame's update
inline constexpr uint16_t HeroAction = 0x16E5;
inline constexpr uint16_t HeroNewButtons = 0x16E9;     // copy of PadNewButtons for the hero's record
inline constexpr uint16_t HeroHeldButtons = 0x16ED;    // copy of PadHeldButtons for the hero's record
inline constexpr uint16_t HeroSpeed = 0x16F1;
inline constexpr uint16_t HeroLinkedSlot = 0x16F5;
inline constexpr uint16_t HeroBounceWord = 0x1701;       // cleared when a sprite bounces the hero
inline constexpr uint16_t HeroInputSet = 0x180F;       // action index of the running hero state (ActionIndex)
inline constexpr uint16_t HeroSwitchLatch = 0x1917;    // bit 6: a hero switch was made while Select is held
inline constexpr uint16_t HeroAttachedSlot = 0x1B01;   // slot offset of the sprite the hero is attached to
inline constexpr uint16_t VerticalRopeContact = 0x1AFD; // slot offset of the vertical rope that last found the active hero within reach
inline constexpr uint16_t SwingingRopeContact = 0x1AFF; // slot offset of the swinging rope that last found the active hero within reach
inline constexpr uint16_t RopeRiderOffset = 0x1923;     // the active hero's offset as the swinging rope's hand-over keeps it
inline constexpr uint16_t CameraOffsetX = 0x1A69;       // added to the camera's horizontal target; set by hero states and platform landings
inline constexpr uint16_t PlatformCarrier = 0x1AFB;     // low byte: the platform carrying a hero in this pass; high byte: the last pass's
inline constexpr uint16_t LastSwingingRope = 0x1B3B;    // slot offset of the swinging rope whose main routine ran last
inline constexpr uint16_t HeroVerticalReference = 0x1B21; // kept from the hero's y by its physics step (item caches read it)
inline constexpr uint16_t HeroSwitchResult = 0x1E19;   // 1 when the input step switched the heroes

} // namespace wram
