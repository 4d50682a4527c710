/*
 * Finds the clip decoder module, loads it, and hands out its checked entry. ClipDecoder runs Load
 * on its first call and stores either the entry or a problem message in one static ModuleState.
 * Later calls return that stored result without searching again. SetClipModuleFolder clears the
 * result, so the next call searches only the given folder.
 */
#include "encounter/ClipModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <memory>
#include <vector>

namespace qlm {

namespace {

struct ModuleState {
  QString folder;     // set by SetClipModuleFolder; empty: beside the program
  bool tried = false;
  const ClipDecoderEntry* entry = nullptr;
  QString problem;
  // Every module loaded; deleting a QLibrary leaves its library loaded, so the
  // module stays mapped for the rest of the run.
  std::vector<std::unique_ptr<QLibrary>> libraries;
};

ModuleState& State() {
  static ModuleState state;
  return state;
}

// With a folder set, only that folder is tried. Otherwise the install-relative folder comes first,
// then the program's own folder.
QStringList Candidates() {
  if (!State().folder.isEmpty()) return {QDir(State().folder).filePath(QLatin1String(kClipModuleFile))};
  const QDir program(QCoreApplication::applicationDirPath());
  return {QDir::cleanPath(program.filePath(QStringLiteral(QLM_CLIP_MODULE_RELDIR "/") + QLatin1String(kClipModuleFile))),
          program.filePath(QLatin1String(kClipModuleFile))};
}

void Load(ModuleState& s) {
  const QStringList candidates = Candidates();
  QString file;
  // The first existing file wins, so a file that is present but cannot be loaded is never passed
  // over for a later candidate.
  for (const QString& candidate : candidates) {
    if (QFileInfo(candidate).isFile()) {
      file = candidate;
      break;
    }
  }
  if (file.isEmpty()) {
    s.problem = QStringLiteral("%1 is missing (looked for %2)").arg(QLatin1String(kClipModuleFile), candidates.join(QStringLiteral(", ")));
    return;
  }
  auto library = std::make_unique<QLibrary>(file);
  if (!library->load()) {
    s.problem = library->errorString();
    return;
  }
  const auto* entry = reinterpret_cast<const ClipDecoderEntry*>(library->resolve(QLM_CLIP_DECODER_SYMBOL));
  if (!entry || entry->version != kClipDecoderVersion || !entry->decode) {
    s.problem = QStringLiteral("%1 is not this game's clip decoder, or from another version of it").arg(file);
    return;
  }
  // The library joins the list only after every check passes. On any failure it is destroyed here
  // and entry stays null.
  s.libraries.push_back(std::move(library));
  s.entry = entry;
}

}  // namespace

const ClipDecoderEntry* ClipDecoder(QString* problem) {
  ModuleState& s = State();
  if (!s.tried) {
    s.tried = true;
    Load(s);
  }
  if (problem) *problem = s.problem;
  return s.entry;
}

// Libraries loaded earlier stay in the list.
void SetClipModuleFolder(const QString& folder) {
  ModuleState& s = State();
  s.folder = folder;
  s.tried = false;
  s.entry = nullptr;
  s.problem.clear();
}

}  // namespace qlm
