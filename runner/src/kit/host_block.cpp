/*
 * Copies machine state between the globals g_cpu, g_bus, g_io and g_runtime_frame and a flat byte
 * array in which each value has a fixed offset. The CPU record takes bytes 0 to 55, and the hook
 * and timing state follows from byte 56. Packing and unpacking use the same offsets, so a change
 * to one side needs the same change in the other.
 */
#include "host_block.h"

#include <cstring>

#include "bus.h"
#include "io_state.h"
#include "util/le_bytes.h"
#include "recomp_cpu.h"
#include "runtime_state.h"

namespace {

constexpr uint32_t kCpuRecordBytes = 56;
static_assert(kCpuRecordBytes == sizeof(RecompCpu));

void pack_cpu(const RecompCpu* c, uint8_t* b) {
    // Bytes 24 to 31, the pointer's place, are not written below and stay 0, so no host address
    // enters the block.
    std::memset(b, 0, kCpuRecordBytes);
    put_u16(b + 0, c->a);
    put_u16(b + 2, c->x);
    put_u16(b + 4, c->y);
    put_u16(b + 6, c->s);
    put_u16(b + 8, c->d);
    b[10] = c->db, b[11] = c->pb, b[12] = c->entry_kind, b[13] = c->p;
    const uint8_t flags[10] = {c->flag_m, c->flag_x, c->flag_e, c->flag_n, c->flag_v,
                               c->flag_z, c->flag_c, c->flag_i, c->flag_d, c->open_bus};
    std::memcpy(b + 14, flags, sizeof flags);
    put_u64(b + 32, c->cycles);
    put_u64(b + 40, c->master_clock);
    put_u64(b + 48, c->prev_master_clock);
}

void unpack_cpu(RecompCpu* c, const uint8_t* b) {
    c->a = get_u16(b + 0);
    c->x = get_u16(b + 2);
    c->y = get_u16(b + 4);
    c->s = get_u16(b + 6);
    c->d = get_u16(b + 8);
    c->db = b[10], c->pb = b[11], c->entry_kind = b[12], c->p = b[13];
    // Nine flags, not ten: open_bus holds a full byte value and must not be reduced to 0 or 1.
    uint8_t* flags[9] = {&c->flag_m, &c->flag_x, &c->flag_e, &c->flag_n, &c->flag_v,
                         &c->flag_z, &c->flag_c, &c->flag_i, &c->flag_d};
    for (int i = 0; i < 9; ++i) *flags[i] = b[14 + i] ? 1 : 0;
    c->open_bus = b[23];
    c->cycles = get_u64(b + 32);
    c->master_clock = get_u64(b + 40);
    c->prev_master_clock = get_u64(b + 48);
    // The record keeps its pointer to the runtime's WRAM.
}

} // namespace

void host_block_pack(uint8_t b[kHostBlockBytes], const HostBlockFrame& f) {
    // Also zeroes the gap at bytes 60 to 63, so equal states give equal blocks.
    std::memset(b, 0, kHostBlockBytes);
    pack_cpu(&g_cpu, b);
    put_u32(b + 56, f.resume_pc & 0xFFFFFF);
    put_u64(b + 64, f.deadline);
    put_u64(b + 72, g_bus.io_touch);
    put_u64(b + 80, g_bus.apu_touch);
    put_u64(b + 88, g_io.pace_last_touch);
    put_u64(b + 96, g_io.pace_last_clock);
    put_u32(b + 104, f.last_result);
    put_u32(b + 108, g_runtime_frame.frame_counter);
    b[112] = f.started;
    b[113] = g_io.hdma_enable_shadow;
    b[114] = g_io.fastrom;
    b[115] = f.stopped;
    b[116] = f.waiting;
}

void host_block_unpack(const uint8_t b[kHostBlockBytes], HostBlockFrame* f) {
    unpack_cpu(&g_cpu, b);
    f->resume_pc = get_u32(b + 56) & 0xFFFFFF;
    f->deadline = get_u64(b + 64);
    g_bus.io_touch = get_u64(b + 72);
    g_bus.apu_touch = get_u64(b + 80);
    g_io.pace_last_touch = get_u64(b + 88);
    g_io.pace_last_clock = get_u64(b + 96);
    f->last_result = get_u32(b + 104);
    g_runtime_frame.frame_counter = get_u32(b + 108);
    f->started = b[112] ? 1 : 0;
    g_io.hdma_enable_shadow = b[113];
    // Only bit 0 counts here: a stored 2 gives 0, while a started byte of 2 gives 1.
    g_io.fastrom = b[114] & 1;
    f->stopped = b[115] ? 1 : 0;
    f->waiting = b[116] ? 1 : 0;
}
