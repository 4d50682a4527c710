#include "ui/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

// The translations are compiled into a static library: register them by hand.
static void RegisterTranslations() { Q_INIT_RESOURCE(translations); }

namespace qlm {

namespace {

const QString kEnglish = QStringLiteral("en");

// The game's translation into a language, carried in the program.
QString TranslationPath(const QString& language) {
  static const bool registered = (RegisterTranslations(), true);
  Q_UNUSED(registered);
  return QStringLiteral(":/i18n/quillmere_") + language + QStringLiteral(".qm");
}

struct Spoken {
  QString language = kEnglish;
  std::unique_ptr<QTranslator> game;
  std::unique_ptr<QTranslator> toolkit;
};

Spoken& Current() {
  static Spoken spoken;
  return spoken;
}

// "de_DE.UTF-8@euro" -> "de_DE", "de"; "" for nothing usable.
void AddLocaleName(const QString& setting, QStringList& names) {
  QString name = setting.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
  if (name.isEmpty()) return;
  names << name;
  const QString language = name.section(QLatin1Char('_'), 0, 0);
  if (language != name) names << language;
}

}  // namespace

QStringList WantedLanguages() {
  QString locale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = qEnvironmentVariable(variable);
    if (!locale.isEmpty()) break;
  }
  // LANGUAGE comes first, and counts under the C locale too (a fresh machine's, or
  // none at all): a player who names a language for the game gets it.
  QStringList names;
  for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    AddLocaleName(entry, names);
  }
  const bool plain = locale.isEmpty() || locale == QLatin1String("C") || locale.startsWith(QLatin1String("C.")) ||
                     locale == QLatin1String("POSIX");
  if (!plain) AddLocaleName(locale, names);
  names.removeDuplicates();
  return names;
}

QString ChooseLanguage(const QStringList& wanted) {
  for (const QString& name : wanted) {
    if (name == kEnglish || name.startsWith(kEnglish + QLatin1Char('_'))) return kEnglish;
    if (QFile::exists(TranslationPath(name))) return name;
  }
  return kEnglish;
}

QString SpeakLanguage(const QString& language) {
  Spoken& spoken = Current();
  for (std::unique_ptr<QTranslator>* translator : {&spoken.game, &spoken.toolkit}) {
    if (*translator) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
  spoken.language = kEnglish;
  if (language == kEnglish) return spoken.language;

  auto game = std::make_unique<QTranslator>();
  if (!game->load(TranslationPath(language))) return spoken.language;
  QCoreApplication::installTranslator(game.get());
  spoken.game = std::move(game);
  spoken.language = language;
  // Qt's own words; a system without them keeps Qt's buttons in English.
  auto toolkit = std::make_unique<QTranslator>();
  if (toolkit->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(toolkit.get());
    spoken.toolkit = std::move(toolkit);
  }
  return spoken.language;
}

QString SpokenLanguage() { return Current().language; }

}  // namespace qlm
