#pragma once
// The computer side's figure (MapAiFigure.cpp): its own program, qm_bench_ai,
// since the map scene lives in the game's library, which cannot share a
// program with the editor's libraries that qm_bench uses.

namespace bench {

// One computer side's decisions on a 64 x 64 map (64 computer units with
// mixed movement AI, 16 allies) against a 60 fps frame, `runs` times.
void MapAiFigure(int runs);

}  // namespace bench
