// SPDX-License-Identifier: MIT
#include "texts/credit.h"

#include "settings.h"

namespace hq::texts {

// The settings are bytes of UTF-8, not source text.
QString CreditText() { return QString::fromUtf8(kCreditText.data(), static_cast<qsizetype>(kCreditText.size())); }
QString HomePage() { return QString::fromUtf8(kHomePage.data(), static_cast<qsizetype>(kHomePage.size())); }

}  // namespace hq::texts
