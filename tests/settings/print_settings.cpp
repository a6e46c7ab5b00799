// SPDX-License-Identifier: MIT
// Writes the credit text, a zero byte and the home page, in UTF-8, to the
// file named by its argument.
#include <cstdio>

#include "texts/credit.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f) return 1;
  const QByteArray credit = hq::texts::CreditText().toUtf8();
  const QByteArray home = hq::texts::HomePage().toUtf8();
  std::fwrite(credit.data(), 1, static_cast<std::size_t>(credit.size()), f);
  std::fputc(0, f);
  std::fwrite(home.data(), 1, static_cast<std::size_t>(home.size()), f);
  return std::fclose(f) == 0 ? 0 : 1;
}
