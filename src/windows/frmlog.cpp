#include "windows/frmlog.h"

#include "windows/Help.h"

#include "game/Places.h"
#include "media/Art.h"
#include "records/LogFiles.h"
#include "ui/Accessibility.h"
#include "ui/Fonts.h"
#include "ui/GameWindow.h"
#include "ui/Placement.h"
#include "windows/Windows.h"

#include <QBuffer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace qlm {

frmlog::frmlog(Windows& windows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      windows_(windows),
      background_(Art::Pixmap(Art::Background(), devicePixelRatioF())) {
  MakeGameWindow(*this);
  setObjectName(QStringLiteral("frmlog"));
  setWindowTitle(tr("View Quest Logs"));
  setModal(true);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFixedSize(443, 339);  // 6645 x 5085 twips
  setWindowIcon(Art::CandleSkullIcon());
  QFont font(kWindowFont);
  font.setPointSizeF(9.75);
  font.setBold(true);
  setFont(font);

  // Positions are the twips of the layout divided by 15.
  rtblog = new QTextEdit(this);
  rtblog->setObjectName(QStringLiteral("rtblog"));
  ReadWithoutMarker(*rtblog);
  rtblog->setGeometry(8, 6, 427, 289);
  rtblog->setAccessibleName(tr("Log"));
  rtblog->setReadOnly(true);  // what is shown is never saved, so it is not edited either
  // Read with a caret, line by line.
  rtblog->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  auto makeButton = [this](const char* name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 307, 81, 25);
    NarrowToFit(*button);
    return button;
  };
  buttopen = makeButton("buttopen", tr("Open Log"), 167);
  buttprint = makeButton("buttprint", tr("Print Log"), 261);
  buttclose = makeButton("buttclose", tr("Close"), 355);
  buttprint->setEnabled(false);
  connect(buttopen, &QPushButton::clicked, this, &frmlog::buttopen_Click);
  connect(buttprint, &QPushButton::clicked, this, &frmlog::buttprint_Click);
  connect(buttclose, &QPushButton::clicked, this, &frmlog::buttclose_Click);

  setTabOrder(buttclose, buttprint);
  setTabOrder(buttprint, rtblog);
  setTabOrder(rtblog, buttopen);
  buttclose->setFocus();
  CentreOnScreen(*this);
}

void frmlog::keyPressEvent(QKeyEvent* e) {
  if (!Help::Asked(*e)) {
    QDialog::keyPressEvent(e);
    return;
  }
  e->accept();
  Help::Open(
      *this, tr("Keys in the log viewer"),
      {{tr("Arrow keys, Page Up, Page Down"), tr("move the caret through the text, which has the focus after Tab")},
       {tr("Enter"), tr("presses the button that has the focus")},
       Help::Tab(),
       {tr("Escape"), tr("closes the viewer")},
       Help::F1()});
}

void frmlog::HideFileButtons() {
  buttopen->hide();
  buttprint->hide();
  // The text is the About text, named as the window is.
  rtblog->setAccessibleName(windowTitle());
}

QString frmlog::LoadFile(const QString& path) {
  QTextDocument read;
  const QString error = LoadLogFile(path, read);
  if (!error.isEmpty()) return error;
  rtblog->clear();
  rtblog->setWordWrapMode(read.defaultTextOption().wrapMode());
  QTextCursor(rtblog->document()).insertFragment(QTextDocumentFragment(&read));
  rtblog->moveCursor(QTextCursor::Start);
  shownName_ = QFileInfo(path).completeBaseName();
  return QString();
}

void frmlog::buttopen_Click() {
  const QString path = windows_.Files().OpenLog(this, LogFolder());
  if (path.isEmpty()) return;  // cancelled: the viewer stays as it was
  const QString error = LoadFile(path);
  if (!error.isEmpty()) {
    //: %1 is the file's name, %2 the reason.
    windows_.Boxes().Ask(this, tr("The log %1 cannot be opened:\n%2").arg(QFileInfo(path).fileName(), error),
                         MsgButtons::OKOnly, tr("Open Log"));
    return;
  }
  buttprint->setEnabled(true);
  // The log opened is read from its start.
  rtblog->setFocus();
}

void frmlog::buttprint_Click() {
  QPrinter printer;
  // Printing to a file proposes the log's own name, with ".pdf".
  printer.setDocName(shownName_.isEmpty() ? windowTitle() : shownName_);
  if (!windows_.Files().ChoosePrinter(this, printer)) return;
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
    rtblog->document()->print(&printer);
    return;
  }
  // A PDF file is made in memory and written whole: the printer's own file output
  // says nothing when the disk is full and leaves an empty or cut-off file.
  QByteArray pdf;
  {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setPageRanges(printer.pageRanges());
    rtblog->document()->print(&writer);
  }
  QString error;
  if (!windows_.LogDisk().Replace(printer.outputFileName(), pdf, &error)) {
    //: %1 is the file printed into, %2 the reason.
    windows_.Boxes().Ask(this, tr("The log could not be printed into %1:\n%2").arg(printer.outputFileName(), error),
                         MsgButtons::OKOnly, tr("Print Log"));
  }
}

void frmlog::buttclose_Click() {
  buttprint->setEnabled(false);
  accept();
}

void frmlog::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, background_);
}

}  // namespace qlm
