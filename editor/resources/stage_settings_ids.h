// Ids of the stage settings dialogs and their controls.
#pragma once
