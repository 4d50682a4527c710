/*
 * Builds and opens the F1 help window. Asked recognises the key; F1, Tab and SpeakingKeys supply
 * entries that several windows' key lists share; Html turns a window's heading and keys into an
 * escaped HTML table followed by the translated rule paragraphs. Open puts that HTML in a
 * read-only text box, in a self-deleting, application-modal dialog sized to its font and bounded
 * by the screen. When the dialog finishes, the focus goes back to the window and control that had
 * it. Each window passes its own heading and key list.
 */
#include "windows/Help.h"

#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qlm {

bool Help::Asked(const QKeyEvent& e) {
  // The keypad flag is masked out, so an F1 reported with it still counts, while Shift+F1 or
  // Ctrl+F1 do not.
  return e.key() == Qt::Key_F1 && (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

Help::Key Help::F1() { return {QStringLiteral("F1"), tr("this help")}; }

Help::Key Help::Tab() {
  //: In the help's list of keys.
  return {tr("Tab, Shift+Tab"), tr("move the focus to the next or the previous control")};
}

std::vector<Help::Key> Help::SpeakingKeys() {
  return {{QStringLiteral("R"), tr("speaks the last announcement again")},
          {QStringLiteral("L"), tr("speaks the keys that work now")},
          Tab(),
          F1()};
}

QString Help::Html(const QString& heading, const std::vector<Key>& keys) {
  // The heading is escaped, so a "<" or "&" in a translation shows as text, not markup.
  QString html = QStringLiteral("<h3>%1</h3><table cellpadding=\"2\">").arg(heading.toHtmlEscaped());
  for (const Key& key : keys) {
    html +=
        QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(key.key.toHtmlEscaped(), key.does.toHtmlEscaped());
  }
  // The rules always follow the keys, whichever window asked.
  html += QStringLiteral("</table><h3>%1</h3>").arg(tr("How to play").toHtmlEscaped());
  const QString rules[] = {
      tr("Quillmere is a short dungeon crawl against the setting sun. In the setup dialog you roll your "
         "adventurer's Ability, Toughness and Luck (\"Reroll\" as often as you like), give a name and an age, "
         "pick a sex, one spell and one of the four entry towers, then press \"Enter Dungeon!\"."),
      tr("Your goal: come out alive through one of the towers, the green squares in the corners of the map, "
         "within 30 turns, carrying as much gold as you can. Every step costs a turn, and so does every search. "
         "If the sun sets while you are outside a tower, the night takes you."),
      tr("Rooms hold traps, gold, a potion, monsters, crypts and corpses. The big money lies in the Treasure "
         "Chamber, the red square in the centre of the map, guarded by a Dragon that must not be woken."),
      tr("Monsters are met in the encounter window: fight, wait and see, or escape. The torch button searches a "
         "room, the flask drinks the potion, and the Healing or Opening spell has a button of its own. The "
         "Opening spell (two uses, never in a tower) opens every way out of the room you stand in for your next "
         "step."),
      tr("Step into a tower to be asked whether to leave the dungeon. Leave alive with more gold than the high "
         "score to take its place. Closing the main window gives the adventure up, with no score."),
      tr("Every adventure is kept in the hall of fame (Ctrl+H in the setup dialog): the ten best, the "
         "statistics, and the dungeon of any listed adventure to play again."),
  };
  // Each rule is escaped too, so the quotes in the translated rules stay literal text.
  for (const QString& rule : rules) html += QStringLiteral("<p>%1</p>").arg(rule.toHtmlEscaped());
  return html;
}

QDialog& Help::Open(QWidget& from, const QString& heading, const std::vector<Key>& keys) {
  // Parented to `from`, so it goes when `from` is deleted; WA_DeleteOnClose frees it on closing,
  // so the returned reference is good only until then.
  auto* help =
      new QDialog(&from, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  help->setObjectName(QStringLiteral("Help"));
  help->setAttribute(Qt::WA_DeleteOnClose);
  help->setWindowModality(Qt::ApplicationModal);
  help->setWindowTitle(tr("Quillmere - Help"));
  // The desktop's own colours and font, dark or light, not the art's.
  help->setPalette(QPalette());
  help->setFont(QFont());

  auto* text = new QTextEdit(help);
  text->setObjectName(QStringLiteral("HelpText"));
  text->setReadOnly(true);
  // Read with a caret, line by line, as a screen reader's user reads a document.
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Tab leaves the text box instead of being typed into it, so a keyboard user can reach Close.
  text->setTabChangesFocus(true);
  text->setHtml(Html(heading, keys));
  text->setAccessibleName(tr("Help"));
  auto* close = new QPushButton(tr("Close"), help);
  close->setObjectName(QStringLiteral("HelpClose"));
  // Kept from becoming the default button, so Return in the text does not close the help.
  close->setAutoDefault(false);
  // Reject is the same path Escape takes; both emit finished, which restores the focus below.
  QObject::connect(close, &QPushButton::clicked, help, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(help);
  layout->addWidget(text);
  layout->addLayout(buttons);

  // Some 70 letters wide and 28 lines tall, never beyond the screen.
  const QFontMetrics metrics(help->font());
  QSize size(metrics.averageCharWidth() * 70, metrics.lineSpacing() * 28);
  // With no screen known for `from`, the size is left unbounded.
  if (const QScreen* screen = from.screen()) size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  help->resize(size);

  // The focus goes back to the control that had it.
  QPointer<QWidget> origin = &from;
  // QPointers become null if the window or control is deleted while the help is open, so the
  // lambda never touches a dangling widget.
  QPointer<QWidget> focused = from.focusWidget();
  QObject::connect(help, &QDialog::finished, help, [origin, focused] {
    // A hidden or deleted origin is not activated again.
    if (!origin || !origin->isVisible()) return;
    origin->activateWindow();
    if (focused) focused->setFocus(Qt::OtherFocusReason);
  });
  help->show();
  help->raise();
  help->activateWindow();
  // The text gets the focus, so a screen reader starts reading the help itself.
  text->setFocus(Qt::OtherFocusReason);
  return *help;
}

}  // namespace qlm
