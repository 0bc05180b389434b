// The navigator as operation dialogs, the edit actions and the animation
// processors drive it. An implementation that leaves an operation alone
// answers with the defaults here.
#pragma once

#include "framework/CamUI_Export.hxx"
#include "kernos/OM.hxx"

namespace Velkor::Cam {
class ISubop;
class SubopList;
} // namespace Velkor::Cam

namespace Velkor::CamUI {

class ToolDisplay;

class CAMUI_EXPORT ISubopNavigation {
public:
    // A new list the caller deletes; the default has none.
    virtual Velkor::Cam::SubopList* GetSelectedSubops();
    virtual void SetSelectedSubops(Velkor::Cam::SubopList* subops);
    virtual void HighlightSubop(Velkor::Cam::ISubop* subop);
    virtual Velkor::OM::UpdateResult RebuildTree();
    virtual void EmptySelection();
    virtual ToolDisplay* GetDisplayTool();
    virtual void SetDisplayTool(int mode);
    virtual void SetSubopNavStatus(bool active, bool notify);
    virtual bool IsActive();
    virtual void SetSelectionStatus(bool on);
    virtual bool IsSelectionActive();
    virtual ~ISubopNavigation();

protected:
    ISubopNavigation() = default;
    ISubopNavigation(const ISubopNavigation&) = default;
    ISubopNavigation& operator=(const ISubopNavigation&) = default;
};

} // namespace Velkor::CamUI
