/*
 * Defines a as a plain forward to b; neither header includes another.
 */
#include "a.h"
#include "b.h"
int a() { return b(); }
