// The view of the party that the engine's drawing reads.
#include "game/shell/PartyView.h"

namespace {

const PARTY_VIEW g_DefaultPartyView;
const PARTY_VIEW *g_pPartyView = &g_DefaultPartyView;

}  // namespace

const PARTY_VIEW &GetPartyView()
{
    return *g_pPartyView;
}

void SetPartyView(const PARTY_VIEW *view)
{
    g_pPartyView = view ? view : &g_DefaultPartyView;
}
