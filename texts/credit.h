// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace hq::texts {

// The credit line and the page it opens; set when building.
QString CreditText();
QString HomePage();

}  // namespace hq::texts
