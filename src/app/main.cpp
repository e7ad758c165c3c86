/*
 * Passes the command line to CRingloxApp::Run, whose result becomes the exit code.
 */
#include <QApplication>

#include "app/CRingloxApp.h"

int main(int argc, char** argv)
{
  return CRingloxApp::Run(argc, argv);
}
