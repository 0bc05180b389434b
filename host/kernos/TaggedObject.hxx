// Tagged objects of a part: an object made outside the part's own data is
// joined to a part, so that the part's update and undo know it.
#pragma once

#include "kernos/OM.hxx"

void OM_init_tagged_object(Velkor::OM::TaggedObject* object, Velkor::OM::tag_t part);
