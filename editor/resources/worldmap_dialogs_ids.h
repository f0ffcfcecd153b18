// Ids of the worldmap dialogs dialogs and their controls.
#pragma once
