// Ids of the event dialogs and their controls.
#pragma once
