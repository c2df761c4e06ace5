// Stand-ins for the pacing and display-thread entry points that the
// presenter calls (doing nothing), so the presenter is tested alone.
#include "present/framegen.h"
#include "present/pacing.h"

void display_thread_stop() {}
// The presenter keeps the UI for in-between frames only while the display
// thread runs; tests say when it does.
int g_fake_display_thread_running = 0;
int display_thread_running() { return g_fake_display_thread_running; }
void display_thread_cancel() {}
void pacing_shutdown() {}
void pacing_resync() {}
const char* pacing_mode_name_current() { return "timer"; }
void pacing_note_device_loss() {}
