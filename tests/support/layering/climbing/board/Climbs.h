// Deliberately wrong: a board file reaching the session through its own root.
#pragma once
#include "board/../session/GamePlayUI.h"
