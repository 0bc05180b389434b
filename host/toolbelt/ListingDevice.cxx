/*
 * Answers by negating toolbelt::listing_open, so it follows the window's open flag at each call.
 */
#include "toolbelt/ListingDevice.hxx"

#include "standin/Standin.hxx"
#include "toolbelt/ListingWindow.hxx"

bool BASE_LISTWIN_is_listdev_closed()
{
    const bool closed = !toolbelt::listing_open();
    standin::record("BASE_LISTWIN_is_listdev_closed", "", standin::args(closed));
    return closed;
}
