// The graphics selection of sub-operations as the navigator reaches it. A
// class that implements it answers every operation; asked of one that does
// not, an operation raises error 580203.
#pragma once

#include "CamUI_ISubopSelection_SchemaRegistrant.hxx"

namespace Velkor::Cam {
class SubopList;
}

namespace Velkor::CamUI {

class ISubopSelection {
public:
    // Appends the selected sub-operations to `list`.
    virtual void GetSelectedObjects(Velkor::Cam::SubopList* list);
    // Selects the sub-operations of `list`.
    virtual void AppendObjects(Velkor::Cam::SubopList* list);
    // Starts again on what the selection's owner shows now.
    virtual void RefreshSelection();
    virtual void EmptySelection();
    virtual ~ISubopSelection();

protected:
    ISubopSelection() = default;
    ISubopSelection(const ISubopSelection&) = default;
    ISubopSelection& operator=(const ISubopSelection&) = default;
};

} // namespace Velkor::CamUI
