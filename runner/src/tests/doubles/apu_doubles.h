// Recording doubles of the console model's audio processor side (APU port
// queue and runs, S-DSP output ring, audio statistics), under the console's
// real APU port synchronisation in the system bus's tests.
#pragma once

struct ApuState;
struct ConsoleState;

// A zeroed APU record with an S-DSP record, given to the console double.
ApuState* doubles_apu_attach(ConsoleState* console);
