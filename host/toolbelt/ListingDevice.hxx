// Whether the host's listing window is closed as a text device.
#pragma once

bool BASE_LISTWIN_is_listdev_closed();
