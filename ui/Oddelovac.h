#pragma once

#include <string>

// The user's decimal separator, with which the panes and the files write numbers; a full stop
// when the regional settings give none.
std::string DesetinnyOddelovac();
