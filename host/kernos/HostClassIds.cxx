// The exported class-id variables of the host's classes: zero until the
// class registers, then its class id (the registry writes them through
// the table below).
#include "kernos/Registry.hxx"

#include "artisan/ArcOutputTypeCiBuilder.hxx"
#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/BlankBuilders.hxx"
#include "artisan/BlankIpwBuilder.hxx"
#include "artisan/BoundaryFlowBuilders.hxx"
#include "artisan/Builder.hxx"
#include "artisan/CenterlineDrillIncrementBuilder.hxx"
#include "artisan/CenterlineDrillTurningBuilder.hxx"
#include "artisan/CustomizeBuilder.hxx"
#include "artisan/CustomizeFromBuilder.hxx"
#include "artisan/CutLevel.hxx"
#include "artisan/CutVolumeBuilders.hxx"
#include "artisan/DmSurfBuilder.hxx"
#include "artisan/DmTpBuilder.hxx"
#include "artisan/DrillBuilders.hxx"
#include "artisan/DrillToolBuilders.hxx"
#include "artisan/DriveChainBuilders.hxx"
#include "artisan/DriveGeometryBuilders.hxx"
#include "artisan/FaceMillingBuilder.hxx"
#include "artisan/FeatureBasedGeomBuilder.hxx"
#include "artisan/FeatureMillingBuilder.hxx"
#include "artisan/FeedsBuilder.hxx"
#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/FeedsWedmBuilder.hxx"
#include "artisan/FinishTurningBuilder.hxx"
#include "artisan/FormToolBuilders.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/GeometryCollectionBuilders.hxx"
#include "artisan/GmcOpBuilder.hxx"
#include "artisan/HolderSectionBuilder.hxx"
#include "artisan/HoleBoss.hxx"
#include "artisan/HoleBossGroup.hxx"
#include "artisan/HoleMakingBuilder.hxx"
#include "artisan/HoleMillingBuilders.hxx"
#include "artisan/InPathEventSets.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/InterpolateBuilders.hxx"
#include "artisan/LatheMachineControlBuilder.hxx"
#include "artisan/MachineCarrierBuilders.hxx"
#include "artisan/MachineGroupBuilder.hxx"
#include "artisan/MethodBuilders.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/MillOperationBuilder.hxx"
#include "artisan/MillToolBuilders.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/MillingTrackpointBuilder.hxx"
#include "artisan/MultiBladeBuilders.hxx"
#include "artisan/NCAssistantBuilder.hxx"
#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "artisan/NcmBuilders.hxx"
#include "artisan/NcmHoleMachiningBuilders.hxx"
#include "artisan/NcmScBuilder.hxx"
#include "artisan/NcmScParts.hxx"
#include "artisan/NcmctPartMountingBuilder.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/OperationTransformBuilder.hxx"
#include "artisan/OptimizeBuilders.hxx"
#include "artisan/OrientGeomBuilders.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/PreferencesBuilder.hxx"
#include "artisan/ProbeTrackingBuilder.hxx"
#include "artisan/ProfileCurveBuilders.hxx"
#include "artisan/ProgramHeadBuilders.hxx"
#include "artisan/PropertiesBuilders.hxx"
#include "artisan/SimKimJunctionBuilders.hxx"
#include "artisan/SimulationOptionsBuilder.hxx"
#include "artisan/SolidToolBuilders.hxx"
#include "artisan/SpunOutlineBuilders.hxx"
#include "artisan/StreamlineBuilder.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "artisan/TeachmodeProfileBuilder.hxx"
#include "artisan/TeachmodeTurningBuilder.hxx"
#include "artisan/ThreadTurningBuilder.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "artisan/ToolBuilders.hxx"
#include "artisan/TrackingBuilders.hxx"
#include "artisan/TurnAvoidanceBuilders.hxx"
#include "artisan/TurnAvoidanceGeomBuilder.hxx"
#include "artisan/TurnCornerCutcomBuilders.hxx"
#include "artisan/TurnEngageRetractBuilders.hxx"
#include "artisan/TurnFeatureBuilders.hxx"
#include "artisan/TurnLocalReturnBuilder.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "artisan/TurnRoughChipBuilders.hxx"
#include "artisan/TurnRoughFinishNcmBuilders.hxx"
#include "artisan/TurnTestCutBuilders.hxx"
#include "artisan/TurnThreadFinishPassesBuilder.hxx"
#include "artisan/TurningToolBuilders.hxx"
#include "artisan/Ude.hxx"
#include "artisan/UserDefinedOprBuilder.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "artisan/WedmGeomBuilder.hxx"
#include "artisan/WedmOperationBuilder.hxx"
#include "artisan/WedmPanelBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/ScSelection.hxx"
#include "blocks/Selectors.hxx"
#include "contora/BoundaryDrive.hxx"
#include "contora/ContourProfileDrive.hxx"
#include "contora/DriveMethod.hxx"
#include "contora/DriveProcessor.hxx"
#include "contora/SpiralDrive.hxx"
#include "featscan/FeatureProcess.hxx"
#include "featscan/FileBrowsers.hxx"
#include "featscan/FindFeaturesHost.hxx"
#include "featscan/TemplateProcess.hxx"
#include "featscan/Templates.hxx"
#include "frameset/Containers.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/OM.hxx"
#include "machina/CamSession.hxx"
#include "machina/ClearanceGeometry.hxx"
#include "machina/Cutter.hxx"
#include "machina/FeedData.hxx"
#include "machina/Geometry.hxx"
#include "machina/HoleMilling.hxx"
#include "machina/Operation.hxx"
#include "machina/Param.hxx"
#include "machina/ParamValues.hxx"
#include "machina/PauseDataObject.hxx"
#include "machina/Turning.hxx"
#include "machina/UserDefinedOperation.hxx"
#include "navis/DataObject.hxx"
#include "navis/DrillSurfaceData.hxx"
#include "navis/WizardSteps.hxx"
#include "pathcalc/SurfaceArea.hxx"
#include "scriptapi/CollisionCheckData.hxx"
#include "simulo/IpwAnalysis.hxx"

// Zero is a constant initialiser, so these variables hold it before any dynamic initialisation
// starts, and an id written by a registration during program start is not overwritten with zero
// afterwards. A definition with a qualified name also needs an earlier declaration in that scope,
// which is why the headers above must stay included.
int Velkor::CUTTERClassId = 0;
// The variable's name is the class's name with "ClassId" added, in the same scope as the class;
// the table's text is the full name without that ending. Here Velkor::Cam::ClrgeomClassId goes
// with "Velkor::Cam::Clrgeom".
int Velkor::Cam::ClrgeomClassId = 0;
// Three variables have similar names: this one, CamBuilder::CylinderMillingBuilderClassId and
// CamBuilder::CylinderMillingCutParametersClassId. They are separate ints, and writing one leaves
// the others as they were.
int Velkor::Cam::CylinderMillingClassId = 0;
int Velkor::Cam::CylindricalGeometryClassId = 0;
int Velkor::Cam::FeedDataClassId = 0;
int Velkor::Cam::FringePlotOptionsDataClassId = 0;
int Velkor::Cam::PauseDataObjectClassId = 0;
// The scope is part of the identity: this class is Velkor::Cam::ThreadMilling, while the similar
// names further down belong to Velkor::CamBuilder and have rows of their own.
int Velkor::Cam::ThreadMillingClassId = 0;
// From here to ZAxisSmoothingBuilderClassId the variables are in Velkor::CamBuilder. A class moved
// to another namespace needs both its definition here and the text in its row changed; the
// compiler checks the variable's name but not the text.
int Velkor::CamBuilder::ArcOutputTypeCiBuilderClassId = 0;
int Velkor::CamBuilder::BarrelToolBuilderClassId = 0;
int Velkor::CamBuilder::BladeCutLevelsClassId = 0;
int Velkor::CamBuilder::BlankIpwBuilderClassId = 0;
// BossSet and HoleSet stand far apart because the list mostly follows the alphabet and is not
// grouped by subject.
int Velkor::CamBuilder::BossSetClassId = 0;
int Velkor::CamBuilder::BoundingBlockGeometryClassId = 0;
int Velkor::CamBuilder::CamBaseBuilderClassId = 0;
// CamBuilder is the name of a namespace and of a class inside it, so the table's text repeats it:
// "Velkor::CamBuilder::CamBuilder". Dropping one of the two would name something else.
int Velkor::CamBuilder::CamBuilderClassId = 0;
int Velkor::CamBuilder::CamListBuilderClassId = 0;
int Velkor::CamBuilder::CamPlaneClassId = 0;
int Velkor::CamBuilder::CenterlineDrillTurningBuilderClassId = 0;
// Long names such as this one take two lines in the table, but the text and the address still form
// a single row.
int Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilderClassId = 0;
int Velkor::CamBuilder::CollisionPairBuilderClassId = 0;
int Velkor::CamBuilder::CornerControlBuilderClassId = 0;
int Velkor::CamBuilder::CustomizeBuilderClassId = 0;
int Velkor::CamBuilder::CustomizeFromBuilderClassId = 0;
int Velkor::CamBuilder::CutLevelClassId = 0;
int Velkor::CamBuilder::CutVolumeClassId = 0;
int Velkor::CamBuilder::CutVolumeGeomClassId = 0;
int Velkor::CamBuilder::CutcomClassId = 0;
int Velkor::CamBuilder::CylinderMillingBuilderClassId = 0;
int Velkor::CamBuilder::CylinderMillingCutParametersClassId = 0;
// This name starts with DPM yet belongs to Velkor::CamBuilder; the DPM names further down, from
// DPMAM to DPMUD, are directly in Velkor.
int Velkor::CamBuilder::DPMItpBuilderClassId = 0;
int Velkor::CamBuilder::DmAmBuilderClassId = 0;
int Velkor::CamBuilder::DmBndBuilderClassId = 0;
// DmCmBuilder and DmCmMultiplePassesCiBuilder are two classes with an id each.
int Velkor::CamBuilder::DmCmBuilderClassId = 0;
int Velkor::CamBuilder::DmCmMultiplePassesCiBuilderClassId = 0;
int Velkor::CamBuilder::DmCurveBuilderClassId = 0;
int Velkor::CamBuilder::DmRadBuilderClassId = 0;
int Velkor::CamBuilder::DmSpiralBuilderClassId = 0;
// The same holds for DmSurfBuilder and DmSurfPartBuilder: the shared beginning of the names links
// neither their variables nor their rows.
int Velkor::CamBuilder::DmSurfBuilderClassId = 0;
int Velkor::CamBuilder::DmSurfPartBuilderClassId = 0;
int Velkor::CamBuilder::DmTpBuilderClassId = 0;
int Velkor::CamBuilder::DrillCenterBellToolBuilderClassId = 0;
int Velkor::CamBuilder::DrillGeomBuilderClassId = 0;
int Velkor::CamBuilder::DrillMethodBuilderClassId = 0;
int Velkor::CamBuilder::DrillStepToolBuilderClassId = 0;
int Velkor::CamBuilder::DrillSurfaceBuilderClassId = 0;
int Velkor::CamBuilder::DrillTapToolBuilderClassId = 0;
int Velkor::CamBuilder::DrillThreadMillToolBuilderClassId = 0;
int Velkor::CamBuilder::DrillToolBuilderClassId = 0;
int Velkor::CamBuilder::DriveChainItemBuilderClassId = 0;
int Velkor::CamBuilder::FaceMillingBuilderClassId = 0;
int Velkor::CamBuilder::FeatureBasedGeomBuilderClassId = 0;
int Velkor::CamBuilder::FeatureGeomBuilderClassId = 0;
int Velkor::CamBuilder::FeatureMillingBuilderClassId = 0;
// The Feeds builders each have their own variable, FeedsBaseBuilder included. An id stored for one
// of the others does not fill this one.
int Velkor::CamBuilder::FeedsBaseBuilderClassId = 0;
int Velkor::CamBuilder::FeedsBuilderClassId = 0;
int Velkor::CamBuilder::FeedsOptimizationBuilderClassId = 0;
int Velkor::CamBuilder::FeedsTurnBuilderClassId = 0;
int Velkor::CamBuilder::FeedsWedmBuilderClassId = 0;
int Velkor::CamBuilder::FinishPassesBuilderClassId = 0;
int Velkor::CamBuilder::FinishTurningBuilderClassId = 0;
int Velkor::CamBuilder::FloorMillingBuilderClassId = 0;
int Velkor::CamBuilder::FloorWallMillingBuilderClassId = 0;
int Velkor::CamBuilder::FlowBuilderClassId = 0;
int Velkor::CamBuilder::FlowCutSteepContainmentClassId = 0;
// FormToolBuilder and MillFormToolBuilder differ just by a prefix, which puts them far apart in
// this list.
int Velkor::CamBuilder::FormToolBuilderClassId = 0;
int Velkor::CamBuilder::GeneralPropertiesBuilderClassId = 0;
int Velkor::CamBuilder::GenericTrackingBuilderClassId = 0;
// "Velkor::CamBuilder::Geometry" is also the beginning of the texts for GeometryCiBuilder,
// GeometryCollection, GeometryGroup and GeometrySeed. The names tell these classes apart only when
// compared to their end.
int Velkor::CamBuilder::GeometryClassId = 0;
int Velkor::CamBuilder::GeometryCiBuilderClassId = 0;
int Velkor::CamBuilder::GeometryCollectionClassId = 0;
int Velkor::CamBuilder::GeometryGroupClassId = 0;
int Velkor::CamBuilder::GeometrySeedClassId = 0;
int Velkor::CamBuilder::GmcOpBuilderClassId = 0;
int Velkor::CamBuilder::GrooveToolBuilderClassId = 0;
int Velkor::CamBuilder::HoldingSystemBuilderClassId = 0;
// HoleBossGeom and HoleBossGeometry are different classes, not a short and a long form of one
// name. Both variables and both rows are needed.
int Velkor::CamBuilder::HoleBossGeomClassId = 0;
int Velkor::CamBuilder::HoleBossGeometryClassId = 0;
int Velkor::CamBuilder::HoleMakingBuilderClassId = 0;
int Velkor::CamBuilder::HoleSetClassId = 0;
int Velkor::CamBuilder::InPathEventSetDataClassId = 0;
// The double, feed and int variants have separate ids, so code that handles all three must compare
// with three variables.
int Velkor::CamBuilder::InheritableDoubleBuilderClassId = 0;
int Velkor::CamBuilder::InheritableFeedBuilderClassId = 0;
int Velkor::CamBuilder::InheritableIntBuilderClassId = 0;
int Velkor::CamBuilder::InterpolateAngleClassId = 0;
int Velkor::CamBuilder::InterpolateVectorClassId = 0;
int Velkor::CamBuilder::IpwAnalysisBuilderClassId = 0;
int Velkor::CamBuilder::IpwContainmentCurvesBuilderClassId = 0;
int Velkor::CamBuilder::LatheMachineControlBuilderClassId = 0;
int Velkor::CamBuilder::MachineGroupBuilderClassId = 0;
int Velkor::CamBuilder::MachineHeadGroupBuilderClassId = 0;
int Velkor::CamBuilder::MachinePocketGroupBuilderClassId = 0;
int Velkor::CamBuilder::MachineTurretGroupBuilderClassId = 0;
int Velkor::CamBuilder::MachiningFeatureClassId = 0;
int Velkor::CamBuilder::ManageToolPartBuilderClassId = 0;
int Velkor::CamBuilder::MethodBuilderClassId = 0;
int Velkor::CamBuilder::MillCutParametersClassId = 0;
int Velkor::CamBuilder::MillFormToolBuilderClassId = 0;
int Velkor::CamBuilder::MillMachineControlBuilderClassId = 0;
int Velkor::CamBuilder::MillMethodBuilderClassId = 0;
int Velkor::CamBuilder::MillOperationBuilderClassId = 0;
int Velkor::CamBuilder::MillOrientGeomBuilderClassId = 0;
// MillToolBuilder and MillingToolBuilder are easily swapped. All these variables are plain ints,
// so a row that pairs one class's text with the other's address still compiles, and the id would
// then be stored in the wrong variable.
int Velkor::CamBuilder::MillToolBuilderClassId = 0;
int Velkor::CamBuilder::MillingToolBuilderClassId = 0;
int Velkor::CamBuilder::MillingTrackpointBuilderClassId = 0;
int Velkor::CamBuilder::MultiBladeBaseGeometryClassId = 0;
int Velkor::CamBuilder::MultiBladeGeomBuilderClassId = 0;
int Velkor::CamBuilder::MultiBladeSplittersGeometryClassId = 0;
// MultiplePassesBaseBuilder follows the MultiBlade names by alphabet alone.
int Velkor::CamBuilder::MultiplePassesBaseBuilderClassId = 0;
int Velkor::CamBuilder::NCAssistantBuilderClassId = 0;
int Velkor::CamBuilder::NCGroupBuilderClassId = 0;
int Velkor::CamBuilder::NcmAvoidancePointBuilderClassId = 0;
int Velkor::CamBuilder::NcmClearanceBuilderClassId = 0;
int Velkor::CamBuilder::NcmCylinderMachiningClassId = 0;
// NcmHoleMachining and NcmHoleMachiningEngRet have separate ids; the longer name is not an alias
// of the shorter.
int Velkor::CamBuilder::NcmHoleMachiningClassId = 0;
int Velkor::CamBuilder::NcmHoleMachiningEngRetClassId = 0;
int Velkor::CamBuilder::NcmPlanarBuilderClassId = 0;
int Velkor::CamBuilder::NcmPlanarEngRetBuilderClassId = 0;
int Velkor::CamBuilder::NcmScBuilderClassId = 0;
int Velkor::CamBuilder::NcmScEngRetBuilderClassId = 0;
int Velkor::CamBuilder::NcmSubopBuilderClassId = 0;
int Velkor::CamBuilder::NcmTransferBuilderClassId = 0;
// NcmTurnRoughBuilder and NcmTurnRoughFinishBuilder are again two entries, each with its own id.
int Velkor::CamBuilder::NcmTurnRoughBuilderClassId = 0;
int Velkor::CamBuilder::NcmTurnRoughFinishBuilderClassId = 0;
int Velkor::CamBuilder::NcmTurnThreadBuilderClassId = 0;
int Velkor::CamBuilder::NcmWedmBuilderClassId = 0;
// This entry and the next one break the alphabetical order, and their table rows stand at the same
// places. The table is therefore not sorted by name, and a binary search over it could miss
// entries.
int Velkor::CamBuilder::NcmTurningBuilderClassId = 0;
int Velkor::CamBuilder::ThreadCutParametersClassId = 0;
int Velkor::CamBuilder::NcmctPartMountingBuilderClassId = 0;
int Velkor::CamBuilder::OperationBuilderClassId = 0;
int Velkor::CamBuilder::OperationTransformBuilderClassId = 0;
int Velkor::CamBuilder::OptimizeBuilderClassId = 0;
int Velkor::CamBuilder::OptimizeTraverseGroupBuilderClassId = 0;
int Velkor::CamBuilder::OrientGeomBuilderClassId = 0;
int Velkor::CamBuilder::ParamBuilderClassId = 0;
int Velkor::CamBuilder::ParametricBlankClassId = 0;
int Velkor::CamBuilder::PartOffsetGeometryClassId = 0;
int Velkor::CamBuilder::PlanarMillingBuilderClassId = 0;
int Velkor::CamBuilder::PlanarOperationBuilderClassId = 0;
int Velkor::CamBuilder::PlungeMillingBuilderClassId = 0;
int Velkor::CamBuilder::PointToPointBuilderClassId = 0;
int Velkor::CamBuilder::PreferencesClassId = 0;
int Velkor::CamBuilder::ProbeTrackingBuilderClassId = 0;
int Velkor::CamBuilder::ProgramOrderGroupBuilderClassId = 0;
int Velkor::CamBuilder::ProjVecCiBuilderClassId = 0;
int Velkor::CamBuilder::RangeDefinitionClassId = 0;
int Velkor::CamBuilder::ReliefCutBuilderClassId = 0;
// RoughFinishTurningBuilder, RoughTurningBuilder and the earlier FinishTurningBuilder are three
// classes; the first does not stand for the other two.
int Velkor::CamBuilder::RoughFinishTurningBuilderClassId = 0;
int Velkor::CamBuilder::RoughTurningBuilderClassId = 0;
int Velkor::CamBuilder::SimKimJunctionSeedBuilderClassId = 0;
int Velkor::CamBuilder::SmallAreaBuilderClassId = 0;
int Velkor::CamBuilder::SolidToolBuilderClassId = 0;
int Velkor::CamBuilder::SolidTrackingBuilderClassId = 0;
int Velkor::CamBuilder::SplitterClassId = 0;
// SpunOutline, SpunOutlineGeom and SpunOutlineSet each get an id, and the first name is the
// beginning of the other two.
int Velkor::CamBuilder::SpunOutlineClassId = 0;
int Velkor::CamBuilder::SpunOutlineGeomClassId = 0;
int Velkor::CamBuilder::SpunOutlineSetClassId = 0;
int Velkor::CamBuilder::StepUpBuilderClassId = 0;
int Velkor::CamBuilder::SurfaceContourBuilderClassId = 0;
int Velkor::CamBuilder::TeachmodeProfileMoveClassId = 0;
int Velkor::CamBuilder::TeachmodeTurningClassId = 0;
int Velkor::CamBuilder::TemplateSettingBuilderClassId = 0;
int Velkor::CamBuilder::ThreadMillingBuilderClassId = 0;
int Velkor::CamBuilder::ThreadMillingCutParametersClassId = 0;
int Velkor::CamBuilder::ThreadToolBuilderClassId = 0;
int Velkor::CamBuilder::ThreadTurningBuilderClassId = 0;
int Velkor::CamBuilder::ToolAxisAdvancedClassId = 0;
int Velkor::CamBuilder::ToolAxisBaseClassId = 0;
// Some of the ToolAxis classes end in Builder and some do not. The variable and the text follow
// the class's exact name, so the ending must be neither added nor dropped to make them look alike.
int Velkor::CamBuilder::ToolAxisFixedBuilderClassId = 0;
int Velkor::CamBuilder::ToolAxisInterpolateClassId = 0;
int Velkor::CamBuilder::ToolAxisTiltBuilderClassId = 0;
int Velkor::CamBuilder::ToolAxisVariableClassId = 0;
int Velkor::CamBuilder::ToolBuilderClassId = 0;
// TrackpointBuilder here and TRACKPOINT directly in Velkor are different classes with separate
// variables.
int Velkor::CamBuilder::TrackpointBuilderClassId = 0;
int Velkor::CamBuilder::TurnAvoidanceApproachBuilderClassId = 0;
int Velkor::CamBuilder::TurnAvoidanceDepartureBuilderClassId = 0;
int Velkor::CamBuilder::TurnAvoidanceGeomBuilderClassId = 0;
int Velkor::CamBuilder::TurnAvoidancePartBuilderClassId = 0;
int Velkor::CamBuilder::TurnAvoidancePathPointsBuilderClassId = 0;
int Velkor::CamBuilder::TurnConcaveCornerControlClassId = 0;
int Velkor::CamBuilder::TurnCornerControlBuilderClassId = 0;
int Velkor::CamBuilder::TurnCutParametersClassId = 0;
int Velkor::CamBuilder::TurnEngageRetractBuilderClassId = 0;
int Velkor::CamBuilder::TurnFeatureGeomBuilderClassId = 0;
int Velkor::CamBuilder::TurnMethodBuilderClassId = 0;
int Velkor::CamBuilder::TurnOrientGeomBuilderClassId = 0;
int Velkor::CamBuilder::TurnOrientWcsClassId = 0;
// The TurnRough and TurnRoughFinish names run in parallel, as TurnRoughCutMethodBuilder and
// TurnRoughFinishCutMethodBuilder show. When a row is copied to make a new one, both its text and
// its address have to be changed.
int Velkor::CamBuilder::TurnRoughCutMethodBuilderClassId = 0;
int Velkor::CamBuilder::TurnRoughFinishCutMethodBuilderClassId = 0;
int Velkor::CamBuilder::TurnRoughFinishDirectionBuilderClassId = 0;
int Velkor::CamBuilder::TurnRoughFinishDwellBuilderClassId = 0;
int Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilderClassId = 0;
int Velkor::CamBuilder::TurnRoughFinishMachiningSequenceBuilderClassId = 0;
int Velkor::CamBuilder::TurnRoughFinishSpringPassesBuilderClassId = 0;
int Velkor::CamBuilder::TurnRoughFinishStopAtBuilderClassId = 0;
// This class has no Builder at the end, unlike its neighbours, and its row's text has none either.
int Velkor::CamBuilder::TurnRoughFinishTestCutClassId = 0;
int Velkor::CamBuilder::TurnRoughFirstPlungeBuilderClassId = 0;
int Velkor::CamBuilder::TurnRoughRampingModeBuilderClassId = 0;
int Velkor::CamBuilder::TurnRoughVariableIncrementBuilderClassId = 0;
int Velkor::CamBuilder::TurnThreadEngageRetractBuilderClassId = 0;
int Velkor::CamBuilder::TurnThreadFinishPassesBuilderClassId = 0;
// TurnToolBuilder and TurningToolBuilder are a pair as close as MillToolBuilder and
// MillingToolBuilder; each row has to name the same class in its text and its address.
int Velkor::CamBuilder::TurnToolBuilderClassId = 0;
int Velkor::CamBuilder::TurnTrimPlaneBuilderClassId = 0;
int Velkor::CamBuilder::TurnTrimPointBuilderClassId = 0;
int Velkor::CamBuilder::TurningOperationBuilderClassId = 0;
int Velkor::CamBuilder::TurningToolBuilderClassId = 0;
// Ude, UdePath and UdeSet have an id each, so a comparison with UdeClassId alone does not match an
// object whose class id is that of one of the other two.
int Velkor::CamBuilder::UdeClassId = 0;
int Velkor::CamBuilder::UdePathClassId = 0;
int Velkor::CamBuilder::UdeSetClassId = 0;
int Velkor::CamBuilder::UserDefinedOprBuilderClassId = 0;
int Velkor::CamBuilder::VerticalPositionClassId = 0;
// The Wedm prefix is the whole difference between this name and ArcOutputTypeCiBuilder at the head
// of the CamBuilder entries; the two ids are stored separately.
int Velkor::CamBuilder::WedmArcOutputTypeCiBuilderClassId = 0;
int Velkor::CamBuilder::WedmCustomBoundaryDataBuilderClassId = 0;
int Velkor::CamBuilder::WedmCutParametersClassId = 0;
int Velkor::CamBuilder::WedmGeomBuilderClassId = 0;
int Velkor::CamBuilder::WedmMachineControlBuilderClassId = 0;
int Velkor::CamBuilder::WedmMethodBuilderClassId = 0;
int Velkor::CamBuilder::WedmOperationBuilderClassId = 0;
int Velkor::CamBuilder::WedmOrientGeomBuilderClassId = 0;
int Velkor::CamBuilder::WedmPointDefinitionBuilderClassId = 0;
int Velkor::CamBuilder::WedmStatusControlCiBuilderClassId = 0;
int Velkor::CamBuilder::ZAxisSmoothingBuilderClassId = 0;
// These four belong to Velkor::CamUI. CstdBuilderDataObject and CstdDataObject are separate
// classes within it.
int Velkor::CamUI::CollisionCheckDataObjectClassId = 0;
int Velkor::CamUI::CstdBuilderDataObjectClassId = 0;
int Velkor::CamUI::CstdDataObjectClassId = 0;
int Velkor::CamUI::DrillSurfaceDataObjectClassId = 0;
// From here on most names are directly in Velkor, with those of Nav, OM and UI::Comp placed among
// them by alphabet.
int Velkor::DPMAMClassId = 0;
int Velkor::DPMBDClassId = 0;
int Velkor::DPMCMClassId = 0;
int Velkor::DPMSAClassId = 0;
int Velkor::DPMSPClassId = 0;
int Velkor::DPMUDClassId = 0;
int Velkor::FBM_geomClassId = 0;
// The underscores belong to the class name and do not separate scopes: the text is
// "Velkor::FBM_geom_data", while "ClassId" is joined to the variable's name without one.
int Velkor::FBM_geom_dataClassId = 0;
int Velkor::FeatureProcessGeometryClassId = 0;
int Velkor::HMOPClassId = 0;
// JAX_BASE_BUILDER and JAX_BUILDER are distinct classes, and the letter case is part of both the
// identifier and the table's text.
int Velkor::JAX_BASE_BUILDERClassId = 0;
int Velkor::JAX_BUILDERClassId = 0;
int Velkor::MILL_areaClassId = 0;
int Velkor::MILL_geomClassId = 0;
int Velkor::NCFEATClassId = 0;
// NCOPTIM and NCOPTIM_trav each have a variable; the suffix makes a different class name.
int Velkor::NCOPTIMClassId = 0;
int Velkor::NCOPTIM_travClassId = 0;
int Velkor::Nav::NavigatorClassId = 0;
int Velkor::OCC_part_occurrenceClassId = 0;
int Velkor::OM::MethodicObjectClassId = 0;
// OM::Object is the type through which the attribute queries take their objects. They ask the
// object for its class id through GetClassId() and do not read this variable.
int Velkor::OM::ObjectClassId = 0;
int Velkor::PARAMClassId = 0;
int Velkor::PART_partClassId = 0;
int Velkor::PATH_ud_entityClassId = 0;
// PMOP and the PMOP_ names after it are separate entries. A test for the whole group cannot be a
// comparison with PMOPClassId alone, because each of the others has its own variable.
int Velkor::PMOPClassId = 0;
int Velkor::PMOP_cvClassId = 0;
int Velkor::PMOP_fbClassId = 0;
int Velkor::PMOP_fcClassId = 0;
int Velkor::PMOP_plClassId = 0;
int Velkor::PMOP_pmClassId = 0;
int Velkor::PMOP_vazlClassId = 0;
int Velkor::PMOP_vlClassId = 0;
int Velkor::PMOP_zlClassId = 0;
int Velkor::POINT_on_surface_parmsClassId = 0;
int Velkor::PropertiesDialogDataClassId = 0;
int Velkor::SCOPRClassId = 0;
int Velkor::SC_collectorClassId = 0;
int Velkor::SURF_REG_PARMSClassId = 0;
int Velkor::TCDOPRClassId = 0;
int Velkor::TFOPRClassId = 0;
int Velkor::TRACKPOINTClassId = 0;
int Velkor::TROPRClassId = 0;
int Velkor::TTDOPRClassId = 0;
// TTMOPR and TTMOPR_item are separate classes; TTDOPR just before them differs from the first by
// one letter.
int Velkor::TTMOPRClassId = 0;
int Velkor::TTMOPR_itemClassId = 0;
int Velkor::TURN_bndClassId = 0;
int Velkor::UDOPClassId = 0;
// Two scopes lie between Velkor and this class, and the table's text spells out both:
// "Velkor::UI::Comp::NativeFileBrowser".
int Velkor::UI::Comp::NativeFileBrowserClassId = 0;
int Velkor::UICOMPClassId = 0;
// This name has no underscore after UICOMP, unlike the entries below it, and the table's text is
// written the same way.
int Velkor::UICOMPJA_listClassId = 0;
int Velkor::UICOMP_enumClassId = 0;
int Velkor::UICOMP_groupClassId = 0;
int Velkor::UICOMP_pointClassId = 0;
int Velkor::UICOMP_tabsClassId = 0;
int Velkor::UICOMP_toggleClassId = 0;
// A further host class takes three additions: the include of the header that declares its
// variable, a definition here and a row in the table. With the definition but no row, nothing
// connects the class's name to the variable, and it would stay at zero.
int Velkor::WIZCAM_generate_stepClassId = 0;

namespace Velkor::OM::registry {

namespace {

// Pairs each class name with the address of its variable, not with the value, so the table can be
// constant while the ids change. `constinit` makes the compiler refuse an initialiser that would
// have to run at start-up; the table is thus complete before the dynamic initialisation of any
// file, when registrations may already need it. The array's length follows from its rows, so no
// count has to be kept in step.
constinit const HostClassIdSlot hostClassIds[] = {
    {"Velkor::CUTTER", &Velkor::CUTTERClassId},
    {"Velkor::Cam::Clrgeom", &Velkor::Cam::ClrgeomClassId},
    {"Velkor::Cam::CylinderMilling", &Velkor::Cam::CylinderMillingClassId},
    {"Velkor::Cam::CylindricalGeometry", &Velkor::Cam::CylindricalGeometryClassId},
    {"Velkor::Cam::FeedData", &Velkor::Cam::FeedDataClassId},
    {"Velkor::Cam::FringePlotOptionsData", &Velkor::Cam::FringePlotOptionsDataClassId},
    {"Velkor::Cam::PauseDataObject", &Velkor::Cam::PauseDataObjectClassId},
    {"Velkor::Cam::ThreadMilling", &Velkor::Cam::ThreadMillingClassId},
    {"Velkor::CamBuilder::ArcOutputTypeCiBuilder", &Velkor::CamBuilder::ArcOutputTypeCiBuilderClassId},
    {"Velkor::CamBuilder::BarrelToolBuilder", &Velkor::CamBuilder::BarrelToolBuilderClassId},
    {"Velkor::CamBuilder::BladeCutLevels", &Velkor::CamBuilder::BladeCutLevelsClassId},
    {"Velkor::CamBuilder::BlankIpwBuilder", &Velkor::CamBuilder::BlankIpwBuilderClassId},
    {"Velkor::CamBuilder::BossSet", &Velkor::CamBuilder::BossSetClassId},
    {"Velkor::CamBuilder::BoundingBlockGeometry", &Velkor::CamBuilder::BoundingBlockGeometryClassId},
    {"Velkor::CamBuilder::CamBaseBuilder", &Velkor::CamBuilder::CamBaseBuilderClassId},
    {"Velkor::CamBuilder::CamBuilder", &Velkor::CamBuilder::CamBuilderClassId},
    {"Velkor::CamBuilder::CamListBuilder", &Velkor::CamBuilder::CamListBuilderClassId},
    {"Velkor::CamBuilder::CamPlane", &Velkor::CamBuilder::CamPlaneClassId},
    {"Velkor::CamBuilder::CenterlineDrillTurningBuilder", &Velkor::CamBuilder::CenterlineDrillTurningBuilderClassId},
    {"Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder",
     &Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilderClassId},
    {"Velkor::CamBuilder::CollisionPairBuilder", &Velkor::CamBuilder::CollisionPairBuilderClassId},
    {"Velkor::CamBuilder::CornerControlBuilder", &Velkor::CamBuilder::CornerControlBuilderClassId},
    {"Velkor::CamBuilder::CustomizeBuilder", &Velkor::CamBuilder::CustomizeBuilderClassId},
    {"Velkor::CamBuilder::CustomizeFromBuilder", &Velkor::CamBuilder::CustomizeFromBuilderClassId},
    {"Velkor::CamBuilder::CutLevel", &Velkor::CamBuilder::CutLevelClassId},
    {"Velkor::CamBuilder::CutVolume", &Velkor::CamBuilder::CutVolumeClassId},
    {"Velkor::CamBuilder::CutVolumeGeom", &Velkor::CamBuilder::CutVolumeGeomClassId},
    {"Velkor::CamBuilder::Cutcom", &Velkor::CamBuilder::CutcomClassId},
    {"Velkor::CamBuilder::CylinderMillingBuilder", &Velkor::CamBuilder::CylinderMillingBuilderClassId},
    {"Velkor::CamBuilder::CylinderMillingCutParameters", &Velkor::CamBuilder::CylinderMillingCutParametersClassId},
    {"Velkor::CamBuilder::DPMItpBuilder", &Velkor::CamBuilder::DPMItpBuilderClassId},
    {"Velkor::CamBuilder::DmAmBuilder", &Velkor::CamBuilder::DmAmBuilderClassId},
    {"Velkor::CamBuilder::DmBndBuilder", &Velkor::CamBuilder::DmBndBuilderClassId},
    {"Velkor::CamBuilder::DmCmBuilder", &Velkor::CamBuilder::DmCmBuilderClassId},
    {"Velkor::CamBuilder::DmCmMultiplePassesCiBuilder", &Velkor::CamBuilder::DmCmMultiplePassesCiBuilderClassId},
    {"Velkor::CamBuilder::DmCurveBuilder", &Velkor::CamBuilder::DmCurveBuilderClassId},
    {"Velkor::CamBuilder::DmRadBuilder", &Velkor::CamBuilder::DmRadBuilderClassId},
    {"Velkor::CamBuilder::DmSpiralBuilder", &Velkor::CamBuilder::DmSpiralBuilderClassId},
    {"Velkor::CamBuilder::DmSurfBuilder", &Velkor::CamBuilder::DmSurfBuilderClassId},
    {"Velkor::CamBuilder::DmSurfPartBuilder", &Velkor::CamBuilder::DmSurfPartBuilderClassId},
    {"Velkor::CamBuilder::DmTpBuilder", &Velkor::CamBuilder::DmTpBuilderClassId},
    {"Velkor::CamBuilder::DrillCenterBellToolBuilder", &Velkor::CamBuilder::DrillCenterBellToolBuilderClassId},
    {"Velkor::CamBuilder::DrillGeomBuilder", &Velkor::CamBuilder::DrillGeomBuilderClassId},
    {"Velkor::CamBuilder::DrillMethodBuilder", &Velkor::CamBuilder::DrillMethodBuilderClassId},
    {"Velkor::CamBuilder::DrillStepToolBuilder", &Velkor::CamBuilder::DrillStepToolBuilderClassId},
    {"Velkor::CamBuilder::DrillSurfaceBuilder", &Velkor::CamBuilder::DrillSurfaceBuilderClassId},
    {"Velkor::CamBuilder::DrillTapToolBuilder", &Velkor::CamBuilder::DrillTapToolBuilderClassId},
    {"Velkor::CamBuilder::DrillThreadMillToolBuilder", &Velkor::CamBuilder::DrillThreadMillToolBuilderClassId},
    {"Velkor::CamBuilder::DrillToolBuilder", &Velkor::CamBuilder::DrillToolBuilderClassId},
    {"Velkor::CamBuilder::DriveChainItemBuilder", &Velkor::CamBuilder::DriveChainItemBuilderClassId},
    {"Velkor::CamBuilder::FaceMillingBuilder", &Velkor::CamBuilder::FaceMillingBuilderClassId},
    {"Velkor::CamBuilder::FeatureBasedGeomBuilder", &Velkor::CamBuilder::FeatureBasedGeomBuilderClassId},
    {"Velkor::CamBuilder::FeatureGeomBuilder", &Velkor::CamBuilder::FeatureGeomBuilderClassId},
    {"Velkor::CamBuilder::FeatureMillingBuilder", &Velkor::CamBuilder::FeatureMillingBuilderClassId},
    {"Velkor::CamBuilder::FeedsBaseBuilder", &Velkor::CamBuilder::FeedsBaseBuilderClassId},
    {"Velkor::CamBuilder::FeedsBuilder", &Velkor::CamBuilder::FeedsBuilderClassId},
    {"Velkor::CamBuilder::FeedsOptimizationBuilder", &Velkor::CamBuilder::FeedsOptimizationBuilderClassId},
    {"Velkor::CamBuilder::FeedsTurnBuilder", &Velkor::CamBuilder::FeedsTurnBuilderClassId},
    {"Velkor::CamBuilder::FeedsWedmBuilder", &Velkor::CamBuilder::FeedsWedmBuilderClassId},
    {"Velkor::CamBuilder::FinishPassesBuilder", &Velkor::CamBuilder::FinishPassesBuilderClassId},
    {"Velkor::CamBuilder::FinishTurningBuilder", &Velkor::CamBuilder::FinishTurningBuilderClassId},
    {"Velkor::CamBuilder::FloorMillingBuilder", &Velkor::CamBuilder::FloorMillingBuilderClassId},
    {"Velkor::CamBuilder::FloorWallMillingBuilder", &Velkor::CamBuilder::FloorWallMillingBuilderClassId},
    {"Velkor::CamBuilder::FlowBuilder", &Velkor::CamBuilder::FlowBuilderClassId},
    {"Velkor::CamBuilder::FlowCutSteepContainment", &Velkor::CamBuilder::FlowCutSteepContainmentClassId},
    {"Velkor::CamBuilder::FormToolBuilder", &Velkor::CamBuilder::FormToolBuilderClassId},
    {"Velkor::CamBuilder::GeneralPropertiesBuilder", &Velkor::CamBuilder::GeneralPropertiesBuilderClassId},
    {"Velkor::CamBuilder::GenericTrackingBuilder", &Velkor::CamBuilder::GenericTrackingBuilderClassId},
    {"Velkor::CamBuilder::Geometry", &Velkor::CamBuilder::GeometryClassId},
    {"Velkor::CamBuilder::GeometryCiBuilder", &Velkor::CamBuilder::GeometryCiBuilderClassId},
    {"Velkor::CamBuilder::GeometryCollection", &Velkor::CamBuilder::GeometryCollectionClassId},
    {"Velkor::CamBuilder::GeometryGroup", &Velkor::CamBuilder::GeometryGroupClassId},
    {"Velkor::CamBuilder::GeometrySeed", &Velkor::CamBuilder::GeometrySeedClassId},
    {"Velkor::CamBuilder::GmcOpBuilder", &Velkor::CamBuilder::GmcOpBuilderClassId},
    {"Velkor::CamBuilder::GrooveToolBuilder", &Velkor::CamBuilder::GrooveToolBuilderClassId},
    {"Velkor::CamBuilder::HoldingSystemBuilder", &Velkor::CamBuilder::HoldingSystemBuilderClassId},
    {"Velkor::CamBuilder::HoleBossGeom", &Velkor::CamBuilder::HoleBossGeomClassId},
    {"Velkor::CamBuilder::HoleBossGeometry", &Velkor::CamBuilder::HoleBossGeometryClassId},
    {"Velkor::CamBuilder::HoleMakingBuilder", &Velkor::CamBuilder::HoleMakingBuilderClassId},
    {"Velkor::CamBuilder::HoleSet", &Velkor::CamBuilder::HoleSetClassId},
    {"Velkor::CamBuilder::InPathEventSetData", &Velkor::CamBuilder::InPathEventSetDataClassId},
    {"Velkor::CamBuilder::InheritableDoubleBuilder", &Velkor::CamBuilder::InheritableDoubleBuilderClassId},
    {"Velkor::CamBuilder::InheritableFeedBuilder", &Velkor::CamBuilder::InheritableFeedBuilderClassId},
    {"Velkor::CamBuilder::InheritableIntBuilder", &Velkor::CamBuilder::InheritableIntBuilderClassId},
    {"Velkor::CamBuilder::InterpolateAngle", &Velkor::CamBuilder::InterpolateAngleClassId},
    {"Velkor::CamBuilder::InterpolateVector", &Velkor::CamBuilder::InterpolateVectorClassId},
    {"Velkor::CamBuilder::IpwAnalysisBuilder", &Velkor::CamBuilder::IpwAnalysisBuilderClassId},
    {"Velkor::CamBuilder::IpwContainmentCurvesBuilder", &Velkor::CamBuilder::IpwContainmentCurvesBuilderClassId},
    {"Velkor::CamBuilder::LatheMachineControlBuilder", &Velkor::CamBuilder::LatheMachineControlBuilderClassId},
    {"Velkor::CamBuilder::MachineGroupBuilder", &Velkor::CamBuilder::MachineGroupBuilderClassId},
    {"Velkor::CamBuilder::MachineHeadGroupBuilder", &Velkor::CamBuilder::MachineHeadGroupBuilderClassId},
    {"Velkor::CamBuilder::MachinePocketGroupBuilder", &Velkor::CamBuilder::MachinePocketGroupBuilderClassId},
    {"Velkor::CamBuilder::MachineTurretGroupBuilder", &Velkor::CamBuilder::MachineTurretGroupBuilderClassId},
    {"Velkor::CamBuilder::MachiningFeature", &Velkor::CamBuilder::MachiningFeatureClassId},
    {"Velkor::CamBuilder::ManageToolPartBuilder", &Velkor::CamBuilder::ManageToolPartBuilderClassId},
    {"Velkor::CamBuilder::MethodBuilder", &Velkor::CamBuilder::MethodBuilderClassId},
    {"Velkor::CamBuilder::MillCutParameters", &Velkor::CamBuilder::MillCutParametersClassId},
    {"Velkor::CamBuilder::MillFormToolBuilder", &Velkor::CamBuilder::MillFormToolBuilderClassId},
    {"Velkor::CamBuilder::MillMachineControlBuilder", &Velkor::CamBuilder::MillMachineControlBuilderClassId},
    {"Velkor::CamBuilder::MillMethodBuilder", &Velkor::CamBuilder::MillMethodBuilderClassId},
    {"Velkor::CamBuilder::MillOperationBuilder", &Velkor::CamBuilder::MillOperationBuilderClassId},
    {"Velkor::CamBuilder::MillOrientGeomBuilder", &Velkor::CamBuilder::MillOrientGeomBuilderClassId},
    {"Velkor::CamBuilder::MillToolBuilder", &Velkor::CamBuilder::MillToolBuilderClassId},
    {"Velkor::CamBuilder::MillingToolBuilder", &Velkor::CamBuilder::MillingToolBuilderClassId},
    {"Velkor::CamBuilder::MillingTrackpointBuilder", &Velkor::CamBuilder::MillingTrackpointBuilderClassId},
    {"Velkor::CamBuilder::MultiBladeBaseGeometry", &Velkor::CamBuilder::MultiBladeBaseGeometryClassId},
    {"Velkor::CamBuilder::MultiBladeGeomBuilder", &Velkor::CamBuilder::MultiBladeGeomBuilderClassId},
    {"Velkor::CamBuilder::MultiBladeSplittersGeometry", &Velkor::CamBuilder::MultiBladeSplittersGeometryClassId},
    {"Velkor::CamBuilder::MultiplePassesBaseBuilder", &Velkor::CamBuilder::MultiplePassesBaseBuilderClassId},
    {"Velkor::CamBuilder::NCAssistantBuilder", &Velkor::CamBuilder::NCAssistantBuilderClassId},
    {"Velkor::CamBuilder::NCGroupBuilder", &Velkor::CamBuilder::NCGroupBuilderClassId},
    {"Velkor::CamBuilder::NcmAvoidancePointBuilder", &Velkor::CamBuilder::NcmAvoidancePointBuilderClassId},
    {"Velkor::CamBuilder::NcmClearanceBuilder", &Velkor::CamBuilder::NcmClearanceBuilderClassId},
    {"Velkor::CamBuilder::NcmCylinderMachining", &Velkor::CamBuilder::NcmCylinderMachiningClassId},
    {"Velkor::CamBuilder::NcmHoleMachining", &Velkor::CamBuilder::NcmHoleMachiningClassId},
    {"Velkor::CamBuilder::NcmHoleMachiningEngRet", &Velkor::CamBuilder::NcmHoleMachiningEngRetClassId},
    {"Velkor::CamBuilder::NcmPlanarBuilder", &Velkor::CamBuilder::NcmPlanarBuilderClassId},
    {"Velkor::CamBuilder::NcmPlanarEngRetBuilder", &Velkor::CamBuilder::NcmPlanarEngRetBuilderClassId},
    {"Velkor::CamBuilder::NcmScBuilder", &Velkor::CamBuilder::NcmScBuilderClassId},
    {"Velkor::CamBuilder::NcmScEngRetBuilder", &Velkor::CamBuilder::NcmScEngRetBuilderClassId},
    {"Velkor::CamBuilder::NcmSubopBuilder", &Velkor::CamBuilder::NcmSubopBuilderClassId},
    {"Velkor::CamBuilder::NcmTransferBuilder", &Velkor::CamBuilder::NcmTransferBuilderClassId},
    {"Velkor::CamBuilder::NcmTurnRoughBuilder", &Velkor::CamBuilder::NcmTurnRoughBuilderClassId},
    {"Velkor::CamBuilder::NcmTurnRoughFinishBuilder", &Velkor::CamBuilder::NcmTurnRoughFinishBuilderClassId},
    {"Velkor::CamBuilder::NcmTurnThreadBuilder", &Velkor::CamBuilder::NcmTurnThreadBuilderClassId},
    {"Velkor::CamBuilder::NcmWedmBuilder", &Velkor::CamBuilder::NcmWedmBuilderClassId},
    {"Velkor::CamBuilder::NcmTurningBuilder", &Velkor::CamBuilder::NcmTurningBuilderClassId},
    {"Velkor::CamBuilder::ThreadCutParameters", &Velkor::CamBuilder::ThreadCutParametersClassId},
    {"Velkor::CamBuilder::NcmctPartMountingBuilder", &Velkor::CamBuilder::NcmctPartMountingBuilderClassId},
    {"Velkor::CamBuilder::OperationBuilder", &Velkor::CamBuilder::OperationBuilderClassId},
    {"Velkor::CamBuilder::OperationTransformBuilder", &Velkor::CamBuilder::OperationTransformBuilderClassId},
    {"Velkor::CamBuilder::OptimizeBuilder", &Velkor::CamBuilder::OptimizeBuilderClassId},
    {"Velkor::CamBuilder::OptimizeTraverseGroupBuilder", &Velkor::CamBuilder::OptimizeTraverseGroupBuilderClassId},
    {"Velkor::CamBuilder::OrientGeomBuilder", &Velkor::CamBuilder::OrientGeomBuilderClassId},
    {"Velkor::CamBuilder::ParamBuilder", &Velkor::CamBuilder::ParamBuilderClassId},
    {"Velkor::CamBuilder::ParametricBlank", &Velkor::CamBuilder::ParametricBlankClassId},
    {"Velkor::CamBuilder::PartOffsetGeometry", &Velkor::CamBuilder::PartOffsetGeometryClassId},
    {"Velkor::CamBuilder::PlanarMillingBuilder", &Velkor::CamBuilder::PlanarMillingBuilderClassId},
    {"Velkor::CamBuilder::PlanarOperationBuilder", &Velkor::CamBuilder::PlanarOperationBuilderClassId},
    {"Velkor::CamBuilder::PlungeMillingBuilder", &Velkor::CamBuilder::PlungeMillingBuilderClassId},
    {"Velkor::CamBuilder::PointToPointBuilder", &Velkor::CamBuilder::PointToPointBuilderClassId},
    {"Velkor::CamBuilder::Preferences", &Velkor::CamBuilder::PreferencesClassId},
    {"Velkor::CamBuilder::ProbeTrackingBuilder", &Velkor::CamBuilder::ProbeTrackingBuilderClassId},
    {"Velkor::CamBuilder::ProgramOrderGroupBuilder", &Velkor::CamBuilder::ProgramOrderGroupBuilderClassId},
    {"Velkor::CamBuilder::ProjVecCiBuilder", &Velkor::CamBuilder::ProjVecCiBuilderClassId},
    {"Velkor::CamBuilder::RangeDefinition", &Velkor::CamBuilder::RangeDefinitionClassId},
    {"Velkor::CamBuilder::ReliefCutBuilder", &Velkor::CamBuilder::ReliefCutBuilderClassId},
    {"Velkor::CamBuilder::RoughFinishTurningBuilder", &Velkor::CamBuilder::RoughFinishTurningBuilderClassId},
    {"Velkor::CamBuilder::RoughTurningBuilder", &Velkor::CamBuilder::RoughTurningBuilderClassId},
    {"Velkor::CamBuilder::SimKimJunctionSeedBuilder", &Velkor::CamBuilder::SimKimJunctionSeedBuilderClassId},
    {"Velkor::CamBuilder::SmallAreaBuilder", &Velkor::CamBuilder::SmallAreaBuilderClassId},
    {"Velkor::CamBuilder::SolidToolBuilder", &Velkor::CamBuilder::SolidToolBuilderClassId},
    {"Velkor::CamBuilder::SolidTrackingBuilder", &Velkor::CamBuilder::SolidTrackingBuilderClassId},
    {"Velkor::CamBuilder::Splitter", &Velkor::CamBuilder::SplitterClassId},
    {"Velkor::CamBuilder::SpunOutline", &Velkor::CamBuilder::SpunOutlineClassId},
    {"Velkor::CamBuilder::SpunOutlineGeom", &Velkor::CamBuilder::SpunOutlineGeomClassId},
    {"Velkor::CamBuilder::SpunOutlineSet", &Velkor::CamBuilder::SpunOutlineSetClassId},
    {"Velkor::CamBuilder::StepUpBuilder", &Velkor::CamBuilder::StepUpBuilderClassId},
    {"Velkor::CamBuilder::SurfaceContourBuilder", &Velkor::CamBuilder::SurfaceContourBuilderClassId},
    {"Velkor::CamBuilder::TeachmodeProfileMove", &Velkor::CamBuilder::TeachmodeProfileMoveClassId},
    {"Velkor::CamBuilder::TeachmodeTurning", &Velkor::CamBuilder::TeachmodeTurningClassId},
    {"Velkor::CamBuilder::TemplateSettingBuilder", &Velkor::CamBuilder::TemplateSettingBuilderClassId},
    {"Velkor::CamBuilder::ThreadMillingBuilder", &Velkor::CamBuilder::ThreadMillingBuilderClassId},
    {"Velkor::CamBuilder::ThreadMillingCutParameters", &Velkor::CamBuilder::ThreadMillingCutParametersClassId},
    {"Velkor::CamBuilder::ThreadToolBuilder", &Velkor::CamBuilder::ThreadToolBuilderClassId},
    {"Velkor::CamBuilder::ThreadTurningBuilder", &Velkor::CamBuilder::ThreadTurningBuilderClassId},
    {"Velkor::CamBuilder::ToolAxisAdvanced", &Velkor::CamBuilder::ToolAxisAdvancedClassId},
    {"Velkor::CamBuilder::ToolAxisBase", &Velkor::CamBuilder::ToolAxisBaseClassId},
    {"Velkor::CamBuilder::ToolAxisFixedBuilder", &Velkor::CamBuilder::ToolAxisFixedBuilderClassId},
    {"Velkor::CamBuilder::ToolAxisInterpolate", &Velkor::CamBuilder::ToolAxisInterpolateClassId},
    {"Velkor::CamBuilder::ToolAxisTiltBuilder", &Velkor::CamBuilder::ToolAxisTiltBuilderClassId},
    {"Velkor::CamBuilder::ToolAxisVariable", &Velkor::CamBuilder::ToolAxisVariableClassId},
    {"Velkor::CamBuilder::ToolBuilder", &Velkor::CamBuilder::ToolBuilderClassId},
    {"Velkor::CamBuilder::TrackpointBuilder", &Velkor::CamBuilder::TrackpointBuilderClassId},
    {"Velkor::CamBuilder::TurnAvoidanceApproachBuilder", &Velkor::CamBuilder::TurnAvoidanceApproachBuilderClassId},
    {"Velkor::CamBuilder::TurnAvoidanceDepartureBuilder", &Velkor::CamBuilder::TurnAvoidanceDepartureBuilderClassId},
    {"Velkor::CamBuilder::TurnAvoidanceGeomBuilder", &Velkor::CamBuilder::TurnAvoidanceGeomBuilderClassId},
    {"Velkor::CamBuilder::TurnAvoidancePartBuilder", &Velkor::CamBuilder::TurnAvoidancePartBuilderClassId},
    {"Velkor::CamBuilder::TurnAvoidancePathPointsBuilder", &Velkor::CamBuilder::TurnAvoidancePathPointsBuilderClassId},
    {"Velkor::CamBuilder::TurnConcaveCornerControl", &Velkor::CamBuilder::TurnConcaveCornerControlClassId},
    {"Velkor::CamBuilder::TurnCornerControlBuilder", &Velkor::CamBuilder::TurnCornerControlBuilderClassId},
    {"Velkor::CamBuilder::TurnCutParameters", &Velkor::CamBuilder::TurnCutParametersClassId},
    {"Velkor::CamBuilder::TurnEngageRetractBuilder", &Velkor::CamBuilder::TurnEngageRetractBuilderClassId},
    {"Velkor::CamBuilder::TurnFeatureGeomBuilder", &Velkor::CamBuilder::TurnFeatureGeomBuilderClassId},
    {"Velkor::CamBuilder::TurnMethodBuilder", &Velkor::CamBuilder::TurnMethodBuilderClassId},
    {"Velkor::CamBuilder::TurnOrientGeomBuilder", &Velkor::CamBuilder::TurnOrientGeomBuilderClassId},
    {"Velkor::CamBuilder::TurnOrientWcs", &Velkor::CamBuilder::TurnOrientWcsClassId},
    {"Velkor::CamBuilder::TurnRoughCutMethodBuilder", &Velkor::CamBuilder::TurnRoughCutMethodBuilderClassId},
    {"Velkor::CamBuilder::TurnRoughFinishCutMethodBuilder",
     &Velkor::CamBuilder::TurnRoughFinishCutMethodBuilderClassId},
    {"Velkor::CamBuilder::TurnRoughFinishDirectionBuilder",
     &Velkor::CamBuilder::TurnRoughFinishDirectionBuilderClassId},
    {"Velkor::CamBuilder::TurnRoughFinishDwellBuilder", &Velkor::CamBuilder::TurnRoughFinishDwellBuilderClassId},
    {"Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder",
     &Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilderClassId},
    {"Velkor::CamBuilder::TurnRoughFinishMachiningSequenceBuilder",
     &Velkor::CamBuilder::TurnRoughFinishMachiningSequenceBuilderClassId},
    {"Velkor::CamBuilder::TurnRoughFinishSpringPassesBuilder",
     &Velkor::CamBuilder::TurnRoughFinishSpringPassesBuilderClassId},
    {"Velkor::CamBuilder::TurnRoughFinishStopAtBuilder", &Velkor::CamBuilder::TurnRoughFinishStopAtBuilderClassId},
    {"Velkor::CamBuilder::TurnRoughFinishTestCut", &Velkor::CamBuilder::TurnRoughFinishTestCutClassId},
    {"Velkor::CamBuilder::TurnRoughFirstPlungeBuilder", &Velkor::CamBuilder::TurnRoughFirstPlungeBuilderClassId},
    {"Velkor::CamBuilder::TurnRoughRampingModeBuilder", &Velkor::CamBuilder::TurnRoughRampingModeBuilderClassId},
    {"Velkor::CamBuilder::TurnRoughVariableIncrementBuilder",
     &Velkor::CamBuilder::TurnRoughVariableIncrementBuilderClassId},
    {"Velkor::CamBuilder::TurnThreadEngageRetractBuilder", &Velkor::CamBuilder::TurnThreadEngageRetractBuilderClassId},
    {"Velkor::CamBuilder::TurnThreadFinishPassesBuilder", &Velkor::CamBuilder::TurnThreadFinishPassesBuilderClassId},
    {"Velkor::CamBuilder::TurnToolBuilder", &Velkor::CamBuilder::TurnToolBuilderClassId},
    {"Velkor::CamBuilder::TurnTrimPlaneBuilder", &Velkor::CamBuilder::TurnTrimPlaneBuilderClassId},
    {"Velkor::CamBuilder::TurnTrimPointBuilder", &Velkor::CamBuilder::TurnTrimPointBuilderClassId},
    {"Velkor::CamBuilder::TurningOperationBuilder", &Velkor::CamBuilder::TurningOperationBuilderClassId},
    {"Velkor::CamBuilder::TurningToolBuilder", &Velkor::CamBuilder::TurningToolBuilderClassId},
    {"Velkor::CamBuilder::Ude", &Velkor::CamBuilder::UdeClassId},
    {"Velkor::CamBuilder::UdePath", &Velkor::CamBuilder::UdePathClassId},
    {"Velkor::CamBuilder::UdeSet", &Velkor::CamBuilder::UdeSetClassId},
    {"Velkor::CamBuilder::UserDefinedOprBuilder", &Velkor::CamBuilder::UserDefinedOprBuilderClassId},
    {"Velkor::CamBuilder::VerticalPosition", &Velkor::CamBuilder::VerticalPositionClassId},
    {"Velkor::CamBuilder::WedmArcOutputTypeCiBuilder", &Velkor::CamBuilder::WedmArcOutputTypeCiBuilderClassId},
    {"Velkor::CamBuilder::WedmCustomBoundaryDataBuilder", &Velkor::CamBuilder::WedmCustomBoundaryDataBuilderClassId},
    {"Velkor::CamBuilder::WedmCutParameters", &Velkor::CamBuilder::WedmCutParametersClassId},
    {"Velkor::CamBuilder::WedmGeomBuilder", &Velkor::CamBuilder::WedmGeomBuilderClassId},
    {"Velkor::CamBuilder::WedmMachineControlBuilder", &Velkor::CamBuilder::WedmMachineControlBuilderClassId},
    {"Velkor::CamBuilder::WedmMethodBuilder", &Velkor::CamBuilder::WedmMethodBuilderClassId},
    {"Velkor::CamBuilder::WedmOperationBuilder", &Velkor::CamBuilder::WedmOperationBuilderClassId},
    {"Velkor::CamBuilder::WedmOrientGeomBuilder", &Velkor::CamBuilder::WedmOrientGeomBuilderClassId},
    {"Velkor::CamBuilder::WedmPointDefinitionBuilder", &Velkor::CamBuilder::WedmPointDefinitionBuilderClassId},
    {"Velkor::CamBuilder::WedmStatusControlCiBuilder", &Velkor::CamBuilder::WedmStatusControlCiBuilderClassId},
    {"Velkor::CamBuilder::ZAxisSmoothingBuilder", &Velkor::CamBuilder::ZAxisSmoothingBuilderClassId},
    {"Velkor::CamUI::CollisionCheckDataObject", &Velkor::CamUI::CollisionCheckDataObjectClassId},
    {"Velkor::CamUI::CstdBuilderDataObject", &Velkor::CamUI::CstdBuilderDataObjectClassId},
    {"Velkor::CamUI::CstdDataObject", &Velkor::CamUI::CstdDataObjectClassId},
    {"Velkor::CamUI::DrillSurfaceDataObject", &Velkor::CamUI::DrillSurfaceDataObjectClassId},
    {"Velkor::DPMAM", &Velkor::DPMAMClassId},
    {"Velkor::DPMBD", &Velkor::DPMBDClassId},
    {"Velkor::DPMCM", &Velkor::DPMCMClassId},
    {"Velkor::DPMSA", &Velkor::DPMSAClassId},
    {"Velkor::DPMSP", &Velkor::DPMSPClassId},
    {"Velkor::DPMUD", &Velkor::DPMUDClassId},
    {"Velkor::FBM_geom", &Velkor::FBM_geomClassId},
    {"Velkor::FBM_geom_data", &Velkor::FBM_geom_dataClassId},
    {"Velkor::FeatureProcessGeometry", &Velkor::FeatureProcessGeometryClassId},
    {"Velkor::HMOP", &Velkor::HMOPClassId},
    {"Velkor::JAX_BASE_BUILDER", &Velkor::JAX_BASE_BUILDERClassId},
    {"Velkor::JAX_BUILDER", &Velkor::JAX_BUILDERClassId},
    {"Velkor::MILL_area", &Velkor::MILL_areaClassId},
    {"Velkor::MILL_geom", &Velkor::MILL_geomClassId},
    {"Velkor::NCFEAT", &Velkor::NCFEATClassId},
    {"Velkor::NCOPTIM", &Velkor::NCOPTIMClassId},
    {"Velkor::NCOPTIM_trav", &Velkor::NCOPTIM_travClassId},
    {"Velkor::Nav::Navigator", &Velkor::Nav::NavigatorClassId},
    {"Velkor::OCC_part_occurrence", &Velkor::OCC_part_occurrenceClassId},
    {"Velkor::OM::MethodicObject", &Velkor::OM::MethodicObjectClassId},
    {"Velkor::OM::Object", &Velkor::OM::ObjectClassId},
    {"Velkor::PARAM", &Velkor::PARAMClassId},
    {"Velkor::PART_part", &Velkor::PART_partClassId},
    {"Velkor::PATH_ud_entity", &Velkor::PATH_ud_entityClassId},
    {"Velkor::PMOP", &Velkor::PMOPClassId},
    {"Velkor::PMOP_cv", &Velkor::PMOP_cvClassId},
    {"Velkor::PMOP_fb", &Velkor::PMOP_fbClassId},
    {"Velkor::PMOP_fc", &Velkor::PMOP_fcClassId},
    {"Velkor::PMOP_pl", &Velkor::PMOP_plClassId},
    {"Velkor::PMOP_pm", &Velkor::PMOP_pmClassId},
    {"Velkor::PMOP_vazl", &Velkor::PMOP_vazlClassId},
    {"Velkor::PMOP_vl", &Velkor::PMOP_vlClassId},
    {"Velkor::PMOP_zl", &Velkor::PMOP_zlClassId},
    {"Velkor::POINT_on_surface_parms", &Velkor::POINT_on_surface_parmsClassId},
    {"Velkor::PropertiesDialogData", &Velkor::PropertiesDialogDataClassId},
    {"Velkor::SCOPR", &Velkor::SCOPRClassId},
    {"Velkor::SC_collector", &Velkor::SC_collectorClassId},
    {"Velkor::SURF_REG_PARMS", &Velkor::SURF_REG_PARMSClassId},
    {"Velkor::TCDOPR", &Velkor::TCDOPRClassId},
    {"Velkor::TFOPR", &Velkor::TFOPRClassId},
    {"Velkor::TRACKPOINT", &Velkor::TRACKPOINTClassId},
    {"Velkor::TROPR", &Velkor::TROPRClassId},
    {"Velkor::TTDOPR", &Velkor::TTDOPRClassId},
    {"Velkor::TTMOPR", &Velkor::TTMOPRClassId},
    {"Velkor::TTMOPR_item", &Velkor::TTMOPR_itemClassId},
    {"Velkor::TURN_bnd", &Velkor::TURN_bndClassId},
    {"Velkor::UDOP", &Velkor::UDOPClassId},
    {"Velkor::UI::Comp::NativeFileBrowser", &Velkor::UI::Comp::NativeFileBrowserClassId},
    {"Velkor::UICOMP", &Velkor::UICOMPClassId},
    {"Velkor::UICOMPJA_list", &Velkor::UICOMPJA_listClassId},
    {"Velkor::UICOMP_enum", &Velkor::UICOMP_enumClassId},
    {"Velkor::UICOMP_group", &Velkor::UICOMP_groupClassId},
    {"Velkor::UICOMP_point", &Velkor::UICOMP_pointClassId},
    {"Velkor::UICOMP_tabs", &Velkor::UICOMP_tabsClassId},
    {"Velkor::UICOMP_toggle", &Velkor::UICOMP_toggleClassId},
    {"Velkor::WIZCAM_generate_step", &Velkor::WIZCAM_generate_stepClassId},
};

} // namespace

// The array has internal linkage, so other files reach it through this function. The span refers
// to the array without copying it and stays valid for the whole run; its slots are read-only, but
// the int behind each address can be written.
std::span<const HostClassIdSlot> host_class_ids() { return hostClassIds; }

} // namespace Velkor::OM::registry
