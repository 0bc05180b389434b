/*
 * Holds the settings of a surface drive method and lets journal operations change them. A static
 * initializer registers the classes and then the handlers, which turn their first argument into a
 * builder and write a field or property of it. Sub-builders are made on first request in the parts
 * store, and the cut-direction and flip parts also receive a pointer back to the surface builder
 * that made them.
 */
#include "artisan/DmSurfBuilder.hxx"

#include "artisan/CutPattern.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/Stepover.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

// The header befriends this struct by name so that the handlers can write private fields. It has
// to stay outside the unnamed namespace below, where it would be a different type without that
// access.
struct DmSurfJournal {
    static DmSurfBuilder* Builder(const std::vector<JAM::Argument>& arguments)
    {
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
        OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
        // The cast verifies nothing itself, so the class check by name has to guard it. A missing
        // tag or an object of another class gives null, which the handlers answer with 1.
        return OM::registry::is_a(object, "Velkor::CamBuilder::DmSurfBuilder") ? static_cast<DmSurfBuilder*>(object)
                                                                                : nullptr;
    }

    // An operation (builder tag, int) that `apply` carries out.
    static void InstallIntSetter(int operation, void (*apply)(DmSurfBuilder&, int))
    {
        scribe::set_default_handler("CAM.DmSurfBuilder", operation, [apply](std::vector<JAM::Argument>& arguments) {
            DmSurfBuilder* surf = Builder(arguments);
            const int* value = scribe::argument<int>(arguments, 1);
            if (!surf || !value)
                return 1;
            apply(*surf, *value);
            return 0;
        });
    }

    static void Install()
    {
        InstallIntSetter(DmSurfSetCutArea, [](DmSurfBuilder& surf, int value) { surf.m_cutArea = value; });
        // The tool position has no field: it goes to the property that GetToolPositionOption
        // reads, so both see one value.
        InstallIntSetter(DmSurfSetToolPosition,
                         [](DmSurfBuilder& surf, int value) { surf.SetProperty("dm_surf_tool_pos", value); });
        InstallIntSetter(DmSurfSetCutDirection, [](DmSurfBuilder& surf, int value) { surf.m_cutDirection = value; });
        // Operations 2 to 7 map to slots 0 to 5, so these enumerators have to stay contiguous and
        // in the order of SurfacePercentages. For example DmSurfSetEndLast is 5, and 5 - 2 = 3 is
        // the slot for the end of the last surface.
        for (int operation = DmSurfSetStartFirst; operation <= DmSurfSetEndStep; ++operation)
            scribe::set_default_handler(
                "CAM.DmSurfBuilder", operation, [operation](std::vector<JAM::Argument>& arguments) {
                    DmSurfBuilder* surf = Builder(arguments);
                    const double* value = scribe::argument<double>(arguments, 1);
                    if (!surf || !value)
                        return 1;
                    surf->m_percentages[static_cast<std::size_t>(operation - DmSurfSetStartFirst)] = *value;
                    return 0;
                });
        scribe::set_default_handler("CAM.DmSurfBuilder", DmSurfFlipMaterial,
                                    [](std::vector<JAM::Argument>& arguments) {
                                        DmSurfBuilder* surf = Builder(arguments);
                                        if (!surf)
                                            return 1;
                                        // Flips are counted, not toggled: two calls leave flips()
                                        // two higher, not back where it began.
                                        ++surf->m_flips;
                                        return 0;
                                    });
    }
};

namespace {

// Roles that key the sub-builders in the parts store. Three of them hold the same class,
// InheritableDoubleBuilder, so only the role tells those apart.
enum DmSurfPart {
    DmSurfCutPatternPart,
    DmSurfStepoverPart,
    DmSurfStepIntolPart,
    DmSurfStepOuttolPart,
    DmSurfStockPart,
    DmSurfCutDirPart,
    DmSurfFlipPart,
};

const int dmSurfBuilderClasses = [] {
    OM::registry::add_host_class_of<DmSurfBuilder>("Velkor::CamBuilder::DmSurfBuilder",
                                                   "Velkor::CamBuilder::DriveMethodBuilder");
    OM::registry::add_host_class("Velkor::CamBuilder::DmSurfPartBuilder", "Velkor::JAX_BUILDER", nullptr, nullptr);
    OM::registry::add_host_class_of<SurfCutDirCiBuilder>("Velkor::CamBuilder::SurfCutDirCiBuilder",
                                                         "Velkor::CamBuilder::DmSurfPartBuilder");
    OM::registry::add_host_class_of<FlipMaterialCiBuilder>("Velkor::CamBuilder::FlipMaterialCiBuilder",
                                                           "Velkor::CamBuilder::DmSurfPartBuilder");
    DmSurfJournal::Install();
    return 0;
}();

template <class T>
T* surf_part(DmSurfBuilder* surf, BuilderParts& parts, int role, const char* className)
{
    // This has to be asked before Get, which makes an absent part; afterwards a new part could not
    // be told from an old one. Only a new part has its surface builder set.
    const bool made = parts.Find<T>(role) != nullptr;
    T* part = parts.Get<T>(role, className);
    if (!made && part)
        part->SetSurfBuilder(surf);
    return part;
}

} // namespace

// Asks the surface builder at each call instead of keeping a copy, so the answer follows that
// builder. It is null until surf_part has set one.
PARAM* DmSurfPartBuilder::GetParamObject() const { return m_surf ? m_surf->GetParamObject() : nullptr; }

void DmSurfBuilder::SetSurfacePercentages(const SurfacePercentages& values)
{
    standin::record("DmSurfBuilder::SetSurfacePercentages",
                    standin::args(this, values[0], values[1], values[2], values[3], values[4], values[5]));
    m_percentages = values;
}

void DmSurfBuilder::SetDmSurfCutAreaSingleFace(bool single)
{
    standin::record("DmSurfBuilder::SetDmSurfCutAreaSingleFace", standin::args(this, single));
    // The field starts at -1, so 0 means that false was chosen and -1 that nothing was.
    m_singleFace = single ? 1 : 0;
}

int DmSurfBuilder::GetCutStepOption() const { return IntProperty(*this, "dm_surf_cut_step", 0); }
int DmSurfBuilder::GetFirstCutCount() const { return IntProperty(*this, "dm_surf_cut_step_first_cut", 10); }
int DmSurfBuilder::GetSecondCutCount() const { return IntProperty(*this, "dm_surf_cut_step_second_cut", 10); }
int DmSurfBuilder::GetThirdCutCount() const { return IntProperty(*this, "dm_surf_cut_step_third_cut", 10); }
int DmSurfBuilder::GetToolPositionOption() const { return IntProperty(*this, "dm_surf_tool_pos", 1); }
int DmSurfBuilder::GetGougeOption() const { return IntProperty(*this, "dm_surf_gouge", 1); }

// Not const, because asking for the pattern can create the cut-pattern builder.
int DmSurfBuilder::GetCutPattern() { return GetCutPatternBuilder()->GetCutPattern(); }

CutPatternBuilder* DmSurfBuilder::GetCutPatternBuilder()
{
    return Parts().Get<CutPatternBuilder>(DmSurfCutPatternPart, "Velkor::CamBuilder::CutPatternBuilder");
}

StepoverBuilder* DmSurfBuilder::GetStepoverBuilder()
{
    return Parts().Get<StepoverBuilder>(DmSurfStepoverPart, "Velkor::CamBuilder::StepoverBuilder");
}

InheritableDoubleBuilder* DmSurfBuilder::GetStepIntolBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(DmSurfStepIntolPart,
                                                 "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableDoubleBuilder* DmSurfBuilder::GetStepOuttolBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(DmSurfStepOuttolPart,
                                                 "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableDoubleBuilder* DmSurfBuilder::GetStockDriveBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(DmSurfStockPart, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

// Goes through surf_part, not straight to Parts().Get, because without the pointer back the part's
// GetParamObject would answer null.
SurfCutDirCiBuilder* DmSurfBuilder::GetSurfCutDirCiBuilder()
{
    return surf_part<SurfCutDirCiBuilder>(this, Parts(), DmSurfCutDirPart, "Velkor::CamBuilder::SurfCutDirCiBuilder");
}

FlipMaterialCiBuilder* DmSurfBuilder::GetFlipMaterialCiBuilder()
{
    return surf_part<FlipMaterialCiBuilder>(this, Parts(), DmSurfFlipPart,
                                            "Velkor::CamBuilder::FlipMaterialCiBuilder");
}

// Records the direction held now and changes no field. The handler of operation 9 only stores its
// value, so a caller has to store first and then call this.
void DmSurfBuilder::ApplyCutDirection()
{
    standin::record("DmSurfBuilder::ApplyCutDirection", standin::args(this, m_cutDirection));
}

} // namespace Velkor::CamBuilder
