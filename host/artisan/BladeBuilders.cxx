/*
 * Implements the builders behind the multi-blade drive methods and the sub-builders they hand out.
 * Static initializers register the host classes and the journal handlers. After that, a
 * surface-contour operation hands out a blade builder only while its drive-method code matches,
 * and that builder makes its own parts on demand under role numbers. Simple settings are read from
 * named properties with a fallback value, so the panels, the journal handlers and the getters meet
 * in the same property rather than in separate members.
 */
#include "artisan/BladeBuilders.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/DriveGeometryBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Base classes are registered ahead of the classes that name them as parent: BladeChoiceBuilder
// before its five choices, and Blade before BladeFinish before BlendFinish. Keep that order when
// adding a class.
const int bladeBuilderClasses = [] {
    OM::registry::add_host_class_of<BladeCutStart>("Velkor::CamBuilder::BladeCutStart",
                                                   "Velkor::CamBuilder::DriveMethodBuilder");
    OM::registry::add_host_class_of<BladeEdge>("Velkor::CamBuilder::BladeEdge",
                                               "Velkor::CamBuilder::DriveMethodBuilder");
    // BladeChoiceBuilder has a pure virtual ValueProperty and cannot be instantiated, so it is
    // registered by name with null pointers instead of through the typed template.
    OM::registry::add_host_class("Velkor::CamBuilder::BladeChoiceBuilder", "Velkor::CamBuilder::DriveMethodBuilder",
                                 nullptr, nullptr);
    OM::registry::add_host_class_of<BladeFinishGeom>("Velkor::CamBuilder::BladeFinishGeom",
                                                     "Velkor::CamBuilder::BladeChoiceBuilder");
    OM::registry::add_host_class_of<BladeStartPoint>("Velkor::CamBuilder::BladeStartPoint",
                                                     "Velkor::CamBuilder::BladeChoiceBuilder");
    OM::registry::add_host_class_of<CutSides>("Velkor::CamBuilder::CutSides",
                                              "Velkor::CamBuilder::BladeChoiceBuilder");
    OM::registry::add_host_class_of<CutBand>("Velkor::CamBuilder::CutBand", "Velkor::CamBuilder::BladeChoiceBuilder");
    OM::registry::add_host_class_of<DriveModeBuilder>("Velkor::CamBuilder::DriveModeBuilder",
                                                      "Velkor::CamBuilder::BladeChoiceBuilder");
    OM::registry::add_host_class_of<Blade>("Velkor::CamBuilder::Blade", "Velkor::CamBuilder::DriveMethodBuilder");
    OM::registry::add_host_class_of<BladeFinish>("Velkor::CamBuilder::BladeFinish", "Velkor::CamBuilder::Blade");
    OM::registry::add_host_class_of<BlendFinish>("Velkor::CamBuilder::BlendFinish",
                                                 "Velkor::CamBuilder::BladeFinish");
    return 0;
}();

// The parts of the multi-blade builders, by role.
enum BladePart : int {
    // The roles are keys into a builder's parts. Blade, BladeFinish and BlendFinish are one object
    // with one set of parts, so their roles must differ from each other. The two edges share a
    // class and are told apart by role alone.
    BladeCutPatternPart,
    BladeCutStartPart,
    BladeLeadingEdgePart,
    BladeTrailingEdgePart,
    BladeFinishGeomPart,
    BladeCutSidesPart,
    BladeStartPointPart,
    BladeCutBandPart,
    BladeDriveModePart,
    EdgeBackoffAnglePart,
    EdgeBackoffDistancePart,
    EdgeTangentialPart,
    EdgeRadialPart,
    BandBottomDistancePart,
    BandTopDistancePart,
    DriveModeFloorOverlapPart,
    DriveModeWallOverlapPart,
    BlendSequencePart,
};

// A multi-blade sub-builder of `owner`, tied to the owner's operation builder.
template <class T>
T* blade_part(BuilderParts& parts, int role, const char* className, const DriveMethodBuilder* owner)
{
    // The part is tied to the operation builder, not to the blade builder that holds it, so a
    // nested part reaches the operation directly.
    return artisan::drive_part<T>(parts, role, className, owner->GetOperationBuilder());
}

// Journalled setters of a property of a multi-blade builder: (builder tag, value); 1 for a wrong argument.
void set_blade_property_handler(const char* interfaceName, int operation, const char* className,
                                const char* property)
{
    // The lambda captures the two pointers, not the text, so className and property must outlive
    // the handler; the callers pass string literals, which do.
    scribe::set_default_handler(
        interfaceName, operation, [className, property](std::vector<JAM::Argument>& arguments) {
            // The class id is resolved at each call, so this function can run during static
            // initialization whatever the order in which classes are registered.
            auto* builder = scribe::object_argument<JAX_BASE_BUILDER>(arguments, OM_ask_class_id(className));
            const int* value = scribe::argument<int>(arguments, 1);
            if (!builder || !value)
                return 1;
            builder->SetProperty(property, *value);
            return 0;
        });
}

// Each property name here must match the one its getter reads, for example "cut_start" in
// BladeCutStart::GetCutStart; otherwise a replayed value would be stored but not seen.
const int bladeJournal = [] {
    set_blade_property_handler("CAM.BladeCutStart", BladeCutStart::SetStartOperation,
                               "Velkor::CamBuilder::BladeCutStart", "cut_start");
    set_blade_property_handler("CAM.BladeEdge", BladeEdge::SetEdgeDefinitionOperation,
                               "Velkor::CamBuilder::BladeEdge", "edge_definition");
    set_blade_property_handler("CAM.BladeStartPoint", BladeStartPoint::SetTypeOperation,
                               "Velkor::CamBuilder::BladeStartPoint", "type");
    return 0;
}();

// A multi-blade builder of the operation exists while its drive method is the operation's.
template <class T>
T* multi_blade_builder(BuilderParts& parts, int role, const char* className, int code, SurfaceContourBuilder* operation)
{
    // The code is tested before the part is touched, so asking for the wrong method creates
    // nothing. With drive method 130, GetBladeRough returns a builder while GetHubFinish, which
    // needs 140, returns null. Callers must therefore handle null. A part made earlier is only
    // withheld here, not deleted.
    if (operation->GetDriveMethodType() != code)
        return nullptr;
    return artisan::drive_part<T>(parts, role, className, operation);
}

} // namespace

int BladeCutStart::GetCutStart() const { return IntProperty(*this, "cut_start", 1); }

int BladeEdge::GetEdgeDefinition() const { return IntProperty(*this, "edge_definition", 0); }

int BladeEdge::GetEdgePoint() const { return IntProperty(*this, "blade_edge_point", 0); }

void BladeEdge::SetEdgePointUsed(bool used)
{
    standin::record("BladeEdge::SetEdgePointUsed", standin::args(this, used));
    // This flag is a plain member starting at true, unlike the edge point itself, which is a
    // property.
    m_edgePointUsed = used;
}

void BladeEdge::SetLeadingEdgePoint(int point)
{
    standin::record("BladeEdge::SetLeadingEdgePoint", standin::args(this, point));
    // This writes the same property that GetEdgePoint reads, so on a trailing edge the leading
    // edge's choice replaces the value held there. Passing 1, for instance, makes GetEdgePoint
    // return 1.
    SetProperty("blade_edge_point", point);
}

InheritableDoubleBuilder* BladeEdge::GetBackoffAngle()
{
    // The inheritable parts are fetched straight from this edge's parts and, unlike those made by
    // blade_part, are not given the operation builder here.
    return Parts().Get<InheritableDoubleBuilder>(EdgeBackoffAnglePart, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableToolDepBuilder* BladeEdge::GetBackoffDistance()
{
    return Parts().Get<InheritableToolDepBuilder>(EdgeBackoffDistancePart,
                                                  "Velkor::CamBuilder::InheritableToolDepBuilder");
}

InheritableToolDepBuilder* BladeEdge::GetExtendTangentialDistance()
{
    return Parts().Get<InheritableToolDepBuilder>(EdgeTangentialPart, "Velkor::CamBuilder::InheritableToolDepBuilder");
}

InheritableToolDepBuilder* BladeEdge::GetExtendRadialDistance()
{
    return Parts().Get<InheritableToolDepBuilder>(EdgeRadialPart, "Velkor::CamBuilder::InheritableToolDepBuilder");
}

// The subclass picks the property through ValueProperty: CutSides reads "side", DriveModeBuilder
// reads "mode" and the others read "type". A new choice only has to override that method; 0 is the
// fallback.
int BladeChoiceBuilder::GetValue() const { return IntProperty(*this, ValueProperty(), 0); }

InheritableDoubleBuilder* CutBand::GetRegionBandBotDist()
{
    return Parts().Get<InheritableDoubleBuilder>(BandBottomDistancePart, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableDoubleBuilder* CutBand::GetRegionBandTopDist()
{
    return Parts().Get<InheritableDoubleBuilder>(BandTopDistancePart, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

int CutBand::GetRegionBandBotNum() const { return IntProperty(*this, "region_band_bottom_number", 1); }

int CutBand::GetRegionBandTopNum() const { return IntProperty(*this, "region_band_top_number", 1); }

// The pattern is held by the cut-pattern builder, so even this read may create that part, which is
// why the method is not const.
int Blade::GetCutPattern() { return GetCutPatternBuilder()->GetCutPattern(); }

CutPatternBuilder* Blade::GetCutPatternBuilder()
{
    return Parts().Get<CutPatternBuilder>(BladeCutPatternPart, "Velkor::CamBuilder::CutPatternBuilder");
}

// This is the climb, conventional or mixed setting; GetCutDirection returns the builder for the
// start of roughing instead.
int Blade::GetCutDirectionValue() const { return IntProperty(*this, "cut_direction", 0); }

void Blade::SetCutDirectionValue(int direction)
{
    standin::record("Blade::SetCutDirectionValue", standin::args(this, direction));
    SetProperty("cut_direction", direction);
}

BladeCutStart* Blade::GetCutDirection()
{
    return blade_part<BladeCutStart>(Parts(), BladeCutStartPart, "Velkor::CamBuilder::BladeCutStart", this);
}

BladeEdge* Blade::GetLeadingEdge()
{
    return blade_part<BladeEdge>(Parts(), BladeLeadingEdgePart, "Velkor::CamBuilder::BladeEdge", this);
}

BladeEdge* Blade::GetTrailingEdge()
{
    // Whether the edge exists must be asked before blade_part, which would make it and so hide
    // that it is new.
    const bool made = Parts().Find<BladeEdge>(BladeTrailingEdgePart) != nullptr;
    BladeEdge* edge = blade_part<BladeEdge>(Parts(), BladeTrailingEdgePart, "Velkor::CamBuilder::BladeEdge", this);
    // A new BladeEdge has type 0, the leading kind, so a fresh trailing edge is switched to 1
    // here. Later calls skip this and leave the type as it stands.
    if (!made && edge)
        edge->SetEdgeType(1);
    return edge;
}

BladeFinishGeom* BladeFinish::GetFinishGeometry()
{
    return blade_part<BladeFinishGeom>(Parts(), BladeFinishGeomPart, "Velkor::CamBuilder::BladeFinishGeom", this);
}

CutSides* BladeFinish::GetCutSides()
{
    return blade_part<CutSides>(Parts(), BladeCutSidesPart, "Velkor::CamBuilder::CutSides", this);
}

BladeStartPoint* BladeFinish::GetStartPoint()
{
    return blade_part<BladeStartPoint>(Parts(), BladeStartPointPart, "Velkor::CamBuilder::BladeStartPoint", this);
}

CutBand* BlendFinish::GetCutBand()
{
    return blade_part<CutBand>(Parts(), BladeCutBandPart, "Velkor::CamBuilder::CutBand", this);
}

DriveModeBuilder* BlendFinish::GetDriveMode()
{
    return blade_part<DriveModeBuilder>(Parts(), BladeDriveModePart, "Velkor::CamBuilder::DriveModeBuilder", this);
}

double DriveModeBuilder::GetReferenceToolDiameter() const
{
    return DoubleProperty(*this, "reference_tool_diameter", 0.0);
}

InheritableDoubleBuilder* DriveModeBuilder::GetFloorOverlap()
{
    return Parts().Get<InheritableDoubleBuilder>(DriveModeFloorOverlapPart,
                                                 "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableDoubleBuilder* DriveModeBuilder::GetWallOverlap()
{
    return Parts().Get<InheritableDoubleBuilder>(DriveModeWallOverlapPart,
                                                 "Velkor::CamBuilder::InheritableDoubleBuilder");
}

Sequence* BlendFinish::GetSequence()
{
    auto* sequence = Parts().Get<Sequence>(BlendSequencePart, "Velkor::CamBuilder::Sequence");
    // The parameter object is passed on at every call, not just at creation, so an existing
    // sequence follows the one this builder currently reports.
    sequence->SetParamObject(GetParamObject());
    return sequence;
}

// The surface-contour builder's multi-blade builders.

Blade* SurfaceContourBuilder::GetBladeRough()
{
    // Blade rough and hub finish use the same class under separate roles in the operation's parts,
    // so the settings of one do not overwrite those of the other.
    return multi_blade_builder<Blade>(m_parts, artisan::ScBladeRoughPart, "Velkor::CamBuilder::Blade", 130, this);
}

Blade* SurfaceContourBuilder::GetHubFinish()
{
    return multi_blade_builder<Blade>(m_parts, artisan::ScHubFinishPart, "Velkor::CamBuilder::Blade", 140, this);
}

BladeFinish* SurfaceContourBuilder::GetBladeFinish()
{
    return multi_blade_builder<BladeFinish>(m_parts, artisan::ScBladeFinishPart, "Velkor::CamBuilder::BladeFinish",
                                            150, this);
}

BlendFinish* SurfaceContourBuilder::GetBlendFinish()
{
    return multi_blade_builder<BlendFinish>(m_parts, artisan::ScBlendFinishPart, "Velkor::CamBuilder::BlendFinish",
                                            160, this);
}

// Blade finishing's cut order lives in the milling cut parameters.
int MillCutParameters::GetCutOrder() const { return IntProperty(*this, "cut_order", 0); }

} // namespace Velkor::CamBuilder
