#include "app/CRingloxApp.h"

#include <QApplication>
#include <QMainWindow>

int CRingloxApp::Run(int argc, char** argv)
{
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle(QStringLiteral("Ringlox Pro"));
  w.show();
  return app.exec();
}
