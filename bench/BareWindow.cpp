// The yardstick of the start-up benchmark (bench/startup.sh): the simplest Qt program
// with a window of the splash screen's size, a QLabel of 492 x 299.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Quillmere"));
  label.setAlignment(Qt::AlignCenter);
  label.resize(492, 299);
  label.show();
  return QApplication::exec();
}
