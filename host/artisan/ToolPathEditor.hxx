// The tool-path editor's builders: the editor builder of an operation, the
// root container of a path being edited, which filters what a selection of
// path segments may take, and the filter interface some root containers offer.
#pragma once

#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/SubopRootContainer.hxx"

namespace Velkor::CamBuilder {

// What a root container offers to restrict the sub-operations a path
// selection takes.
class ISubopSelectionFilter {
public:
    // Filter 0 "All", 1 "First Cut/Last Cut", 2 "Edited", 3 "Spikes/Plunge Motions".
    virtual void SetFilter(int index) = 0;
    // Whether a pick on the sub-operation is taken under the current filter.
    virtual bool AcceptSubop(Cam::ISubop* subop) = 0;

protected:
    ISubopSelectionFilter() = default;
    virtual ~ISubopSelectionFilter() = default;
};

// The root container of a tool path in the editor. Its filters: the first
// and the last sub-operation with motions, sub-operations the editor
// changed, and sub-operations that plunge (a motion straight down).
class ToolPathEditorRootContainer : public SubopRootContainer, public ISubopSelectionFilter {
public:
    void SetFilter(int index) override;
    bool AcceptSubop(Cam::ISubop* subop) override;
    // What an action of the editor touched counts as edited.
    void RecordTouchedSubops(int count, Cam::SubopList* subops, const int* indices) override;

    // Stand-in state and set-up.
    int filter() const { return m_filter; }
    void SetEdited(Cam::Subop* subop);

protected:
    using SubopRootContainer::SubopRootContainer;
    friend struct OM::detail::RegistryAccess;

private:
    bool IsFirstOrLastCut(Cam::Subop* subop) const;
    int m_filter = 0;
};

// The tool-path editor builder of an operation, which the editor dialogs edit.
class ToolPathEditorBuilder : public CamBuilder {
protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder
