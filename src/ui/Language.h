#pragma once
// The language the game speaks: the player's, as the system's locale settings ask for
// it, when the program carries a translation into it; English, the language the game
// is written in, otherwise.

#include <QString>
#include <QStringList>

namespace qlm {

// The languages the locale settings ask for, most wanted first: the colon list in
// LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG that is set, unless that is
// the plain "C" or "POSIX" locale, which asks for nothing (English). Unlike the C
// library, LANGUAGE counts under the C locale too, so that "LANGUAGE=fr quillmere"
// works on a machine with no locale set. "de_DE.UTF-8@euro" is given as "de_DE"
// followed by "de".
QStringList WantedLanguages();

// The first of the wanted languages that the game speaks ("de", "fr"); "en" when none
// is, or when English comes first.
QString ChooseLanguage(const QStringList& wanted);

// The game's own translation and Qt's (the buttons and dialogs Qt draws), loaded into
// the application; "en" or a language the program does not carry removes them. Returns
// the language now spoken. Call it before the first window is made.
QString SpeakLanguage(const QString& language);

// The language spoken now: "en" until SpeakLanguage chose another.
QString SpokenLanguage();

}  // namespace qlm
