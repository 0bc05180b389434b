#include "testsupport/CamUI_MoveTestPage.hxx"

#include "artisan/MoveBuilder.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection" operation of the move-to-point page, which the test page stands for.
constexpr int MoveToPointCollection = 2;

} // namespace

// As every page does: its own move builder, from the journal, for the move
// being edited (none when a move is being made).
void MoveTestPage::implement_init(Velkor::OM::MethodicObject* data)
{
    SetBuilder(MovePageMotion::MakePageBuilder(data, MoveToPointCollection));
    InitComponentValues();
    set_label("Move");
    set_cue("Define the move");
}

} // namespace Velkor::CamUI
