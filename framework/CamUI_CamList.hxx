// A list of CamListItem rows: a row applies when the focus moves to another
// row, and every row lets go of its builders before the rows are destroyed.
#pragma once

#include "CamUI_CamList_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class CamList : public Velkor::UICOMP {
    CAMUI_CLASS(CamList)
public:
    Velkor::UICOMP_list* GetCamList() const { return m_camList; }
    void SetCamList(Velkor::UICOMP_list* list);
    Velkor::UICOMP_group* GetListGroup() const { return m_listGroup; }
    void SetListGroup(Velkor::UICOMP_group* group);
    Velkor::UICOMP* GetCurrentSelection() const { return m_currentSelection; }
    void SetCurrentSelection(Velkor::UICOMP* row);

    Velkor::OM::UpdateResult update() override;
};

// A row list's selection callback that does nothing: a pick in the graphics
// window leaves the list's rows as they are.
void IgnoreListSelection(void* list);

} // namespace Velkor::CamUI
