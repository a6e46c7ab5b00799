// SPDX-License-Identifier: MIT
// The real program in each language: what a person reads follows the
// language, what a script reads does not.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <utility>
#include <vector>

#include "tests/program_runner.h"
#include "translations/language_list.h"

namespace {

struct Language {
  const char* name;
  std::vector<std::pair<const char*, const char*>> environment;
};

// The ways a system names its language; "C" is the reference.
const Language kLanguages[] = {
    {"C", {{"LC_ALL", "C"}}},
    {"en", {{"LANG", "en_GB.UTF-8"}}},
    {"de", {{"LANGUAGE", "de"}, {"LC_ALL", "de_DE.UTF-8"}}},
    {"fr", {{"LANG", "fr_FR.UTF-8"}}},
    {"es", {{"LC_MESSAGES", "es_ES.UTF-8"}, {"LC_NUMERIC", "es_ES.UTF-8"}}},
};

// The program without a display, in the language's environment.
Outcome Hemiquest(const Language& language, const QString& args) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"})
    env.remove(name);
  for (const auto& [name, value] : language.environment) env.insert(name, value);
  return Hemiquest(args.split(u' ', Qt::SkipEmptyParts), env);
}

TEST(Languages, CsvAndJsonAreTheSameBytesInEveryLanguage) {
  for (const char* command : {"run --method 2 --points 5 --trials 20000 --seed 2026 --format csv",
                              "run --method 4 --points 3 --trials 20000 --seed 2026 --format json",
                              "table --points 2-3 --trials 2000 --seed 7 --format csv",
                              "table --points 2-3 --trials 2000 --seed 7 --format json"}) {
    const Outcome reference = Hemiquest(kLanguages[0], command);
    ASSERT_EQ(reference.status, 0) << command << ": " << reference.err.toStdString();
    for (const Language& l : kLanguages) {
      const Outcome o = Hemiquest(l, command);
      EXPECT_EQ(o.status, 0) << l.name << " " << command;
      EXPECT_EQ(o.out, reference.out) << l.name << " " << command;
    }
  }
}

// json's sample lines hold Method 4's summary line with the locale's
// separator, as version 1.1.0 wrote it; the language alone changes nothing.
TEST(Languages, JsonSamplesAreTheSameBytesInEveryLanguageOfTheSameLocale) {
  const QString command = QStringLiteral("run --method 4 --points 3 --trials 2000 --samples --seed 5 --format json");
  const Outcome reference = Hemiquest(kLanguages[0], command);
  ASSERT_EQ(reference.status, 0) << reference.err.toStdString();
  ASSERT_TRUE(reference.out.contains("There are ")) << reference.out.toStdString();
  for (const Language& l : {Language{"de", {{"LANGUAGE", "de"}}}, Language{"fr", {{"LC_MESSAGES", "fr_FR.UTF-8"}}},
                            Language{"es", {{"LANGUAGE", "es"}, {"LC_NUMERIC", "C"}}}})
    EXPECT_EQ(Hemiquest(l, command).out, reference.out) << l.name;
}

// The sample lines are read back by the diagram: never translated. The
// summary line and the result message are the person's.
TEST(Languages, SampleLinesStayAndTheMessagesFollowTheLanguage) {
  const struct {
    const char* language;
    const char* summary;
    const char* result;
  } expected[] = {
      {"C", R"(^There are \d+ successes in 100 trials, P=\d\.\d\d$)",
       R"(^\d+ successes in 1000 trials \(Probability: 0\.\d{3} \)$)"},
      {"en", R"(^There are \d+ successes in 100 trials, P=\d\.\d\d$)",
       R"(^\d+ successes in 1000 trials \(Probability: 0\.\d{3} \)$)"},
      {"de", R"(^Erfolgreich: \d+ von 100 Versuchen, P=\d,\d\d$)",
       R"(^Erfolgreich: \d+ von 1000 Versuchen \(Wahrscheinlichkeit: 0,\d{3}\)$)"},
      {"fr", "^Réussites\u00a0: \\d+ sur 100 essais, P=\\d,\\d\\d$",
       "^Réussites\u00a0: \\d+ sur 1000 essais \\(probabilité\u00a0: 0,\\d{3}\\)$"},
      {"es", R"(^Éxitos: \d+ de 100 ensayos, P=\d,\d\d$)",
       R"(^Éxitos: \d+ de 1000 ensayos \(probabilidad: 0,\d{3}\)$)"},
  };
  const QString command = QStringLiteral("run --method 4 --points 3 --trials 1000 --samples --seed 5");
  const QStringList reference = QString::fromUtf8(Hemiquest(kLanguages[0], command).out).split(u'\n');
  ASSERT_EQ(reference.size(), 103);  // 100 samples, the summary, the result, the end
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    const Outcome o = Hemiquest(kLanguages[i], command);
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    const QStringList lines = QString::fromUtf8(o.out).split(u'\n');
    ASSERT_EQ(lines.size(), reference.size()) << kLanguages[i].name;
    EXPECT_EQ(lines.mid(0, 100), reference.mid(0, 100)) << kLanguages[i].name;
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(expected[i].summary)).match(lines[100]).hasMatch())
        << lines[100].toStdString();
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(expected[i].result)).match(lines[101]).hasMatch())
        << lines[101].toStdString();
  }
}

// A bad command line and the help, in the user's language; the options and
// the values stay as they are typed.
TEST(Languages, UsageErrorsAndHelpFollowTheLanguage) {
  const struct {
    Language language;
    const char* error;
    const char* help;
  } cases[] = {
      {kLanguages[0], "hemiquest run: --method must be 1, 2, 3 or 4, not \"5\"\n", "Usage:\n"},
      // A language without a translation: English, however it is asked for.
      {{"ko", {{"LANGUAGE", "ko"}, {"LANG", "ko_KR.UTF-8"}}},
       "hemiquest run: --method must be 1, 2, 3 or 4, not \"5\"\n",
       "Usage:\n"},
      // Korean first, then French.
      {{"ko:fr", {{"LANGUAGE", "ko:fr"}}},
       "hemiquest run: --method doit être 1, 2, 3 ou 4, et non «\u00a05\u00a0»\n",
       "Utilisation\u00a0:\n"},
      {{"fr", {{"LANGUAGE", "fr"}}},
       "hemiquest run: --method doit être 1, 2, 3 ou 4, et non «\u00a05\u00a0»\n",
       "Utilisation\u00a0:\n"},
      {{"de", {{"LANG", "de_DE.UTF-8"}}},
       "hemiquest run: --method: erwartet wird 1, 2, 3 oder 4, nicht „5“\n",
       "Aufruf:\n"},
      {{"es", {{"LC_ALL", "es_ES.UTF-8"}}}, "hemiquest run: --method debe ser 1, 2, 3 o 4, no «5»\n", "Uso:\n"},
  };
  for (const auto& c : cases) {
    const Outcome bad = Hemiquest(c.language, "run --method 5");
    EXPECT_EQ(bad.status, 2) << c.language.name;
    EXPECT_TRUE(bad.out.isEmpty()) << c.language.name;
    EXPECT_EQ(bad.err.toStdString(), c.error) << c.language.name;
    const Outcome help = Hemiquest(c.language, "run --help");
    EXPECT_EQ(help.status, 0) << c.language.name;
    EXPECT_TRUE(help.out.startsWith(c.help)) << help.out.toStdString();
  }
}

// Every language of the build's list, as a system names it: the help and
// a usage error in its words, the option and the values as typed, and the
// status of a usage error.
TEST(Languages, EveryLanguageHasItsHelpAndUsageErrors) {
  const Outcome english = Hemiquest(kLanguages[0], "run --help");
  const Outcome englishError = Hemiquest(kLanguages[0], "run --method 5");
  for (const char* name : hq::translations::kLanguageList) {
    const Language language{name, {{"LANGUAGE", name}}};
    const Outcome help = Hemiquest(language, "run --help");
    EXPECT_EQ(help.status, 0) << name;
    EXPECT_FALSE(help.out == english.out) << name << ": the help is English";
    EXPECT_TRUE(help.out.contains("--method")) << name;
    const Outcome bad = Hemiquest(language, "run --method 5");
    EXPECT_EQ(bad.status, 2) << name;
    EXPECT_FALSE(bad.err == englishError.err) << name << ": " << bad.err.toStdString();
    EXPECT_TRUE(bad.err.startsWith("hemiquest run: ")) << name;
    EXPECT_TRUE(bad.err.contains("--method") && bad.err.contains('5')) << bad.err.toStdString();
  }
}

// With --arc the text names the arc, and a bad method says why, in the
// user's language; csv stays the same bytes.
TEST(Languages, TheArcIsSaidInTheUsersLanguage) {
  const struct {
    Language language;
    const char* line;
    const char* error;
  } cases[] = {
      {kLanguages[0], "Arc: 1/3 of the circle\n",
       "hemiquest run: --method: Method 1 is defined for the semicircle only, not for --arc 1/3; take Method 3 or 4\n"},
      {kLanguages[2], "Bogen: 1/3 des Kreises\n",
       "hemiquest run: --method: Methode 1 gilt nur für den Halbkreis, nicht für --arc 1/3; nehmen Sie Methode 3 "
       "oder 4\n"},
      {kLanguages[3], "Arc\u00a0: 1/3 du cercle\n",
       "hemiquest run: --method\u00a0: la méthode 1 ne vaut que pour le demi-cercle, et non pour --arc 1/3\u00a0; "
       "prenez la méthode 3 ou 4\n"},
      {kLanguages[4], "Arco: 1/3 de la circunferencia\n",
       "hemiquest run: --method: el método 1 solo vale para la semicircunferencia, no para --arc 1/3; use el "
       "método 3 o 4\n"},
  };
  const QByteArray csv = Hemiquest(kLanguages[0], "run --method 4 --arc 1/3 --trials 500 --seed 3 --format csv").out;
  for (const auto& c : cases) {
    const Outcome run = Hemiquest(c.language, "run --method 3 --arc 1/3 --trials 500 --seed 3");
    EXPECT_EQ(run.status, 0) << c.language.name;
    EXPECT_TRUE(run.out.startsWith(c.line)) << run.out.toStdString();
    const Outcome bad = Hemiquest(c.language, "run --method 1 --arc 1/3");
    EXPECT_EQ(bad.status, 2) << c.language.name;
    EXPECT_EQ(bad.err.toStdString(), c.error) << c.language.name;
    EXPECT_EQ(Hemiquest(c.language, "run --method 4 --arc 1/3 --trials 500 --seed 3 --format csv").out, csv)
        << c.language.name;
  }
}

// Said before Qt has an application to translate with.
TEST(Languages, TheWindowWithoutADisplaySaysSoInTheUsersLanguage) {
  const Outcome o = Hemiquest({"de", {{"LANGUAGE", "de"}}}, QString());
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err.toStdString(),
            "hemiquest: es ließ sich keine Anzeige öffnen; das Fenster braucht eine (run, table und converge nicht)\n");
}

}  // namespace
