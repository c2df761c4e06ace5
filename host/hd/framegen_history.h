// Frame-generation history: the frame records of the newest emulated frames
// and the sixteen pose-history entries that in-between frames are built from,
// with the lookups and WRAM readers the later stages share.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int kFramegenMaxWidth = 342;
constexpr int kFramegenRows = 224;
constexpr int kFramegenLines = 225;
constexpr int kFramegenPlane = kFramegenMaxWidth * kFramegenRows;
constexpr int kFramegenRecords = 3;
constexpr int kFramegenHistory = 16;
constexpr int kFramegenActorSlots = 25;
constexpr int kFramegenHashBuckets = 512;

struct DecodedSprite {
    int16_t x;
    int16_t y;
    uint16_t attr;  // tile number low byte, attribute byte high
    uint8_t size;   // square side in pixels
    int16_t next;   // next sprite of the same hash chain, -1 at the end
};

struct ActorSlot {
    uint8_t present;  // id non-zero
    uint16_t id;
    uint16_t pose;
    uint16_t source;
    int32_t x;
    int32_t y;
};

struct FrameRecord {
    uint8_t valid;
    int32_t frame;
    int32_t width;
    int32_t stream_layer;
    uint16_t hscroll[4][kFramegenLines];
    uint16_t vscroll[4][kFramegenLines];
    uint8_t bgmode, obsel, inidisp, tm, ts;
    uint8_t bgsc[4];
    uint16_t nba;  // BG12NBA low byte, BG34NBA high byte
    uint8_t right_margin;
    uint8_t margin_mask_valid;
    uint8_t margin_mask[16];
    uint8_t oam[512];
    uint8_t oam_high[32];
    DecodedSprite sprites[128];
    int16_t sprite_hash_heads[kFramegenHashBuckets];
    ActorSlot actors[kFramegenActorSlots];
    int32_t camera_x, camera_y;
};

struct PoseActor {
    uint16_t id;
    uint16_t source;
    int32_t centre_x;
    int32_t centre_y;
    int32_t depth;
    uint32_t hash;
    uint16_t mask[96][96];
    int32_t x0, y0, x1, y1;
};

struct LineRecord {
    uint16_t cgram[256];
    uint16_t fixed_colour;
    uint16_t window_logic;
    uint32_t window_select;
    uint8_t brightness;
    uint8_t cgadsub;
    uint8_t cgwsel;
    uint8_t tm;
    uint8_t ts;
    uint8_t wh[4];
    int32_t left_bound;
    int32_t right_bound;
    uint8_t sprite_eligible;
};

struct CaptureSet {
    uint16_t main_plane[kFramegenPlane];
    uint16_t sub_plane[kFramegenPlane];
    uint16_t sprite_plane[kFramegenPlane];
    uint16_t layer_planes[3][kFramegenPlane];
    uint16_t layer_hscroll[3][kFramegenRows];
    uint16_t layer_vscroll[3][kFramegenRows];
    uint8_t line_eligible[kFramegenRows];
    LineRecord lines[kFramegenRows];
    uint32_t image[kFramegenPlane];
    uint8_t background_captured;
};

struct PoseHistoryEntry {
    uint32_t sequence;
    int32_t width;
    int32_t sprite_x_offset;
    int32_t margin;
    int32_t frame;
    int32_t camera_x, camera_y;
    int32_t stream_layer;
    uint32_t register_hash;
    uint8_t actors_ready;
    uint8_t inbetween_valid;
    uint8_t synthesized;
    PoseActor actors[kFramegenActorSlots];
    CaptureSet set_a;  // the emulated frame
    CaptureSet set_b;  // the in-between frame that precedes it
};

// The capture state. Buffers exist once capture was first switched on;
// before that every pointer is null.
struct FramegenHistory {
    uint16_t hscroll[4][kFramegenLines];
    uint16_t vscroll[4][kFramegenLines];
    FrameRecord* records;          // kFramegenRecords
    int32_t newest_record;         // 0..2
    int32_t record_count;          // 0..3
    PoseHistoryEntry* entries;     // kFramegenHistory
    int32_t current;               // 0..15
    int32_t length;                // usable synthesized entries, 0..16
    uint32_t sequence_counter;
    uint8_t entry_open;
};

FramegenHistory* framegen_history();

// Frame record `age` frames back from the newest (0 newest), or null when
// fewer records were written since the last reset.
const FrameRecord* framegen_frame_record(int age);

// History length 0, sequence counter 0, no entry open.
void framegen_history_clear();

// The entry of a sequence number, when it is within the usable history and
// its actors and synthesis are done; else null.
PoseHistoryEntry* pose_history_find(uint32_t sequence);

// The entry being filled (the current index), null before the buffers exist.
PoseHistoryEntry* framegen_current_entry();

// Sprite index 0..127 of an equal sprite whose taken mark is clear (the first
// equal one met when all are taken), -1 when none is equal. taken may be null.
int frame_record_find_sprite(const FrameRecord* record, uint16_t attr, int size, int x, int y, const uint8_t* taken);

uint32_t sprite_hash(uint16_t attr, int size, int x, int y);

// Decodes the OAM of a record into its sprite table and hash chains.
void frame_record_decode_sprites(FrameRecord* record);

// The pose log named by QVR1_POSE_LOG, null when not open.
std::FILE* framegen_pose_log();

// WRAM readers: the little-endian word at an address, and the slot arrays.
inline uint16_t framegen_wram_word(const uint8_t* wram, uint32_t address) {
    return static_cast<uint16_t>(wram[address] | wram[address + 1] << 8);
}
inline uint16_t framegen_slot_pose(const uint8_t* w, uint32_t slot) { return framegen_wram_word(w, 0x0AE5 + slot); }
inline uint16_t framegen_slot_x(const uint8_t* w, uint32_t slot) { return framegen_wram_word(w, 0x0B19 + slot); }
inline uint16_t framegen_slot_y(const uint8_t* w, uint32_t slot) { return framegen_wram_word(w, 0x0BC1 + slot); }
inline uint16_t framegen_slot_frame(const uint8_t* w, uint32_t slot) { return framegen_wram_word(w, 0x0D11 + slot); }
inline uint16_t framegen_slot_id(const uint8_t* w, uint32_t slot) { return framegen_wram_word(w, 0x0D45 + slot); }
inline uint16_t framegen_slot_anim(const uint8_t* w, uint32_t slot) { return framegen_wram_word(w, 0x10D1 + slot); }
constexpr uint32_t kFramegenSlotSource = 0x15FD;
