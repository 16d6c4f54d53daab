#pragma once

#include <QString>

// The results server's address from the administrator's file: [results]
// database= in trivolo/trivolo.ini of the system configuration folders
// (XDG_CONFIG_DIRS, /etc/xdg by default), or in trivolo-admin.ini beside the
// program when it runs from a folder of its own. Empty when no file sets it:
// then no quiz goes to a server.
QString resultsDatabaseUrl();
