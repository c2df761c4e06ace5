#include "framegen_synthesis.h"

// Without capture there is no open history entry, so the frame width is
// unknown and nothing is written; the front end presents its composed frame.
void framegen_synthesize(const uint32_t*, const uint32_t*, bool, uint32_t*, uint32_t*, FramegenStats*) {}
