/*
 * Each read or write of a feed or speed starts here from a host parameter index and is resolved by
 * walking the class attributes the object model reports for this dialog, until a stored field's
 * builder answers to that index. The UI accessors then work on the field's widget, and the builder
 * accessors on the builder reached through that same field. An index that no field shows therefore
 * has no builder either. Builder writes are journalled calls, and when one is not taken the field
 * is set back to what the builder holds. Nothing is cached, so a field stored later is found on
 * the next call.
 */
#include "operations/CamUI_FeedsBase.hxx"

#include <cstdio>

#include "artisan/Inheritable.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableComp.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_InheritableJournal.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/ClassAttributes.hxx"
#include "kernos/Memory.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int FeedsObjectAttribute = 4;
// Array kinds as OM_ask_array_description reports them; SearchAttribute passes over an attribute
// of another kind.
constexpr int FeedsSingleReference = 0;
constexpr int FeedsVariableArray = 1;
constexpr const char* InheritableIntInterface = "CAM.InheritableIntBuilder";

template <class T>
T* FieldAs(InheritableComp* field, int classId)
{
    return ObjectAs<T>(field, classId);
}

InheritableDouble* AsDoubleField(InheritableComp* field)
{
    return FieldAs<InheritableDouble>(field, Velkor::CamUI::InheritableDoubleClassId);
}

InheritableFeed* AsFeedField(InheritableComp* field)
{
    return FieldAs<InheritableFeed>(field, Velkor::CamUI::InheritableFeedClassId);
}

InheritableInt* AsIntField(InheritableComp* field)
{
    return FieldAs<InheritableInt>(field, Velkor::CamUI::InheritableIntClassId);
}

// The attribute list the object model hands out, freed on every path.
struct ClassAttributeList {
    int count = 0;
    int* ids = nullptr;
    // A copy of this struct would free the same list twice, so keep it a local that is passed by
    // reference if at all.
    ~ClassAttributeList() { SM_free(ids); }
};

} // namespace

// Answers the object as a field only if it is an inheritable component whose builder carries the
// index; otherwise null, which tells the caller to keep looking.
InheritableComp* FeedsBase::AnalyseObject(Velkor::OM::Object* object, int index)
{
    // These tests have to stay ahead of the static_cast below, which checks nothing at run time.
    if (!object || object->GetClassId() == -1 || !IsA(object, Velkor::CamUI::InheritableCompClassId))
        return nullptr;
    auto* field = static_cast<InheritableComp*>(object);
    Velkor::CamBuilder::InheritableBaseBuilder* builder = field->GetCompBuilder();
    // A field that has no builder yet matches no index at all.
    return builder && builder->GetParamIndex() == index ? field : nullptr;
}

// Looks through one attribute of this dialog. The object model is asked in steps, from the pointer
// class count through the type to the array kind, and an attribute that fails a step or cannot be
// queried gives null, so one odd attribute does not end the whole walk.
InheritableComp* FeedsBase::SearchAttribute(int attribute, int index)
{
    int classes = 0;
    int type = 0;
    if (OM_ask_pointer_classes(attribute, &classes) != 0 || classes != 1)
        return nullptr;
    if (OM_ask_attribute_type(attribute, &type) != 0 || type != FeedsObjectAttribute)
        return nullptr;
    int kind = 0;
    int size = 0;
    if (OM_ask_array_description(attribute, &kind, &size) != 0)
        return nullptr;
    Velkor::OM::Object* object = nullptr;
    if (kind == FeedsSingleReference)
        return OM_ask_pointer(this, attribute, &object) == 0 ? AnalyseObject(object, index) : nullptr;
    if (kind != FeedsVariableArray)
        return nullptr;
    // The class describes only the kind of array, so the length is asked of this instance; an
    // empty array falls through to null.
    int length = 0;
    if (OM_ask_array_length(this, attribute, &length) != 0)
        return nullptr;
    // An element that cannot be read is skipped, and the first match wins.
    for (int element = 0; element < length; ++element)
        if (OM_ask_pointer_elem(this, attribute, element, &object) == 0)
            if (InheritableComp* field = AnalyseObject(object, index))
                return field;
    return nullptr;
}

// Attributes are tried in the order the object model lists them. If two fields carried the same
// index, the later one would never be reached, so an index should belong to one field per dialog.
InheritableComp* FeedsBase::GetComponentByParamIndex(int index)
{
    ClassAttributeList attributes;
    if (OM_ask_class_attributes(GetClassId(), &attributes.count, &attributes.ids) != 0)
        return nullptr;
    for (int i = 0; i < attributes.count; ++i)
        if (InheritableComp* field = SearchAttribute(attributes.ids[i], index))
            return field;
    return nullptr;
}

// Goes through the field, so null can mean that the dialog shows no such field, not just that the
// host lacks the value.
Velkor::CamBuilder::InheritableBaseBuilder* FeedsBase::GetBuilderByParamIndex(int index)
{
    InheritableComp* field = GetComponentByParamIndex(index);
    return field ? field->GetCompBuilder() : nullptr;
}

// Tries the plain number first, then the feed; false means the field is neither and nothing was
// set.
bool FeedsBase::ShowDouble(InheritableComp* field, double value)
{
    if (InheritableDouble* number = AsDoubleField(field)) {
        number->SetValue(value);
        return true;
    }
    if (InheritableFeed* feed = AsFeedField(field)) {
        feed->SetValue(value);
        return true;
    }
    return false;
}

void FeedsBase::SetUIDoubleValue(int index, double value) { ShowDouble(GetComponentByParamIndex(index), value); }

// Takes the same path as SetUIDoubleValue, so either name works on both kinds of field.
void FeedsBase::SetUIFeedValue(int index, double value) { ShowDouble(GetComponentByParamIndex(index), value); }

// Reads the widget and not the builder, so it gives what is on screen even if that has not been
// written. A result of 0 may also mean no field or no widget.
double FeedsBase::GetUIDoubleValue(int index)
{
    InheritableComp* field = GetComponentByParamIndex(index);
    Velkor::UICOMP_double* widget = nullptr;
    if (InheritableDouble* number = AsDoubleField(field))
        widget = number->GetDoubleValue();
    else if (InheritableFeed* feed = AsFeedField(field))
        widget = feed->GetDoubleValue();
    return widget ? widget->ask_value() : 0.0;
}

void FeedsBase::SetUIIntValue(int index, int value)
{
    if (InheritableInt* field = AsIntField(GetComponentByParamIndex(index)))
        field->SetValue(value);
}

int FeedsBase::GetUIIntValue(int index)
{
    InheritableInt* field = AsIntField(GetComponentByParamIndex(index));
    return field && field->GetIntValue() ? field->GetIntValue()->ask_value() : 0;
}

void FeedsBase::SetUIFeedUnit(int index, int unit)
{
    if (InheritableFeed* field = AsFeedField(GetComponentByParamIndex(index)))
        field->SetUnit(unit);
}

void FeedsBase::SetBuilderDoubleValue(int index, double value)
{
    Velkor::CamBuilder::InheritableBaseBuilder* builder = GetBuilderByParamIndex(index);
    // The journalled call names the builder by its tag alone, so its kind is tested before the
    // call.
    if (!IsA(builder, Velkor::CamBuilder::InheritableDoubleBuilderClassId))
        return;
    // A write not taken leaves the field showing what the builder still holds.
    WriteBuilderDouble(builder, value, [&] { SetUIDoubleValue(index, GetBuilderDoubleValue(index)); });
}

bool FeedsBase::WriteBuilderDouble(Velkor::CamBuilder::InheritableBaseBuilder* builder, double value,
                                   const std::function<void()>& showHeld)
{
    return WrittenOrShowingHeld(
        this,
        [&] {
            return Journalled(InheritableDoubleInterface)
                ->Call(WriteInheritableValueOperation, {OM_ask_object_tag(builder), value});
        },
        showHeld);
}

// Unlike GetUIDoubleValue, this gives what the builder holds, which is why a refused write uses it
// to restore the field.
double FeedsBase::GetBuilderDoubleValue(int index)
{
    Velkor::CamBuilder::InheritableBaseBuilder* builder = GetBuilderByParamIndex(index);
    if (auto* number = ObjectAs<Velkor::CamBuilder::InheritableDoubleBuilder>(
            builder, Velkor::CamBuilder::InheritableDoubleBuilderClassId))
        return number->GetValue();
    if (auto* feed = ObjectAs<Velkor::CamBuilder::InheritableFeedBuilder>(
            builder, Velkor::CamBuilder::InheritableFeedBuilderClassId))
        return feed->GetValue();
    return 0.0;
}

void FeedsBase::SetBuilderIntValue(int index, int value)
{
    Velkor::CamBuilder::InheritableBaseBuilder* builder = GetBuilderByParamIndex(index);
    if (!IsA(builder, Velkor::CamBuilder::InheritableIntBuilderClassId))
        return;
    // If the builder holds 5 and a write of 7 is not taken, the second function reads 5 back and
    // shows it again.
    WrittenOrShowingHeld(
        this,
        [&] {
            return Journalled(InheritableIntInterface)
                ->Call(WriteInheritableValueOperation, {OM_ask_object_tag(builder), value});
        },
        [&] { SetUIIntValue(index, GetBuilderIntValue(index)); });
}

int FeedsBase::GetBuilderIntValue(int index)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::InheritableIntBuilder>(
        GetBuilderByParamIndex(index), Velkor::CamBuilder::InheritableIntBuilderClassId);
    return builder ? builder->GetValue() : 0;
}

// Joins the parameter object's type name and the dialog title, so the same dialog gets a different
// token for each type of operation or method. Without a parameter object the base class token
// serves.
const char* FeedsBase::ask_memory_token()
{
    Velkor::PARAM* param = m_feedsBuilder ? m_feedsBuilder->GetParamObject() : nullptr;
    if (!param)
        return UICOMP::ask_memory_token();
    char token[256];
    // Text beyond 255 characters is cut off, and the result is still terminated.
    std::snprintf(token, sizeof(token), "%s - %s", param->AskTypeName(), ask_title());
    set_m_memoryToken(token);
    // The member is returned because the local buffer ends with this call.
    return m_memoryToken;
}

void FeedsBase::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // The child is handed on unchanged, so the parent learns which field gained or lost focus and
    // not merely that this dialog did.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(child, gained);
}

} // namespace Velkor::CamUI
