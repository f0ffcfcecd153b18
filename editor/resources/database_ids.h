// Ids of the database dialogs and their controls.
#pragma once
