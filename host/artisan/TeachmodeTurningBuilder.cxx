#include "artisan/TeachmodeTurningBuilder.hxx"

#include <string>
#include <utility>
#include <vector>

#include "artisan/TeachmodeMoveBuilders.hxx"
#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "machina/Operation.hxx"
#include "machina/SubopTypes.hxx"
#include "machina/Turning.hxx"
#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr const char* TeachmodeTurningBuilderClass = "Velkor::CamBuilder::TeachmodeTurning";
constexpr const char* TeachmodeRootClass = "Velkor::CamBuilder::TeachmodeRoot";

const int teachmodeTurningBuilderClasses [[maybe_unused]] = [] {
    OM::registry::add_host_class_of<TeachmodeRoot>(TeachmodeRootClass, "Velkor::CamBuilder::SubopRootContainer");
    OM::registry::add_host_class_of<TeachmodeTurning>(TeachmodeTurningBuilderClass,
                                                      "Velkor::CamBuilder::TurningOperationBuilder");
    // The teach-mode turning dialog asks the operation collection for its builder.
    machina::set_collection_builder(TeachmodeTurning::CollectionOperation, TeachmodeTurningBuilderClass);
    return 0;
}();

// The teach-mode moves: engage settings, linear move, profile move, retract settings.
const std::vector<int> TeachmodeMoveTypes = {904, 201, 1000, 905};

// An operation that offers no move types yet offers the teach-mode ones,
// in its tree and in the create-move dialog of its root.
void TeachmodeOfferMoves(Velkor::OPR* operation, TeachmodeRoot* root)
{
    int count = 0;
    int* codes = nullptr;
    OPR_ask_subop_types(operation, &count, &codes);
    std::vector<int> offered(codes, codes + count);
    SM_free(codes);
    if (offered.empty()) {
        offered = TeachmodeMoveTypes;
        std::vector<std::pair<int, std::string>> named;
        for (int code : offered)
            named.emplace_back(code, "");
        machina::set_subop_types(operation, named);
    }
    root->SetMoveTypes(offered);
}

} // namespace

CUTTER* TeachmodeRoot::GetTool()
{
    if (CUTTER* own = SubopRootContainer::GetTool())
        return own;
    OPR* operation = GetOperation();
    return operation ? OPR_ask_tool(operation) : nullptr;
}

TeachmodeRoot* TeachmodeTurning::GetTeachmodeRoot()
{
    if (!m_root) {
        m_root = host_create<TeachmodeRoot>(TeachmodeRootClass);
        // What the host knows as the operation's sub-operations.
        SetRootContainer(m_root);
        PARAM* param = GetParamObject();
        if (OM::registry::is_a(param, "Velkor::OPR")) {
            auto* operation = static_cast<Velkor::OPR*>(param);
            m_root->SetOperation(operation);
            TeachmodeOfferMoves(operation, m_root);
            // The teach-mode pages' builders work on this operation.
            artisan::set_teachmode_operation(param);
        }
    }
    standin::record("TeachmodeTurning::GetTeachmodeRoot", standin::args(this), standin::describe(m_root));
    return m_root;
}

void TeachmodeTurning::cascade_destroy()
{
    if (m_root && OM::registry::is_live(m_root))
        OM_delete_object(m_root);
    m_root = nullptr;
    SetRootContainer(nullptr);
    TurningOperationBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
