// The translations as they are written in translations/: the spaces a reader relies on.
// A number stays on one line with its unit, and French high punctuation with its word.

#include "support/Locations.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

// One translated text of a .ts file (each plural form on its own), with its English.
struct TranslatedText {
  QString source;
  QString text;
};

std::vector<TranslatedText> TranslatedTexts(const QString& path) {
  std::vector<TranslatedText> texts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return texts;
  }
  QXmlStreamReader xml(&file);
  QString source;
  while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      // A counted message holds its forms in numerusform elements, each a text of its own.
      QString text;
      while (!xml.atEnd() &&
             !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))) {
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
          texts.push_back({source, xml.readElementText()});
      }
      if (!text.trimmed().isEmpty()) texts.push_back({source, text});
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return texts;
}

// The languages the game speaks besides English, as translations/ holds them.
QStringList TranslationFiles() {
  return QDir(TranslationsFolder()).entryList({QStringLiteral("quillmere_*.ts")}, QDir::Files);
}

QString LanguageOf(const QString& file) { return file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0); }

// The texts of a language whose words match `pattern`, each with its English.
QStringList Matching(const QString& file, const QRegularExpression& pattern) {
  QStringList found;
  for (const TranslatedText& t : TranslatedTexts(QDir(TranslationsFolder()).filePath(file))) {
    if (t.text.contains(pattern)) found << t.source + QStringLiteral(" -> ") + t.text;
  }
  return found;
}

// Between a number or placeholder and its unit stands a no-break space, so that a line
// never ends on "204" and the next starts with "PO". A language added names its units here.
TEST(TranslationTypographyTest, NoNumberIsPartedFromItsUnit) {
  const QMap<QString, QString> units = {
      {QStringLiteral("de"), QStringLiteral("LP|GM|Goldmünzen?|Lebenspunkte?|MiB")},
      {QStringLiteral("fr"), QStringLiteral("PV|PO|pièces? d'or|points? de vie|Mio")},
  };
  const QStringList files = TranslationFiles();
  ASSERT_FALSE(files.isEmpty()) << "no translations in " << TranslationsFolder().toStdString();
  for (const QString& file : files) {
    const QString language = LanguageOf(file);
    ASSERT_TRUE(units.contains(language)) << "the units of " << language.toStdString() << " are not named";
    // Any space a line may break at: an ordinary one, a tab, a line feed, a thin space.
    const QRegularExpression parted(QStringLiteral("(\\d|%L?\\d+|%n)[ \\t\\n\\x{2009}](%1)\\b").arg(units[language]),
                                    QRegularExpression::UseUnicodePropertiesOption);
    EXPECT_EQ(Matching(file, parted), QStringList()) << file.toStdString();
  }
}

// French sets a no-break space before ; : ! ? and » and after «, so that none of them
// begins a line.
TEST(TranslationTypographyTest, FrenchHighPunctuationKeepsToItsWord) {
  const QRegularExpression loose(QStringLiteral("[^\\x{a0}\\x{202f}][;:!?»]|«[^\\x{a0}\\x{202f}]"));
  EXPECT_EQ(Matching(QStringLiteral("quillmere_fr.ts"), loose), QStringList());
}

}  // namespace
}  // namespace qlm::test
