#pragma once

// The verdict at both edges of every band, from a perfect score down to the
// lowest band, for the tests of the rules and of whole quizzes.
struct VerdictEdge {
    int percent;
    const char* first;
    const char* second;
};

inline constexpr VerdictEdge kVerdictEdges[] = {
    { 100, "The Quiz is now over - and you got a perfect score !", "Keep up the superb work !" },
    { 99, "The Quiz is now over - and you scored extremely well !", "Keep up the excellent work !" },
    { 85, "The Quiz is now over - and you scored extremely well !", "Keep up the excellent work !" },
    { 84, "The Quiz is now over - and you scored very well !", "Keep up the great work !" },
    { 75, "The Quiz is now over - and you scored very well !", "Keep up the great work !" },
    { 74, "The Quiz is now over - and you scored well !", "Keep up the good work !" },
    { 50, "The Quiz is now over - and you scored well !", "Keep up the good work !" },
    { 49, "The Quiz is now over - and you didn't score very well !", "More work is needed !" },
    { 30, "The Quiz is now over - and you didn't score very well !", "More work is needed !" },
    { 29, "The Quiz is now over - and you scored badly !", "A lot more work is needed !" },
};
