/*
 * Checks the ownership rules of the host's object model on a small class, Node, which is
 * registered with the host at run time. Node has two object slots: one owns what it holds, the
 * other only refers to it. The tests fill the slots through the host's setters, then delete
 * objects and ask the registry what is still alive. An owned object dies with its owner or when it
 * is replaced, so a test deletes by hand only what nothing owns.
 */
#include <cstddef>
#include <new>

#include "HostFixture.hxx"

#include "kernos/Error.hxx"
#include "kernos/OM.hxx"

namespace Velkor::OM {

namespace {

// A class registered the way the library registers its own: one owned and
// one referenced object attribute.
class Node : public MethodicObject {
public:
    Node(int memoryType, void* owner) : MethodicObject(memoryType, owner) {}

    // The three ids belong to the class, not to an object. The registration gets their addresses,
    // and the setters below take an attribute id to tell which slot is meant.
    static int ClassId;
    static AttributeId m_childAttId;
    static AttributeId m_peerAttId;
    Object* m_child;
    Object* m_peer;
};

int Node::ClassId = 0;
AttributeId Node::m_childAttId;
AttributeId Node::m_peerAttId;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
ClassAttributeStruct nodeAttributes[] = {
    {&Node::ClassId, &Node::m_childAttId, "m_child", nullptr, nullptr, nullptr, {nullptr, nullptr, nullptr},
     {0, -1, -1}, 0x80000000u, 0u, static_cast<std::uint32_t>(offsetof(Node, m_child)), 0x10001u, 0u, KindObject, 0u},
    {&Node::ClassId, &Node::m_peerAttId, "m_peer", nullptr, nullptr, nullptr, {nullptr, nullptr, nullptr},
     {0, -1, -1}, 0x80000001u, 0u, static_cast<std::uint32_t>(offsetof(Node, m_peer)), 0x1u, 0u, KindObject, 0u},
};
#pragma GCC diagnostic pop

int node_class()
{
    // A local static is built once, on the first call, so the class is registered before the first
    // node exists and not again after that. The count 2 has to match the number of rows in
    // nodeAttributes.
    static ClassRegistrant registrant(
        "TessaroTest::Node", 0, nullptr, &Node::ClassId, 0x80000002u, ClassKindObject, 2, nodeAttributes,
        "Velkor::OM::MethodicObject", "TessaroTest::Node", 0, nullptr, 0,
        [](void* memory, int memoryType, void* owner) -> Object* {
            // The host supplies the memory and the object is constructed in place there; if there
            // is no memory, no object is made. The size comes from the second lambda.
            return memory ? new (memory) Node(memoryType, owner) : nullptr;
        },
        [](void*) -> std::uint64_t { return sizeof(Node); }, nullptr, nullptr);
    return Node::ClassId;
}

} // namespace

class ObjectModelTest : public HostTest {
protected:
    // Nodes start without an owner, so a test has to delete each one itself unless it puts it into
    // an owning slot.
    Node* node() { return static_cast<Node*>(ObjectFactory::CreateObject(node_class(), 1, nullptr)); }
};

TEST_F(ObjectModelTest, OwnedSubObjectDiesWithItsOwner)
{
    Node* owner = node();
    Node* child = node();
    // The setter changes both sides: the owner's slot points to the child, and the child's owner
    // is recorded.
    SetReferencedSubObject(owner, Node::m_childAttId, child);
    EXPECT_EQ(owner->m_child, child);
    EXPECT_EQ(child->GetOwner(), owner);

    OM_delete_object(owner);
    EXPECT_FALSE(registry::is_live(child));
}

TEST_F(ObjectModelTest, ReplacingAnOwnedSubObjectDeletesTheOldOne)
{
    Node* owner = node();
    Node* first = node();
    Node* second = node();
    SetReferencedSubObject(owner, Node::m_childAttId, first);
    SetReferencedSubObject(owner, Node::m_childAttId, second);
    EXPECT_FALSE(registry::is_live(first));
    EXPECT_EQ(owner->m_child, second);

    // Setting the object that is already there must change nothing. Deleting the old value without
    // comparing it first would destroy the very object being stored.
    SetReferencedSubObject(owner, Node::m_childAttId, second);
    EXPECT_TRUE(registry::is_live(second));

    // A null empties the slot and deletes what it held, just as a replacement does.
    SetReferencedSubObject(owner, Node::m_childAttId, nullptr);
    EXPECT_FALSE(registry::is_live(second));
    OM_delete_object(owner);
}

TEST_F(ObjectModelTest, ObjectOwnedByAnotherIsRefused)
{
    Node* owner = node();
    Node* other = node();
    Node* child = node();
    SetReferencedSubObject(owner, Node::m_childAttId, child);

    // An object has one owner at most. The refusal leaves both sides as they were: the other slot
    // stays empty and the child keeps its first owner.
    EXPECT_THROW(SetReferencedSubObject(other, Node::m_childAttId, child), Velkor::Error::Exception);
    EXPECT_EQ(other->m_child, nullptr);
    EXPECT_EQ(child->GetOwner(), owner);

    // Deleting the refused owner first shows that it gained no hold on the child, which goes only
    // with its real owner.
    OM_delete_object(other);
    EXPECT_TRUE(registry::is_live(child));
    OM_delete_object(owner);
}

TEST_F(ObjectModelTest, ReferenceDoesNotOwn)
{
    Node* owner = node();
    Node* peer = node();
    SetReferencedObject(owner, Node::m_peerAttId, peer);
    EXPECT_EQ(owner->m_peer, peer);
    // A reference records no owner, so the peer outlives the node that refers to it and is deleted
    // separately.
    EXPECT_EQ(peer->GetOwner(), nullptr);

    OM_delete_object(owner);
    EXPECT_TRUE(registry::is_live(peer));
    OM_delete_object(peer);
}

TEST_F(ObjectModelTest, SettersRefuseTheOtherKindOfAttribute)
{
    Node* owner = node();
    Node* value = node();
    // Each setter accepts only its own kind of attribute and raises before it writes, so both
    // slots and the value's owner are still null afterwards.
    EXPECT_THROW(SetReferencedObject(owner, Node::m_childAttId, value), Velkor::Error::Exception);
    EXPECT_THROW(SetReferencedSubObject(owner, Node::m_peerAttId, value), Velkor::Error::Exception);
    EXPECT_EQ(owner->m_child, nullptr);
    EXPECT_EQ(owner->m_peer, nullptr);
    EXPECT_EQ(value->GetOwner(), nullptr);
    OM_delete_object(owner);
    OM_delete_object(value);
}

// The sanitizer fails the test if the host touches the freed object.
TEST_F(ObjectModelTest, DeletingADeadObjectRaises)
{
    Node* gone = node();
    OM_delete_object(gone);
    EXPECT_THROW(OM_delete_object(gone), Velkor::Error::Exception);
}

TEST_F(ObjectModelTest, DeletingASubObjectClearsItsOwnersSlot)
{
    Node* owner = node();
    Node* child = node();
    SetReferencedSubObject(owner, Node::m_childAttId, child);

    // Here the child is deleted directly, not through its owner. The owner's slot has to be
    // cleared with it, or deleting the owner next would reach an object that is already gone.
    OM_delete_object(child);
    EXPECT_EQ(owner->m_child, nullptr);
    OM_delete_object(owner);
}

} // namespace Velkor::OM
