#pragma once

#include <QString>

// The results server's address from the administrator's file (see
// AdminConfig and FileLocations::adminConfigFiles): [results] database=.
// Empty when the file sets none: then no quiz goes to a server.
QString resultsDatabaseUrl();

// The room this machine's quizzes are taken in, from the same file:
// [results] room=. A room is the administrator's name for a group of
// machines (a classroom, a site), not a machine's name; empty when unset.
QString resultsRoom();
