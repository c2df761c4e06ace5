/*
 * Writes one JSON line a frame with the camera words and the state of each occupied actor slot,
 * read from the WRAM it is handed. The first call opens the log and writes a schema line; later
 * calls reuse the file held in g_log until a reset closes it.
 */
#include "anim_cadence_log.h"

#include "util/env.h"
#include "util/output_file.h"
#include "framegen_history.h"

#include <cstdio>

namespace {

constexpr uint32_t kFirstSlot = 2;
constexpr uint32_t kLastSlot = 50;
constexpr uint32_t kSlotStep = 2;

struct CadenceLog {
    bool opened;  // the environment was looked at
    std::FILE* file;
};
CadenceLog g_log = {};

} // namespace

void anim_cadence_log_frame(const uint8_t* wram, uint32_t frame) {
    // Marked before the open, so a null file is not retried every frame.
    if (!g_log.opened) {
        g_log.opened = true;
        const char* path = env_value("QVR1_ANIM_CADENCE_LOG");
        g_log.file = output_log_open("framegen", "QVR1_ANIM_CADENCE_LOG", path, OutputFileMode::kTruncate);
        if (g_log.file)
            std::fprintf(g_log.file, "{\"schema\":\"qvr1.anim_cadence.v1\",\"actor_slots\":[%d,%d,%d]}\n",
                         static_cast<int>(kFirstSlot), static_cast<int>(kLastSlot), static_cast<int>(kSlotStep));
    }
    std::FILE* f = g_log.file;
    if (!f || !wram) return;
    std::fprintf(f, "{\"frame\":%d,\"cam\":[%u,%u],\"actors\":[", static_cast<int>(frame),
                 framegen_wram_word(wram, 0x088B), framegen_wram_word(wram, 0x0895));
    bool first = true;
    // Slots are even numbers, both ends included: 25 in all.
    for (uint32_t slot = kFirstSlot; slot <= kLastSlot; slot += kSlotStep) {
        const unsigned id = framegen_slot_id(wram, slot);
        // Slots with id 0 are left out, so a reader must use the slot number, not the array
        // position.
        if (!id) continue;
        std::fprintf(f, "%s[%u,%u,%u,%u,%u,%u,%u]", first ? "" : ",", slot, id, framegen_slot_pose(wram, slot),
                     framegen_slot_frame(wram, slot), framegen_slot_anim(wram, slot), framegen_slot_x(wram, slot),
                     framegen_slot_y(wram, slot));
        first = false;
    }
    std::fputs("]}\n", f);
    // Flushes when the frame number is a multiple of 256.
    if ((frame & 0xFF) == 0) std::fflush(f);
}

// The next frame call reads the environment and opens the log again.
void anim_cadence_log_reset() {
    if (g_log.file) std::fclose(g_log.file);
    g_log = CadenceLog{};
}
