// Stand-ins for the pacing and display-thread entry points that the
// presenter calls (doing nothing), so the presenter is tested alone.
#include "present/framegen.h"
#include "present/pacing.h"

void display_thread_stop() {}
void display_thread_cancel() {}
void pacing_shutdown() {}
void pacing_resync() {}
const char* pacing_mode_name_current() { return "timer"; }
void pacing_note_device_loss() {}
