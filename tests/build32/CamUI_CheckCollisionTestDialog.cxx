/*
 * Makes the two collision-check panels while the dialog is initialised and answers the component
 * queries for their items, leaving other codes to the base class. UseData must run before the
 * dialog opens, because implement_init reads the shared pointer when it builds the panels.
 */
#include "CamUI_CheckCollisionTestDialog.hxx"

namespace Velkor::CamUI {

namespace {
Velkor::OM::Object* checkCollisionTestData = nullptr;
} // namespace

void CheckCollisionTestDialog::UseData(Velkor::OM::Object* data) { checkCollisionTestData = data; }

void CheckCollisionTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    // A panel is made only for an item in the dialog's list; the other pointer is left as it was.
    if (IsItemPresent(ToggleItem))
        set_m_togglePanel(CheckCollisionCiFactory::Create(checkCollisionTestData));
    if (IsItemPresent(GroupItem))
        set_m_groupPanel(CheckCollisionGroupCiFactory::Create(checkCollisionTestData));
}

LayerComponents CheckCollisionTestDialog::PanelComponents(int code) const
{
    switch (code) {
    case ToggleItem:
        return LayerComponents::Of({m_togglePanel});
    case GroupItem:
        return LayerComponents::Of({m_groupPanel});
    default:
        return {};
    }
}

int CheckCollisionTestDialog::GetComponentCount(int code)
{
    const LayerComponents layer = PanelComponents(code);
    return layer.own ? layer.Count() : Cstd::GetComponentCount(code);
}

void CheckCollisionTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(PanelComponents(code), components, count))
        Cstd::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
