// Build-time helper: renders an SVG icon to PNG files of the given sizes.
// Usage: ringlox_svg2png <in.svg> <out pattern, %1 = size> <size>...
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
  // The platform plugin is picked while QGuiApplication is constructed, so the variable has to be
  // set before it. Offscreen needs no display; a value already in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  // The program name, the SVG, the pattern and at least one size make four.
  if (args.size() < 4) {
    std::fprintf(stderr, "usage: ringlox_svg2png <in.svg> <out pattern with %%1> <size>...\n");
    return 2;
  }
  QSvgRenderer renderer(args[1]);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "ringlox_svg2png: cannot read %s\n", qPrintable(args[1]));
    return 1;
  }
  for (int i = 3; i < args.size(); ++i) {
    bool bOk = false;
    const int nSize = args[i].toInt(&bOk);
    // The cap bounds memory: 4096 x 4096 pixels of 4 bytes are 64 MiB.
    if (!bOk || nSize <= 0 || nSize > 4096) {
      std::fprintf(stderr, "ringlox_svg2png: bad size %s\n", qPrintable(args[i]));
      return 2;
    }
    QImage image(nSize, nSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, nSize, nSize));
    // Painting must have ended before the image is converted and saved.
    painter.end();
    // The pattern icon_%1.png with size 48 gives icon_48.png.
    const QString out = args[2].arg(nSize);
    QDir().mkpath(QFileInfo(out).path());
    if (!image.convertToFormat(QImage::Format_ARGB32).save(out, "PNG")) {
      std::fprintf(stderr, "ringlox_svg2png: cannot write %s\n", qPrintable(out));
      return 1;
    }
  }
  return 0;
}
