#pragma once
// What the scene changes between stages do to the roster, in their least
// form: the members are cChara::ClearMapState and cChara::ResetAfterStage
// (declared with the character in data/Chara.h).
#include "data/Chara.h"
