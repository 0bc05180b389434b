// Reading a private ring (navis/Navigation.hxx makes and fills them).
#pragma once

struct RING_s;

// The number of objects of a ring and the object at `index` (null past the end).
int RING_count(const RING_s* ring);
void* RING_ask_nth(const RING_s* ring, int index);
