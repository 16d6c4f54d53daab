#pragma once

#include "bank/BankCheck.h"

#include <QStringList>
#include <optional>

// The two command-line tools of the program, run before any window exists and
// needing no display:
//
//     trivolo --convert IN OUT [--to gift|aiken|trivolo]
//     trivolo --check FILE
//
// The arguments as main receives them (the program's name first). None when
// they ask for neither tool, and the program starts as usual; otherwise what
// the tool prints and its exit status (2 for arguments it cannot use).
// decodes is handed to the checker (see checkBankFile).
// Whether the arguments ask for one of the tools.
bool isBankCommand(const QStringList& arguments);

std::optional<BankToolResult> runBankCommand(
    const QStringList& arguments, const PictureDecodeCheck& decodes = PictureDecodeCheck());
