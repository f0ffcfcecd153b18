#include "editor/stage/DatabaseWindowStub.h"

PROP_DATABASE *g_lpPropDatabase = nullptr;
