/*
 * Registers the inheritable value builders, installs the journal operations that write them, and
 * holds their setters. A setter compares the new value with the held one, passes the outcome to
 * Written and then stores it, so a change makes the value local while writing the same value again
 * leaves it inherited. The other way round, SetInherited and Refresh call the virtual
 * TakeParentValue, with which a value class copies its parent's value over its own. The journal
 * operations go through the same setters and so follow the same rules.
 */
#include "artisan/Inheritable.hxx"

#include <vector>

#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Parents are registered above the classes that name them, here and below. Statics of one file are
// initialised from top to bottom, so keep a new class under its parent.
const int baseClass = OM::registry::add_host_class("Velkor::CamBuilder::InheritableBaseBuilder",
                                                   "Velkor::CamBuilder::CamBuilder", nullptr, nullptr);
const int doubleBuilderClass = OM::registry::add_host_class_of<InheritableDoubleBuilder>(
    "Velkor::CamBuilder::InheritableDoubleBuilder", "Velkor::CamBuilder::InheritableBaseBuilder");
const int intClass = OM::registry::add_host_class_of<InheritableIntBuilder>(
    "Velkor::CamBuilder::InheritableIntBuilder", "Velkor::CamBuilder::InheritableBaseBuilder");
const int toolDepClass = OM::registry::add_host_class_of<InheritableToolDepBuilder>(
    "Velkor::CamBuilder::InheritableToolDepBuilder", "Velkor::CamBuilder::InheritableDoubleBuilder");
const int feedClass = OM::registry::add_host_class_of<InheritableFeedBuilder>(
    "Velkor::CamBuilder::InheritableFeedBuilder", "Velkor::CamBuilder::InheritableBaseBuilder");
const int extendFeedClass [[maybe_unused]] = OM::registry::add_host_class_of<InheritableExtendFeed>(
    "Velkor::CamBuilder::InheritableExtendFeed", "Velkor::CamBuilder::InheritableFeedBuilder");
const int feedModeClass = OM::registry::add_host_class_of<InheritableFeedModeBuilder>(
    "Velkor::CamBuilder::InheritableFeedModeBuilder", "Velkor::CamBuilder::InheritableBaseBuilder");
const int lengthPairClass = OM::registry::add_host_class_of<Inheritable2dLength>(
    "Velkor::CamBuilder::Inheritable2dLength", "Velkor::CamBuilder::InheritableBaseBuilder");
const int textClass = OM::registry::add_host_class_of<InheritableTextBuilder>(
    "Velkor::CamBuilder::InheritableTextBuilder", "Velkor::CamBuilder::InheritableBaseBuilder");

using Arguments = std::vector<JAM::Argument>;

// The builder of class `classId` whose tag comes first, or null.
// Installs operation `number` of `name`: the builder of `classId` first, then
// one argument of type V. A wrong builder or argument answers 1.
template <class B, class V, class Apply>
void install(const char* name, int number, int classId, Apply apply)
{
    scribe::set_default_handler(name, number, [classId, apply](Arguments& arguments) {
        B* builder = scribe::object_argument<B>(arguments, classId);
        const V* value = scribe::argument<V>(arguments, 1);
        if (!builder || !value)
            return 1;
        apply(builder, *value);
        return 0;
    });
}

const int inheritableJournal = [] {
    // The switch between inherited and local belongs to the base builder, so it is one operation
    // instead of one for each value class.
    install<InheritableBaseBuilder, bool>("CAM.InheritableBuilder", 2, baseClass,
                                          [](InheritableBaseBuilder* b, bool inherited) { b->SetInherited(inherited); });
    install<InheritableDoubleBuilder, double>("CAM.InheritableDoubleBuilder", 2, doubleBuilderClass,
                                              [](InheritableDoubleBuilder* b, double v) { b->SetValue(v); });
    install<InheritableIntBuilder, int>("CAM.InheritableIntBuilder", 2, intClass,
                                        [](InheritableIntBuilder* b, int v) { b->SetValue(v); });
    install<InheritableToolDepBuilder, int>("CAM.InheritableToolDepBuilder", 2, toolDepClass,
                                            [](InheritableToolDepBuilder* b, int unit) { b->SetUnit(unit); });
    install<InheritableFeedBuilder, double>("CAM.InheritableFeedBuilder", 2, feedClass,
                                            [](InheritableFeedBuilder* b, double v) { b->SetValue(v); });
    // Feed and unit arrive as two operations. They share one inherited flag, so a change to either
    // makes both local.
    install<InheritableFeedBuilder, int>("CAM.InheritableFeedBuilder", 4, feedClass,
                                         [](InheritableFeedBuilder* b, int unit) { b->SetUnit(unit); });
    install<InheritableFeedModeBuilder, int>("CAM.InheritableFeedModeBuilder", 2, feedModeClass,
                                             [](InheritableFeedModeBuilder* b, int mode) { b->SetValue(mode); });
    // Operation 2 writes the first length (index 0), operation 4 the second (index 1).
    install<Inheritable2dLength, double>("CAM.Inheritable2dLength", 2, lengthPairClass,
                                         [](Inheritable2dLength* b, double v) { b->SetValue(0, v); });
    install<Inheritable2dLength, double>("CAM.Inheritable2dLength", 4, lengthPairClass,
                                         [](Inheritable2dLength* b, double v) { b->SetValue(1, v); });
    // Text is read with text_argument, so this operation does not fit the template above. A null
    // text is refused here, although SetValue itself takes null as an empty text.
    scribe::set_default_handler("CAM.InheritableTextBuilder", 2, [](Arguments& arguments) {
        auto* builder = scribe::object_argument<InheritableTextBuilder>(arguments, textClass);
        const char* text = scribe::text_argument(arguments, 1);
        if (!builder || !text)
            return 1;
        builder->SetValue(text);
        return 0;
    });
    return 0;
}();

} // namespace

void InheritableBaseBuilder::Refresh()
{
    standin::record("InheritableBaseBuilder::Refresh", standin::args(this));
    // A local value has no other source to be read from and stays as it is.
    if (m_inherited)
        TakeParentValue();
}

void InheritableBaseBuilder::SetInherited(bool inherited)
{
    standin::record("InheritableBaseBuilder::SetInherited", standin::args(this, inherited));
    // Going local copies nothing: with a parent value of 5, switching to inherited and back leaves
    // a local 5.
    m_inherited = inherited;
    if (inherited)
        TakeParentValue();
}

void InheritableBaseBuilder::Written(bool changed)
{
    // Only clears the flag. An unchanged write must not turn a local value into an inherited one.
    if (changed)
        m_inherited = false;
}

void InheritableDoubleBuilder::SetValue(double value)
{
    standin::record("InheritableDoubleBuilder::SetValue", standin::args(this, value));
    // The comparison has to come before the store; after it the values would match and an
    // inherited value would never become local. It is exact: over an inherited 2.0, writing 2.0
    // keeps it inherited and writing 2.5 makes it local.
    Written(value != m_value);
    m_value = value;
}

void InheritableIntBuilder::SetValue(int value)
{
    standin::record("InheritableIntBuilder::SetValue", standin::args(this, value));
    Written(value != m_value);
    m_value = value;
}

void InheritableToolDepBuilder::SetUnit(int unit)
{
    standin::record("InheritableToolDepBuilder::SetUnit", standin::args(this, unit));
    // A new unit alone makes the distance local too. The number is not converted: 50 in part units
    // becomes 50 percent of the tool.
    Written(unit != m_unit);
    m_unit = unit;
}

void InheritableToolDepBuilder::TakeParentValue()
{
    // Distance and unit are taken together, since the parent's number means another length in a
    // different unit.
    InheritableDoubleBuilder::TakeParentValue();
    m_unit = m_parentUnit;
}

void InheritableFeedBuilder::SetValue(double value)
{
    standin::record("InheritableFeedBuilder::SetValue", standin::args(this, value));
    Written(value != m_value);
    m_value = value;
}

void InheritableFeedBuilder::SetUnit(int unit)
{
    standin::record("InheritableFeedBuilder::SetUnit", standin::args(this, unit));
    Written(unit != m_unit);
    m_unit = unit;
}

bool InheritableFeedBuilder::AllowsRapid(int paramIndex) const
{
    bool allows = m_rapidIndexes.count(paramIndex) != 0;
    standin::record("InheritableFeedBuilder::AllowsRapid", standin::args(this, paramIndex), standin::arg_text(allows));
    return allows;
}

void InheritableFeedBuilder::SetAllowsRapid(int paramIndex, bool allows)
{
    // Repeating either call changes nothing, as the set holds an index at most once.
    if (allows)
        m_rapidIndexes.insert(paramIndex);
    else
        m_rapidIndexes.erase(paramIndex);
}

void InheritableFeedBuilder::TakeParentValue()
{
    m_value = m_parentValue;
    m_unit = m_parentUnit;
}

void InheritableFeedModeBuilder::SetValue(int mode)
{
    standin::record("InheritableFeedModeBuilder::SetValue", standin::args(this, mode));
    Written(mode != m_mode);
    m_mode = mode;
}

double Inheritable2dLength::GetValue(int index) const { return index == 0 || index == 1 ? m_values[index] : 0.0; }

void Inheritable2dLength::SetValue(int index, double value)
{
    standin::record("Inheritable2dLength::SetValue", standin::args(this, index, value));
    // A wrong index is recorded but leaves both lengths and the inherited flag alone.
    if (index != 0 && index != 1)
        return;
    // One flag covers the pair: writing index 0 makes both lengths local, and index 1 keeps the
    // value it last took from the parent.
    Written(value != m_values[index]);
    m_values[index] = value;
}

void Inheritable2dLength::TakeParentValue()
{
    m_values[0] = m_parentValues[0];
    m_values[1] = m_parentValues[1];
}

void InheritableTextBuilder::SetValue(const char* text)
{
    standin::record("InheritableTextBuilder::SetValue", standin::args(this, text));
    // The copy is made before m_text is touched, so a pointer that GetValue handed out may be
    // passed back in. Null counts as an empty text.
    std::string value = text ? text : "";
    Written(value != m_text);
    m_text = std::move(value);
}

} // namespace Velkor::CamBuilder
