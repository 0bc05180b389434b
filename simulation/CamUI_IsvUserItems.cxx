/*
 * Turns the text definitions held by a machine driver's post into dialog controls and writes the
 * user's input back as driver variables. InitCreate reads the definitions into records first;
 * implement_init then makes one control per record and sends the starting values to the post.
 * Records and controls share one index, on which update and SetUserItem rely to get from a control
 * to its identifier and back. update carries changes from the dialog to the driver, while
 * SetUserItem applies attribute text to an existing item, changing both the control and the
 * variable.
 */
#include "simulation/CamUI_IsvUserItems.hxx"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "artisan/IsvControlPanelBuilder.hxx"
#include "frameset/Separator.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ListingWindow.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "simpanel/UserItemAttributes.hxx"
#include "simulation/CamUI_IsvBlocks.hxx"
#include "simulo/SimPanel.hxx"
#include "simulo/Simulation.hxx"

namespace Velkor::CamUI {

namespace {

// Limits the position in the driver's table, not the number of items made: entries that are
// refused or cannot be read use up places too.
constexpr int MaxUserItems = 200;
// An element of the table, the type and identifier, the attribute text, one attribute.
constexpr int MaxElementLength = 1151;
constexpr int MaxNameLength = 64;
// Applies both to the dialog's own attribute text, where excess raises an error, and to each
// item's text, where excess is only noted.
constexpr int MaxAttributesLength = 1024;
constexpr int MaxAttributeLength = 143;
constexpr int MaxValueLength = 132;
constexpr int MaxVariableNameLength = 133;
constexpr int UserItemsTooLong = 3220037;

constexpr const char* LabelItem = "USR_LABEL_ITEM";
constexpr const char* StringItem = "USR_STRING_ITEM";
constexpr const char* ToggleItem = "USR_TOGGLE_ITEM";
constexpr const char* RadioItem = "USR_RADIO_ITEM";
constexpr const char* SeparatorItem = "USR_SEPARATOR_ITEM";

bool IsType(const IsvUserItemData* data, const char* type) { return std::strcmp(data->GetType(), type) == 0; }

// Calls `apply` with each attribute of `text` (normalised first), each ending
// with ">", one separator character between them. An attribute longer than a
// host attribute function reads is noted and left out.
template <class Apply>
void ForEachUserItemAttribute(const char* text, Apply apply)
{
    // The normalising call takes a writable buffer, so it works on a copy and the caller's text
    // stays as it was.
    std::vector<char> normalised(text, text + std::strlen(text) + 1);
    UI_SIMD_recheck_attribute(normalised.data());
    const std::string all(normalised.data());
    std::size_t start = 0;
    while (start < all.size()) {
        // For "AB> CD>" the first end is 2, giving "AB>"; start moves to 4, giving "CD>", and the
        // walk stops because nothing follows. Text after the last ">" is dropped without a note.
        const std::size_t end = all.find('>', start);
        if (end == std::string::npos)
            return;
        const std::string attribute = all.substr(start, end - start + 1);
        // The closing ">" counts: 143 characters in all are passed on, 144 are not.
        if (attribute.size() > static_cast<std::size_t>(MaxAttributeLength))
            ERROR_note(__FILE__, __LINE__, "\nAttribute %s is too long.", attribute.c_str());
        else
            apply(attribute.c_str());
        if (end + 1 >= all.size())
            return;
        // Steps over the ">" and the one character after it, whatever that character is.
        start = end + 2;
    }
}

std::string TextValue(const char* attribute, const char* otherwise)
{
    char value[MaxValueLength + 1] = {};
    // A non-zero return means the value could not be read, and the caller's fallback is used.
    // IntValue and BoolValue follow the same rule.
    return UI_SIMD_get_att_value(attribute, value) == 0 ? std::string(value) : std::string(otherwise);
}

int IntValue(const char* attribute, int otherwise)
{
    int value = 0;
    return UI_SIMD_get_att_int_value(attribute, &value) == 0 ? value : otherwise;
}

bool BoolValue(const char* attribute, bool otherwise)
{
    bool value = false;
    return UI_SIMD_get_att_bool_value(attribute, &value) == 0 ? value : otherwise;
}

std::vector<std::string> ListValue(const char* attribute)
{
    int length = 0;
    int longest = 0;
    // A list that is empty or cannot be read becomes the single option "item", so a LIST attribute
    // never leaves the choice without options.
    if (UI_SIMD_get_att_list_length(attribute, &length) != 0 || length <= 0 ||
        UI_SIMD_get_att_list_element_max_size(attribute, &longest) != 0 || longest < 0)
        return {"item"};
    // All buffers exist before their addresses are collected, and the outer vector must not grow
    // afterwards, or the pointers in elements could dangle. Each buffer has one character more
    // than the longest element, for the terminator.
    std::vector<std::vector<char>> buffers(length, std::vector<char>(longest + 1, '\0'));
    std::vector<char*> elements;
    for (std::vector<char>& buffer : buffers)
        elements.push_back(buffer.data());
    if (UI_SIMD_get_att_list(attribute, elements.data()) != 0)
        return {"item"};
    std::vector<std::string> list;
    for (const char* element : elements)
        list.emplace_back(element);
    return list;
}

void RaiseAttributesTooLong(const char* attributes)
{
    char tail[MaxElementLength + 64];
    // snprintf cuts the text to fit tail, so a very long attribute text appears shortened in the
    // message.
    std::snprintf(tail, sizeof tail, "\nAttribute %s is too long.", attributes);
    const std::string message = std::string(SIM_error_get_msg(UserItemsTooLong)) + tail;
    if ((MACH__checking_level > 0 && RDEBUG_ask_flag("cam_sv_error", 1) == 1) ||
        SV_dbg_is_token_active("cam_sv_error")) {
        if (OpenListingWindow())
            base_ListWin_OutputPrintf("S&V ERROR:%s in line %d file %s\n", message.c_str(), __LINE__, __FILE__);
    }
    // The message goes through "%s" because it contains driver text, in which a percent sign would
    // otherwise be read as a format.
    ERROR_raise(__FILE__, __LINE__, UserItemsTooLong, "%s", message.c_str());
}

} // namespace

void IsvUserItemData::SetDefaults()
{
    set_m_userItemType("");
    set_m_userItemId("");
    set_m_userItemAttribute("");
    set_m_labelValue("");
    set_m_stringValue("");
    set_m_radioList_length(0);
    // The width of 10 and the sensitivity of true are also the fallbacks ReadDefinition uses when
    // WIDTH or SENSITIVE cannot be read; change them together.
    set_m_widthValue(10);
    set_m_orientationValue(0);
    set_m_value(0);
    set_m_sensitiveValue(true);
}

bool IsvUserItems::IsValidItemType(const char* type)
{
    // The comparison is exact, including case, and a null type is not valid.
    for (const char* known : {LabelItem, StringItem, ToggleItem, RadioItem, SeparatorItem})
        if (type && std::strcmp(type, known) == 0)
            return true;
    return false;
}

IsvUserItemData* IsvUserItems::GetItemData(int index) const
{
    return index >= 0 && index < m_userItemData.length ? m_userItemData[index] : nullptr;
}

Velkor::UICOMP* IsvUserItems::GetItemWidget(int index) const
{
    return index >= 0 && index < m_userItems.length ? m_userItems[index] : nullptr;
}

int IsvUserItems::FindItem(const char* identifier) const
{
    // A null identifier gives -1, and so counts as unused in IsItemIdUnused.
    for (int i = 0; identifier && i < m_userItemData.length; ++i)
        if (std::strcmp(m_userItemData[i]->GetId(), identifier) == 0)
            return i;
    return -1;
}

bool IsvUserItems::IsItemIdUnused(const char* identifier) const { return FindItem(identifier) < 0; }

void IsvUserItems::InitCreate(Velkor::CamBuilder::IsvControlPanelBuilder* builder, bool mayShow)
{
    // With mayShow false no definitions are read, so the group is built empty and hidden.
    set_m_userItemVisibility(mayShow);
    // -1 means that no item has been used yet; update later stores an item index here.
    set_m_lastUserAction(-1);
    if (mayShow && builder) {
        try {
            ReadDefinitions(builder);
        } catch (...) {
            // The caller never gets the block: it goes before the error passes up.
            OM_delete_object(this);
            throw;
        }
    }
    // The definitions must be in place by now, since implement_init makes its controls from the
    // stored records.
    init(builder);
    post_init();
}

void IsvUserItems::ReadDefinitions(Velkor::CamBuilder::IsvControlPanelBuilder* builder)
{
    Velkor::Sim::SimManager* manager = builder->GetSimManager();
    // When the driver has its own dialog, no user items are read and the block stays empty.
    if (!manager || manager->HasDriverDialog())
        return;
    Velkor::Sim::ZEP_POST* post = Velkor::Sim::MtdManager::GetZepObject(manager);
    if (!post)
        return;
    // Read beyond the limit, so that an over-long text is seen as one.
    std::vector<char> attributes(2 * MaxAttributesLength + 2, '\0');
    if (post->AskText("sim_dialog_attributes", attributes.data(), static_cast<int>(attributes.size())) == 0) {
        // The buffer holds 2050 characters, so a text of 1025 or more arrives with enough length
        // to be recognised as too long instead of being cut to a valid size.
        if (std::strlen(attributes.data()) > static_cast<std::size_t>(MaxAttributesLength)) {
            set_m_title("User Items");
            RaiseAttributesTooLong(attributes.data());
        }
        bool titled = false;
        ForEachUserItemAttribute(attributes.data(), [&](const char* attribute) {
            // The first TITLE wins; later ones are ignored.
            if (!titled && UI_SIMD_is_attribute_valid(attribute, "TITLE")) {
                set_m_title(TextValue(attribute, "").c_str());
                titled = true;
            }
        });
        // Without a TITLE attribute the whole text serves as the title, so a driver can give a
        // plain string.
        if (!titled)
            set_m_title(attributes.data());
    }
    // The table ends at its terminator, or with the driver's array when it has none.
    const int length = post->AskArrayLength("sim_dialog_table");
    char element[MaxElementLength + 1];
    for (int position = 0; position < length; ++position) {
        // An entry that cannot be read is skipped and the loop goes on. Only a failure at position
        // 0 is noted, as a sign that the table itself may be absent.
        if (post->AskArrayElement("sim_dialog_table", position, element, sizeof element) != 0) {
            if (position == 0)
                ERROR_note(__FILE__, __LINE__, "\nUser Items might not be defined.");
            continue;
        }
        // Tested before the limit, so a table of 200 items with its terminator at position 200 is
        // read without a note. Unlike the item types, the terminator is matched in any case.
        if (strcasecmp(element, "SYS_LAST_ITEM") == 0)
            return;
        if (position >= MaxUserItems) {
            ERROR_note(__FILE__, __LINE__, "\nNumber of user items exceeded maximum allowed %d.", MaxUserItems);
            continue;
        }
        ReadDefinition(element);
    }
}

// Splits an element into type, identifier and attributes at blanks or tabs. "USR_TOGGLE_ITEM t1
// rest" gives the type USR_TOGGLE_ITEM, the identifier "t1" and the attributes "rest". Problems
// are noted and end the reading of that element only; ReadDefinitions goes on with the next.
void IsvUserItems::ReadDefinition(const char* element)
{
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const char* at = element;
    while (blank(*at))
        ++at;
    const char* typeEnd = at;
    while (*typeEnd && !blank(*typeEnd))
        ++typeEnd;
    const std::string type(at, typeEnd);
    if (type.empty()) {
        ERROR_note(__FILE__, __LINE__, "\nNo item type found in definition %s", element);
        return;
    }
    if (type.size() > static_cast<std::size_t>(MaxNameLength)) {
        ERROR_note(__FILE__, __LINE__, "\nItem %s too long.", element);
        return;
    }
    if (!IsValidItemType(type.c_str())) {
        ERROR_note(__FILE__, __LINE__, "\nWrong item type %s in definition %s.", type.c_str(), element);
        return;
    }
    IsvUserItemData* data = IsvUserItemDataFactory::Create();
    data->set_m_userItemType(type.c_str());
    // The record joins the list before its identifier is checked, so a definition refused further
    // down still keeps its place and gets a control of its type in implement_init. One refused
    // above leaves no record.
    set_m_userItemData(m_userItemData.length, data);

    at = typeEnd;
    while (blank(*at))
        ++at;
    const char* idEnd = at;
    while (*idEnd && !blank(*idEnd))
        ++idEnd;
    const std::string identifier(at, idEnd);
    if (identifier.empty()) {
        ERROR_note(__FILE__, __LINE__, "\nItem ID not found in definition %s", element);
        return;
    }
    if (identifier.size() > static_cast<std::size_t>(MaxNameLength)) {
        ERROR_note(__FILE__, __LINE__, "\nItem %s too long.", element);
        return;
    }
    if (!IsItemIdUnused(identifier.c_str())) {
        ERROR_note(__FILE__, __LINE__, "\nItem ID %s has been already used in definition %s.", identifier.c_str(),
                   element);
        return;
    }
    // Must come after the check for duplicates: the record is already in the list, so FindItem
    // would otherwise find the record itself and every definition would be refused.
    data->set_m_userItemId(identifier.c_str());

    // Skips exactly one blank, so further blanks stay in the attribute text. When the element ends
    // with the identifier, the pointer stays on the terminator and the attributes are empty.
    const char* attributes = *idEnd ? idEnd + 1 : idEnd;
    // The item remains with its type and identifier, but none of its attributes are applied.
    if (std::strlen(attributes) > static_cast<std::size_t>(MaxAttributesLength)) {
        ERROR_note(__FILE__, __LINE__, "\nAttributes definition in %s is too long.", element);
        return;
    }
    data->set_m_userItemAttribute(attributes);
    const bool stringItem = IsType(data, StringItem);
    ForEachUserItemAttribute(attributes, [&](const char* attribute) {
        if (UI_SIMD_is_attribute_valid(attribute, "TITLE"))
            return;
        if (UI_SIMD_is_attribute_valid(attribute, "LABEL")) {
            data->set_m_labelValue(TextValue(attribute, "Label").c_str());
        } else if (UI_SIMD_is_attribute_valid(attribute, "VALUE")) {
            // The type decides how VALUE is read: as text for a string item, as a whole number
            // otherwise. For a toggle non-zero means on, and for a radio item the number is the
            // choice's value.
            if (stringItem)
                data->set_m_stringValue(TextValue(attribute, "").c_str());
            else
                data->set_m_value(IntValue(attribute, 0));
        } else if (UI_SIMD_is_attribute_valid(attribute, "LIST")) {
            const std::vector<std::string> options = ListValue(attribute);
            // Emptied first, so that a second, shorter LIST leaves no options over from the one
            // before: three options followed by two end as two.
            data->set_m_radioList_length(0);
            for (std::size_t i = 0; i < options.size(); ++i)
                data->set_m_radioList(static_cast<int>(i), options[i].c_str());
        } else if (UI_SIMD_is_attribute_valid(attribute, "SENSITIVE")) {
            data->set_m_sensitiveValue(BoolValue(attribute, true));
        } else if (UI_SIMD_is_attribute_valid(attribute, "SPAN")) {
        } else if (UI_SIMD_is_attribute_valid(attribute, "WIDTH")) {
            data->set_m_widthValue(IntValue(attribute, 10));
        } else if (UI_SIMD_is_attribute_valid(attribute, "ORIENTATION")) {
            data->set_m_orientationValue(BoolValue(attribute, false) ? 1 : 0);
        }
    });
}

// Writes one element of the driver's user_item_values array; the identifier "t1" gives the name
// "user_item_values(t1)". Without a builder, a simulation manager or a post it does nothing.
void IsvUserItems::SetDriverVariable(const char* identifier, const char* value) const
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(GetBuilder());
    Velkor::Sim::SimManager* manager = builder ? builder->GetSimManager() : nullptr;
    Velkor::Sim::ZEP_POST* post = manager ? Velkor::Sim::MtdManager::GetZepObject(manager) : nullptr;
    if (!post)
        return;
    char name[MaxVariableNameLength + 1];
    // ReadDefinition limits identifiers to 64 characters, so the longest name is 17 + 64 + 1 = 82
    // characters and fits the buffer without being cut.
    std::snprintf(name, sizeof name, "user_item_values(%s)", identifier);
    // The post refuses only a name or value that is missing, which these never are.
    static_cast<void>(post->SetText(name, value));
}

void IsvUserItems::implement_init(Velkor::OM::MethodicObject* data)
{
    // Binding comes before the loop because SetDriverVariable reaches the post through the block's
    // builder.
    if (auto* builder = dynamic_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(data))
        BindBlockBuilder(this, builder);
    std::vector<Velkor::UICOMP*> widgets;
    for (int i = 0; i < m_userItemData.length; ++i) {
        IsvUserItemData* item = m_userItemData[i];
        Velkor::UICOMP* widget = nullptr;
        std::string value;
        bool hasValue = true;
        if (IsType(item, LabelItem)) {
            auto* label = Velkor::UICOMP_labelFactory::Create(item->GetLabel(), nullptr);
            label->SetTranslated(false);
            widget = label;
            value = item->GetLabel();
        } else if (IsType(item, StringItem)) {
            auto* text = Velkor::UICOMP_stringFactory::Create(item->GetLabel(), item->GetStringValue());
            text->SetTranslated(false);
            Velkor::UI::FW::SetIntegerProperty(text, "Width", item->GetWidth());
            widget = text;
            value = item->GetStringValue();
        } else if (IsType(item, ToggleItem)) {
            auto* toggle = Velkor::UICOMP_toggleFactory::Create(item->GetLabel(), item->GetValue() != 0);
            toggle->SetTranslated(false);
            widget = toggle;
            // The driver first gets the number as defined, so VALUE 5 goes out as "5"; a later
            // click sends "1" or "0".
            value = std::to_string(item->GetValue());
        } else if (IsType(item, RadioItem)) {
            std::vector<const char*> options;
            for (int o = 0; o < item->GetOptionCount(); ++o)
                options.push_back(item->GetOption(o));
            auto* choice = Velkor::UICOMP_enumFactory::Create(item->GetLabel(), static_cast<int>(options.size()),
                                                              options.data());
            choice->SetTranslated(false);
            choice->set_value(item->GetValue());
            Velkor::UI::FW::SetLogicalProperty(choice, "RadioBox", true);
            Velkor::UI::FW::SetIntegerProperty(choice, "Orientation", item->GetOrientation());
            widget = choice;
            // The driver gets the number of the choice, not the option's text, here as in update
            // and SetUserItem.
            value = std::to_string(item->GetValue());
        } else {
            // Only separators get here, because ReadDefinition stores no type outside the five
            // known ones. They have no sensitivity to set and no variable to write.
            widget = Velkor::UICOMP_separatorFactory::Create();
            hasValue = false;
        }
        if (hasValue)
            widget->set_sensitivity(item->GetSensitive());
        // A control is stored for every record, separators included; leaving one out would shift
        // the indexes that update and SetUserItem share with the records.
        set_m_userItems(i, widget);
        widgets.push_back(widget);
        if (hasValue)
            SetDriverVariable(item->GetId(), value.c_str());
    }
    set_m_groupUserItem(Velkor::UICOMP_groupFactory::Create(GetTitle(), static_cast<int>(widgets.size()), widgets.data()));
    m_groupUserItem->set_expanded(true);
    m_groupUserItem->set_visibility(!widgets.empty() && m_userItemVisibility);
}

void IsvUserItems::implement_destroy()
{
    // The definitions are the block's, though it only refers to them.
    for (int i = 0; i < m_userItemData.length; ++i)
        if (IsvUserItemData* data = m_userItemData[i])
            OM_delete_object(data);
    // Drops the references to the deleted records, so nothing can reach them through the array.
    set_m_userItemData_length(0);
}

// Handles the first control that reports an event and returns, so one call deals with at most one
// item. The kind of control decides how its value becomes text. A control that matches none of the
// casts writes no variable but is still recorded as the last action.
Velkor::OM::UpdateResult IsvUserItems::update()
{
    for (int i = 0; i < m_userItems.length; ++i) {
        Velkor::UICOMP* widget = m_userItems[i];
        if (!widget || !widget->ask_event())
            continue;
        IsvUserItemData* item = m_userItemData[i];
        if (auto* field = dynamic_cast<Velkor::UICOMP_string*>(widget))
            SetDriverVariable(item->GetId(), field->ask_value());
        else if (auto* toggle = dynamic_cast<Velkor::UICOMP_toggle*>(widget))
            SetDriverVariable(item->GetId(), toggle->ask_value() ? "1" : "0");
        else if (auto* choice = dynamic_cast<Velkor::UICOMP_enum*>(widget))
            SetDriverVariable(item->GetId(), std::to_string(choice->ask_value()).c_str());
        set_m_lastUserAction(i);
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

// Applies attributes to an item while the block is in use. Only SENSITIVE, LABEL and VALUE have an
// effect; the others are passed over. The stored record is not changed, so it keeps the values
// from the driver's definition.
void IsvUserItems::SetUserItem(const char* identifier, const char* attributes)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(GetBuilder());
    Velkor::Sim::SimManager* manager = builder ? builder->GetSimManager() : nullptr;
    if (!manager || !Velkor::Sim::MtdManager::GetZepObject(manager))
        return;
    const int index = FindItem(identifier);
    if (index < 0) {
        ERROR_lprintf("*** Item Id %s not found.\n", identifier ? identifier : "");
        return;
    }
    IsvUserItemData* item = m_userItemData[index];
    Velkor::UICOMP* widget = GetItemWidget(index);
    const bool separator = IsType(item, SeparatorItem);
    // Each call starts from the sensitivity in the definition. An item greyed out by an earlier
    // call is therefore enabled again if it was defined so and this call has no SENSITIVE
    // attribute; a null or empty text does just this reset.
    if (!separator && widget)
        widget->set_sensitivity(item->GetSensitive());
    if (!attributes || !*attributes)
        return;
    ForEachUserItemAttribute(attributes, [&](const char* attribute) {
        if (UI_SIMD_is_attribute_valid(attribute, "SENSITIVE")) {
            if (!separator && widget)
                widget->set_sensitivity(BoolValue(attribute, true));
        } else if (UI_SIMD_is_attribute_valid(attribute, "LABEL")) {
            // Only label items can be given a new text here. For them the text is also the driver
            // variable's value, as it is in implement_init.
            if (!IsType(item, LabelItem))
                return;
            const std::string text = TextValue(attribute, "Label");
            SetDriverVariable(item->GetId(), text.c_str());
            if (widget)
                widget->set_label(text.c_str());
        } else if (UI_SIMD_is_attribute_valid(attribute, "VALUE")) {
            if (IsType(item, StringItem)) {
                const std::string text = TextValue(attribute, "");
                SetDriverVariable(item->GetId(), text.c_str());
                if (auto* field = dynamic_cast<Velkor::UICOMP_string*>(widget))
                    field->set_value(text.c_str());
                return;
            }
            const int number = IntValue(attribute, 0);
            SetDriverVariable(item->GetId(), std::to_string(number).c_str());
            // The casts give null for a missing control or another kind of control, so in that
            // case only the variable is written.
            if (auto* toggle = dynamic_cast<Velkor::UICOMP_toggle*>(widget))
                toggle->set_value(number != 0);
            else if (auto* choice = dynamic_cast<Velkor::UICOMP_enum*>(widget))
                choice->set_value(number);
        }
    });
}

int IsvUserItems::ask_num_dialog_items() { return OneDialogItem(); }

// The dialog gets the group as its one item; the item controls are the group's children.
void IsvUserItems::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_groupUserItem); }

} // namespace Velkor::CamUI
