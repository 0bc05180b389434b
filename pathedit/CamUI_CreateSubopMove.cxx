#include "pathedit/CamUI_CreateSubopMove.hxx"

#include "artisan/MoveBuilder.hxx"

namespace Velkor::CamUI {

void CreateMoveRefreshCallback(void*) {}

int LastChosenMoveType() { return 0; }

void CreateSubopMove::implement_init(Velkor::OM::MethodicObject*) {}

void CreateSubopMove::implement_destroy() {}

void CreateSubopMove::RegisterDisplayRefreshCB() {}

void CreateSubopMove::UnRegisterDisplayRefreshCB() {}

void CreateSubopMove::UpdateDisplay() {}

void CreateSubopMove::SetVisibility() {}

Velkor::UICOMP* CreateSubopMove::MapIdToComponent(int) { return nullptr; }

int CreateSubopMove::GetComponentCount(int code) { return Cstd::GetComponentCount(code); }

void CreateSubopMove::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    Cstd::GetComponents(code, itemIndex, components, count);
}

bool CreateSubopMove::CreateBuilder() { return false; }

Velkor::OM::UpdateResult CreateSubopMove::update() { return Velkor::OM::UpdateNotHandled; }

bool CreateSubopMove::okay() { return false; }

int CreateSubopMove::on_apply() { return 0; }

int CreateSubopMove::ask_num_types() { return m_moveTypeCount; }

int CreateSubopMove::ask_types(int first, Velkor::UICOMP**, const char**, const char**) { return first; }

void CreateSubopMove::type_changed(int) {}

Velkor::CamBuilder::SubopMoveBuilder* CreateSubopMove::MoveCommand() const { return nullptr; }

Velkor::UICOMP* CreateSubopMove::ChosenPage() { return nullptr; }

} // namespace Velkor::CamUI
