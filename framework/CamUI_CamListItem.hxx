// One row of a CamList. Subclasses let go of their builders in
// ClearParentBuilders; the base raises when one does not.
#pragma once

#include "CamUI_CamListItem_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class CamListItem : public Velkor::UICOMP {
    CAMUI_CLASS(CamListItem)
public:
    virtual void ClearParentBuilders();
    virtual bool IsSelectionValid();
};

} // namespace Velkor::CamUI
