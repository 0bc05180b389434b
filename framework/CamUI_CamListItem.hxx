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
    // Whether the row may take the entity of `entity` (the base takes every one).
    virtual bool IsSelectionValid(Velkor::OM::tag_t entity, int acceptAny, bool allowPoints);
};

} // namespace Velkor::CamUI
