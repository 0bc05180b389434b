/*
 * Keeps one count of the CalcMoveMode objects alive: the constructor raises it, the destructor
 * lowers it, and copying is deleted, so no object escapes the count.
 */
#include "pathcalc/MoveMode.hxx"

#include "standin/Standin.hxx"

namespace {

int& liveMoveModes()
{
    static int live = 0;
    return live;
}

} // namespace

namespace Velkor::Cam {

INCMove::CalcMoveMode::CalcMoveMode()
{
    standin::record("INCMove::CalcMoveMode::CalcMoveMode");
    ++liveMoveModes();
}

INCMove::CalcMoveMode::~CalcMoveMode()
{
    standin::record("INCMove::CalcMoveMode::~CalcMoveMode");
    --liveMoveModes();
}

} // namespace Velkor::Cam

namespace pathcalc {
int live_move_modes() { return liveMoveModes(); }
} // namespace pathcalc
