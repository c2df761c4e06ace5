// The DSP-1 record and the operations its parts share: the port and clock
// layer (dsp1.cpp), the signal-processor interpreter (dsp1_interp.cpp), the
// firmware-free command engine (dsp1_hle.cpp) and its arithmetic
// (dsp1_math.cpp). Tests include it to set up and inspect registers.
#pragma once

#include <cstdint>

#include "dsp1.h"

constexpr uint64_t kDsp1MasterHz = 21477272;
constexpr uint64_t kDsp1CyclesHz = 7600000;
constexpr uint32_t kDsp1FirmwareSize = 8192;
constexpr uint32_t kDsp1SectionSize = 716;
constexpr uint32_t kDsp1HleBlockSize = 104;
constexpr int kDsp1HostLogSize = 32;

// The processor's register block.
struct Dsp1Regs {
    uint16_t stack[16];
    uint16_t pc; // 11 bits
    uint16_t rp; // 10 bits
    uint16_t dp; // 8 bits
    uint8_t sp;  // 4 bits
    uint16_t si, so;
    int16_t k, l, m, n;
    uint16_t a, b, tr, trb, dr;
    uint8_t p0, p1, ei, sic, soc, drc, dma, drs, usf0, usf1, rqm;
    uint8_t siack, soack;
};

// The flags of one accumulator, each 0 or 1.
struct Dsp1Flags {
    uint8_t ov0, ov1, z, c, s0, s1;
};

// Projection state set up by command 0x02.
struct Dsp1Projection {
    int16_t p[18];
    uint8_t valid;
    uint8_t zero;
};

enum : uint8_t {
    kDsp1PhaseIdle = 0,
    kDsp1PhaseReceiving = 1,
    kDsp1PhaseSending = 2,
    kDsp1PhaseStopped = 3,
};

// The firmware-free engine's state (104 bytes in a snapshot).
struct Dsp1Hle {
    Dsp1Projection proj;
    uint16_t input[7];
    uint16_t output[4];
    uint8_t phase;
    uint8_t command;
    uint8_t param_count;
    uint8_t result_count;
    uint8_t in_index;
    uint8_t out_index;
    uint8_t written;
    uint8_t stopped_command;
    uint32_t busy;
    uint16_t saved02[7];
    uint64_t stamp;
    uint8_t stamp_valid;
};

struct Dsp1HostLogEntry {
    uint64_t master;
    uint8_t byte;
    uint8_t write;
    uint8_t status; // bit 7 RQM, bit 4 DRS, bit 2 DRC
    uint8_t phase;
    uint8_t command;
    uint8_t in_index;
    uint8_t out_index;
};

struct Dsp1State {
    uint32_t prom[2048];
    uint16_t drom[1024];
    int16_t ram[256];
    Dsp1Regs r;
    Dsp1Flags fa, fb;
    uint32_t firmware_loaded;
    uint32_t firmware_free;
    int32_t missing_reports;
    uint64_t last_master;
    uint32_t remainder;
    int64_t owed;
    uint64_t cycles;
    uint64_t reads, writes;
    uint64_t histogram[256];
    // timing trace
    uint8_t trace_on;
    uint64_t trace_stamp;
    uint8_t trace_command;
    uint16_t trace_stage;
    uint16_t trace_inputs[7];
    uint8_t trace_input_count;
    // firmware-free engine
    Dsp1HostLogEntry host_log[kDsp1HostLogSize];
    uint64_t host_log_count;
    Dsp1Hle hle;
};

// Status word from the flag bytes, and back.
uint16_t dsp1_status_word(const Dsp1State* dsp1);
void dsp1_set_status_word(Dsp1State* dsp1, uint16_t value);

// Interpreter.
void dsp1_step(Dsp1State* dsp1);
void dsp1_exec_op(Dsp1State* dsp1, uint32_t word);
void dsp1_exec_rt(Dsp1State* dsp1, uint32_t word);
void dsp1_exec_jp(Dsp1State* dsp1, uint32_t word);
void dsp1_exec_ld(Dsp1State* dsp1, uint32_t word);

// Firmware-free engine.
bool dsp1_command_shape(uint8_t code, uint8_t* params, uint8_t* results);
void dsp1_hle_reset(Dsp1State* dsp1);
void dsp1_hle_poll(Dsp1State* dsp1);
uint8_t dsp1_hle_read(Dsp1State* dsp1);
void dsp1_hle_write(Dsp1State* dsp1, uint8_t value);
void dsp1_host_log_add(Dsp1State* dsp1, int write, uint8_t value);
void dsp1_host_log_dump(const Dsp1State* dsp1);
uint32_t dsp1_hle_busy_cycles(const Dsp1State* dsp1);
uint32_t dsp1_hle_project_cycles(const Dsp1State* dsp1);
// Snapshot checks of the engine block, before the record is touched.
bool dsp1_hle_block_valid(const Dsp1Hle* hle);

// Firmware-free arithmetic.
int16_t dsp1_sin_sample(int16_t angle);
int32_t dsp1_angle_fraction(int16_t angle);
int16_t dsp1_sin(int16_t angle);
int16_t dsp1_cos(int16_t angle);
int16_t dsp1_mul15(int16_t a, int16_t b);
void dsp1_normalize16(int16_t v, int16_t* mantissa, int32_t* exponent);
void dsp1_normalize32(int32_t v, int16_t* mantissa, int32_t* shift);
int16_t dsp1_shift_right(int16_t v, int32_t n);
int16_t dsp1_scale(int16_t m, int32_t e);
void dsp1_inverse(int16_t c, int32_t e, int16_t* mantissa, int32_t* exponent);
uint64_t dsp1_isqrt64(uint64_t v);
uint32_t dsp1_sqrt_table(uint32_t i);
bool dsp1_hle_execute(Dsp1Projection* proj, uint8_t command, const uint16_t* in, int in_count,
                      uint16_t* out, int out_capacity, int* out_count);
bool dsp1_hle_execute_stateless(uint8_t command, const uint16_t* in, int in_count, uint16_t* out,
                                int out_capacity, int* out_count);
