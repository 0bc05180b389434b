/*
 * Finds the object of a tag through OM_ask_object_of_tag and logs both.
 */
#include "kernos/Tag.hxx"

#include "standin/Standin.hxx"

Velkor::OM::Object* TAG_ask_pointer_of_tag(Velkor::OM::tag_t tag)
{
    Velkor::OM::Object* object = OM_ask_object_of_tag(tag);
    standin::record("TAG_ask_pointer_of_tag", standin::args(tag), standin::describe(object));
    return object;
}
