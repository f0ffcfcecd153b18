#pragma once
// Rich seed contents for the sweep over damaged files: every project-wide
// object filled so that each vector, nested vector and string of its stream
// holds something (placed enemies with movement AI, events whose pages carry
// an action of every kind, position groups and all three condition lists, a
// world map with events and pages, skill lists with categories, slots and
// skills, allies and enemies with learned skills and battle AI).
class cEvent;

namespace sweepseed {

// Fills the project-wide objects (data/Project.h) and `startEvent`.
void BuildRichProject(cEvent &startEvent);

// An event with three pages; the pages together hold one action of every kind.
cEvent RichEvent(int x, int y, const char *name);

}  // namespace sweepseed
