#pragma once

#include <QString>

class AdminConfig;

// The results server's address from the administrator's configuration (see
// AdminConfig and FileLocations::adminConfigFiles): [results] database=.
// Empty when it sets none: then no quiz goes to a server.
QString resultsDatabaseUrl(const AdminConfig& admin);
