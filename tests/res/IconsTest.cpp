/*
 * Checks the icons compiled into the program: that each listed path exists and draws, that row
 * indexes lead to the right picture, and that different paths do not show the same image.
 * AllIconPaths supplies the list for most of this. The last test checks little but writes a sheet
 * and single pictures as artefacts for a person to look at.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QSet>

#include "Icons.h"
#include "TestEnv.h"

namespace {

// Pixels that are not fully transparent.
int InkPixels(const QImage& image)
{
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
  return n;
}

// The list may hold a path more than once, since several row indexes share a picture; callers that
// need distinct paths must remove the repeats.
QList<QString> AllIconPaths()
{
  QList<QString> paths;
  for (int i = 0; i < kRowImageCount; ++i) paths << RowIconPath(i);
  for (int i = 0; i < kToolbarImageCount; ++i) paths << ToolbarIconPath(i);
  for (unsigned id : {IDR_MAINFRAME_ICON, IDI_DOCUMENT, IDI_CLOCK_SYNC, IDI_CLOCK_RING_A,
                      IDI_CLOCK_RING_B, IDI_CALENDAR})
    paths << IconPath(id);
  return paths;
}

TEST(Icons, EveryIconIsCompiledInAndDrawsAtBothSizes)
{
  for (const QString& path : AllIconPaths()) {
    SCOPED_TRACE(path.toStdString());
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFile::exists(path));
    for (int size : {16, 32}) {
      const QImage image = RenderSvgIcon(path, size);
      ASSERT_EQ(image.size(), QSize(size, size));
      // At 16 pixels the ink must lie between 52 and 255 of 256 pixels, at 32 between 205 and 1023
      // of 1024. An empty drawing fails the lower bound, a filled square the upper one.
      const int ink = InkPixels(image);
      // A bold shape covers a good part of the square but leaves some of it clear.
      EXPECT_GT(ink, size * size / 5);
      EXPECT_LT(ink, size * size);
    }
  }
}

TEST(Icons, RowImagesFollowKindAndCompletion)
{
  // Index = kind code, plus 6 when complete.
  EXPECT_EQ(RowIconPath(0), IconPath(IDI_ALARM));
  EXPECT_EQ(RowIconPath(1), IconPath(IDI_COUNTDOWN));
  EXPECT_EQ(RowIconPath(2), IconPath(IDI_TIMER_RUNNING));
  // Kinds 3 and 4 share one picture. When complete they become 9 and 10, which show the completed
  // alarm instead of a picture of their own.
  EXPECT_EQ(RowIconPath(3), IconPath(IDI_RECURRING));
  EXPECT_EQ(RowIconPath(4), IconPath(IDI_RECURRING));
  EXPECT_EQ(RowIconPath(5), IconPath(IDI_NOTE));
  EXPECT_EQ(RowIconPath(6), IconPath(IDI_ALARM_COMPLETE));
  EXPECT_EQ(RowIconPath(7), IconPath(IDI_COUNTDOWN_COMPLETE));
  EXPECT_EQ(RowIconPath(8), IconPath(IDI_TIMER_STOPPED));
  EXPECT_EQ(RowIconPath(9), IconPath(IDI_ALARM_COMPLETE));
  EXPECT_EQ(RowIconPath(10), IconPath(IDI_ALARM_COMPLETE));
  EXPECT_EQ(RowIconPath(11), IconPath(IDI_NOTE_COMPLETE));
  // Indexes just outside the range and an unknown id give an empty path, and the icon built from
  // such an index is null.
  EXPECT_TRUE(RowIconPath(-1).isEmpty());
  EXPECT_TRUE(RowIconPath(kRowImageCount).isEmpty());
  EXPECT_TRUE(ToolbarIconPath(kToolbarImageCount).isEmpty());
  EXPECT_TRUE(IconPath(1).isEmpty());
  EXPECT_TRUE(RowIcon(12).isNull());
}

TEST(Icons, DifferentPicturesForDifferentIds)
{
  // Two ids drawn alike would mean a copy-and-paste slip in the table or files.
  QSet<QByteArray> seen;
  QList<QString> all = AllIconPaths();
  // The calendar window's icon is the Calendar button's picture on purpose.
  all.removeAll(ToolbarIconPath(6));
  // The set merges repeated paths, such as those of rows 3 and 4, which would otherwise be
  // reported as identical pictures.
  const QSet<QString> paths(all.begin(), all.end());
  for (const QString& path : paths) {
    const QImage image = RenderSvgIcon(path, 16);
    // This constructor copies the pixels, so the entry in seen stays valid after image is
    // destroyed.
    const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                           static_cast<int>(image.sizeInBytes()));
    EXPECT_FALSE(seen.contains(bytes)) << path.toStdString();
    seen.insert(bytes);
  }
}

TEST(Icons, IconsCarryTheSmallSizes)
{
  for (const QIcon& icon : {AppIcon(), DocumentIcon(), RowIcon(0), ToolbarIcon(15)}) {
    ASSERT_FALSE(icon.isNull());
    // QIcon may hand out a smaller pixmap than asked for, so the exact size is compared.
    EXPECT_EQ(icon.pixmap(16).size(), QSize(16, 16));
    EXPECT_EQ(icon.pixmap(32).size(), QSize(32, 32));
  }
}

// A sheet of every icon at 16 and 32 pixels, each also magnified so a person
// can judge the pixels.
TEST(Icons, ContactSheetForReview)
{
  const QList<QString> paths = AllIconPaths();
  // A cell is 64 + 96 + 40 = 200 pixels wide: the 16 pixel picture at four times its size, the 32
  // pixel one at three times, and room for the unscaled pair.
  const int cell = 16 * 4 + 32 * 3 + 40;
  const int perRow = 6;
  // Rounds up so that a part-filled last row gets its space: 13 paths give (13 + 5) / 6 = 3 rows.
  const int rows = (static_cast<int>(paths.size()) + perRow - 1) / perRow;
  QImage sheet(perRow * cell, rows * 110, QImage::Format_ARGB32);
  sheet.fill(QColor(0xf0, 0xf0, 0xf0));
  QPainter p(&sheet);
  for (int i = 0; i < paths.size(); ++i) {
    const int x = (i % perRow) * cell + 4;
    const int y = (i / perRow) * 110 + 4;
    const QImage small = RenderSvgIcon(paths[i], 16);
    const QImage large = RenderSvgIcon(paths[i], 32);
    p.drawImage(x, y, small);
    p.drawImage(x, y + 20, large);
    p.drawImage(QRect(x + 36, y, 64, 64), small);
    p.drawImage(QRect(x + 104, y, 96, 96), large);
    p.drawText(x, y + 100, paths[i].mid(8));
  }
  // Painting has to end before the image it draws on is saved.
  p.end();
  const QString out = testenv::ArtifactPath(QStringLiteral("icons-sheet.png"));
  ASSERT_TRUE(sheet.save(out));
  for (int i = 0; i < paths.size(); ++i) {
    // Cuts the first eight characters and the last four, leaving a name for the artefact files.
    const QString name = paths[i].mid(8).chopped(4);
    RenderSvgIcon(paths[i], 16).save(testenv::ArtifactPath("icon-" + name + "-16.png"));
    RenderSvgIcon(paths[i], 32).save(testenv::ArtifactPath("icon-" + name + "-32.png"));
  }
}

}  // namespace
