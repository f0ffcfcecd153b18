#pragma once
// The editor's tool-bar buttons that come with the project: 16 x 15 pictures
// side by side on the button face's grey.
#include <vector>

#include "tools/make_default_project/art/Canvas.h"

enum ToolIcon { kToolChips, kToolEnemies, kToolEvents, kToolPlay, kToolPen, kToolLine, kToolRect, kToolFill };

constexpr Rgb kToolFace = {192, 192, 192};

Canvas ToolStrip(const std::vector<ToolIcon> &icons);
