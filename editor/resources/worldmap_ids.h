// Ids of the worldmap dialogs and their controls.
#pragma once
