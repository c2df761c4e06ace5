// Margin proxies: stand-ins for actors in the wide view's side margins.
#pragma once

// Proxies are switched on by QVR1_MARGIN_PROXIES = "1" and need widescreen on.
bool margin_proxies_enabled();
