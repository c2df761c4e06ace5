// What the runtime, the generated tables, the host and the tests use of the
// routine kit. Routine files never include this header: they see only
// recomp_kit.h.
#pragma once

#include "recomp_kit.h"

#include <cstdint>

// Back to the start-up state of the direct-call handoff (g_kit) and the stub
// list. For tests.
void kit_reset();

// The body of every variant the build generates for a label not written
// yet: the interpreter runs the label in its place, entered as the transfer
// that reached the variant would have entered it (the call's return address
// is on the stack; a tail jump's frame is handed over).
int kit_forward(RecompCpu* cpu, uint32_t addr24);

// Void aliases: the bare label, for callers outside translated code. Runs
// the label's variant for the current widths, or the label's address in the
// interpreter; a non-zero result cannot go anywhere from here: it prints
// "[recomp] non-local-return SKIP_<n> leaked past void alias <label>" and aborts.
void kit_void_alias(RecompCpu* cpu, const KitLabel& label);

// Tests: the labels at these addresses (and their bank mirrors) answer in
// the interpreter wherever translated code enters them, written or not.
// While any is armed every entry takes the out-of-line path. Empty: off.
void kit_stub_arm(const uint32_t* addrs, int count);
bool kit_stub_at(uint32_t addr24);
// Tests: with `on`, a jump from translated code to an armed stub (a tail
// jump, a table or indirect jump, a JML) runs the stub to its return on
// behalf of the jumping frame, as a jump outside a scheduler run does
// (interp_call_checked), instead of yielding the whole translated run to
// the interpreter: the translated code after the call that led there goes
// on translated. Calls return to their caller either way. kit_reset turns
// it off.
void kit_stub_jumps_return(bool on);

// Labels switched off at load (their listed bytes differ from the player's
// cartridge): wherever translated code enters such a label, written or not,
// the interpreter runs it (the entry tests the label's bit, kit_label_off).
// A bank mirror is a label of its own. kit_reset leaves them; for tests and
// tools that load several images, kit_labels_switch_on switches them all on.
void kit_label_switch_off(uint32_t addr24);
void kit_labels_switch_on();
// Clears the variants of the switched-off labels' rows of a dispatch table,
// so that transfers through the table reach the interpreter too.
struct RecompTableEntry;
void kit_table_switch_off(RecompTableEntry* rows, uint32_t count);

// The host calls' kit_host_*_set and kit_host_*_get are in kit_host_calls.h
// (the host includes that header alone).
