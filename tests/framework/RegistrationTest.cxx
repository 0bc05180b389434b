/*
 * Checks how the classes are registered with the host: class records, attribute tables, member
 * offsets, defaults, creation callbacks and factories, and the setters that go with the tables.
 * Small helpers find a class record by name, then one of its entries, then the member's address
 * inside an object, so tests can compare what a setter writes with what the table points at.
 * Setter tests cover array growth, ownership, string lifetime and undo logging. Most expected
 * values are literal tables, so a change in a class's declaration has to be repeated here.
 */
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "HostFixture.hxx"

#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_IPreview.hxx"
#include "framework/CamUI_LabelCi.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "framework/CamUI_PreviewBody.hxx"
#include "framework/CamUI_SeparatorCi.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

using Velkor::OM::ClassAttributeStruct;
using Velkor::OM::ClassRecord;
using Velkor::OM::Object;
namespace registry = Velkor::OM::registry;

namespace {

// Throws rather than returning null, so callers can use the result at once and a missing class is
// reported by its name.
const ClassRecord& record_of(const char* className)
{
    const ClassRecord* record = registry::find(std::string(className));
    if (!record)
        throw std::runtime_error(std::string("not registered: ") + className);
    return *record;
}

// Searches only the class's own table. A member inherited from a parent class has to be asked for
// under the parent's name.
const ClassAttributeStruct& entry_of(const char* className, std::string_view attribute)
{
    for (const ClassAttributeStruct* entry : record_of(className).attributes)
        if (attribute == entry->attributeName)
            return *entry;
    throw std::runtime_error("no attribute " + std::string(attribute) + " in " + className);
}

// Alignment group of a member: variable arrays hold a pointer first.
std::uint32_t alignment(const ClassAttributeStruct& entry)
{
    // The upper 16 bits of the type hold a count and the lower 16 the kind. 0xFFFF0003 is a
    // variable array of integers and so aligned to 8, while a single integer, 0x3, is aligned to
    // 4.
    if ((entry.attributeType >> 16) == Velkor::OM::VariableArrayCount)
        return 8;
    switch (entry.attributeType & 0xFFFF) {
    case Velkor::OM::KindLogical:
        return 1;
    case Velkor::OM::KindShort:
        return 2;
    case Velkor::OM::KindInt:
    case Velkor::OM::KindTag:
        return 4;
    // What remains is stored as a pointer, such as strings and object references.
    default:
        return 8;
    }
}

// A count of 0 stands for a single member, so an integer takes 4 bytes and one with count 3 would
// take 12. A variable array has the same size whatever its elements are, since it only points to
// them.
std::uint32_t width(const ClassAttributeStruct& entry)
{
    std::uint32_t count = entry.attributeType >> 16;
    if (count == Velkor::OM::VariableArrayCount)
        return sizeof(Velkor::OM::VariableArray<void*>);
    return alignment(entry) * (count == 0 ? 1 : count);
}

// Works from the table alone, without the class's C++ declaration. The object must be of the named
// class, or the offset leads to some other member.
char* member(Object* object, const char* className, std::string_view attribute)
{
    return reinterpret_cast<char*>(object) + entry_of(className, attribute).memberOffset;
}

// Copies the bytes instead of casting the pointer, so the read does not depend on the address
// having the right type or alignment.
template <class T>
T load(const char* address)
{
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

// Usable for the dialog class only, and T must match the element kind in the table; neither is
// checked.
template <class T>
Velkor::OM::VariableArray<T>& array_of(Object* object, std::string_view attribute)
{
    return *reinterpret_cast<Velkor::OM::VariableArray<T>*>(member(object, "Velkor::CamUI::Cstd", attribute));
}

// The length lies at the same offset for every element type, so it can be read without knowing the
// type.
int length_of(Object* object, std::string_view attribute)
{
    using Array = Velkor::OM::VariableArray<void*>;
    return load<int>(member(object, "Velkor::CamUI::Cstd", attribute) + offsetof(Array, length));
}

// The classes that the tests of general rules run through. A class added here is checked for
// consistency, layout and the null-memory callback.
const char* const RegisteredClasses[] = {"Velkor::CamUI::PreviewBlock", "Velkor::CamUI::PreviewBody",
                                         "Velkor::CamUI::Cstd", "Velkor::CamUI::LabelCi",
                                         "Velkor::CamUI::SeparatorCi"};

} // namespace

class RegistrationTest : public HostTest {};

// Callbacks and sizes are compared as well as names, so a record that was filled from a
// neighbouring class would be noticed.
TEST_F(RegistrationTest, RecordCarriesTheClassDescription)
{
    struct Case {
        const char* name;
        const char* parent;
        const char* schema;
        std::uint32_t version;
        std::size_t attributes;
        // A pointer, because the id is a variable belonging to the class; it is read when the case
        // is checked.
        const int* classId;
        Velkor::OM::CreateCallback create;
        Velkor::OM::SizeCallback size;
        std::uint64_t bytes;
    };
    // The last three classes share one schema and its numbering. Their attributes take 19 + 3 + 0
    // = 22 numbers, so the classes follow at 0x80000016, 0x80000017 and 0x80000018. The preview
    // classes each have their own schema, with 6 attributes and 1.
    const Case cases[] = {
        {"Velkor::CamUI::PreviewBlock", "Velkor::UICOMP", "Velkor::CamUI::PreviewBlock", 0x80000006, 6,
         &PreviewBlockClassId, &PreviewBlock::CreatePreviewBlockCallback, &PreviewBlock::SizeOfPreviewBlockCallback,
         sizeof(PreviewBlock)},
        {"Velkor::CamUI::PreviewBody", "Velkor::UIFW_preview_body", "Velkor::CamUI::PreviewBody", 0x80000001, 1,
         &PreviewBodyClassId, &PreviewBody::CreatePreviewBodyCallback, &PreviewBody::SizeOfPreviewBodyCallback,
         sizeof(PreviewBody)},
        {"Velkor::CamUI::Cstd", "Velkor::UICOMP", "Velkor::CamUI::Cstd", 0x80000016, 19, &CstdClassId,
         &Cstd::CreateCstdCallback, &Cstd::SizeOfCstdCallback, sizeof(Cstd)},
        {"Velkor::CamUI::LabelCi", "Velkor::UICOMP", "Velkor::CamUI::Cstd", 0x80000017, 3, &LabelCiClassId,
         &LabelCi::CreateLabelCiCallback, &LabelCi::SizeOfLabelCiCallback, sizeof(LabelCi)},
        {"Velkor::CamUI::SeparatorCi", "Velkor::UICOMP", "Velkor::CamUI::Cstd", 0x80000018, 0, &SeparatorCiClassId,
         &SeparatorCi::CreateSeparatorCiCallback, &SeparatorCi::SizeOfSeparatorCiCallback, sizeof(SeparatorCi)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClassRecord& record = record_of(c.name);
        EXPECT_NE(record.id, 0);
        EXPECT_EQ(record.id, *c.classId);
        EXPECT_EQ(record.parentName, c.parent);
        EXPECT_EQ(record.schemaName, c.schema);
        EXPECT_EQ(record.version, c.version);
        EXPECT_EQ(record.kind, 0x1200u);
        EXPECT_EQ(record.attributes.size(), c.attributes);
        EXPECT_EQ(record.create, c.create);
        // Fatal on a mismatch, because the callback is called next.
        ASSERT_EQ(record.size, c.size);
        EXPECT_EQ(record.size(nullptr), c.bytes);
        EXPECT_FALSE(record.hostClass);
    }
}

TEST_F(RegistrationTest, AttributeEntriesAsDeclared)
{
    struct Case {
        const char* className;
        const char* attribute;
        std::uint32_t ordinal;
        std::uint32_t type;
        std::uint32_t flags;
        std::uint32_t classNameCount;
        const char* refers;
        // Empty if the entry must have no default. An int serves for logical members too, with 1
        // for true.
        std::optional<int> defaultValue;
    };
    const Case cases[] = {
        {"Velkor::CamUI::PreviewBlock", "m_group", 0x80000000, 0x4, 0x10001, 0x10000, "Velkor::UICOMP_group", {}},
        {"Velkor::CamUI::PreviewBlock", "m_toggle", 0x80000001, 0x4, 0x10001, 0x10000, "Velkor::UICOMP_toggle", {}},
        {"Velkor::CamUI::PreviewBlock", "m_button", 0x80000002, 0x4, 0x10001, 0x10000, "Velkor::UICOMP_button", {}},
        {"Velkor::CamUI::PreviewBlock", "m_dynamicsVisible", 0x80000003, 0x0, 0x1, 0x1, nullptr, 1},
        {"Velkor::CamUI::PreviewBlock", "m_dynamicPreviewEnabled", 0x80000005, 0x0, 0x1, 0x1, nullptr, 1},
        {"Velkor::CamUI::PreviewBody", "m_userDefinedColor", 0x80000000, 0x3, 0x1, 0x1, nullptr, -1},
        {"Velkor::CamUI::Cstd", "m_paramObject", 0x80000000, 0x4, 0x1, 0x10000, "Velkor::PARAM", {}},
        {"Velkor::CamUI::Cstd", "m_itemList", 0x80000001, 0xF, 0x1, 0x0, nullptr, {}},
        {"Velkor::CamUI::Cstd", "m_itemObjects", 0x80000003, 0xFFFF0004, 0x10201, 0x10000, "Velkor::UICOMP", {}},
        {"Velkor::CamUI::Cstd", "m_itemObjectIDs", 0x80000004, 0xFFFF0003, 0x201, 0x0, nullptr, {}},
        {"Velkor::CamUI::Cstd", "m_itemObjectLabels", 0x80000005, 0xFFFF000D, 0x201, 0x0, nullptr, {}},
        {"Velkor::CamUI::Cstd", "m_memoryToken", 0x8000000D, 0xD, 0x201, 0x0, nullptr, {}},
        {"Velkor::CamUI::Cstd", "m_commitBuilderOnApply", 0x8000000E, 0x0, 0x1, 0x1, nullptr, 1},
        {"Velkor::CamUI::Cstd", "m_journalPauser", 0x80000012, 0xF, 0x1, 0x0, nullptr, {}},
        {"Velkor::CamUI::LabelCi", "m_label", 0x80000013, 0xD, 0x201, 0x0, nullptr, {}},
        {"Velkor::CamUI::LabelCi", "m_useIcon", 0x80000015, 0x0, 0x1, 0x0, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + "::" + c.attribute);
        const ClassAttributeStruct& entry = entry_of(c.className, c.attribute);
        EXPECT_EQ(entry.attributeOrdinal, c.ordinal);
        EXPECT_EQ(entry.attributeType, c.type);
        EXPECT_EQ(entry.attributeFlags, c.flags);
        // The value combines two facts: 0x10000 for an entry that refers to a class, 0x1 for one
        // that has a default.
        EXPECT_EQ(entry.classNameCount, c.classNameCount);
        if (c.refers) {
            ASSERT_NE(entry.referencedClassNames, nullptr);
            EXPECT_STREQ(entry.referencedClassNames[0], c.refers);
        } else {
            EXPECT_EQ(entry.referencedClassNames, nullptr);
        }
        if (!c.defaultValue) {
            EXPECT_EQ(entry.defaultValue, nullptr);
        } else if (c.type == Velkor::OM::KindLogical) {
            ASSERT_NE(entry.defaultValue, nullptr);
            // The default is an untyped pointer, so the kind decides how it is read. A logical one
            // points to a single bool, which must not be read as an int.
            EXPECT_EQ(*static_cast<const bool*>(entry.defaultValue), *c.defaultValue != 0);
        } else {
            ASSERT_NE(entry.defaultValue, nullptr);
            EXPECT_EQ(*static_cast<const int*>(entry.defaultValue), *c.defaultValue);
        }
    }
}

// What holds for every entry: identity, the count word, and the reserved fields.
TEST_F(RegistrationTest, EveryEntryIsConsistentAndKeepsReservedFields)
{
    for (const char* className : RegisteredClasses) {
        const ClassRecord& record = record_of(className);
        for (const ClassAttributeStruct* entry : record.attributes) {
            SCOPED_TRACE(std::string(className) + "::" + entry->attributeName);
            // Entries hold addresses of the class and attribute ids, not the ids themselves, so
            // they are followed here.
            EXPECT_EQ(*entry->classIdRef, record.id);
            const Velkor::OM::AttributeRecord* attribute = registry::attribute(*entry->attributeIdRef);
            ASSERT_NE(attribute, nullptr);
            // Goes the whole way round: from the entry to its id, from the id to the registry's
            // record, and back to the same entry.
            EXPECT_EQ(attribute->entry, entry);
            EXPECT_EQ(attribute->classId, record.id);
            EXPECT_EQ(std::string_view(entry->attributeName).substr(0, 2), "m_");
            // The upper half is 1 when a class is referred to, the lower half when a default
            // exists. m_group gives 0x10000 and m_dynamicsVisible gives 0x1.
            EXPECT_EQ(entry->classNameCount,
                      ((entry->referencedClassNames ? 1u : 0u) << 16) | (entry->defaultValue ? 1u : 0u));
            EXPECT_EQ(entry->reserved0, nullptr);
            EXPECT_EQ(entry->reserved1[0], nullptr);
            EXPECT_EQ(entry->reserved1[1], nullptr);
            EXPECT_EQ(entry->reserved1[2], nullptr);
            // The first field stays 0 and the other two -1 in every entry.
            EXPECT_EQ(entry->inverseAttribute[0], 0);
            EXPECT_EQ(entry->inverseAttribute[1], -1);
            EXPECT_EQ(entry->inverseAttribute[2], -1);
            EXPECT_EQ(entry->reserved2, 0u);
            EXPECT_EQ(entry->reserved3, 0u);
        }
    }
}

// A schema unit numbers attributes class after class, then its classes.
TEST_F(RegistrationTest, OrdinalsRunThroughTheSchemaUnit)
{
    struct Case {
        const char* className;
        std::uint32_t first;
        std::uint32_t count;
    };
    // The 19 attributes of the first class end at 0x80000012, so the next class starts at
    // 0x80000013 and its three end at 0x80000015. The class without attributes is expected to give
    // an empty list, whatever its start.
    const Case cases[] = {
        {"Velkor::CamUI::Cstd", 0x80000000, 19},   {"Velkor::CamUI::LabelCi", 0x80000013, 3},
        {"Velkor::CamUI::SeparatorCi", 0x80000016, 0}, {"Velkor::CamUI::PreviewBlock", 0x80000000, 6},
        {"Velkor::CamUI::PreviewBody", 0x80000000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        std::vector<std::uint32_t> ordinals;
        for (const ClassAttributeStruct* entry : record_of(c.className).attributes)
            ordinals.push_back(entry->attributeOrdinal);
        // The table is arranged by member width, not by number, so the numbers are sorted first.
        // Equality then rules out gaps and duplicates.
        std::sort(ordinals.begin(), ordinals.end());
        std::vector<std::uint32_t> expected;
        for (std::uint32_t i = 0; i < c.count; ++i)
            expected.push_back(c.first + i);
        EXPECT_EQ(ordinals, expected);
    }
}

// Walks each table once and compares every entry with the one before it, which is enough to prove
// the order of the whole table and that no two members overlap.
TEST_F(RegistrationTest, TableListsWiderMembersFirstEachInDeclarationOrder)
{
    for (const char* className : RegisteredClasses) {
        SCOPED_TRACE(className);
        const ClassRecord& record = record_of(className);
        const std::uint64_t size = record.size(nullptr);
        const ClassAttributeStruct* previous = nullptr;
        for (const ClassAttributeStruct* entry : record.attributes) {
            SCOPED_TRACE(entry->attributeName);
            EXPECT_EQ(entry->memberOffset % alignment(*entry), 0u);
            // The last byte of the member still has to lie inside the object.
            EXPECT_LE(entry->memberOffset + width(*entry), size);
            if (previous) {
                EXPECT_LE(alignment(*entry), alignment(*previous));
                if (alignment(*entry) == alignment(*previous)) {
                    // Among members of equal alignment the declaration order decides, so the
                    // number must rise strictly.
                    EXPECT_GT(entry->attributeOrdinal, previous->attributeOrdinal);
                }
                // Greater is allowed as well as equal, since padding may lie between two members.
                EXPECT_GE(entry->memberOffset, previous->memberOffset + width(*previous));
            }
            previous = entry;
        }
    }
    // The first logical member follows the last pointer directly.
    EXPECT_EQ(entry_of("Velkor::CamUI::PreviewBlock", "m_dynamicsVisible").memberOffset,
              entry_of("Velkor::CamUI::PreviewBlock", "m_button").memberOffset + 8);
}

// Writes through the class's setter and reads through the table's offset. If the two disagree
// about where a member lies, the host would read or write the wrong bytes.
TEST_F(RegistrationTest, MemberOffsetAddressesTheMember)
{
    int marker = 0;
    // Borrows the address of a local to get a recognisable pointer; the test only compares it and
    // does not read a list through it.
    auto* items = reinterpret_cast<CAM_items_list_s*>(&marker);
    struct Case {
        const char* className;
        const char* attribute;
        std::function<void(Object*)> write;
        std::function<bool(const char*)> holds;
    };
    // The written values differ from the starting ones, so an untouched member cannot pass.
    // Members that start as true are therefore set to false, and the counter that starts at 0 is
    // set to 42.
    const Case cases[] = {
        {"Velkor::CamUI::Cstd", "m_itemObjectCount", [](Object* o) { static_cast<Cstd*>(o)->set_m_itemObjectCount(42); },
         [](const char* m) { return load<int>(m) == 42; }},
        {"Velkor::CamUI::Cstd", "m_numGroupsAllocated",
         [](Object* o) { static_cast<Cstd*>(o)->set_m_numGroupsAllocated(7); },
         [](const char* m) { return load<int>(m) == 7; }},
        {"Velkor::CamUI::Cstd", "m_isInitialized", [](Object* o) { static_cast<Cstd*>(o)->SetInitialized(true); },
         [](const char* m) { return load<bool>(m); }},
        {"Velkor::CamUI::Cstd", "m_commitBuilderOnApply",
         [](Object* o) { static_cast<Cstd*>(o)->SetCommitBuilderOnApply(false); },
         [](const char* m) { return !load<bool>(m); }},
        {"Velkor::CamUI::Cstd", "m_memoryToken", [](Object* o) { static_cast<Cstd*>(o)->set_m_memoryToken("token"); },
         [](const char* m) { return std::strcmp(load<const char*>(m), "token") == 0; }},
        {"Velkor::CamUI::Cstd", "m_itemList", [items](Object* o) { static_cast<Cstd*>(o)->set_m_itemList(items); },
         [items](const char* m) { return load<CAM_items_list_s*>(m) == items; }},
        {"Velkor::CamUI::LabelCi", "m_useIcon", [](Object* o) { static_cast<LabelCi*>(o)->set_m_useIcon(true); },
         [](const char* m) { return load<bool>(m); }},
        {"Velkor::CamUI::LabelCi", "m_icon", [](Object* o) { static_cast<LabelCi*>(o)->set_m_icon("flashlight"); },
         [](const char* m) { return std::strcmp(load<const char*>(m), "flashlight") == 0; }},
        {"Velkor::CamUI::PreviewBlock", "m_showResultVisible",
         [](Object* o) { static_cast<PreviewBlock*>(o)->set_m_showResultVisible(false); },
         [](const char* m) { return !load<bool>(m); }},
        {"Velkor::CamUI::PreviewBody", "m_userDefinedColor",
         [](Object* o) { static_cast<PreviewBody*>(o)->SetUserDefinedColor(9); },
         [](const char* m) { return load<int>(m) == 9; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + "::" + c.attribute);
        Object* object = create<Object>(c.className);
        c.write(object);
        EXPECT_TRUE(c.holds(member(object, c.className, c.attribute)));
        OM_delete_object(object);
    }
}

// Hand-written getters read the member the host writes through the table.
TEST_F(RegistrationTest, HostWritesLandInTheClassMembers)
{
    // The group was put into the block without a setter call from the test. It is owned by the
    // block, and so it is gone after the block is deleted.
    auto* block = PreviewBlockFactory::Create();
    Object* group = load<Object*>(member(block, "Velkor::CamUI::PreviewBlock", "m_group"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetOwner(), block);
    EXPECT_TRUE(block->IsDynamicPreviewEnabled());
    block->SetDynamicPreviewEnabled(false);
    EXPECT_FALSE(load<bool>(member(block, "Velkor::CamUI::PreviewBlock", "m_dynamicPreviewEnabled")));
    OM_delete_object(block);
    // The pointer is only looked up in the registry here; the object behind it no longer exists.
    EXPECT_FALSE(registry::is_live(group));
}

// Objects are made through the host by name and read before any setter runs. Members without a
// default in the table, such as m_useIcon, come out as zero.
TEST_F(RegistrationTest, HostAppliesTheTableDefaults)
{
    struct Case {
        const char* className;
        const char* attribute;
        int expected;
    };
    const Case cases[] = {
        {"Velkor::CamUI::Cstd", "m_commitBuilderOnApply", 1},
        {"Velkor::CamUI::Cstd", "m_isInitialized", 0},
        {"Velkor::CamUI::Cstd", "m_picturePresent", 0},
        {"Velkor::CamUI::Cstd", "m_itemObjectCount", 0},
        {"Velkor::CamUI::PreviewBlock", "m_dynamicsVisible", 1},
        {"Velkor::CamUI::PreviewBlock", "m_showResultVisible", 1},
        {"Velkor::CamUI::PreviewBlock", "m_dynamicPreviewEnabled", 1},
        {"Velkor::CamUI::PreviewBody", "m_userDefinedColor", -1},
        {"Velkor::CamUI::LabelCi", "m_useIcon", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + "::" + c.attribute);
        Object* object = create<Object>(c.className);
        const char* address = member(object, c.className, c.attribute);
        // A logical member is a single byte, so reading it as an int would take in the bytes after
        // it.
        bool logical = (entry_of(c.className, c.attribute).attributeType & 0xFFFF) == Velkor::OM::KindLogical;
        EXPECT_EQ(logical ? int(load<bool>(address)) : load<int>(address), c.expected);
        OM_delete_object(object);
    }
    // The factory's own initialisation must leave the default colour alone too.
    auto* body = PreviewBodyFactory::Create(false, false);
    EXPECT_EQ(body->GetUserDefinedColor(), -1);
    OM_delete_object(body);
}

// With null memory the callback returns null, and the number of live objects shows that nothing
// was constructed on the way.
TEST_F(RegistrationTest, CreateCallbackWithoutMemoryConstructsNothing)
{
    const std::size_t objects = registry::live_objects();
    for (const char* className : RegisteredClasses) {
        SCOPED_TRACE(className);
        EXPECT_EQ(record_of(className).create(nullptr, 1, nullptr), nullptr);
    }
    EXPECT_EQ(registry::live_objects(), objects);
}

TEST_F(RegistrationTest, FactoriesCreateByClassIdWithoutOwnerThenInitialise)
{
    struct Case {
        const char* className;
        // The factories take different arguments, so each is wrapped in a lambda without captures,
        // which converts to this one pointer type.
        Object* (*create)();
        const char* initialisation;
    };
    const Case cases[] = {
        {"Velkor::CamUI::PreviewBlock", [] { return static_cast<Object*>(PreviewBlockFactory::Create()); },
         "UICOMP::post_init"},
        {"Velkor::CamUI::SeparatorCi", [] { return static_cast<Object*>(SeparatorCiFactory::Create()); },
         "UICOMP::post_init"},
        {"Velkor::CamUI::PreviewBody", [] { return static_cast<Object*>(PreviewBodyFactory::Create(true, false)); },
         "UIFW_preview_body::InitCreate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // The log must start empty, because the first creation in it is taken to be that of the
        // object itself.
        standin::reset();
        Object* object = c.create();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetClassId(), record_of(c.className).id);
        EXPECT_EQ(object->GetOwner(), nullptr);
        auto created = standin::calls("ObjectFactory::CreateObject");
        // More than one creation is acceptable, since an object may have parts that are created
        // after it; only the first is examined.
        ASSERT_FALSE(created.empty());
        EXPECT_EQ(created[0].args, std::string("\"") + c.className + "\", 1, null");
        EXPECT_EQ(created[0].result, standin::describe(object));
        auto initialised = standin::calls(c.initialisation);
        ASSERT_EQ(initialised.size(), 1u);
        // A result of 0 from this rfind means that the text begins with the object, so the
        // initialisation ran on the object just created.
        EXPECT_EQ(initialised[0].args.rfind(standin::describe(object), 0), 0u) << initialised[0].args;
        OM_delete_object(object);
    }
}

class GeneratedSetterTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_dialog = create<Cstd>("Velkor::CamUI::Cstd");
    }
    void TearDown() override
    {
        // Tests that delete the dialog themselves set the pointer to null, which keeps it from
        // being deleted twice.
        if (m_dialog)
            OM_delete_object(m_dialog);
        HostTest::TearDown();
    }
    Cstd* m_dialog = nullptr;
};

// An index equal to the length appends, a smaller one replaces, and anything else raises an error
// and leaves the array as it was. The same is expected of integers, strings and owned objects.
TEST_F(GeneratedSetterTest, ElementSetterAppendsAtLengthAndRefusesPastIt)
{
    struct Case {
        const char* attribute;
        void (*set)(Cstd*, int index);
        bool (*stored)(Cstd*, int index);
    };
    const Case cases[] = {
        {"m_itemObjectIDs", [](Cstd* d, int i) { d->set_m_itemObjectIDs(i, 100 + i); },
         [](Cstd* d, int i) { return array_of<int>(d, "m_itemObjectIDs")[i] == 100 + i; }},
        {"m_itemObjectLabels", [](Cstd* d, int i) { d->set_m_itemObjectLabels(i, std::to_string(i).c_str()); },
         [](Cstd* d, int i) { return std::to_string(i) == array_of<char*>(d, "m_itemObjectLabels")[i]; }},
        {"m_itemObjects",
         [](Cstd* d, int i) {
             Velkor::UICOMP* item = Velkor::UICOMP_labelFactory::Create("item", nullptr);
             try {
                 // The dialog takes the item over only if the setter succeeds. On an error it is
                 // deleted here and the exception passed on, so the test sees the refusal and
                 // nothing leaks.
                 d->set_m_itemObjects(i, item);
             } catch (...) {
                 OM_delete_object(item); // refused: it stays the caller's
                 throw;
             }
         },
         [](Cstd* d, int i) {
             Velkor::UICOMP* item = array_of<Velkor::UICOMP*>(d, "m_itemObjects")[i];
             // Being stored is not enough for an object: the dialog must also have become its
             // owner.
             return item && item->GetOwner() == d;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        c.set(m_dialog, 0);
        c.set(m_dialog, 1);
        ASSERT_EQ(length_of(m_dialog, c.attribute), 2);
        EXPECT_TRUE(c.stored(m_dialog, 0));
        EXPECT_TRUE(c.stored(m_dialog, 1));
        // The length is 2, so 2 would append; 3 skips a place and -1 lies below the start.
        for (int index : {3, -1}) {
            standin::reset();
            try {
                c.set(m_dialog, index);
                ADD_FAILURE() << "index " << index << " was accepted";
            } catch (const Velkor::Error::Exception& error) {
                EXPECT_EQ(error.askCode(), Velkor::OM::IndexOutOfRangeCode);
            }
            EXPECT_EQ(length_of(m_dialog, c.attribute), 2);
            auto raised = standin::calls("OM::ThrowIndexOutOfRange");
            ASSERT_EQ(raised.size(), 1u);
            // The index is reported first; the other two arguments are 0 and -1 for both refused
            // indices.
            EXPECT_EQ(raised[0].args, std::to_string(index) + ", 0, -1");
        }
        EXPECT_TRUE(c.stored(m_dialog, 1));
    }
}

// An owned element can leave the array by replacement, by shortening or with the dialog itself,
// and it is deleted in each case. One object is followed along each way.
TEST_F(GeneratedSetterTest, OwnedElementsReplacedOrCutOffAreDeleted)
{
    Velkor::UICOMP* first = Velkor::UICOMP_labelFactory::Create("first", nullptr);
    Velkor::UICOMP* second = Velkor::UICOMP_labelFactory::Create("second", nullptr);
    Velkor::UICOMP* third = Velkor::UICOMP_labelFactory::Create("third", nullptr);
    m_dialog->set_m_itemObjects(0, first);
    m_dialog->set_m_itemObjects(1, second);

    // Replaces only the first place, so the second object must survive this step.
    m_dialog->set_m_itemObjects(0, third);
    EXPECT_FALSE(registry::is_live(first));
    EXPECT_TRUE(registry::is_live(second));

    // Shortening from 2 to 1 cuts off the second object and keeps the replacement in the first
    // place.
    m_dialog->set_m_itemObjects_length(1);
    EXPECT_FALSE(registry::is_live(second));
    EXPECT_EQ(length_of(m_dialog, "m_itemObjects"), 1);
    EXPECT_EQ(array_of<Velkor::UICOMP*>(m_dialog, "m_itemObjects")[0], third);

    OM_delete_object(m_dialog);
    // Tells TearDown that the dialog is already gone.
    m_dialog = nullptr;
    EXPECT_FALSE(registry::is_live(third));
}

// Each kind of write is tried under each set of flags. Logging is off whenever the bit with value
// 4 is set, alone or with others, as in 0x5; 0x3 and 0x8 do not contain it and are logged.
TEST_F(GeneratedSetterTest, DirectWritesAreLoggedForUndoUnlessFlagBit4)
{
    struct Write {
        const char* what;
        void (*write)(Cstd*);
    };
    // The order counts: the append case makes the array longer on each pass, which gives the
    // replacing case after it an element at index 0.
    const Write writes[] = {
        {"int", [](Cstd* d) { d->set_m_itemObjectCount(3); }},
        {"logical", [](Cstd* d) { d->set_m_picturePresent(true); }},
        {"string", [](Cstd* d) { d->set_m_memoryToken("token"); }},
        {"appended element", [](Cstd* d) { d->set_m_itemObjectIDs(length_of(d, "m_itemObjectIDs"), 5); }},
        {"replaced element", [](Cstd* d) { d->set_m_itemObjectIDs(0, 6); }},
    };
    struct Flags {
        unsigned flags;
        bool logged;
    };
    const Flags flagCases[] = {{0x0, true}, {0x3, true}, {0x8, true}, {0x4, false}, {0x5, false}};
    for (const Write& w : writes) {
        for (const Flags& f : flagCases) {
            SCOPED_TRACE(std::string(w.what) + " flags " + std::to_string(f.flags));
            m_dialog->SetOmFlags(f.flags);
            // The counter runs on across cases, so only its growth during this write is checked,
            // not by how much it grew.
            const int before = registry::undo_logs(m_dialog);
            w.write(m_dialog);
            EXPECT_EQ(registry::undo_logs(m_dialog) > before, f.logged);
        }
    }
    // The last case left 0x5 set, so normal logging is restored before the dialog is deleted.
    m_dialog->SetOmFlags(0);
}

TEST_F(GeneratedSetterTest, StringSettersReplaceAndFree)
{
    // All later counts are relative to this number, because the new dialog and the host may
    // already hold strings.
    const std::size_t strings = registry::live_strings();
    m_dialog->set_m_memoryToken("first");
    m_dialog->set_m_memoryToken("second");
    // Two texts were set but only one more is alive, so the first was freed when it was replaced.
    EXPECT_EQ(registry::live_strings(), strings + 1);
    EXPECT_STREQ(load<const char*>(member(m_dialog, "Velkor::CamUI::Cstd", "m_memoryToken")), "second");
    // Null clears the member and frees its text.
    m_dialog->set_m_memoryToken(nullptr);
    EXPECT_EQ(registry::live_strings(), strings);

    m_dialog->set_m_memoryToken("kept");
    m_dialog->set_m_itemObjectLabels(0, "a");
    m_dialog->set_m_itemObjectLabels(0, "b");
    m_dialog->set_m_itemObjectLabels(1, "c");
    // The three are "kept", "b" and "c"; "a" was freed when "b" took its place.
    EXPECT_EQ(registry::live_strings(), strings + 3);
    EXPECT_STREQ(array_of<char*>(m_dialog, "m_itemObjectLabels")[0], "b");
    // Cuts off "c", which leaves "kept" and "b" for the dialog's deletion to free.
    m_dialog->set_m_itemObjectLabels_length(1);
    EXPECT_EQ(registry::live_strings(), strings + 2);

    OM_delete_object(m_dialog);
    m_dialog = nullptr;
    EXPECT_EQ(registry::live_strings(), strings);
}

namespace {

// A dialog that takes the preview interface and overrides nothing of it.
class PreviewlessDialog : public Velkor::UICOMP, public IPreview {
public:
    PreviewlessDialog(int memoryType, void* owner) : Velkor::UICOMP(memoryType, owner) {}
};

// Registration happens as a side effect of initialising this constant, before a test asks for the
// class by name.
const int previewlessClass [[maybe_unused]] =
    registry::add_host_class_of<PreviewlessDialog>("TessaroTest::PreviewlessDialog", "Velkor::UICOMP");

} // namespace

// The interface's own operations raise an error when a class does not override them. The message
// must name the operation, the object's address and the actual class, so it is taken apart piece
// by piece.
TEST_F(RegistrationTest, AbstractOperationRaisesNamingOperationAndClass)
{
    struct Case {
        const char* call;
        void (IPreview::*operation)();
        const char* named;
    };
    const Case cases[] = {
        {"DisplayPreview", &IPreview::DisplayPreview, "IPreview::DisplayPreview"},
        {"DeletePreview", &IPreview::DeletePreview, "IPreview::DeletePreview"},
        {"StaticPreview", &IPreview::StaticPreview, "IPreview::DisplayPreview"},
    };
    auto* dialog = create<PreviewlessDialog>("TessaroTest::PreviewlessDialog");
    // The calls go through the interface, as a caller that knows only the preview operations would
    // make them.
    IPreview& preview = *dialog;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        try {
            (preview.*c.operation)();
            ADD_FAILURE() << "returned";
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_EQ(error.askCode(), 580203);
            const std::string message = error.what();
            const std::string prefix = std::string("Attempt to invoke abstract method ") + c.named + " on &0x";
            const std::string suffix = " of class TessaroTest::PreviewlessDialog";
            // Fatal unless something lies between the two known ends. It also keeps the unsigned
            // subtractions below from wrapping around on a short message.
            ASSERT_GT(message.size(), prefix.size() + suffix.size()) << message;
            EXPECT_EQ(message.substr(0, prefix.size()), prefix) << message;
            EXPECT_EQ(message.substr(message.size() - suffix.size()), suffix) << message;
            // What is left between prefix and suffix is the address, which may contain only
            // lower-case hexadecimal digits.
            const std::string address = message.substr(prefix.size(), message.size() - prefix.size() - suffix.size());
            EXPECT_EQ(address.find_first_not_of("0123456789abcdef"), std::string::npos) << message;
        }
    }
    OM_delete_object(dialog);
}

} // namespace Velkor::CamUI
