#pragma once

#include "util/FileUtils.h"
#include "util/TrivoloError.h"

#include <QString>
#include <gtest/gtest.h>

// The three ways the program touches the results log (an append, a reset and
// a reading), each expected to fail with "File access denied" and the
// message given.
inline void expectEveryLogAccessDenied(const QString& log, const QString& message)
{
    const std::function<void()> actions[] = {
        [&] { Append_Line_To_File(log, "Smith,Anna,3/14/98,2:05:10 PM,2:09:47 PM,277.0,80%"); },
        [&] { Create_Empty_File(log); },
        [&] { readFileShared(log); },
    };
    for (const auto& action : actions) {
        try {
            action();
            ADD_FAILURE() << "no error";
        } catch (const InOutError& error) {
            EXPECT_EQ(error.code(), InOutError::AccessDenied);
            EXPECT_EQ(error.message(), message);
        }
    }
}
