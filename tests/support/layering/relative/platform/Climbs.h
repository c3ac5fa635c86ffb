// Deliberately wrong: a platform file reaching the board through "..".
#pragma once
#include "../board/GamePlay.h"
