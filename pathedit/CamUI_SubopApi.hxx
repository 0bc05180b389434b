// The interfaces through which a root container puts new sub-operations
// into its operation: through the journal, so that the change is recorded
// and can be undone. `SubopApi` serves generic-motion and teach-mode
// operations, `InspectionPathSubopApi` inspection operations.
//
// Each answers 0 only when the journalled operation put the sub-operation
// in; nothing added (no operation, not a host sub-operation, refused by the
// journal) answers 1.
#pragma once

#include "artisan/SubopApi.hxx"
#include "framework/CamUI_Export.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamUI {

class SubopApi : public Velkor::CamBuilder::ISubopApi {
public:
    SubopApi() = default;
    ~SubopApi() override = default;
    int Append(Velkor::CamBuilder::SubopRootContainer* container, Velkor::Cam::ISubop* subop) override;
    // Without a reference the new sub-operation goes at the end.
    int Insert(Velkor::CamBuilder::SubopRootContainer* container, Velkor::Cam::ISubop* newSubop,
               Velkor::Cam::ISubop* reference) override;
};

// Nothing in the library makes one: the host installs it on the root
// container of an inspection operation. Its constructor and destructor are
// out of line, so that a host finding the library's functions by their
// symbols can make one.
class CAMUI_EXPORT InspectionPathSubopApi : public Velkor::CamBuilder::ISubopApi {
public:
    InspectionPathSubopApi();
    ~InspectionPathSubopApi() override;
    int Append(Velkor::CamBuilder::SubopRootContainer* container, Velkor::Cam::ISubop* subop) override;
    int Insert(Velkor::CamBuilder::SubopRootContainer* container, Velkor::Cam::ISubop* newSubop,
               Velkor::Cam::ISubop* reference) override;
};

// The container keeps only a pointer to its interface: whoever installs one
// owns it. A dialog installs one when it opens and hands it back when it
// goes; handing it back takes it off the container (when it is still the
// one installed there; the container is found by its tag, so it may have
// gone first) and deletes it.
SubopApi* InstallSubopApi(Velkor::CamBuilder::SubopRootContainer* container);
void UninstallSubopApi(Velkor::OM::tag_t container, Velkor::CamBuilder::ISubopApi* api);

// The interface an operation dialog installs on its root container for as
// long as it is open. A dialog opened inside another on the same container
// (a sub-dialog of its own) hands the outer dialog's interface back when it
// goes, but only while that dialog is still open: a rebuilt dialog may come
// up before the one it replaces goes.
class SubopApiInstallation {
public:
    // Installs a new interface, taking off the one this installed before.
    void Install(Velkor::CamBuilder::SubopRootContainer* container);
    void Uninstall();
    Velkor::CamBuilder::ISubopApi* Installed() const { return m_installed; }

private:
    Velkor::CamBuilder::ISubopApi* m_installed = nullptr;
    Velkor::CamBuilder::ISubopApi* m_replaced = nullptr;
    // The container by its tag: it may go before the dialog.
    Velkor::OM::tag_t m_container = 0;
};

} // namespace Velkor::CamUI
