// Firmware-free DSP-1 command engine: serves the data port with the
// firmware's handshake (RQM, DRC, DRS) and busy times for a fixed set of
// commands; anything else stops it until reset, asking for the firmware.
#include <cstdio>
#include <cstring>

#include "dsp1_internal.h"

namespace {

// Serves the data port as a four-phase exchange. A byte written while idle picks a command from a
// table of parameter and result word counts, further bytes fill the input words, the last one
// triggers the arithmetic, and reads then hand out the results, low byte first. After the last
// result byte the engine goes idle or, for 0x0A, computes the next line. The status flags follow
// the phase, and a busy count holds RQM low between steps. An unknown code or a refused
// computation stops the engine, which then ignores writes and reads as 0 until dsp1_hle_reset.
struct Shape {
    uint8_t code, params, results;
};
constexpr Shape kShapes[] = {
    {0x00, 2, 1}, {0x20, 2, 1}, {0x02, 7, 4}, {0x04, 2, 2}, {0x10, 2, 2}, {0x06, 3, 3},
    {0x08, 3, 2}, {0x0C, 3, 2}, {0x0A, 1, 4}, {0x18, 4, 1}, {0x28, 3, 1}, {0x80, 0, 0},
};

// Cycles an access takes when no clock progress reached the chip since the
// previous one: 16 master clocks, rounded up.
constexpr uint32_t kPollCycles =
    (uint32_t)((16 * kDsp1CyclesHz + kDsp1MasterHz - 1) / kDsp1MasterHz);
static_assert(kPollCycles == 6, "poll cost");

// Leaves proj, input and saved02 alone, so the projection set up by 0x02 survives for later 0x06
// and 0x0A commands.
void hle_idle(Dsp1State* d) {
    Dsp1Hle& h = d->hle;
    h.phase = kDsp1PhaseIdle;
    h.command = 0;
    h.param_count = 0;
    h.result_count = 0;
    h.in_index = 0;
    h.out_index = 0;
    h.written = 0;
    d->r.drc = 1;
    d->r.drs = 0;
    d->r.rqm = 1;
}

// Belongs after the phase change: hle_idle and hle_compute raise RQM, and this lowers it again for
// the busy period.
void hle_set_busy(Dsp1State* d, uint32_t n) {
    d->hle.busy = n;
    d->r.rqm = 0;
}

void hle_stop(Dsp1State* d, uint8_t code) {
    Dsp1Hle& h = d->hle;
    h.phase = kDsp1PhaseStopped;
    h.stopped_command = code;
    // A busy period still running must not raise RQM again.
    h.busy = 0;
    d->r.drc = 1;
    d->r.drs = 0;
    d->r.rqm = 0;
    dsp1_host_log_dump(d);
    std::fprintf(stderr,
                 "[dsp1] HLE stopped on unsupported or invalid command %02x; provide DSP-1 "
                 "firmware to continue\n",
                 code);
}

void hle_compute(Dsp1State* d) {
    Dsp1Hle& h = d->hle;
    // Later commands overwrite input, but the busy time of 0x06 still depends on words 0 and 5 of
    // the last 0x02.
    if (h.command == 0x02) std::memcpy(h.saved02, h.input, sizeof h.saved02);
    int count = 0;
    if (!dsp1_hle_execute(&h.proj, h.command, h.input, h.param_count, h.output, 4, &count)) {
        hle_stop(d, h.command);
        return;
    }
    h.result_count = (uint8_t)count;
    h.out_index = 0;
    h.written = 0;
    if (count) {
        h.phase = kDsp1PhaseSending;
        d->r.drc = 0;
        d->r.drs = 0;
        d->r.rqm = 1;
    } else {
        hle_idle(d);
    }
}

// True when command 0x0A went on with the next raster line.
bool hle_finish_results(Dsp1State* d) {
    Dsp1Hle& h = d->hle;
    // 0x0A keeps producing results without a new command byte, raising its first parameter by one
    // each round, until the host writes during the sending phase.
    if (h.command == 0x0A && !h.written) {
        h.input[0]++;
        hle_compute(d);
        return true;
    }
    hle_idle(d);
    return false;
}

void hle_begin_command(Dsp1State* d, uint8_t code) {
    Dsp1Hle& h = d->hle;
    // Comes before the shape lookup, so unsupported codes are counted too.
    d->histogram[code]++;
    h.command = code;
    uint8_t params, results;
    if (!dsp1_command_shape(code, &params, &results)) {
        hle_stop(d, code);
        return;
    }
    h.param_count = params;
    h.result_count = results;
    h.in_index = 0;
    h.out_index = 0;
    h.written = 0;
    std::memset(h.input, 0, sizeof h.input);
    if (params) {
        h.phase = kDsp1PhaseReceiving;
        d->r.drc = 0;
        d->r.drs = 0;
        d->r.rqm = 1;
        hle_set_busy(d, 2);
    } else {
        hle_compute(d);
        if (h.phase != kDsp1PhaseStopped) hle_set_busy(d, 2);
    }
}

} // namespace

bool dsp1_command_shape(uint8_t code, uint8_t* params, uint8_t* results) {
    for (const Shape& s : kShapes) {
        if (s.code != code) continue;
        if (params) *params = s.params;
        if (results) *results = s.results;
        return true;
    }
    return false;
}

// With proj.valid cleared, 0x06 and 0x0A are refused until a 0x02 succeeds. With stamp_valid
// cleared, the first poll takes nothing off the busy count.
void dsp1_hle_reset(Dsp1State* d) {
    std::memset(&d->hle, 0, sizeof d->hle);
    hle_idle(d);
}

// Lets a host that polls without clock progress still get through a busy period. With an unchanged
// stamp, a count of 40 falls by 6 per call to 4, and the seventh call clears it and raises RQM.
void dsp1_hle_poll(Dsp1State* d) {
    Dsp1Hle& h = d->hle;
    if (h.stamp_valid && h.stamp == d->last_master && h.busy) {
        if (h.busy <= kPollCycles) {
            h.busy = 0;
            d->r.rqm = 1;
        } else {
            h.busy -= kPollCycles;
        }
    }
    h.stamp = d->last_master;
    h.stamp_valid = 1;
}

// The comparisons are unsigned, so a negative first word such as 0xFFF0 does not count as below
// 0x0430 and ends at 338. Words 0 and 5 come from the last 0x02, x and y from the running command.
uint32_t dsp1_hle_project_cycles(const Dsp1State* d) {
    const Dsp1Hle& h = d->hle;
    uint16_t s0 = h.saved02[0], s5 = h.saved02[5], x = h.input[0], y = h.input[1];
    if (s0 == 0x0800) return y >= 0x0B10 ? 334 : 336;
    if (s0 != 0x0EE0) return 338;
    if (x <= 0x0430) return s5 == 0x00C0 ? 327 : s5 == 0x8000 ? 339 : 334;
    if (x == 0x0E60) {
        if (s5 == 0x00C0) return (y & 0x80) ? 351 : 353;
        return s5 == 0x8000 ? 353 : 356;
    }
    if (x == 0x0EE0) {
        if (s5 == 0x00C0) return (y == 0x0BD0 || y == 0x0B10) ? 346 : y == 0x0A50 ? 342 : 344;
        if (s5 == 0x8000) return 321;
        return y == 0x0BD0 ? 298 : 338;
    }
    return 338;
}

// Reads command and input, so both must still hold the finished command when this is called.
uint32_t dsp1_hle_busy_cycles(const Dsp1State* d) {
    const Dsp1Hle& h = d->hle;
    switch (h.command) {
    case 0x00:
    case 0x04:
    case 0x0C:
    case 0x20: return 4;
    case 0x08:
    case 0x18: return 6;
    case 0x10: return 40;
    case 0x28: return 65;
    case 0x0A: return 130;
    case 0x02:
        if (h.input[0] == 0x0880) return 529;
        if (h.input[0] == 0x0800) return 483;
        if (h.input[0] != 0x0EE0) return 503;
        return h.input[5] == 0x8000 ? 505 : h.input[5] == 0x00C0 ? 517 : 521;
    case 0x06: return dsp1_hle_project_cycles(d);
    default: return 2;
    }
}

void dsp1_hle_write(Dsp1State* d, uint8_t value) {
    Dsp1Hle& h = d->hle;
    switch (h.phase) {
    case kDsp1PhaseIdle: hle_begin_command(d, value); return;
    case kDsp1PhaseReceiving: {
        uint8_t i = h.in_index;
        // Low byte first: 0x34 then 0x12 gives 0x1234. The modulo keeps the index inside the seven
        // input words.
        uint16_t& w = h.input[(i / 2) % 7];
        w = (i & 1) ? (uint16_t)((w & 0x00FF) | value << 8) : (uint16_t)((w & 0xFF00) | value);
        h.in_index = (uint8_t)(i + 1);
        d->r.drs = h.in_index & 1;
        if (h.in_index >= 2 * h.param_count) {
            hle_compute(d);
            // A stopped engine must get no busy period, because the end of one raises RQM.
            if (h.phase != kDsp1PhaseStopped) hle_set_busy(d, dsp1_hle_busy_cycles(d));
        } else if (!(h.in_index & 1)) {
            hle_set_busy(d, 2);
        }
        return;
    }
    case kDsp1PhaseSending:
        // A write here uses up a result byte just as a read would, and marks the command so that
        // 0x0A ends after this set instead of continuing.
        h.written = 1;
        h.out_index++;
        d->r.drs = h.out_index & 1;
        if (h.out_index & 1) return;
        if (h.out_index >= 2 * h.result_count) {
            hle_finish_results(d);
            if (h.phase != kDsp1PhaseStopped) hle_set_busy(d, 3);
        } else {
            hle_set_busy(d, 2);
        }
        return;
    default: return;
    }
}

uint8_t dsp1_hle_read(Dsp1State* d) {
    Dsp1Hle& h = d->hle;
    // A read while RQM is low returns 0 and does not advance, so no result byte is lost.
    if (h.phase != kDsp1PhaseSending || !d->r.rqm) return 0;
    uint8_t i = h.out_index;
    uint16_t w = h.output[(i / 2) % 4];
    // Taken before hle_finish_results runs, since a continuing 0x0A overwrites output.
    uint8_t b = (i & 1) ? (uint8_t)(w >> 8) : (uint8_t)w;
    h.out_index = (uint8_t)(i + 1);
    d->r.drs = h.out_index & 1;
    if (i & 1) {
        if (h.out_index >= 2 * h.result_count) {
            bool continued = hle_finish_results(d);
            if (h.phase != kDsp1PhaseStopped) hle_set_busy(d, continued ? 121 : 3);
        } else {
            hle_set_busy(d, 2);
        }
    }
    return b;
}

void dsp1_host_log_add(Dsp1State* d, int write, uint8_t value) {
    Dsp1HostLogEntry& e = d->host_log[d->host_log_count % kDsp1HostLogSize];
    e.master = d->last_master;
    e.byte = value;
    e.write = write ? 1 : 0;
    e.status = (uint8_t)((d->r.rqm ? 0x80 : 0) | (d->r.drs ? 0x10 : 0) | (d->r.drc ? 0x04 : 0));
    e.phase = d->hle.phase;
    e.command = d->hle.command;
    e.in_index = d->hle.in_index;
    e.out_index = d->hle.out_index;
    d->host_log_count++;
}

// Prints oldest first. After 40 accesses the ring holds entries 8 to 39, so printing starts at
// slot 8.
void dsp1_host_log_dump(const Dsp1State* d) {
    uint64_t n = d->host_log_count < kDsp1HostLogSize ? d->host_log_count : kDsp1HostLogSize;
    for (uint64_t k = d->host_log_count - n; k < d->host_log_count; k++) {
        const Dsp1HostLogEntry& e = d->host_log[k % kDsp1HostLogSize];
        std::fprintf(stderr,
                     "[dsp1-host] master=%llu %c=%02x sr=%02x phase=%u command=%02x "
                     "input_byte=%u output_byte=%u\n",
                     (unsigned long long)e.master, e.write ? 'W' : 'R', e.byte, e.status,
                     (unsigned)e.phase, e.command, (unsigned)e.in_index, (unsigned)e.out_index);
    }
}

// Idle and stopped blocks pass on the phase alone, because a stopped engine may hold a command
// with no shape. In the other phases the counts must match the table and the indexes must leave a
// byte to transfer, which also rules out 0x80 there.
bool dsp1_hle_block_valid(const Dsp1Hle* h) {
    if (h->phase > kDsp1PhaseStopped) return false;
    if (h->phase == kDsp1PhaseReceiving || h->phase == kDsp1PhaseSending) {
        uint8_t params, results;
        if (!dsp1_command_shape(h->command, &params, &results)) return false;
        if (h->param_count != params || h->result_count != results) return false;
        if (h->phase == kDsp1PhaseReceiving)
            return h->in_index < 2 * params && h->out_index == 0;
        return h->in_index <= 2 * params && h->out_index < 2 * results;
    }
    return true;
}
