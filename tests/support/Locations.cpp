/*
 * Each function returns a path fixed at build time by a compile definition, which must expand to a
 * string literal for QStringLiteral.
 */
#include "support/Locations.h"

namespace qlm::test {

QString EncounterTablesFolder() { return QStringLiteral(QLM_ENCOUNTER_TABLES); }
QString RtfFixturesFolder() { return QStringLiteral(QLM_RTF_FIXTURES); }
QString TranslationsFolder() { return QStringLiteral(QLM_TRANSLATIONS); }
QString GameProgram() { return QStringLiteral(QLM_GAME); }
QString ArtGeneratorProgram() { return QStringLiteral(QLM_ARTGEN); }
QString ArtFolder() { return QStringLiteral(QLM_ART_DIR); }

}  // namespace qlm::test
