// Host builders: the machining data a component edits.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {

struct BuilderJournal;
class PARAM;

namespace OM::detail {
struct RegistryAccess;
}

class JAX_BASE_BUILDER : public OM::TaggedObject {
public:
    using PropertyValue = std::variant<std::monostate, bool, int, double, std::string>;

    // Checks the builder before a commit; raises the scripted validation error.
    virtual void validate();

    void SetProperty(const std::string& name, PropertyValue value);
    PropertyValue GetProperty(const std::string& name) const;
    // The builder property the host binds a component's widget attribute to
    // (null: none), as the host binds the widgets it creates on this builder.
    const char* ask_property_name_by_attribute(const OM::AttributeId& attribute) const;
    // The property a widget the host creates on this builder for a
    // component's attribute (by its name) is bound to; null: none.
    virtual const char* WidgetProperty(const char* attributeName) const;
    // The data a component the host creates on this builder for a component's
    // attribute (by its name) is initialised on; null: this builder.
    virtual OM::MethodicObject* ComponentData(const char* attributeName);
    // The objects a selection bound to `name` holds, which the host moves
    // here as it moves a widget's value; a builder keeps no list by default.
    virtual void SetPropertyObjects(const std::string& name, const std::vector<OM::tag_t>& objects);

#ifdef TESSARO_STANDIN
    // Stand-in: the error validate raises (code 0: none).
    void ScriptValidationError(int code, const std::string& message);
    int validations() const { return m_validations; }
    // Stand-in: what the builder holds, read without the presets of a
    // scenario taking effect (artisan::preset_property).
    const std::map<std::string, PropertyValue>& held_properties() const { return m_properties; }
    PropertyValue held_property(const std::string& name) const;
#endif
    int commits() const { return m_commits; }

protected:
    JAX_BASE_BUILDER(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    // What a commit stores into the data model beyond the builder itself.
    virtual void OnCommit() {}
    // Told of every property write (a bound widget's too), after it is held.
    virtual void OnPropertySet(const std::string& /*name*/, const PropertyValue& /*value*/) {}
    // The object the last commit made, which "Builder" 1 hands back; 0: none.
    virtual OM::tag_t MadeByCommit() { return 0; }

private:
    std::map<std::string, PropertyValue> m_properties;
    int m_validationError = 0;
    std::string m_validationMessage;
    int m_validations = 0;
    int m_commits = 0;
    friend struct BuilderJournal;
};
extern int JAX_BASE_BUILDERClassId;

class JAX_BUILDER : public JAX_BASE_BUILDER {
protected:
    using JAX_BASE_BUILDER::JAX_BASE_BUILDER;
    friend struct OM::detail::RegistryAccess;
};
extern int JAX_BUILDERClassId;

} // namespace Velkor

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in: every builder of exactly the class `classId` holds `value` in
// its property `name` from the moment a property of it is first read,
// converted to the type it holds the property in (a property it does not
// hold yet takes the value as given: `typed`). A value it cannot hold in
// that type is not set: `origin` and why go to presetProblems. Cleared by a
// reset.
struct Preset {
    int classId = 0;
    std::string name;
    Velkor::JAX_BASE_BUILDER::PropertyValue typed;
    std::string text;   // the value as written
    std::string origin; // where it was written ("FILE:LINE: ")
};
void preset_property(Preset preset);
// Sets the presets of `builder`'s class on it now, unless they were set on
// it already; false, with why, when one does not fit the type it holds.
bool apply_presets(Velkor::JAX_BASE_BUILDER* builder, std::string& problem);
// `builder` was given its presets otherwise (they are not set on it again).
void mark_presets_applied(const Velkor::JAX_BASE_BUILDER* builder);
// Why presets did not fit builders made later, in order.
const std::vector<std::string>& preset_problems();
// `text` as a builder would hold it in the type of `held`, or as written
// for a property it does not hold; false, with why, when it cannot be.
bool value_in_held_type(const std::string& text, const Velkor::JAX_BASE_BUILDER::PropertyValue& typed,
                        const Velkor::JAX_BASE_BUILDER::PropertyValue& held,
                        Velkor::JAX_BASE_BUILDER::PropertyValue& value, std::string& problem);
// Records the names of the properties each builder is asked for, from now
// until a reset, and answers them (properties never asked: none).
void note_property_reads(bool on);
// A read of `builder`'s property `name`: the presets take effect, the read is noted.
void builder_read(Velkor::JAX_BASE_BUILDER* builder, const std::string& name);
const std::vector<std::string>& property_reads(const Velkor::JAX_BASE_BUILDER* builder);
#endif
} // namespace artisan

namespace Velkor::CamBuilder {

class CamBaseBuilder : public JAX_BUILDER {
public:
    void SetSkipValidationOnCommit(bool skip);
    bool GetSkipValidationOnCommit() const { return m_skipValidationOnCommit; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    friend struct Velkor::BuilderJournal;
    bool m_skipValidationOnCommit = false;
};
extern int CamBaseBuilderClassId;

class CamBuilder : public JAX_BUILDER {
public:
    void SetSkipValidationOnCommit(bool skip);
    bool GetSkipValidationOnCommit() const { return m_skipValidationOnCommit; }
    // The builder's own commit: validates unless validation on commit is
    // switched off, which stays as it is.
    void Commit();

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    friend struct Velkor::BuilderJournal;
    bool m_skipValidationOnCommit = false;
};
extern int CamBuilderClassId;

class Inheritable2dLength;
class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class Ude;
class UdeSet;

// The cutting parameters of an operation builder.
class CutParameters : public JAX_BUILDER {
public:
    // The widget bound to "check_ipw_collisions" writes this.
    bool GetCheckIpwCollisions() const;
#ifdef TESSARO_STANDIN
    void SetCheckIpwCollisions(bool check) { SetProperty("check_ipw_collisions", check); }
#endif
    // Whether collision checking can be switched on at all.
    bool GetCollisionCheckEnabled() const { return m_collisionCheckEnabled; }
#ifdef TESSARO_STANDIN
    void SetCollisionCheckEnabled(bool enabled) { m_collisionCheckEnabled = enabled; }
#endif
    // The inside and outside tolerances, made on first use and deleted with the cut parameters.
    Inheritable2dLength* GetTolerances();
    // The stock left on the part, made on first use and deleted with the cut parameters.
    virtual InheritableDoubleBuilder* GetPartStock();
    // The clearance kept to check geometry, made and deleted likewise.
    InheritableToolDepBuilder* GetCheckSafeClearance();

    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_collisionCheckEnabled = true;
    OM::Object* m_tolerances = nullptr;
    OM::Object* m_partStock = nullptr;
    OM::Object* m_checkSafeClearance = nullptr;
};

class ParamBuilder : public CamBuilder {
public:
    PARAM* GetParamObject() const { return m_paramObject; }
    void SetParamObject(PARAM* param) { m_paramObject = param; }
    // Those the host set up, else those a builder of its kind makes itself.
    CutParameters* GetCutParameters() const { return m_cutParameters ? m_cutParameters : OwnCutParameters(); }
#ifdef TESSARO_STANDIN
    void SetCutParameters(CutParameters* cut) { m_cutParameters = cut; }
#endif
    Ude* GetCycleEvent() const { return m_cycleEvent; }
#ifdef TESSARO_STANDIN
    void SetCycleEvent(Ude* event) { m_cycleEvent = event; }
#endif
    // The widget bound to "optimization_method" writes this.
    int GetOptimizationMethod() const;
    // The builder's value of a parameter index (0 when unset).
    int GetParameter(int index) const;
#ifdef TESSARO_STANDIN
    void SetParameter(int index, int value);
#endif
    // Change tracking: set by any change since the last mark was cleared.
    bool HasChanged() const { return m_changed; }
#ifdef TESSARO_STANDIN
    void MarkChanged() { m_changed = true; }
#endif
    void ClearChangeMark();
    // The parent-change notifier (4 method, 1 geometry, 3 tool, 2 program) and
    // the general change notification; the latter marks the builder changed.
    void NotifyParentChange(int kind);
    void NotifyChange();
    // The geometry-changed notification: geometry of `type` changed in row `row`.
    void NotifyGeometryChange(int type, int row);

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
    // The cut parameters of a builder that no host set-up gave others (none).
    virtual CutParameters* OwnCutParameters() const { return nullptr; }

private:
    PARAM* m_paramObject = nullptr;
    CutParameters* m_cutParameters = nullptr;
    Ude* m_cycleEvent = nullptr;
    std::map<int, int> m_parameters;
    bool m_changed = false;
};
extern int ParamBuilderClassId;

// Builders whose objects carry start and end event sets.
class EventSetBuilder : public ParamBuilder {
public:
    UdeSet* GetStartUdeSet() const { return m_start; }
    UdeSet* GetEndUdeSet() const { return m_end; }
#ifdef TESSARO_STANDIN
    void SetEventSets(UdeSet* start, UdeSet* end)
    {
        m_start = start;
        m_end = end;
    }
#endif

protected:
    using ParamBuilder::ParamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    UdeSet* m_start = nullptr;
    UdeSet* m_end = nullptr;
};

#define ARTISAN_EVENT_BUILDER(Class)                                                                                \
    class Class : public EventSetBuilder {                                                                          \
    protected:                                                                                                      \
        using EventSetBuilder::EventSetBuilder;                                                                     \
        friend struct OM::detail::RegistryAccess;                                                                   \
    };

ARTISAN_EVENT_BUILDER(NCGroupBuilder)
extern int NCGroupBuilderClassId;

#undef ARTISAN_EVENT_BUILDER

} // namespace Velkor::CamBuilder

// The operation builder carries more than events; it has its own header.
#include "artisan/OperationBuilder.hxx"
