// 65816 interpreter: the record's life cycle, one step (interrupts, WAI and
// STP, the instruction fetch) and the process-wide counters. The instruction
// set itself is interp65816_core.h, here with the record's callbacks as its
// bus. Arithmetic comes from alu65816.h so that translated routines and the
// interpreter share one set of rules.
#include "interp65816.h"
#include "interp65816_core.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "util/state_stream.h"

InterpProcessState g_interp_process;

namespace {

using namespace interp_core;
using Cpu = Core<CallbackBus>;
constexpr const std::array<OpHandler, 256>& kCallbackHandlers = kHandlers<CallbackBus>;

constexpr bool every_opcode_has_a_handler() {
    for (bool set : Cpu::build_handlers().set)
        if (!set) return false;
    return true;
}
static_assert(every_opcode_has_a_handler());

} // namespace

Interp65816* interp_create(void* user, InterpReadFn read_cb, InterpWriteFn write_cb) {
    Interp65816* cpu = (Interp65816*)std::calloc(1, sizeof(Interp65816));
    if (!cpu) return nullptr;
    cpu->user = user;
    cpu->read_cb = read_cb;
    cpu->write_cb = write_cb;
    cpu->brk_ignored = 1;
    return cpu;
}

void interp_free(Interp65816* cpu) { std::free(cpu); }

void interp_reset(Interp65816* cpu) {
    cpu->a = cpu->x = cpu->y = 0;
    cpu->s = 0x0100;
    const uint32_t lo = interp_read8(cpu, kVectorReset);
    const uint32_t hi = interp_read8(cpu, kVectorReset + 1);
    cpu->pc = (uint16_t)(lo | (hi << 8));
    cpu->d = 0;
    cpu->pb = cpu->db = 0;
    cpu->flag_c = cpu->flag_z = cpu->flag_v = cpu->flag_n = 0;
    cpu->flag_i = 1;
    cpu->flag_d = 0;
    cpu->flag_x = cpu->flag_m = cpu->flag_e = 1;
    cpu->irq_line = cpu->nmi_pending = cpu->waiting = cpu->stopped = 0;
    cpu->last_cycles = 0;
}

void interp_set_brk_ignored(Interp65816* cpu, uint8_t value) {
    if (cpu) cpu->brk_ignored = value;
}

uint8_t interp_get_p(const Interp65816* cpu) { return Cpu::get_p(cpu); }

void interp_set_p(Interp65816* cpu, uint8_t p) { Cpu::set_p(cpu, p); }

void interp_execute_opcode(Interp65816* cpu, uint8_t opcode) { kCallbackHandlers[opcode](cpu); }

// Fetches one instruction and hands over to its handler, which executes and
// counts it.
static INTERP_ALWAYS_INLINE int step_instruction(Interp65816* cpu) {
    g_interp_process.last_opcode_pc = ((uint32_t)cpu->pb << 16) | cpu->pc;
    const uint8_t op = interp_fetch8(cpu);
    cpu->opcode = op;
    cpu->last_cycles = (uint8_t)kBaseCycles[op];
    return kCallbackHandlers[op](cpu);
}

#if defined(_MSC_VER)
#define INTERP_NOINLINE __declspec(noinline)
#else
#define INTERP_NOINLINE __attribute__((noinline))
#endif

// Stopped, waiting, or an interrupt requested: kept out of the common path so
// that the common path stays small.
static INTERP_NOINLINE int step_with_requests(Interp65816* cpu) {
    cpu->last_cycles = 0;
    if (cpu->stopped) return 1;
    if (cpu->waiting) {
        if (!cpu->nmi_pending && !cpu->irq_line) return 1;
        cpu->waiting = 0;
    }
    if (cpu->nmi_pending) {
        cpu->nmi_pending = 0;
        Cpu::interrupt_step(cpu, kVectorNmi);
        return cpu->last_cycles;
    }
    if (cpu->flag_i || !cpu->irq_line) return step_instruction(cpu);
    cpu->irq_line = 0;
    Cpu::interrupt_step(cpu, kVectorIrq);
    return cpu->last_cycles;
}

int interp_step(Interp65816* cpu) {
    // Common case first: no request, not waiting, not stopped. The four
    // bytes irq_line, nmi_pending, waiting, stopped are adjacent.
    static_assert(offsetof(Interp65816, stopped) == offsetof(Interp65816, irq_line) + 3);
    uint32_t gates;
    std::memcpy(&gates, &cpu->irq_line, sizeof gates);
    if (gates == 0) return step_instruction(cpu);
    return step_with_requests(cpu);
}

void interp_save_state(Interp65816* cpu, StateStream* stream) {
    state_transfer(stream, &cpu->a, kInterpStateBytes);
}

uint32_t interp_last_opcode_pc() { return g_interp_process.last_opcode_pc; }
uint64_t interp_total_steps() { return g_interp_process.total_steps; }
uint64_t interp_total_cycles() { return g_interp_process.total_cycles; }

void interp_set_pea_c2ae_clears_y(bool on) { g_interp_process.pea_c2ae_clears_y = on; }
bool interp_pea_c2ae_clears_y() { return g_interp_process.pea_c2ae_clears_y; }

void interp_process_state_reset() { g_interp_process = InterpProcessState{}; }
