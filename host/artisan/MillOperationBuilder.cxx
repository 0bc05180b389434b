/*
 * Registers the milling operation builder by name and manages the sub-builders it owns. The
 * minimum cut length part sits in m_millParts, while the non-cutting builder is held as a tag and
 * resolved to an object on each request. Both are released in cascade_destroy before the base
 * class runs its own.
 */
#include "artisan/MillOperationBuilder.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {
const int millOperationBuilderClass [[maybe_unused]] =
    Velkor::OM::registry::add_host_class_of<Velkor::CamBuilder::MillOperationBuilder>(
        "Velkor::CamBuilder::MillOperationBuilder", "Velkor::CamBuilder::OperationBuilder");
}

namespace Velkor::CamBuilder {

InheritableToolDepBuilder* MillOperationBuilder::GetMinCutLengthBuilder()
{
    return m_millParts.Get<InheritableToolDepBuilder>(0, "Velkor::CamBuilder::InheritableToolDepBuilder");
}

int MillOperationBuilder::GetCutWallCleanupStatus() const { return Velkor::CamBuilder::IntProperty(*this, "cut_wall_cleanup", 0); }

void MillOperationBuilder::SetCutWallCleanupStatus(int status)
{
    standin::record("MillOperationBuilder::SetCutWallCleanupStatus", standin::args(this, status));
    SetProperty("cut_wall_cleanup", status);
}

JAX_BUILDER* MillOperationBuilder::NonCuttingMoves()
{
    return m_nonCutting ? static_cast<JAX_BUILDER*>(OM_ask_object_of_tag(m_nonCutting)) : nullptr;
}

void MillOperationBuilder::HoldNonCuttingBuilder(JAX_BUILDER* builder)
{
    // Passing the builder already held keeps it; a different one, or null, deletes the held one
    // first, so at most one is owned.
    if (JAX_BUILDER* held = GetNonCuttingBuilder(); held && held != builder)
        OM_delete_object(held);
    m_nonCutting = builder ? OM_ask_object_tag(builder) : 0;
}

void MillOperationBuilder::cascade_destroy()
{
    // Null deletes the held builder and sets the tag to 0, after which NonCuttingMoves answers
    // null.
    HoldNonCuttingBuilder(nullptr);
    m_millParts.DeleteAll();
    OperationBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
