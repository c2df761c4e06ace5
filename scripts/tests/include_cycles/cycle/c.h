#pragma once
#include <vector>
#include "missing.h"
