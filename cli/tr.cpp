// SPDX-License-Identifier: MIT
#include "cli/tr.h"

#include <QCoreApplication>

namespace hq::cli {

// Looks up texts through Qt in one shared context; the second form selects a plural by n.
QString Tr(const char* text) { return QCoreApplication::translate(kTextContext, text); }
QString Tr(const char* text, int n) { return QCoreApplication::translate(kTextContext, text, nullptr, n); }

}  // namespace hq::cli
