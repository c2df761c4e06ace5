#include "top/x.h"
