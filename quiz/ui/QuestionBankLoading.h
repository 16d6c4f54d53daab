#pragma once

// Reads the question bank named in the settings afresh into the main window's
// hidden lists and QuestionInfoTable, with the busy cursor shown meanwhile.
// Returns false after telling the user, in an error box, that the bank has no
// questions or not as many answer lines as question lines. A file that cannot
// be opened or is too large, and a bad number, throw TrivoloError; the cursor
// is restored on every path.
bool Load_Question_Bank();
