// Ids of the enemy dialogs and their controls.
#pragma once
