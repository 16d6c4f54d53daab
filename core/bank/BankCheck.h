#pragma once

#include "bank/BankFormat.h"
#include "bank/BankQuestion.h"

#include <QString>
#include <QStringList>
#include <functional>

// What a command-line bank tool prints, and the exit status it ends with.
struct BankToolResult {
    QStringList output;
    int exitStatus = 0;
    // The output is the standard output's own (the converter writing its
    // bank there): the lines go to the standard error instead.
    bool messagesToStandardError = false;
};

// What the checker finds in a bank: its format, the questions Start Quiz
// would ask, and every problem with its line, sorted by line.
struct BankCheckReport {
    BankFormat format = BankFormat::Trivolo;
    int questions = 0;
    std::vector<BankIssue> issues;
    // Of the errors, those of pictures that cannot be shown: Start Quiz asks
    // their questions without them.
    int pictureErrors = 0;
};

// A picture's decoder for the checker (see checkBankFile): what it says of
// the picture's bytes, empty when they decode.
using PictureDecodeCheck = std::function<QString(const QByteArray& bytes, const QString& format)>;

// The checker's findings on the bytes of the bank fileName (whose extension
// tells GIFT from Aiken); fileSize is the size of the whole file, of which
// bytes may be the start. The bank editor checks its text with it too.
BankCheckReport checkBankBytes(const QByteArray& bytes, qint64 fileSize, const QString& fileName,
    const PictureDecodeCheck& decodes = PictureDecodeCheck());

// The questions written in format to, and what that format cannot hold of
// them as the converter lists it: the writer's skipped questions and
// warnings, and the feedback a format without any loses, sorted by line.
struct BankConversion {
    BankWriting writing;
    std::vector<BankIssue> issues;
};
BankConversion convertQuestions(const std::vector<BankQuestion>& questions, BankFormat to);

// The bank checker: reads the bank fileName (any of the three formats) as
// Start Quiz would and lists every problem with its line, compiler style
// ("FILE:LINE: error: ..." or "warning: ..."), then a summary line. Exit
// status 0 when Start Quiz can use the bank, 1 when it would refuse it, 2 when
// the file cannot be read at all.
//
// Each picture the bank names is checked by the picture file rules; when
// decodes is given (the program passes its image decoder, which needs more
// than this library has), the whole file is read and handed to it too, and
// what it says (completing "the picture \"NAME\" ") is an error; empty when
// the picture decodes.
BankToolResult checkBankFile(const QString& fileName, const PictureDecodeCheck& decodes = PictureDecodeCheck());

// The converter: writes the questions of the bank inFileName (any format) to
// outFileName in format to ("-": the standard output); one line per question
// skipped, with its line, and a closing count. Exit status 0, or 1 when
// nothing could be converted or the output cannot be written (an existing
// file then stays as it was). The output is replaced whole or not at all; a
// FIFO or a device is written into, never replaced. The input must be a
// regular file, opened without waiting.
BankToolResult convertBankFile(const QString& inFileName, const QString& outFileName, BankFormat to);
