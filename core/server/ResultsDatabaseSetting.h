#pragma once

#include <QString>

class AdminConfig;

// The results server's address from the administrator's configuration (see
// AdminConfig and FileLocations::adminConfigFiles): [results] database=.
// Empty when it sets none: then no quiz goes to a server.
QString resultsDatabaseUrl(const AdminConfig& admin);

// The room this machine's quizzes are taken in, from the same configuration:
// [results] room=. A room is the administrator's name for a group of
// machines (a classroom, a site), not a machine's name; empty when unset.
QString resultsRoom(const AdminConfig& admin);
