#include "b.h"
#include "a.h"
int b() { return 0; }
