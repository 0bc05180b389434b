#include "pathedit/CamUI_SubopApi.hxx"

#include <algorithm>
#include <vector>

#include "artisan/SubopRootContainer.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"

namespace Velkor::CamUI {

namespace {

// Answers of the interfaces.
constexpr int SubopAdded = 0;
constexpr int SubopNotAdded = 1;

// "CAM.Operation": (operation, sub-operation) appends it; (operation,
// reference, sub-operation) inserts it after the reference.
constexpr int AppendSubopOperation = 1;
constexpr int InsertSubopOperation = 2;
// "CAM.InspectionOperation": the same, the insert with none as reference appending.
constexpr int AppendInspectionSubopOperation = 2;
constexpr int InsertInspectionSubopOperation = 3;

// Only the host's own sub-operations go into an operation.
Velkor::OM::tag_t SubopTag(Velkor::Cam::ISubop* subop)
{
    auto* known = dynamic_cast<Velkor::Cam::Subop*>(subop);
    return known ? OM_ask_object_tag(known) : 0;
}

Velkor::OM::tag_t OperationTag(Velkor::CamBuilder::SubopRootContainer* container)
{
    Velkor::OPR* operation = container ? container->GetOperation() : nullptr;
    return operation ? OM_ask_object_tag(operation) : 0;
}

// Runs a journalled operation of the operation on the sub-operations; the
// journal's answer tells whether it went in.
int AddThroughJournal(const char* interfaceName, int number, std::vector<Velkor::JAM::Argument> arguments)
{
    return Journalled(interfaceName)->Call(number, std::move(arguments)) == 0 ? SubopAdded : SubopNotAdded;
}

} // namespace

int SubopApi::Append(Velkor::CamBuilder::SubopRootContainer* container, Velkor::Cam::ISubop* subop)
{
    const Velkor::OM::tag_t operation = OperationTag(container);
    const Velkor::OM::tag_t added = SubopTag(subop);
    if (!operation || !added)
        return SubopNotAdded;
    return AddThroughJournal("CAM.Operation", AppendSubopOperation, {operation, added});
}

int SubopApi::Insert(Velkor::CamBuilder::SubopRootContainer* container, Velkor::Cam::ISubop* newSubop,
                     Velkor::Cam::ISubop* reference)
{
    // Where the host wants a sub-operation without a reference is not for the
    // interface to guess: it inserts nothing, and says so.
    if (!reference)
        return SubopNotAdded;
    const Velkor::OM::tag_t operation = OperationTag(container);
    const Velkor::OM::tag_t added = SubopTag(newSubop);
    const Velkor::OM::tag_t after = SubopTag(reference);
    if (!operation || !added || !after)
        return SubopNotAdded;
    return AddThroughJournal("CAM.Operation", InsertSubopOperation, {operation, after, added});
}

InspectionPathSubopApi::InspectionPathSubopApi() = default;

InspectionPathSubopApi::~InspectionPathSubopApi() = default;

int InspectionPathSubopApi::Append(Velkor::CamBuilder::SubopRootContainer* container, Velkor::Cam::ISubop* subop)
{
    const Velkor::OM::tag_t operation = OperationTag(container);
    const Velkor::OM::tag_t added = SubopTag(subop);
    if (!operation || !added)
        return SubopNotAdded;
    return AddThroughJournal("CAM.InspectionOperation", AppendInspectionSubopOperation, {operation, added});
}

int InspectionPathSubopApi::Insert(Velkor::CamBuilder::SubopRootContainer* container, Velkor::Cam::ISubop* newSubop,
                                   Velkor::Cam::ISubop* reference)
{
    const Velkor::OM::tag_t operation = OperationTag(container);
    const Velkor::OM::tag_t added = SubopTag(newSubop);
    if (!operation || !added)
        return SubopNotAdded;
    // No reference travels as none: the journal appends then.
    return AddThroughJournal("CAM.InspectionOperation", InsertInspectionSubopOperation,
                             {operation, SubopTag(reference), added});
}

SubopApi* InstallSubopApi(Velkor::CamBuilder::SubopRootContainer* container)
{
    if (!container)
        return nullptr;
    auto* api = new SubopApi();
    container->SetApi(api);
    return api;
}

void UninstallSubopApi(Velkor::OM::tag_t container, Velkor::CamBuilder::ISubopApi* api)
{
    auto* installedOn = dynamic_cast<Velkor::CamBuilder::SubopRootContainer*>(OM_ask_object_of_tag(container));
    if (installedOn && api && installedOn->GetApi() == api)
        installedOn->SetApi(nullptr);
    delete api;
}

namespace {

// The interfaces that open dialogs installed and still own.
ProcessWide<std::vector<Velkor::CamBuilder::ISubopApi*>> openSubopApis{{}};

} // namespace

void SubopApiInstallation::Install(Velkor::CamBuilder::SubopRootContainer* container)
{
    Uninstall();
    if (!container)
        return;
    m_replaced = container->GetApi();
    m_installed = InstallSubopApi(container);
    m_container = OM_ask_object_tag(container);
    openSubopApis->push_back(m_installed);
}

void SubopApiInstallation::Uninstall()
{
    if (!m_installed)
        return;
    auto* container = dynamic_cast<Velkor::CamBuilder::SubopRootContainer*>(OM_ask_object_of_tag(m_container));
    const bool stillInstalled = container && container->GetApi() == m_installed;
    std::erase(*openSubopApis, m_installed);
    UninstallSubopApi(m_container, m_installed);
    const std::vector<Velkor::CamBuilder::ISubopApi*>& open = *openSubopApis;
    if (stillInstalled && m_replaced && std::find(open.begin(), open.end(), m_replaced) != open.end())
        container->SetApi(m_replaced);
    m_installed = nullptr;
    m_replaced = nullptr;
    m_container = 0;
}

} // namespace Velkor::CamUI
