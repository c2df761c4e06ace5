// The host's CPU and timing block of a snapshot (120 bytes), written and read
// field by field: the CPU record (its WRAM pointer stored as 0), the frame
// hook's resume address and deadline, the I/O and APU-port access counts, the
// pacing marks, the last frame result, the frame counter, the started flag,
// the HDMA-enable shadow, the FastROM flag, and the stopped and waiting flags
// of a cartridge's CPU; the last three bytes are 0. The game's hooks and the
// generic hooks of other cartridges share it.
#pragma once

#include <cstdint>

constexpr uint32_t kHostBlockBytes = 120;

// The frame hook's own part of the block.
struct HostBlockFrame {
    uint32_t resume_pc;   // 24-bit
    uint64_t deadline;    // master clock
    uint32_t last_result;
    uint8_t started;
    uint8_t stopped;      // byte 115: a cartridge stopped by STP (0 for the game)
    uint8_t waiting;      // byte 116: a cartridge waiting after WAI (0 for the game)
};

// Fills the block from the running machine and the hook's frame state.
void host_block_pack(uint8_t block[kHostBlockBytes], const HostBlockFrame& frame);
// Restores the running machine from the block (flag bytes reduced to 0/1, the
// WRAM pointer set to the runtime's WRAM) and hands back the frame state.
void host_block_unpack(const uint8_t block[kHostBlockBytes], HostBlockFrame* frame);
