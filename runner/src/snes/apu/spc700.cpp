/*
 * Creates, resets, steps and serialises the sound CPU, and supplies the base cycle counts from
 * which spc_execute starts. A new CPU is all zero apart from its APU pointer, so its PC stays 0
 * until spc_reset or a loaded state sets it. Saving and loading share one path through a byte
 * block.
 */
#include "spc700.h"

#include <cstdlib>
#include <cstring>

#include "apu.h"
#include "spc700_exec.h"
#include "host_services.h"
#include "util/state_stream.h"

// Cycles per opcode, row = high nibble.
const uint8_t spc_cycle_table[256] = {
    // 0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F
    2, 8, 4, 5, 3, 4, 3, 6, 2, 6, 5, 4, 5, 4, 6, 8, // 0
    2, 8, 4, 5, 4, 5, 5, 6, 5, 5, 6, 5, 2, 2, 4, 6, // 1
    2, 8, 4, 5, 3, 4, 3, 6, 2, 6, 5, 4, 5, 4, 5, 4, // 2
    2, 8, 4, 5, 4, 5, 5, 6, 5, 5, 6, 5, 2, 2, 3, 8, // 3
    2, 8, 4, 5, 3, 4, 3, 6, 2, 6, 4, 4, 5, 4, 6, 6, // 4
    2, 8, 4, 5, 4, 5, 5, 6, 5, 5, 4, 5, 2, 2, 4, 3, // 5
    2, 8, 4, 5, 3, 4, 3, 6, 2, 6, 4, 4, 5, 4, 5, 5, // 6
    2, 8, 4, 5, 4, 5, 5, 6, 5, 5, 5, 5, 2, 2, 3, 6, // 7
    2, 8, 4, 5, 3, 4, 3, 6, 2, 6, 5, 4, 5, 2, 4, 5, // 8
    2, 8, 4, 5, 4, 5, 5, 6, 5, 5, 5, 5, 2, 2, 12, 5, // 9
    3, 8, 4, 5, 3, 4, 3, 6, 2, 6, 4, 4, 5, 2, 4, 4, // A
    2, 8, 4, 5, 4, 5, 5, 6, 5, 5, 5, 5, 2, 2, 3, 4, // B
    3, 8, 4, 5, 4, 5, 4, 7, 2, 5, 6, 4, 5, 2, 4, 9, // C
    2, 8, 4, 5, 5, 6, 6, 7, 4, 5, 5, 5, 2, 2, 6, 3, // D
    2, 8, 4, 5, 3, 4, 3, 6, 2, 4, 5, 3, 4, 3, 4, 3, // E
    2, 8, 4, 5, 4, 5, 5, 6, 3, 4, 5, 4, 2, 2, 4, 3, // F
};

SpcState* spc_create(ApuState* apu) {
    SpcState* spc = static_cast<SpcState*>(std::calloc(1, sizeof(SpcState)));
    if (!spc) host_fatal("memory allocation failed");
    spc->apu = apu;
    return spc;
}

void spc_free(SpcState* spc) { std::free(spc); }

void spc_reset(SpcState* spc) {
    ApuState* apu = spc->apu;
    spc->a = spc->x = spc->y = spc->sp = 0;
    spc->c = spc->z = spc->v = spc->n = spc->i = spc->h = spc->p = spc->b = 0;
    // Otherwise a halted CPU would stay halted, since spc_step tests this flag before it fetches.
    spc->stopped = 0;
    spc->cycles = 0;
    // Separate statements fix the order of the two bus reads; within one expression C++ would
    // leave it open.
    uint8_t lo = apu_read(apu, 0xFFFE);
    uint8_t hi = apu_read(apu, 0xFFFF);
    spc->pc = (uint16_t)(lo | hi << 8);
}

uint8_t spc_get_psw(const SpcState* s) {
    // Each flag must be exactly 0 or 1, or it would spill into other bits; N and C alone give
    // 0x81.
    return (uint8_t)(s->n << 7 | s->v << 6 | s->p << 5 | s->b << 4 | s->h << 3 | s->i << 2 | s->z << 1 | s->c);
}

void spc_set_psw(SpcState* s, uint8_t psw) {
    s->n = (psw >> 7) & 1;
    s->v = (psw >> 6) & 1;
    s->p = (psw >> 5) & 1;
    s->b = (psw >> 4) & 1;
    s->h = (psw >> 3) & 1;
    s->i = (psw >> 2) & 1;
    s->z = (psw >> 1) & 1;
    s->c = psw & 1;
}

// ---------------------------------------------------------------------------
// Block of the state: A X Y SP PCl PCh C Z V N I H P B stopped.

bool spc_state_block_valid(const uint8_t b[kSpcStateBytes]) {
    // Bytes 0 to 5 are A, X, Y, SP and the PC, where any value is legal.
    for (size_t k = 6; k < kSpcStateBytes; k++)
        if (b[k] > 1) return false;
    return true;
}

// Leaves apu, cycles and code_plain alone: the pointer belongs to this instance, and the next step
// sets what it needs of the others.
void spc_state_block_apply(SpcState* s, const uint8_t b[kSpcStateBytes]) {
    s->a = b[0];
    s->x = b[1];
    s->y = b[2];
    s->sp = b[3];
    s->pc = (uint16_t)(b[4] | b[5] << 8);
    s->c = b[6];
    s->z = b[7];
    s->v = b[8];
    s->n = b[9];
    s->i = b[10];
    s->h = b[11];
    s->p = b[12];
    s->b = b[13];
    s->stopped = b[14];
}

void spc_save_state(SpcState* s, StateStream* stream) {
    uint8_t b[kSpcStateBytes] = {s->a, s->x, s->y, s->sp, (uint8_t)(s->pc & 0xFF), (uint8_t)(s->pc >> 8),
                                 s->c, s->z, s->v, s->n, s->i, s->h, s->p, s->b, s->stopped};
    state_transfer(stream, b, sizeof b);
    // Only a successful load goes on; after a failure b may not hold a whole block.
    if (state_stream_writing(stream) || state_stream_failed(stream)) return;
    if (!spc_state_block_valid(b)) {
        stream->failed = 1;
        return;
    }
    spc_state_block_apply(s, b);
}

uint8_t spc_step(SpcState* cpu) {
    if (cpu->stopped) [[unlikely]] {
        // Time still advances by one cycle per call while halted.
        cpu->cycles = 0;
        return 1;
    }
    // Strips the mark of a halting instruction: SLEEP gives 0x83, returned as 3.
    return (uint8_t)(spc_execute(cpu) & ~kSpcStoppedMark);
}
