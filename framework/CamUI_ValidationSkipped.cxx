/*
 * Turns a builder's skip-validation flag on for a limited time and then writes back the value it
 * had. Two host classes carry the flag, so reads and writes both go through SkipFlagOwnerOf, which
 * decides the cast. CommitWithoutValidation keeps a guard alive across the commit.
 */
#include "framework/CamUI_ValidationSkipped.hxx"

#include "artisan/Builder.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamUI {

namespace {

// The flag belongs to either host class; the base-builder one is asked first.
enum class SkipFlagOwner { None, BaseBuilder, Builder };

// None covers a null builder and other classes; reading the flag then gives false and writing it
// does nothing.
SkipFlagOwner SkipFlagOwnerOf(Velkor::JAX_BASE_BUILDER* builder)
{
    if (!builder)
        return SkipFlagOwner::None;
    const int classId = builder->GetClassId();
    if (Velkor::OM::IsSubClass(classId, Velkor::CamBuilder::CamBaseBuilderClassId))
        return SkipFlagOwner::BaseBuilder;
    if (Velkor::OM::IsSubClass(classId, Velkor::CamBuilder::CamBuilderClassId))
        return SkipFlagOwner::Builder;
    return SkipFlagOwner::None;
}

void SetSkipFlag(Velkor::JAX_BASE_BUILDER* builder, bool skip)
{
    switch (SkipFlagOwnerOf(builder)) {
    case SkipFlagOwner::BaseBuilder:
        static_cast<Velkor::CamBuilder::CamBaseBuilder*>(builder)->SetSkipValidationOnCommit(skip);
        break;
    case SkipFlagOwner::Builder:
        static_cast<Velkor::CamBuilder::CamBuilder*>(builder)->SetSkipValidationOnCommit(skip);
        break;
    case SkipFlagOwner::None: break;
    }
}

} // namespace

bool SkipsValidationOnCommit(Velkor::JAX_BASE_BUILDER* builder)
{
    switch (SkipFlagOwnerOf(builder)) {
    case SkipFlagOwner::BaseBuilder:
        return static_cast<Velkor::CamBuilder::CamBaseBuilder*>(builder)->GetSkipValidationOnCommit();
    case SkipFlagOwner::Builder:
        return static_cast<Velkor::CamBuilder::CamBuilder*>(builder)->GetSkipValidationOnCommit();
    case SkipFlagOwner::None: break;
    }
    return false;
}

void ValidateOnCommit(Velkor::JAX_BASE_BUILDER* builder) { SetSkipFlag(builder, false); }

ValidationSkipped::ValidationSkipped(Velkor::JAX_BASE_BUILDER* builder)
{
    if (SkipFlagOwnerOf(builder) == SkipFlagOwner::None)
        return;
    m_builder = builder;
    // Read before the flag is set. If it was already true, true is written back, so an inner guard
    // does not end an outer one's effect.
    m_before = SkipsValidationOnCommit(builder);
    SetSkipFlag(builder, true);
}

ValidationSkipped::~ValidationSkipped() { Restore(); }

void ValidationSkipped::Restore()
{
    Velkor::JAX_BASE_BUILDER* builder = m_builder;
    // Cleared before the write, so a second Restore, or the destructor after an explicit one,
    // changes nothing.
    m_builder = nullptr;
    if (builder)
        SetSkipFlag(builder, m_before);
}

int CommitWithoutValidation(Velkor::JAX_BASE_BUILDER* builder, int* committed)
{
    // Without a builder the result is 0 and `committed` is left unwritten.
    if (!builder)
        return 0;
    ValidationSkipped skipped(builder);
    return committed ? CommitBuilder(builder, committed) : CommitBuilder(builder);
}

} // namespace Velkor::CamUI
