/*
 * Records the object and the part given, nothing more.
 */
#include "kernos/TaggedObject.hxx"

#include "standin/Standin.hxx"

void OM_init_tagged_object(Velkor::OM::TaggedObject* object, Velkor::OM::tag_t part)
{
    standin::record("OM_init_tagged_object", standin::args(object, part));
}
