/*
 * Looks up each kind's catalogue row: the rules' name as untranslated Latin-1 text, and the shown
 * names translated in the row's context.
 */
#include "game/Events.h"

#include "game/Catalogue.h"

#include <QCoreApplication>

namespace qlm {

QString NameOf(EventKind kind) { return QLatin1String(catalogue::RowOf(kind).name); }

QString ShownName(EventKind kind, NameForm form) {
  const catalogue::FormText& text = catalogue::RowOf(kind).forms[static_cast<std::size_t>(form)];
  // A form without source text gives an empty string and is never passed to the translator.
  return text.source ? QCoreApplication::translate("qlm::Creature", text.source, text.comment) : QString();
}

QString NameOf(TrapKind kind) { return QLatin1String(catalogue::RowOf(kind).name); }

QString ShownName(TrapKind kind) { return QCoreApplication::translate("qlm::Trap", catalogue::RowOf(kind).shown); }

}  // namespace qlm
