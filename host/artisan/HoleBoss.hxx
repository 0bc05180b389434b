// The hole and boss geometry of an operation: the builder with its type, its
// form-and-pitch source and four journalled lists of sets (holes, bosses,
// threaded holes, threaded bosses), and the sets: one position each, with
// the entities that define it, inferred diameter, depth and thread length,
// a depth limit and a tool-axis coordinate system.
//
// Journalled operations, each with the edited builder's tag first:
//   "CAM.HoleBossGeom" 14, 18, 19 (builder, &list): the journalled list of
//     threaded holes, holes, bosses (a list the scenario withholds: tag 0, 1);
//     20 (builder, 1, entity, diameter, depth, 0, depth limit, &set): a new
//     hole or boss set of the builder's type, not yet in a list;
//     16 (builder, 1, entity, diameter, depth, 0, major, minor, length, size,
//     radial engage, pitch, rotation, form, user form, standard, depth limit,
//     &set): a new threaded hole set; 15 (builder, &list): the journalled
//     list of threaded bosses; 17 (builder, 1, entity, diameter, height, 0,
//     major, minor, length, size, pitch, rotation, form, user form, &set): a
//     new threaded boss set; 2 (builder, type); 4 (builder, form-and-pitch
//     source); 6 (builder, form, user form name): the current form, noted as
//     changed; 21 (builder): the positions reordered.
//   "CAM.HoleBossSet" 4 (set, csys): the tool axis; 12 (set, length); 14
//     (set, size name); 18 (set, entity): one more entity; 21 (set): the
//     direction reversed.
//   "CAM.ThreadedHoleSet" 2 (set, tap drill); 4 (set, radial engage); 6
//     (set, standard).
// Each answers 0 when done, 1 for a wrong builder or argument.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor {
class UICOMPJA_list;
}

namespace Velkor::CamBuilder {

class InferredDouble;
class HoleBossSet;

namespace HoleBossKind {
constexpr int Hole = 0;
constexpr int Boss = 1;
constexpr int ThreadedHole = 2;
constexpr int ThreadedBoss = 3;
} // namespace HoleBossKind

namespace FormPitchSource {
constexpr int Specify = 0;
constexpr int FromTable = 1;
constexpr int FromTool = 2;
constexpr int FromModel = 3;
} // namespace FormPitchSource

class HoleBossGeom : public CamBuilder {
public:
    int GetSetCount() const;
    void Display();
    int GetType() const;
    int GetFormPitchSource() const;
    // The sets of the builder's type, in list order.
    std::vector<HoleBossSet*> GetSets() const;
    // The part that holds the geometry (the work part unless set up).
    OM::tag_t GetPart() const;

    // Thread form and pitch of the threaded types ("pitch" and "rotation"
    // are also the properties widgets bind to).
    double GetPitch() const;
    void SetPitch(double pitch);
    int GetRotation() const;
    int GetForm() const { return m_form; }
    // The current form, set by the host (not journalled).
    void SetCurrentForm(int form);
    const char* GetFormUserDefined() const { return m_userForm.c_str(); }
    // Whether the current form is a tapered thread.
    bool GetFormIsTapered() const { return m_formTapered; }
    // The name of a hole form index ("" for one it does not know).
    std::string GetFormName(int form) const;
    // The form lists of holes and bosses.
    void SetNumHoleForm(int count);
    void SetNthHoleForm(int index, const char* form);
    int GetNumHoleForm() const { return static_cast<int>(m_holeForms.size()); }
    const char* GetNthHoleForm(int index) const;
    void SetNumBossForm(int count);
    void SetNthBossForm(int index, const char* form);
    int GetNumBossForm() const { return static_cast<int>(m_bossForms.size()); }
    const char* GetNthBossForm(int index) const;
    // The identifier the thread table knows form index `form` by.
    int GetFormIdentifier(int form) const;
    // For the current type, the form identifiers the thread table offers and
    // the names of its own user-defined forms; false when it yields nothing.
    bool AskThreadTableForms(std::vector<int>* identifiers, std::vector<std::string>* userForms) const;
    // The owner whose hole/boss geometry this is (null: none).
    OM::Object* GetOwner() const;
    int reorders() const { return m_reorders; }
    bool GetPitchChanged() const { return m_pitchChanged; }
    bool GetRotationChanged() const { return m_rotationChanged; }
    bool GetFormChanged() const { return m_formChanged; }
    void SetPitchChanged(bool changed) { m_pitchChanged = changed; }
    void SetRotationChanged(bool changed) { m_rotationChanged = changed; }
    void SetFormChanged(bool changed) { m_formChanged = changed; }

    // The hole sizes and radial engagements the rows choose from.
    void SetNumHoleSize(int count);
    void SetNthHoleSize(int index, const char* size);
    int GetNumHoleSize() const { return static_cast<int>(m_sizes.size()); }
    const char* GetNthHoleSize(int index) const;
    // The place of a size name among the hole sizes, -1 for none.
    int GetHoleSizeIndex(const char* size) const;
    void SetNumHoleRadialEngage(int count);
    void SetNthHoleRadialEngage(int index, const char* engage);
    int GetNumHoleRadialEngage() const { return static_cast<int>(m_engages.size()); }
    const char* GetNthHoleRadialEngage(int index) const;
    // The boss sizes the threaded boss rows choose from.
    void SetNumBossSize(int count);
    void SetNthBossSize(int index, const char* size);
    int GetNumBossSize() const { return static_cast<int>(m_bossSizes.size()); }
    const char* GetNthBossSize(int index) const;
    int GetBossSizeIndex(const char* size) const;
    // The standards provider: the standard names of a thread form.
    std::vector<std::string> GetStandardsOfForm(const std::string& form) const;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetSetCount(int count) { m_sets = count; }
#endif
    void SetType(int type) { m_type = type; }
#ifdef TESSARO_STANDIN
    void SetFormPitchSource(int source) { m_source = source; }
    void SetPart(OM::tag_t part) { m_part = part; }
#endif
    void SetRotation(int rotation) { m_rotation = rotation; }
    void SetForm(int form, const std::string& name);
    void SetFormUserDefined(const std::string& name) { m_userForm = name; }
#ifdef TESSARO_STANDIN
    void SetFormTapered(bool tapered) { m_formTapered = tapered; }
    void SetStandardsOfForm(const std::string& form, const std::vector<std::string>& standards);
    void SetOwner(OM::Object* owner) { m_owner = owner ? OM_ask_object_tag(owner) : 0; }
    // What the thread table offers for a type (identifiers, user-defined
    // form names); a type not set up yields nothing.
    void SetThreadTableForms(int type, const std::vector<int>& identifiers, const std::vector<std::string>& userForms);
    // A journalled list the journal does not hand out (operations 14, 18, 19 answer none).
    void WithholdList(int type) { m_withheld[type] = true; }
#endif
    // The journalled list of a type, made on first use; null when withheld.
    UICOMPJA_list* List(int type);
    // A set of this builder in the list of `type` (stand-in: as if it had been saved).
    HoleBossSet* AddSet(int type, OM::tag_t entity, double diameter, double depth);
#ifdef TESSARO_STANDIN
    // A set the journal made, owned by this builder until it is deleted.
    HoleBossSet* MakeSet(int type);
#endif

    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_sets = 0;
    int m_type = HoleBossKind::Hole;
    int m_source = FormPitchSource::Specify;
    OM::tag_t m_part = 0;
    double m_pitch = 0.0;
    int m_rotation = 0;
    int m_form = 0;
    std::string m_userForm;
    bool m_formTapered = false;
    std::map<int, std::string> m_formNames;
    bool m_pitchChanged = false;
    bool m_rotationChanged = false;
    bool m_formChanged = false;
    std::vector<std::string> m_sizes{"None"};
    std::vector<std::string> m_engages{"None"};
    std::map<std::string, std::vector<std::string>> m_standards;
    std::vector<std::string> m_holeForms;
    std::vector<std::string> m_bossForms;
    std::vector<std::string> m_bossSizes{"None"};
    std::map<int, std::pair<std::vector<int>, std::vector<std::string>>> m_tableForms;
    OM::tag_t m_owner = 0;
    int m_reorders = 0;
    std::map<int, bool> m_withheld;
    OwnedParts m_lists;
    std::vector<OM::tag_t> m_made;
    friend struct HoleBossJournal;
};
extern int HoleBossGeomClassId;

// One position. A hole set's depth is a boss set's height.
class HoleBossSet : public JAX_BUILDER {
public:
    HoleBossGeom* GetGeometry() const;
    InferredDouble* GetDiameterInferred();
    InferredDouble* GetDepthInferred();
    InferredDouble* GetLengthInferred();
    double GetDiameter();
    double GetDepth();
    double GetHeight() { return GetDepth(); }
#ifdef TESSARO_STANDIN
    int GetDepthLimit() const;
#endif
    const std::vector<OM::tag_t>& GetEntities() const { return m_entities; }
    // The tool-axis coordinate system (0: none) and its frame (origin, then
    // rows X, Y, Z); false without one.
    OM::tag_t GetToolAxis() const { return m_toolAxis; }
    bool AskToolAxisFrame(double origin[3], double axes[9]) const;
    // A new coordinate system at `origin` with those X and Y axes; not yet the set's.
    OM::tag_t CreateCoordinateSystem(const double origin[3], const double xAxis[3], const double yAxis[3]);
    bool GetFixedDirection() const { return m_fixedDirection; }
    int reversals() const { return m_reversals; }

    // Thread data.
    const char* GetSize() const { return m_size.c_str(); }
    int GetSizeIndex() const { return m_sizeIndex; }
    void SetSizeIndex(int index) { m_sizeIndex = index; }
    void SetTempDepth(double depth) { m_tempDepth = depth; }
#ifdef TESSARO_STANDIN
    double GetTempDepth() const { return m_tempDepth; }
#endif
    double GetPitch() const { return m_pitch; }
    void SetPitch(double pitch) { m_pitch = pitch; }
    int GetRotation() const { return m_rotation; }
    void SetRotation(int rotation) { m_rotation = rotation; }
    int GetForm() const { return m_form; }
    void SetForm(int form) { m_form = form; }
    void SetFormUserDefined(const char* form) { m_userForm = form ? form : ""; }
    void SetFormIsTapered(bool tapered) { m_tapered = tapered; }
    bool GetFormIsTapered() const { return m_tapered; }
    double GetThreadLength();
#ifdef TESSARO_STANDIN
    double GetMajorDiameter() const;
    double GetMinorDiameter() const;
#endif
    double GetTapDrill() { return GetDiameter(); }
    // The table's values (host set operation).
    void SetThreadValues(double pitch, double tapDrill, double major, double minor);

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetGeometry(HoleBossGeom* geometry);
    void AddEntity(OM::tag_t entity);
#endif
    void SetToolAxis(OM::tag_t csys) { m_toolAxis = csys; }
#ifdef TESSARO_STANDIN
    void SetFixedDirection(bool fixed) { m_fixedDirection = fixed; }
    void SetSize(const std::string& size) { m_size = size; }
#endif

    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
    friend struct HoleBossJournal;

private:
    OM::tag_t m_geometry = 0;
    std::vector<OM::tag_t> m_entities;
    OM::tag_t m_toolAxis = 0;
    bool m_fixedDirection = false;
    int m_reversals = 0;
    std::string m_size;
    int m_sizeIndex = 0;
    double m_tempDepth = 0.0;
    double m_pitch = 0.0;
    int m_rotation = 0;
    int m_form = 0;
    std::string m_userForm;
    bool m_tapered = false;
    OwnedParts m_parts;
};

class HoleSet : public HoleBossSet {
protected:
    using HoleBossSet::HoleBossSet;
    friend struct OM::detail::RegistryAccess;
};
extern int HoleSetClassId;

class BossSet : public HoleBossSet {
protected:
    using HoleBossSet::HoleBossSet;
    friend struct OM::detail::RegistryAccess;
};
extern int BossSetClassId;

class ThreadedHoleSet : public HoleSet {
public:
    const char* GetThreadTableStandard() const { return m_standard.c_str(); }
    const char* GetRadialEngage() const { return m_engage.c_str(); }
    const char* GetTempRadialEngage() const { return m_tempEngage.c_str(); }
    void SetTempRadialEngage(const char* engage) { m_tempEngage = engage ? engage : ""; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetThreadTableStandard(const std::string& standard) { m_standard = standard; }
    void SetRadialEngage(const std::string& engage) { m_engage = engage; }
#endif

protected:
    using HoleSet::HoleSet;
    friend struct OM::detail::RegistryAccess;
    friend struct HoleBossJournal;

private:
    std::string m_standard;
    std::string m_engage;
    std::string m_tempEngage;
};

class ThreadedBossSet : public BossSet {
protected:
    using BossSet::BossSet;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder

// The tool-axis coordinate systems of the sets: objects of the part.
namespace holeboss {
#ifdef TESSARO_STANDIN
// A coordinate system at `origin` with `axes` (rows X, Y, Z); its tag.
Velkor::OM::tag_t make_csys(const double origin[3], const double axes[9]);
// The frame of a coordinate system; false for a tag that is none.
bool csys_frame(Velkor::OM::tag_t csys, double origin[3], double axes[9]);
#endif
} // namespace holeboss
