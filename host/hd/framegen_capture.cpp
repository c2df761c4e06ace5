/*
 * Copies PPU state out of the emulator while a frame is drawn, so that later stages can rebuild
 * the frame and place a frame between two real ones. framegen_begin_frame opens the next ring
 * entry, framegen_capture_line fills its two capture sets line by line, and
 * framegen_store_frame_record files the frame's registers, sprites and actors in a second,
 * separate ring. Both rings live in one FramegenHistory, which the background worker also reads,
 * so a reset waits for the worker first. Readers go through framegen_frame_record, by age, or
 * pose_history_find, by sequence number.
 */
#include "framegen_capture.h"

#include "util/env.h"
#include "util/output_file.h"
#include "framegen_background.h"
#include "framegen_history.h"
#include "framegen_pose.h"
#include "framegen_pose_blend.h"
#include "snes/ppu/ppu.h"
#include "ws_rerender.h"

#include <cstdlib>
#include <cstring>

namespace {

struct CaptureModule {
    bool on;
    bool pose_log_read;
    std::FILE* pose_log;
    FramegenHistory h;
};
CaptureModule g_fg = {};

// The history is about 50 MB: it is allocated on the first switch-on and kept
// for the program's life, so a run without frame generation never pays for
// it and nothing is allocated per frame.
void ensure_buffers() {
    FramegenHistory& h = g_fg.h;
    // Each buffer is tested by itself, so a later switch-on retries one whose allocation failed.
    // The zeroed memory leaves every valid flag clear.
    if (!h.records)
        h.records = static_cast<FrameRecord*>(std::calloc(kFramegenRecords, sizeof(FrameRecord)));
    if (!h.entries)
        h.entries = static_cast<PoseHistoryEntry*>(std::calloc(kFramegenHistory, sizeof(PoseHistoryEntry)));
}

// Also covers a failed allocation: capture may be switched on while a buffer is null, and the
// callers then return without work.
bool ready() { return g_fg.on && g_fg.h.records && g_fg.h.entries; }

// Small and large size for each of the eight settings in the top three bits of obsel: setting 3
// with the size bit set reads index 7, which is 32.
constexpr uint8_t kSpriteSizes[16] = {8, 16, 8, 32, 8, 64, 16, 32, 16, 64, 32, 64, 16, 32, 16, 32};

void copy_row(uint16_t* plane, int width, int row, const uint16_t* line, int margin) {
    std::memcpy(plane + row * width, line + kPpuLineOrigin - margin, static_cast<size_t>(width) * 2);
}

// Scrolls are cut to 10 bits, the range in which scroll_diff10 takes differences.
void capture_background(CaptureSet& set, const PpuState* ppu, int row, int width, int margin) {
    copy_row(set.main_plane, width, row, ppu->line_buf[kPpuBufMain], margin);
    copy_row(set.sub_plane, width, row, ppu->line_buf[kPpuBufSub], margin);
    for (int l = 0; l < 3; ++l) {
        copy_row(set.layer_planes[l], width, row, ppu->line_buf[kPpuBufExtra0 + l], margin);
        set.layer_hscroll[l][row] = ppu->hofs[l] & 0x3FF;
        set.layer_vscroll[l][row] = ppu->vofs[l] & 0x3FF;
    }
    // Re-composition stacks whole layers by priority, so a line qualifies only in mode 1, with no
    // window masking BG1 to BG3 and no mosaic on them.
    bool eligible = (ppu->bgmode & 7) == 1 && (ppu->tmw & 7) == 0 && (ppu->tsw & 7) == 0;
    const bool mosaic = (ppu->mosaic >> 4) != 0 && (ppu->mosaic & 7) != 0;
    if (mosaic) eligible = false;
    const bool sub_math = ((ppu->cgwsel >> 4) & 3) != 3 && (ppu->cgwsel & 2) && (ppu->cgadsub & 0x3F);
    // When the sub screen feeds colour math, line_reproduces expects both screens to show the same
    // top layer, which differing layer sets would break.
    if (sub_math && ppu->tm != ppu->ts) eligible = false;
    set.line_eligible[row] = eligible ? 1 : 0;
    set.background_captured = 1;
}

void capture_full(CaptureSet& set, const PpuState* ppu, int row, int width, int margin) {
    copy_row(set.sprite_plane, width, row, ppu->line_buf[kPpuBufSprites], margin);
    LineRecord& r = set.lines[row];
    // The palette and registers are kept per line because a game may change them between lines.
    std::memcpy(r.cgram, ppu->mem.cgram, sizeof r.cgram);
    r.fixed_colour = ppu->fixed_colour;
    r.window_logic = ppu->window_logic;
    r.window_select = ppu->window_sel & 0xFFFFFF;
    r.brightness = ppu->inidisp & 15;
    r.cgadsub = ppu->cgadsub;
    r.cgwsel = ppu->cgwsel;
    r.tm = ppu->tm;
    r.ts = ppu->ts;
    for (int i = 0; i < 4; ++i) r.wh[i] = ppu->window_pos[i];
    // Bounds are plane columns, the right one exclusive. With a margin of 64 and 40 columns drawn
    // on each side they are 24 and 360.
    r.left_bound = margin - ppu->margin_left;
    r.right_bound = margin + ppu->margin_right + 256;
    // Sprites qualify only in mode 1, outside forced blank, without interlace or pseudo-hires, and
    // with no window masking them on either screen.
    r.sprite_eligible = (ppu->bgmode & 7) == 1 && !(ppu->inidisp & 0x80) && (ppu->setini & 0x0B) == 0 &&
                                !(ppu->tmw & 0x10) && !(ppu->tsw & 0x10)
                            ? 1
                            : 0;
}

void read_actors(FrameRecord& r, const uint8_t* wram) {
    for (int s = 0; s < kFramegenActorSlots; ++s) {
        // Slot 0 reads offset 2, so the first word of each table is skipped.
        const uint32_t off = static_cast<uint32_t>(2 * s + 2);
        ActorSlot& a = r.actors[s];
        a.id = framegen_slot_id(wram, off);
        a.present = a.id != 0 ? 1 : 0;
        a.pose = framegen_slot_pose(wram, off);
        a.source = framegen_wram_word(wram, kFramegenSlotSource + off);
        a.x = framegen_slot_x(wram, off);
        a.y = framegen_slot_y(wram, off);
    }
    r.camera_x = framegen_wram_word(wram, 0x088B);
    r.camera_y = framegen_wram_word(wram, 0x0895);
}

} // namespace

FramegenHistory* framegen_history() { return &g_fg.h; }

void framegen_set_capture(bool on) {
    if (on) {
        ensure_buffers();
        ws_rerender_set_line_capture(framegen_capture_line);
    }
    // Runs only on a real change; repeating the current state keeps the history.
    if (on != g_fg.on) framegen_reset_history();
    // Switching capture off ends the background worker (it is joined here, at
    // shutdown and in the tests' resets); a reset of the history only waits for
    // its request, so rewind steps and state loads keep the one thread.
    if (!on) framegen_bg_worker_stop();
    g_fg.on = on;
}

bool framegen_capture_on() { return g_fg.on; }

void framegen_history_clear() {
    FramegenHistory& h = g_fg.h;
    h.length = 0;
    h.sequence_counter = 0;
    h.entry_open = 0;
    actor_motion_table_clear();
}

void framegen_reset_history() {
    // Must come first: a re-composition in flight still reads entries and looks up their
    // neighbours by sequence.
    bg_layer_resample_wait();
    framegen_history_clear();
    FramegenHistory& h = g_fg.h;
    h.record_count = 0;
    if (h.records)
        for (int i = 0; i < kFramegenRecords; ++i) h.records[i].valid = 0;
}

const FrameRecord* framegen_frame_record(int age) {
    const FramegenHistory& h = g_fg.h;
    if (!h.records || age < 0 || age >= h.record_count) return nullptr;
    // Adding the ring size keeps the dividend from going negative when age passes slot 0.
    return &h.records[(h.newest_record + kFramegenRecords - age) % kFramegenRecords];
}

PoseHistoryEntry* framegen_current_entry() { return g_fg.h.entries ? &g_fg.h.entries[g_fg.h.current] : nullptr; }

std::FILE* framegen_pose_log() { return g_fg.pose_log; }

void framegen_begin_frame() {
    if (!ready()) return;
    FramegenHistory& h = g_fg.h;
    if (h.entry_open && !h.entries[h.current].synthesized) {
        // An entry that was never synthesized breaks the timeline.
        h.length = 0;
        actor_motion_table_clear();
    }
    if (!g_fg.pose_log_read) {
        g_fg.pose_log_read = true;
        const char* path = env_value("QVR1_POSE_LOG");
        g_fg.pose_log = output_log_open("framegen", "QVR1_POSE_LOG", path, OutputFileMode::kTruncate);
    }
    h.current = (h.current + 1) % kFramegenHistory;
    PoseHistoryEntry& e = h.entries[h.current];
    // The reused entry keeps its old planes; clearing these flags makes pose_history_find refuse
    // it until it is complete again.
    e.actors_ready = 0;
    e.inbetween_valid = 0;
    e.synthesized = 0;
    e.set_a.background_captured = 0;
    e.set_b.background_captured = 0;
    // Numbering starts at 1 after a clear, so 0 never names an entry.
    e.sequence = ++h.sequence_counter;
    h.entry_open = 1;
}

void framegen_record_line_scroll(const PpuState* ppu, int32_t line) {
    if (!g_fg.on || !ppu || line < 0 || line >= kFramegenLines) return;
    for (int i = 0; i < 4; ++i) {
        g_fg.h.hscroll[i][line] = ppu->hofs[i];
        g_fg.h.vscroll[i][line] = ppu->vofs[i];
    }
}

void framegen_capture_line(const PpuState* ppu, int32_t line, int32_t pass) {
    if (!ready() || !ppu || !g_fg.h.entry_open || line < 1 || line > kFramegenRows || pass < 0) return;
    const int margin = ppu->margin_capacity;
    const int width = 256 + 2 * margin;
    if (width > kFramegenMaxWidth) return;
    PoseHistoryEntry& e = g_fg.h.entries[g_fg.h.current];
    // Passes 0 and 1 fill set A, later ones set B. Odd passes bring the background and even ones
    // sprites and registers, so pass 3 is the background of set B.
    CaptureSet& set = pass <= 1 ? e.set_a : e.set_b;
    const int row = line - 1;
    if (pass & 1)
        capture_background(set, ppu, row, width, margin);
    else
        capture_full(set, ppu, row, width, margin);
}

uint32_t sprite_hash(uint16_t attr, int size, int x, int y) {
    uint32_t h = static_cast<uint32_t>(attr) * 0x9E3779B1u ^ static_cast<uint32_t>(size) * 0x85EBCA6Bu ^
                 (static_cast<uint32_t>(x) & 0xFFFF) * 0xC2B2AE35u ^ (static_cast<uint32_t>(y) & 0xFFFF) * 0x27D4EB2Fu;
    // The low bits of a product depend only on the low bits of its factors, so the high bits are
    // folded in before the mask. The mask reaches every bucket only if their number is a power of
    // two.
    h ^= h >> 15;
    return h & (kFramegenHashBuckets - 1);
}

void frame_record_decode_sprites(FrameRecord* r) {
    for (int16_t& head : r->sprite_hash_heads) head = -1;
    for (int i = 0; i < 128; ++i) {
        const uint8_t* e = r->oam + 4 * i;
        // Four sprites share a high byte, two bits each: bit 8 of x, then the size bit. Sprite 5
        // uses byte 1, shifted by 2.
        const uint8_t high = static_cast<uint8_t>(r->oam_high[i >> 2] >> ((i & 3) * 2));
        int x = e[0] | (high & 1) << 8;
        // A 9-bit x can mean the right margin or a place left of the screen. With a right margin
        // of 64, 330 becomes -182; 300 stays, unless a valid margin mask has the sprite's bit
        // clear, which gives -212.
        if (x >= 256 + r->right_margin)
            x -= 512;
        else if (x >= 256 && r->margin_mask_valid && !((r->margin_mask[i >> 3] >> (i & 7)) & 1))
            x -= 512;
        int y = e[1];
        // Sprites that wrap past the bottom enter from the top: 240 becomes -16.
        if (y >= 224) y -= 256;
        DecodedSprite& s = r->sprites[i];
        s.x = static_cast<int16_t>(x);
        s.y = static_cast<int16_t>(y);
        s.attr = static_cast<uint16_t>(e[2] | e[3] << 8);
        s.size = kSpriteSizes[((r->obsel >> 5) & 7) * 2 + ((high >> 1) & 1)];
        const uint32_t bucket = sprite_hash(s.attr, s.size, x, y);
        // Pushing at the head makes each chain run from the highest sprite index to the lowest.
        s.next = r->sprite_hash_heads[bucket];
        r->sprite_hash_heads[bucket] = static_cast<int16_t>(i);
    }
}

// Returns the first exact match not marked in taken, or the first match of all when every one is
// taken; -1 means none. The fields are compared because different sprites can share a bucket.
int frame_record_find_sprite(const FrameRecord* r, uint16_t attr, int size, int x, int y, const uint8_t* taken) {
    if (!r) return -1;
    int first = -1;
    for (int i = r->sprite_hash_heads[sprite_hash(attr, size, x, y)]; i >= 0; i = r->sprites[i].next) {
        const DecodedSprite& s = r->sprites[i];
        if (s.attr != attr || s.size != size || s.x != x || s.y != y) continue;
        if (!taken || !taken[i]) return i;
        if (first < 0) first = i;
    }
    return first;
}

void framegen_store_frame_record(const PpuState* snapshot, const uint8_t* wram, uint32_t frame, int32_t width,
                                 int32_t stream_layer) {
    if (!ready() || !snapshot || !wram) return;
    FramegenHistory& h = g_fg.h;
    const int slot = (h.newest_record + 1) % kFramegenRecords;
    FrameRecord& r = h.records[slot];
    std::memcpy(r.hscroll, h.hscroll, sizeof r.hscroll);
    std::memcpy(r.vscroll, h.vscroll, sizeof r.vscroll);
    r.frame = static_cast<int32_t>(frame);
    r.width = width;
    r.stream_layer = stream_layer;
    r.bgmode = snapshot->bgmode;
    r.obsel = snapshot->obsel;
    r.inidisp = snapshot->inidisp;
    r.tm = snapshot->tm;
    r.ts = snapshot->ts;
    for (int i = 0; i < 4; ++i) r.bgsc[i] = snapshot->bgsc[i];
    r.nba = snapshot->tile_bases;
    r.right_margin = snapshot->margin_right;
    r.margin_mask_valid = snapshot->sprite_keep;
    std::memcpy(r.margin_mask, snapshot->sprite_keep_mask, sizeof r.margin_mask);
    std::memcpy(r.oam, snapshot->mem.oam, sizeof r.oam);
    std::memcpy(r.oam_high, snapshot->mem.oam_high, sizeof r.oam_high);
    // Needs the OAM copies, obsel, right margin and margin mask set above.
    frame_record_decode_sprites(&r);
    read_actors(r, wram);
    r.valid = 1;
    // Published before pose_capture_actors, so during that call age 0 already means this record.
    h.newest_record = slot;
    if (h.record_count < kFramegenRecords) ++h.record_count;
    pose_capture_actors(&r, snapshot);
}

PoseHistoryEntry* pose_history_find(uint32_t sequence) {
    const FramegenHistory& h = g_fg.h;
    if (!h.entries || sequence < 1 || sequence > h.sequence_counter) return nullptr;
    // Steps back from the newest entry: with the counter at 10, sequence 7 is 3 back and is found
    // only if length exceeds 3.
    const uint32_t back = h.sequence_counter - sequence;
    if (back >= static_cast<uint32_t>(h.length)) return nullptr;
    PoseHistoryEntry& e = h.entries[(h.current + kFramegenHistory - static_cast<int>(back)) % kFramegenHistory];
    if (!e.actors_ready || !e.synthesized || e.sequence != sequence) return nullptr;
    return &e;
}
