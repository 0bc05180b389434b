/*
 * Runs the dialog of a turret or head carrier: its name, work plane and channel. implement_init
 * fills the fields from the builder, the component queries hand them out by item code, and update
 * sends a changed field to the host as a journalled operation. A refused plane type or name is
 * replaced by the value held before. The name needs extra care because it lives in a builder of
 * its own, so m_acceptedName remembers the last one the turret took. Saving the work plane creates
 * a coordinate system in the work part.
 */
#include "operations/CamUI_MachineTurretGroup.hxx"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/MachineCarrierBuilders.hxx"
#include "blocks/CoordSystem.hxx"
#include "framecalc/Csys.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableJournal.hxx"
#include "framework/CamUI_InheritableText.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Cutter.hxx"
#include "navis/DisplayRefresh.hxx"
#include "operations/CamUI_CarrierChannel.hxx"
#include "simulo/Simulation.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* TurretBuilderInterface = "CAM.MachineTurretGroupBuilder";
constexpr int SetCarrierName = 2;
// Used just to put an old name back into the name builder; the edit itself goes through the
// turret's interface.
constexpr const char* TurretNameTextInterface = "CAM.InheritableTextBuilder";
constexpr int SetWorkPlaneType = 7;
constexpr int SetTurretChannel = 9;

const char* TurretNoChannel()
{
    static const char* const none = nat110("##154None");
    return none;
}

} // namespace

Velkor::CamBuilder::MachineTurretGroupBuilder* MachineTurretGroup::TurretBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::MachineTurretGroupBuilder>(
        GetBuilder(), Velkor::CamBuilder::MachineTurretGroupBuilderClassId);
}

void MachineTurretGroup::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::MachineTurretGroupBuilder* builder = TurretBuilder();
    // Without a builder or a parameter object no field is created, so update and the component
    // queries must cope with unset fields.
    if (!builder || !m_paramObject)
        return;
    set_m_ncTurretPixmap(Velkor::UICOMP_labelFactory::Create("", "turret"));
    // Only the exact type string names a head.
    const char* type = PARAM_ask_string(m_paramObject, CarrierTypeIndex);
    // The type may be null, so it is tested before the comparison. Null, "Head" and "TURRET" alike
    // give "Carrier Name".
    const char* label = type && std::strcmp(type, "HEAD") == 0 ? "Head Name" : "Carrier Name";
    set_m_carrierName(
        InheritableTextFactory::Create(const_cast<char*>(nat110(label)), builder->GetCarrierNameBuilder()));
    // The name at opening counts as accepted, so even a first edit that is refused has something
    // to return to.
    m_acceptedName = builder->GetCarrierNameBuilder() ? builder->GetCarrierNameBuilder()->GetValue() : "";
    Velkor::UICOMP* nameMembers[] = {m_carrierName};
    set_m_carrierNameGroup(Velkor::UICOMP_groupFactory::Create(nat110("Description"), 1, nameMembers));
    CreateChannelChoice(builder);
    CreateWorkPlane(builder);
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

// Without a simulated machine the carrier's channels are not offered one by one.
void MachineTurretGroup::CreateChannelChoice(Velkor::CamBuilder::MachineTurretGroupBuilder* builder)
{
    std::vector<const char*> names;
    const int count = builder->GetChannelNameCount();
    // Three channels on a simulated machine give three entries; the same three without one give
    // the single entry "Same as Carrier". A count of 0 gives "None" in either case.
    if (count > 0 && NCMCT_has_machine_for_isv()) {
        for (int index = 0; index < count; ++index)
            names.push_back(builder->GetChannelNames(index));
    } else {
        names.push_back(count > 0 ? nat110("Same as Carrier") : TurretNoChannel());
    }
    set_m_channelEnum(CreateCarrierChannelChoice(names, builder->GetCurrentChannelIndex()));
}

void MachineTurretGroup::CreateWorkPlane(Velkor::CamBuilder::MachineTurretGroupBuilder* builder)
{
    UI_XFORM_options_s options{};
    // The options must be initialised before the coordinate system field is created with them.
    UI_XFORM_init_options(&options);
    Velkor::UICOMP_coord_system* plane =
        Velkor::UICOMP_coord_systemFactory::Create(nullptr, builder->GetMctTurrentWplTag(), &options, 2);
    // Ties the field to the turret builder under the name of its work plane property, spelled
    // exactly as here.
    plane->set_parent_builder(builder, "mct_turrent_wpl");
    plane->SetText("Specify Work Plane");
    set_m_mctTurrentWplTag(plane);

    // Position is the value: entry 0 is the X/Y plane and entry 1 the Z/X plane, and update writes
    // that number as the builder's plane type. The pictures below have to keep the same order.
    const char* const planes[] = {nat110("Use X/Y Plane"), nat110("Use Z/X Plane")};
    Velkor::UICOMP_enum* use = Velkor::UICOMP_enumFactory::Create(nat110("Use Plane"), 2, planes);
    const char* const pictures[] = {"csys_xcyc", "csys_xczc"};
    use->set_bitmaps(2, pictures);
    use->set_value(builder->GetWorkPlaneType());
    set_m_mctTurrentWplType(use);

    // The button holds no value; update looks for its event and then saves the plane.
    Velkor::UICOMP_button* save = Velkor::UICOMP_buttonFactory::Create(nat110("Save Work Plane"));
    save->set_icon("filesave");
    set_m_saveWorkplane(save);
}

bool MachineTurretGroup::CreateBuilder()
{
    // The inspection application has its own group collection and operation number, but the
    // builder class asked for is the same, so the rest of the dialog needs no distinction.
    if (Velkor::Cam::InspectionApplication::IsInspectionApplication())
        return CreateBuilderFromCollection(*this, "CAM.InspectionGroupCollection", InspectionBuilderOperation,
                                           Velkor::CamBuilder::MachineTurretGroupBuilderClassId);
    return CreateBuilderFromGroupCollection(*this, BuilderOperation,
                                            Velkor::CamBuilder::MachineTurretGroupBuilderClassId);
}

// Shared by both component queries, so that count and components agree. The work plane item is the
// one with several fields: plane, type and save button. Codes not listed go to Param.
LayerComponents MachineTurretGroup::TurretComponents(int code) const
{
    switch (code) {
    case PictureItem:
        return LayerComponents::Of({m_ncTurretPixmap});
    case NameItem:
        return LayerComponents::Of({m_carrierNameGroup});
    case WorkPlaneItem:
        return LayerComponents::Of({m_mctTurrentWplTag, m_mctTurrentWplType, m_saveWorkplane});
    case ChannelItem:
        return LayerComponents::Of({m_channelEnum});
    default:
        return {};
    }
}

int MachineTurretGroup::GetComponentCount(int code)
{
    const LayerComponents layer = TurretComponents(code);
    return layer.own ? layer.Count() : Param::GetComponentCount(code);
}

void MachineTurretGroup::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(TurretComponents(code), components, count))
        Param::GetComponents(code, itemIndex, components, count);
}

// Offers the typed name to the turret and keeps three places in step: the name builder, the field
// and m_acceptedName.
void MachineTurretGroup::WriteCarrierName(Velkor::CamBuilder::MachineTurretGroupBuilder* builder,
                                          Velkor::UICOMP_string* name)
{
    Velkor::CamBuilder::InheritableTextBuilder* nameBuilder = builder->GetCarrierNameBuilder();
    const Velkor::OM::tag_t nameTag = OM_ask_object_tag(nameBuilder);
    // Held through the write, which may raise.
    const std::unique_ptr<char, void (*)(void*)> text(TEXT_to_locale(name->ask_value()), &SM_free);
    // The name field has already written the text to its own builder: a
    // refused or raised name leaves both, so the turret keeps one name throughout.
    const bool written = WrittenOrShowingHeld(
        this,
        [&] {
            // The tag sent is the name builder's, not the turret's. A conversion that yields no
            // text is sent as an empty string.
            return Journalled(TurretBuilderInterface)
                ->Call(SetCarrierName, {nameTag, static_cast<const char*>(text ? text.get() : "")});
        },
        [&] {
            // Writes back just when the name builder has moved on. With "T1" accepted and "T2"
            // typed, the name builder already holds "T2"; when the turret refuses it, "T1" is
            // written back here. A refusal of this second write is reported as well.
            if (nameBuilder && m_acceptedName != nameBuilder->GetValue())
                static_cast<void>(AcceptedOrReported(this, Journalled(TurretNameTextInterface)
                                                               ->Call(WriteInheritableValueOperation,
                                                                      {nameTag, m_acceptedName})));
            // Reads the builder again instead of assuming that the write-back worked, so the field
            // shows what is really held.
            name->set_value(nameBuilder ? nameBuilder->GetValue() : m_acceptedName.c_str());
        });
    // Taken from the builder after the write, not from the typed text, so a name the host changed
    // is remembered in its changed form.
    if (written)
        m_acceptedName = nameBuilder ? nameBuilder->GetValue() : "";
}

Velkor::OM::UpdateResult MachineTurretGroup::update()
{
    Velkor::CamBuilder::MachineTurretGroupBuilder* builder = TurretBuilder();
    const char* interface = TurretBuilderInterface;
    if (builder) {
        const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
        // The event comes from the text component inside the inheritable field, not from the field
        // itself.
        Velkor::UICOMP_string* name = m_carrierName ? m_carrierName->GetTextComp() : nullptr;
        // Plane type, channel and name form one chain, so a pass handles at most one of them, in
        // that order. The work plane is displayed anew just when the host took the type.
        if (m_mctTurrentWplType && m_mctTurrentWplType->ask_event()) {
            // The plane is shown as the builder holds it: a refused type shows the old one again.
            if (WrittenOrShowingHeld(
                    this,
                    [&] {
                        return Journalled(interface)->Call(SetWorkPlaneType, {tag, m_mctTurrentWplType->ask_value()});
                    },
                    [&] { m_mctTurrentWplType->set_value(builder->GetWorkPlaneType()); }))
                TOPR__display_wpl(m_mctTurrentWplType->ask_value(), builder->GetMctTurrentWplTag());
        } else if (m_channelEnum && m_channelEnum->ask_event()) {
            // The lambda supplies the channel the builder holds when WriteCarrierChannel asks for
            // it.
            WriteCarrierChannel(interface, SetTurretChannel, tag, m_channelEnum,
                                [builder] { return builder->GetCurrentChannelIndex(); });
        } else if (name && name->ask_event()) {
            WriteCarrierName(builder, name);
        }
        // Stands outside the chain, so a save is not lost when another field changed in the same
        // pass. It uses the plane the builder holds after that change.
        if (m_saveWorkplane && m_saveWorkplane->ask_event())
            SaveWorkplane(builder->GetMctTurrentWplTag());
    }
    return Param::update();
}

void MachineTurretGroup::SaveWorkplane(Velkor::OM::tag_t plane)
{
    if (plane == 0)
        return;
    // The orientation is taken over as the plane's matrix tag and the position as a copied point;
    // together they define the new coordinate system.
    const Velkor::OM::tag_t matrix = ES_ask_matrix_tag_of_entity(plane);
    double origin[3] = {0, 0, 0};
    ES_ask_csys_origin(plane, origin);
    Velkor::OM::tag_t saved = 0;
    // An answer of 0 means the coordinate system was created, and just then is there an object to
    // regenerate. Saving twice creates two of them, as no earlier one is looked up.
    if (ES_create_csys_in_wkpt(matrix, 0, origin, false, &saved) == 0)
        DSS_REGEN_regen_object(saved);
}

} // namespace Velkor::CamUI
