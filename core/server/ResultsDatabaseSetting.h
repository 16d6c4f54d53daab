#pragma once

#include <QString>

// The results server's address from the administrator's file (see
// AdminConfig and FileLocations::adminConfigFiles): [results] database=.
// Empty when the file sets none: then no quiz goes to a server.
QString resultsDatabaseUrl();
