#include "framegen_classify.h"

#include <cstring>

bool framegen_capture_actors(FramegenCapture* capture) {
    if (!capture) return false;
    std::memset(&capture->stats, 0, sizeof capture->stats);
    // Capture is never on yet, so the classification always rejects as
    // switched off.
    capture->ok = 0;
    capture->stats.interp_reject = "disabled";
    return false;
}
