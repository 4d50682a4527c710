#pragma once
// Where the tests find the files of the source tree and the programs of the build tree
// they read or start. The paths reach only support/Locations.cpp, compiled on its own:
// in a compile definition of every test file they would keep a compiler cache from
// serving the test programs to a clone in another folder.

#include <QString>

namespace qlm::test {

QString EncounterTablesFolder();  // src/media/tables
QString RtfFixturesFolder();  // tests/rtf/fixtures
QString TranslationsFolder();  // translations/
QString GameProgram();  // the quillmere program of this build tree
// The art generator and the art it drew, in a tree that builds the generator; empty in
// one that takes its art from another tree.
QString ArtGeneratorProgram();
QString ArtFolder();

}  // namespace qlm::test
