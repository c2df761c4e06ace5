#include "margin_proxy.h"

#include "env.h"
#include "ws_geometry.h"

bool margin_proxies_enabled() {
    return env_is_one("QVR1_MARGIN_PROXIES") && ws_enabled();
}
