// IRQ vector entry: the game's IRQ handler does nothing. SEI, then RTI, which
// pulls P and the native four-byte interrupt frame in either mode (the frame
// the interrupt entries push), so no mode can unbalance the stack.
//
// precision: instruction
//
//   $00:A990  78           SEI
//   $00:A991  40           RTI
#include "recomp_labels.h"

namespace I_IRQ_ns {

inline int irq_entry(RecompCpu* cpu, const char* name) {
    KIT_PROLOGUE(name, 0x00A990);
    // SEI 2 and RTI 7.
    KIT_BLOCK(0x00A990, kit_cycles(kW16, kW16, {0x78, 0x40}));
    kit_sei(cpu); // SEI
    KIT_RTI();    // RTI
}

} // namespace I_IRQ_ns

int I_IRQ_M0X0(RecompCpu* cpu) { return I_IRQ_ns::irq_entry(cpu, "I_IRQ_M0X0"); }
int I_IRQ_M0X1(RecompCpu* cpu) { return I_IRQ_ns::irq_entry(cpu, "I_IRQ_M0X1"); }
int I_IRQ_M1X0(RecompCpu* cpu) { return I_IRQ_ns::irq_entry(cpu, "I_IRQ_M1X0"); }
int I_IRQ_M1X1(RecompCpu* cpu) { return I_IRQ_ns::irq_entry(cpu, "I_IRQ_M1X1"); }
