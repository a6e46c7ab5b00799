// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QString>

#include "window/about_box.h"

namespace {

const QString kWebLine = QStringLiteral("A browser edition of Hemiquest is in this folder: ");

TEST(AboutBox, NamesTheBrowserEditionsFolderOnlyWhereThereIsOne) {
  EXPECT_FALSE(hq::AboutText(QString()).contains(kWebLine));
  const QString folder = QStringLiteral("/usr/share/hemiquest/web");
  const QString text = hq::AboutText(folder);
  // The last paragraph, the folder at its end, so that it copies whole.
  EXPECT_TRUE(text.endsWith(QStringLiteral("\n\n") + kWebLine + folder)) << text.toStdString();
  // The rest as without it.
  EXPECT_TRUE(text.startsWith(hq::AboutText(QString())));
}

}  // namespace
