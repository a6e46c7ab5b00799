// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include "window/about_box.h"

namespace {

const QString kWebLine = QStringLiteral("A browser edition of Hemiquest is in this folder:\n");

TEST(AboutBox, NamesTheBrowserEditionsFolderOnlyWhereThereIsOne) {
  EXPECT_FALSE(hq::AboutText(QString()).contains(kWebLine));
  const QString folder = QStringLiteral("/usr/share/hemiquest/web");
  const QString text = hq::AboutText(folder);
  // The last paragraph, the folder on a line of its own, to copy whole.
  EXPECT_TRUE(text.endsWith(QStringLiteral("\n\n") + kWebLine + folder)) << text.toStdString();
  // The rest as without it.
  EXPECT_TRUE(text.startsWith(hq::AboutText(QString())));
}

// As installed: bin/hemiquest and share/hemiquest/web/index.html under one
// prefix; the tests' own folder stands in for bin/.
TEST(AboutBox, FindsTheBrowserEditionBesideTheProgram) {
  // share/ beside the tests' folder is this test's alone, made and removed.
  const QString share = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share"));
  ASSERT_FALSE(QFile::exists(share)) << "left over: " << share.toStdString();
  const QString folder = share + QStringLiteral("/hemiquest/web");
  EXPECT_EQ(hq::InstalledWebFolder(), QString());  // no folder
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_EQ(hq::InstalledWebFolder(), QString());  // a folder without the page
  QFile page(folder + QStringLiteral("/index.html"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.close();
  EXPECT_EQ(hq::InstalledWebFolder(), QDir::toNativeSeparators(folder));
  EXPECT_TRUE(hq::AboutText().endsWith(kWebLine + folder));
  QDir(share).removeRecursively();
}

}  // namespace
