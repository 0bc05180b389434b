#include "artisan/TeachmodeTurningBuilder.hxx"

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

// An operation that offers no move types yet offers the teach-mode ones.
void TeachmodeOfferMoves(Velkor::OPR* operation)
{
    int count = 0;
    int* codes = nullptr;
    OPR_ask_subop_types(operation, &count, &codes);
    SM_free(codes);
    if (count == 0)
        machina::set_subop_types(operation, {{904, ""}, {201, ""}, {1000, ""}, {905, ""}});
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
            TeachmodeOfferMoves(operation);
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
