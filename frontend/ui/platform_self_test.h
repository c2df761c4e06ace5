/*
 * Entry point for checking settings, controls and menus.
 */
#pragma once

/* Returns 0 on success; the settings path stays redirected into dir. */
int platform_self_test(const char* dir);
