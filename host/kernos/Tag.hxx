// Tags: the host's persistent handles of its objects.
#pragma once

#include "kernos/OM.hxx"

// The object of `tag`, or null when no live object has it.
Velkor::OM::Object* TAG_ask_pointer_of_tag(Velkor::OM::tag_t tag);
