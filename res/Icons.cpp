/*
 * Turns icon ids, list row indexes and toolbar indexes into paths of compiled-in SVG files, and
 * renders those files into icons. The icon loaders resolve a path first and pass it to
 * IconFromSvg, which draws it at several sizes through RenderSvgIcon. An unknown id or index
 * becomes an empty path and then a null icon. The icons hold pixmaps, so they need a running
 * QGuiApplication.
 */
#include "Icons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>

static void InitIconsOnce()
{
  // Outside any namespace: the macro declares a global function.
  Q_INIT_RESOURCE(icons);
}

namespace {
struct IconFile {
  unsigned nId;
  const char* pszName;
};

// Searched from the front by IconPath; an id missing here has no picture, even if its SVG is
// compiled in.
constexpr std::array kIconFiles{
    IconFile{IDR_MAINFRAME_ICON, "ringlox"},
    IconFile{IDI_DOCUMENT, "application-x-ringlox-vuz"},
    IconFile{IDI_CLOCK_RING_A, "clock-ring-a"},
    IconFile{IDI_CLOCK_RING_B, "clock-ring-b"},
    IconFile{IDI_TIMER_RUNNING, "timer-running"},
    IconFile{IDI_COUNTDOWN, "countdown"},
    IconFile{IDI_ALARM_COMPLETE, "alarm-complete"},
    IconFile{IDI_RECURRING, "recurring"},
    IconFile{IDI_TIMER_STOPPED, "timer-stopped"},
    IconFile{IDI_ALARM, "alarm"},
    IconFile{IDI_COUNTDOWN_COMPLETE, "countdown-complete"},
    IconFile{IDI_CLOCK_SYNC, "clock-sync"},
    IconFile{IDI_NOTE, "note"},
    IconFile{IDI_NOTE_COMPLETE, "note-complete"},
    IconFile{IDI_CALENDAR, "calendar"},
};

// Kind code, plus 6 when complete; a stopped timer takes the "complete" slot.
constexpr std::array<unsigned, kRowImageCount> kRowIcons{
    IDI_ALARM,         IDI_COUNTDOWN,      IDI_TIMER_RUNNING,  IDI_RECURRING,
    IDI_RECURRING,     IDI_NOTE,           IDI_ALARM_COMPLETE, IDI_COUNTDOWN_COMPLETE,
    IDI_TIMER_STOPPED, IDI_ALARM_COMPLETE, IDI_ALARM_COMPLETE, IDI_NOTE_COMPLETE,
};

QString PathOf(const char* pszName)
{
  return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(pszName));
}

QIcon IconFromSvg(const QString& strPath)
{
  if (strPath.isEmpty())
    return {};
  InitIconResources();
  QIcon icon;
  // Pixmaps rendered here rather than through the SVG icon plug-in, which an
  // installation may lack.
  for (int nSize : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QImage image = RenderSvgIcon(strPath, nSize);
    // One size that fails discards the whole icon, so a caller gets the full set or a null icon.
    if (image.isNull())
      return {};
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}
}  // namespace

void InitIconResources()
{
  // A local static is initialised once, even with several threads calling; the comma expression
  // runs the registration and yields true.
  static const bool bDone = (InitIconsOnce(), true);
  (void)bDone;
}

QString IconPath(unsigned nIconId)
{
  for (const IconFile& f : kIconFiles) {
    if (f.nId == nIconId)
      return PathOf(f.pszName);
  }
  return {};
}

QString RowIconPath(int nIndex)
{
  if (nIndex < 0 || nIndex >= kRowImageCount)
    return {};
  // Index 8 is kind 2 plus 6, which gives IDI_TIMER_STOPPED and so ":/icons/timer-stopped.svg".
  return IconPath(kRowIcons[static_cast<std::size_t>(nIndex)]);
}

QString ToolbarIconPath(int nIndex)
{
  if (nIndex < 0 || nIndex >= kToolbarImageCount)
    return {};
  // Two digits with a leading zero, as in the file names: index 3 gives "toolbar-03.svg".
  return QStringLiteral(":/icons/toolbar-%1.svg").arg(nIndex, 2, 10, QLatin1Char('0'));
}

QImage RenderSvgIcon(const QString& strPath, int nSize)
{
  // Registered here too, because this function can be called directly, before any icon has been
  // loaded.
  InitIconResources();
  QSvgRenderer renderer(strPath);
  if (!renderer.isValid() || nSize <= 0)
    return {};
  QImage image(nSize, nSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, which would show wherever the SVG paints nothing.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, nSize, nSize));
  return image;
}

QIcon LoadIconResource(unsigned nIconId)
{
  return IconFromSvg(IconPath(nIconId));
}

QIcon RowIcon(int nIndex)
{
  return IconFromSvg(RowIconPath(nIndex));
}

QIcon ToolbarIcon(int nIndex)
{
  return IconFromSvg(ToolbarIconPath(nIndex));
}

QIcon AppIcon()
{
  return LoadIconResource(IDR_MAINFRAME_ICON);
}

QIcon DocumentIcon()
{
  return LoadIconResource(IDI_DOCUMENT);
}
