// The presenter's record and its lock (present/presenter_state.h).
#include "present/presenter_state.h"

PresenterState g_presenter;
std::mutex present_lock;
