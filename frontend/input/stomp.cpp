// Stomp detector: infers from WRAM, around one game frame, that the hero the
// game was running bounced off an enemy (received the fixed bounce speed).
// It only reads WRAM.
#include "input/stomp.h"

#include "util/le_bytes.h"

namespace {

// WRAM offsets ($7E:xxxx is offset xxxx of the 128 KiB work RAM).
constexpr uint32_t kCurrentSpriteSlot = 0x0082;   // low byte: slot offset being run
constexpr uint32_t kSpriteType = 0x0D45;
constexpr uint32_t kSpriteVerticalSpeed = 0x0EF1;   // signed 8.8
constexpr uint32_t kSpriteState = 0x1029;

constexpr int kFirstSlot = 2;
constexpr int kLastSlot = 0x4E;
constexpr int kStateBounce = 1;
constexpr uint16_t kBounceSpeedSlot2 = 0x0720;
constexpr uint16_t kBounceSpeedOther = 0x0880;

uint16_t slot_word(const uint8_t* wram, uint32_t table, int slot) {
    return get_u16(wram + table + uint32_t(slot));
}

}  // namespace

void stomp_probe_before(StompProbe* probe, const uint8_t* wram) {
    *probe = StompProbe{};
    if (!wram) return;
    const int slot = wram[kCurrentSpriteSlot];
    if ((slot & 1) || slot < kFirstSlot || slot > kLastSlot) return;
    const uint16_t type = slot_word(wram, kSpriteType, slot);
    if (type != 1 && type != 2) return;
    probe->type = type;
    probe->state = slot_word(wram, kSpriteState, slot);
    probe->speed = int16_t(slot_word(wram, kSpriteVerticalSpeed, slot));
    probe->slot = slot;
    probe->valid = 1;
}

bool stomp_probe_after(const StompProbe* probe, const uint8_t* wram) {
    if (!wram || !probe->valid || probe->state != kStateBounce || probe->speed >= 0) return false;
    const int slot = probe->slot;
    if (wram[kCurrentSpriteSlot] != slot) return false;
    if (slot_word(wram, kSpriteType, slot) != probe->type) return false;
    if (slot_word(wram, kSpriteState, slot) != kStateBounce) return false;
    const uint16_t bounce = slot == 2 ? kBounceSpeedSlot2 : kBounceSpeedOther;
    return slot_word(wram, kSpriteVerticalSpeed, slot) == bounce;
}
