/*
 * Starts the small desktop clock with chosen settings and checks its text, size, font, colours,
 * place, reserved screen strip, mouse messages and accessible values. Settings are read when the
 * clock starts or is refreshed, so tests write them first and restart or refresh to see them take
 * effect. A recorder object stands in for the receiver and keeps the clock's messages; clicks and
 * refresh requests are posted and need event processing before they show. The fixture fixes the
 * time, the language and the date and time pictures, which is why whole strings can be compared.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <vector>

#include "TestEnv.h"
#include "clockhook/CClockWnd.h"
#include "clockhook/ClockHook.h"
#include "clockhook/ClockMessages.h"
#include "platform/LocalePictures.h"
#include "platform/Profile.h"

using namespace clockhook;

namespace {

// Monday 21 May 2018, 17:05:00 UTC (the tests run with TZ=UTC).
constexpr std::int64_t kMonday1705 = 1526922300;

// Stands in for the tray object's hidden window: records what arrives.
class CRecorder : public QObject {
 public:
  // A copy of the message's fields, since the event itself does not outlive its delivery.
  struct Msg {
    unsigned nMsg;
    QObject* pWindow;
    QPoint pt;
  };
  std::vector<Msg> m_msgs;

  bool event(QEvent* pEvent) override
  {
    // Clock messages are recorded and stop here; other events get the normal QObject handling.
    if (const CClockMessage* p = AsClockMessage(pEvent)) {
      m_msgs.push_back({p->Message(), p->Window(), p->Pos()});
      return true;
    }
    return QObject::event(pEvent);
  }
  // The codes in order of arrival. Comparing the whole vector also catches a message too many.
  std::vector<unsigned> Codes() const
  {
    std::vector<unsigned> v;
    for (const Msg& m : m_msgs) v.push_back(m.nMsg);
    return v;
  }
};

// Only writes the setting; a clock that is already running keeps its look until it is refreshed.
void SetClock(const char* pszEntry, int nValue)
{
  platform::WriteProfileInt(QStringLiteral("Clock"), QLatin1String(pszEntry), nValue);
}

void SetClock(const char* pszEntry, const QString& strValue)
{
  platform::WriteProfileString(QStringLiteral("Clock"), QLatin1String(pszEntry), strValue);
}

// The first row from the top holding a pixel close to the colour.
int FirstRowWith(const QImage& image, QColor c)
{
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      // The three channel differences are added up, so smoothed glyph pixels still match. Against
      // pure yellow, (245, 245, 20) is off by 10 + 10 + 20 = 40 and counts, while (240, 240, 30)
      // is off by 60 and does not.
      if (qAbs(p.red() - c.red()) + qAbs(p.green() - c.green()) + qAbs(p.blue() - c.blue()) < 60)
        return y;
    }
  // No row matched; callers check for this before relying on the row number.
  return -1;
}

class ClockHookTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarnwick"),
                QStringLiteral("Ringlox Pro"));
    // Both groups have to go: one holds the options, the other the window's saved place, which
    // would otherwise carry over from the test before.
    s.remove(QStringLiteral("Clock"));
    s.remove(QStringLiteral("ClockWindow"));
    s.sync();
    // The expected texts hold English day and month names and "PM", so neither the language nor
    // the pictures may come from the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::LocalePictures pictures;
    pictures.strLongDate = QStringLiteral("dddd, MMMM d, yyyy");
    pictures.strShortDate = QStringLiteral("M/d/yy");
    pictures.strTime = QStringLiteral("h:mm:ss tt");
    pictures.strTimeSep = QStringLiteral(":");
    platform::SetLocalePictures(pictures);
    testenv::SetNow(kMonday1705);
  }
  void TearDown() override
  {
    // Tests that ended the clock themselves come through here a second time, so HookEnd() has to
    // accept being called with no clock running.
    HookEnd();
    platform::SetLocalePictures(std::nullopt);
    testenv::ResetNow();
  }
  // The reference is good until HookEnd(); a later Start() gives a new window.
  CClockWnd& Start()
  {
    HookStart(&m_receiver);
    EXPECT_NE(ClockWindow(), nullptr);
    return *ClockWindow();
  }
  QImage Grab(CClockWnd& wnd, const QString& strArtifact = {})
  {
    QImage image = wnd.grab().toImage();
    if (!strArtifact.isEmpty()) {
      // On a mid grey, so a see-through background shows as such.
      QImage shown(image.size() + QSize(16, 16), QImage::Format_ARGB32);
      shown.fill(QColor(0x80, 0x90, 0xa0));
      // The painter is a temporary and finishes at the end of this statement, so the image is
      // complete when it is saved. The 8 pixel offset centres the clock in the 16 pixels added to
      // each dimension. The returned image stays as grabbed, without the grey.
      QPainter(&shown).drawImage(8, 8, image);
      shown.save(testenv::ArtifactPath(strArtifact));
    }
    return image;
  }
  CRecorder m_receiver;
};

// A null picture or a negative nTimeFirst leaves that setting unwritten, so the default applies.
// An empty picture is different: it is written, and that part of the text disappears.
struct TextCase {
  const char* pszDate;
  const char* pszTime;
  int nTimeFirst;
  const char* pszExpected;
};

TEST_F(ClockHookTest, TextFollowsPicturesAndOrder)
{
  // The two parts are joined without a separator. The blank in the default text belongs to the
  // date picture, so with the time first it ends up at the very end.
  const TextCase cases[] = {
      {nullptr, nullptr, -1, "Mon, 5/21 5:05"},  // the defaults
      {nullptr, nullptr, 1, "5:05Mon, 5/21 "},
      {"", "HH:mm:ss", 0, "17:05:00"},
      {"dddd d MMMM yyyy", " h:mm tt", 0, "Monday 21 May 2018 5:05 PM"},
      {"'on' ddd", "hh'h'mm ", 256, "05h05 on Mon"},  // any non-zero number means "time first"
      {"MM/dd/yy", "", 0, "05/21/18"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.pszExpected);
    // Run again for each case to remove the settings of the one before; otherwise a null entry
    // would show an old picture instead of the default.
    SetUp();
    if (c.pszDate)
      SetClock("ClDateFormat", QString::fromUtf8(c.pszDate));
    if (c.pszTime)
      SetClock("ClTimeFormat", QString::fromUtf8(c.pszTime));
    if (c.nTimeFirst >= 0)
      SetClock("TimeFirst", c.nTimeFirst);
    EXPECT_EQ(Start().Text(), QString::fromUtf8(c.pszExpected));
    HookEnd();
  }
}

TEST_F(ClockHookTest, ShowsLocalTime)
{
  testenv::SetTimeZone("Europe/Berlin");  // summer time: UTC+2
  SetClock("ClTimeFormat", QStringLiteral("HH:mm"));
  SetClock("ClDateFormat", QStringLiteral(" d"));
  SetClock("TimeFirst", 1);
  EXPECT_EQ(Start().Text(), QStringLiteral("19:05 21"));
  // 17:05 plus five hours is 22:05 UTC, still the 21st, but 00:05 on the 22nd in Berlin. Both time
  // and date must therefore be local.
  testenv::SetNow(kMonday1705 + 5 * 3600);  // after midnight in Berlin only
  ClockWindow()->Refresh();
  EXPECT_EQ(ClockWindow()->Text(), QStringLiteral("00:05 22"));
}

TEST_F(ClockHookTest, EachPartIsCutAt79Characters)
{
  // The quotes make the 100 letters literal text in the picture. The limit applies to each part
  // and not to the joined text, so 79 + 79 = 158 characters remain.
  SetClock("ClDateFormat", QStringLiteral("'%1'").arg(QString(100, QLatin1Char('x'))));
  SetClock("ClTimeFormat", QStringLiteral("'%1'").arg(QString(100, QLatin1Char('y'))));
  const QString text = Start().Text();
  EXPECT_EQ(text, QString(79, QLatin1Char('x')) + QString(79, QLatin1Char('y')));
}

TEST_F(ClockHookTest, AnnouncesTheRefreshWindowAndStaysOutOfTheTaskList)
{
  CClockWnd& wnd = Start();
  // No events were processed yet, so the announcement arrives during HookStart() itself.
  ASSERT_EQ(m_receiver.m_msgs.size(), 1u);
  EXPECT_EQ(m_receiver.m_msgs[0].nMsg, unsigned(WM_CLOCK_HOOKWND));
  EXPECT_EQ(m_receiver.m_msgs[0].pWindow, &wnd);
  EXPECT_TRUE(wnd.isVisible());
  const Qt::WindowFlags f = wnd.windowFlags();
  // Compared for equality under the mask because Qt::Tool shares its bits with other window types;
  // a plain bit test would also accept a dialog or a popup.
  EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(f & Qt::FramelessWindowHint);
  EXPECT_TRUE(f & Qt::WindowStaysOnTopHint);
  HookEnd();
  EXPECT_EQ(ClockWindow(), nullptr);
}

TEST_F(ClockHookTest, SizeFollowsTextAndExtras)
{
  CClockWnd& wnd = Start();
  const QSize plain = wnd.size();
  const QFontMetrics fm(QApplication::font());
  // The margin counts on both sides, hence twice in each direction.
  EXPECT_EQ(plain, QSize(fm.horizontalAdvance(wnd.Text()) + 2 * kClockMarginX,
                         fm.height() + 2 * kClockMarginY));
  HookEnd();

  SetClock("ExtraClockWidth", 30);
  SetClock("ExtraClockHeight", 12);
  EXPECT_EQ(Start().size(), plain + QSize(30, 12));
  HookEnd();

  // Shrinking is allowed, down to a small clock that can still be clicked.
  SetClock("ExtraClockWidth", -4);
  SetClock("ExtraClockHeight", -3000);
  // The width really shrinks by 4, while 3000 less in height would be negative and stops at the
  // minimum side.
  EXPECT_EQ(Start().size(), QSize(plain.width() - 4, kClockMinSide));
}

TEST_F(ClockHookTest, FontFromSettingsOrSystem)
{
  EXPECT_EQ(Start().fontInfo().family(), QWidget().fontInfo().family());
  const QFont sys = ClockFont(ClockWindow()->Look());
  EXPECT_EQ(sys, QApplication::font());
  HookEnd();

  SetClock("SysFont", 0);
  SetClock("FaceName", QStringLiteral("DejaVu Serif"));
  SetClock("FontWeight", 700);
  SetClock("Italic", 256);  // only the low byte counts: not italic
  // Given in tenths of a point: 145 is 14.5 and is cut to 14, not rounded up to 15. The 300
  // further down is 30 points.
  SetClock("PointSize", 145);
  const QFont f = ClockFont(Start().Look());
  EXPECT_EQ(f.family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(f.weight(), QFont::Bold);
  EXPECT_FALSE(f.italic());
  EXPECT_EQ(f.pointSize(), 14);  // whole points
  const QSize serif14 = ClockWindow()->size();
  HookEnd();

  SetClock("Italic", 1);
  SetClock("PointSize", 300);
  const QFont big = ClockFont(Start().Look());
  EXPECT_TRUE(big.italic());
  EXPECT_GT(ClockWindow()->height(), serif14.height());
  Grab(*ClockWindow(), QStringLiteral("clock-serif-30pt.png"));
}

TEST_F(ClockHookTest, ColoursAndTransparentBackground)
{
  // The lowest byte is red and the third is blue: 0x00FF8040 gives red 0x40, green 0x80 and blue
  // 0xFF.
  EXPECT_EQ(ColorFromRef(0x00FF8040), QColor(0x40, 0x80, 0xFF));

  // Default: black text, nothing painted behind it.
  QImage image = Grab(Start(), QStringLiteral("clock-default.png"));
  // The corner lies in the margin, clear of the text, so its alpha shows the background alone.
  EXPECT_LT(qAlpha(image.pixel(0, 0)), 10);
  EXPECT_GE(FirstRowWith(image, Qt::black), 0);
  HookEnd();

  SetClock("NoFontBkColor", 0);
  SetClock("FontBKColor", 0x00603010);  // dark blue
  SetClock("FontColor", 0x0000FFFF);    // yellow
  image = Grab(Start(), QStringLiteral("clock-yellow-on-blue.png"));
  // Opposite corners are checked to show that the background fills the whole window and not just
  // the area behind the text.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0x10, 0x30, 0x60));
  EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(0x10, 0x30, 0x60));
  EXPECT_GE(FirstRowWith(image, QColor(0xFF, 0xFF, 0)), 0);
}

TEST_F(ClockHookTest, VerticalNudgeMovesTheTextOnly)
{
  SetClock("NoFontBkColor", 0);
  // Leaves room above and below, so the text can move 6 pixels down and 5 up without being
  // clipped.
  SetClock("ExtraClockHeight", 20);
  const int top0 = FirstRowWith(Grab(Start()), Qt::black);
  const QSize size0 = ClockWindow()->size();
  HookEnd();
  SetClock("VDiff", 6);
  const int topDown = FirstRowWith(Grab(Start(), QStringLiteral("clock-vdiff-6.png")), Qt::black);
  EXPECT_EQ(ClockWindow()->size(), size0);
  HookEnd();
  SetClock("VDiff", -5);
  const int topUp = FirstRowWith(Grab(Start()), Qt::black);
  // Without any black text the start row would be -1 and the sums below would mean nothing. A
  // positive nudge moves the text down.
  ASSERT_GE(top0, 0);
  EXPECT_EQ(topDown, top0 + 6);
  EXPECT_EQ(topUp, top0 - 5);
}

TEST_F(ClockHookTest, RightAndDoubleClicksReachTheReceiver)
{
  CClockWnd& wnd = Start();
  // Drops the announcement from the start, so only mouse messages are counted from here on.
  m_receiver.m_msgs.clear();
  const QPoint at(5, 4);
  QTest::mouseClick(&wnd, Qt::LeftButton, {}, at);
  QTest::mouseClick(&wnd, Qt::MiddleButton, {}, at);
  QCoreApplication::processEvents();
  EXPECT_TRUE(m_receiver.m_msgs.empty()) << "a single left click does nothing";

  QTest::mouseClick(&wnd, Qt::RightButton, {}, at);
  QCoreApplication::processEvents();
  ASSERT_EQ(m_receiver.Codes(), std::vector<unsigned>{WM_CONTEXTMENU});
  // The position arrives in screen coordinates, not in those of the clock window.
  EXPECT_EQ(m_receiver.m_msgs[0].pt, wnd.mapToGlobal(at));

  m_receiver.m_msgs.clear();
  QTest::mouseDClick(&wnd, Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  // Exactly one message: the single press that comes with a double click adds none of its own.
  ASSERT_EQ(m_receiver.Codes(), std::vector<unsigned>{WM_LBUTTONDBLCLK});
  EXPECT_EQ(m_receiver.m_msgs[0].pt, wnd.mapToGlobal(at));
}

TEST_F(ClockHookTest, ClicksAfterTheReceiverIsGoneGoNowhere)
{
  // A receiver of its own, deleted while the clock still runs. The clock has to notice that and
  // hold null, not a dangling pointer, when the click comes.
  auto* pReceiver = new CRecorder;
  HookStart(pReceiver);
  delete pReceiver;
  QTest::mouseClick(ClockWindow(), Qt::RightButton, {}, QPoint(3, 3));
  QCoreApplication::processEvents();
  EXPECT_EQ(ClockWindow()->Receiver(), nullptr);
}

TEST_F(ClockHookTest, RefreshRereadsTheSettings)
{
  CClockWnd& wnd = Start();
  // The refresh goes to the window named in the announcement, the way a real receiver learns of
  // it.
  QObject* pHookWnd = m_receiver.m_msgs.at(0).pWindow;
  const QSize before = wnd.size();
  SetClock("ClTimeFormat", QStringLiteral("HH:mm:ss"));
  SetClock("ClDateFormat", QString());
  SetClock("ExtraClockWidth", 10);
  // Gives the clock a chance to react to the new settings, so the unchanged text shows that it
  // does not watch them.
  QCoreApplication::processEvents();
  EXPECT_EQ(wnd.Text(), QStringLiteral("Mon, 5/21 5:05")) << "changes wait for the refresh";

  PostClockRefresh(pHookWnd);
  EXPECT_EQ(wnd.Text(), QStringLiteral("Mon, 5/21 5:05")) << "posted, not sent";
  QCoreApplication::processEvents();
  EXPECT_EQ(wnd.Text(), QStringLiteral("17:05:00"));
  // The width is worked out anew from the new text, with both margins and the 10 extra pixels.
  EXPECT_EQ(wnd.size().width(),
            QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("17:05:00")) +
                2 * kClockMarginX + 10);
  EXPECT_NE(wnd.size(), before);
  PostClockRefresh(nullptr);  // no window announced: nothing happens
}

// The clock starts in the screen's corner; a longer text after the options
// are applied must not run off the screen.
TEST_F(ClockHookTest, GrowingInTheCornerStaysOnTheScreen)
{
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  CClockWnd& wnd = Start();
  QObject* pHookWnd = m_receiver.m_msgs.at(0).pWindow;
  ASSERT_TRUE(area.contains(wnd.geometry()));
  const QSize before = wnd.size();
  SetClock("ClTimeFormat", QStringLiteral("HH:mm:ss 'and a much longer tail'"));
  SetClock("ExtraClockHeight", 20);
  PostClockRefresh(pHookWnd);
  QCoreApplication::processEvents();
  // The clock must really have grown, or the check that it is still on the screen would prove
  // nothing.
  ASSERT_GT(wnd.width(), before.width());
  EXPECT_TRUE(area.contains(wnd.geometry())) << wnd.geometry().x() << "," << wnd.geometry().y();
}

TEST_F(ClockHookTest, TicksFollowTheClockAndOnlyGrowUntilRefreshed)
{
  SetClock("ClDateFormat", QString());
  SetClock("ClTimeFormat", QStringLiteral("h:mm:ss"));
  testenv::SetNow(kMonday1705 - 7 * 3600 - 5 * 60 - 1);  // 09:59:59
  CClockWnd& wnd = Start();
  EXPECT_EQ(wnd.Text(), QStringLiteral("9:59:59"));
  const int narrow = wnd.width();

  testenv::AdvanceNow(1);
  // No refresh is called here; the window's own tick has to bring the new text within five
  // seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return wnd.Text() == QStringLiteral("10:00:00"); }, 5000));
  const int wide = wnd.width();
  EXPECT_GT(wide, narrow);

  // Going back 16 hours and 5 minutes from 17:05 makes the text one digit shorter again. The
  // window keeps its larger width all the same, so it does not jitter as digits come and go.
  testenv::SetNow(kMonday1705 - 16 * 3600 - 5 * 60);  // 01:00:00
  ASSERT_TRUE(QTest::qWaitFor([&] { return wnd.Text() == QStringLiteral("1:00:00"); }, 5000));
  EXPECT_EQ(wnd.width(), wide);
  wnd.Refresh();
  // Only the refresh lets it shrink. "1:00:00" is as wide as "9:59:59" when the digits of the font
  // share one width.
  EXPECT_EQ(wnd.width(), narrow);
}

TEST_F(ClockHookTest, KeepsItsPlaceBetweenRuns)
{
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // First run: the lower right corner of the screen.
  CClockWnd& first = Start();
  EXPECT_TRUE(area.contains(first.geometry())) << "placed on the screen";
  EXPECT_GT(first.x(), area.center().x());
  EXPECT_GT(first.y(), area.center().y());
  first.move(123, 45);
  HookEnd();
  // Ending the clock is what stores the place here; -1 would mean that nothing was written.
  EXPECT_EQ(platform::GetProfileInt(QStringLiteral("ClockWindow"), QStringLiteral("Left"), -1),
            123);
  EXPECT_EQ(Start().pos(), QPoint(123, 45));
  HookEnd();

  // A place on no screen any more falls back to the corner.
  platform::WriteProfileInt(QStringLiteral("ClockWindow"), QStringLiteral("Left"), 50000);
  EXPECT_TRUE(area.contains(Start().geometry()));
}

// In its corner the clock reserves the strip below it, counted once in the
// work area beside it; away from the edges or hidden it reserves nothing.
TEST_F(ClockHookTest, ReservesItsStripOnlyAtTheEdgeAndWhileShown)
{
  const QScreen* pScreen = QGuiApplication::primaryScreen();
  const QRect area = pScreen->availableGeometry();
  EXPECT_EQ(WorkAreaBesideClock(pScreen), area) << "no clock, no strip";
  CClockWnd& wnd = Start();
  const qreal dpr = pScreen->devicePixelRatio();
  const platform::ScreenStrut& strut = wnd.ReservedStrut();
  EXPECT_EQ(strut.edge, platform::ScreenStrut::Bottom);
  // QRect::bottom() is the last row inside, hence the + 1. With a last row of 767 and the clock at
  // y = 740 the strip is 768 - 740 = 28 high, then scaled to device pixels.
  EXPECT_EQ(strut.nThickness, qRound((area.bottom() + 1 - wnd.y()) * dpr));
  EXPECT_EQ(strut.nStart, qRound(wnd.x() * dpr));
  QRect beside = area;
  // The last free row is the one directly above the clock, again because bottom() is inclusive.
  beside.setBottom(wnd.y() - 1);
  EXPECT_EQ(WorkAreaBesideClock(pScreen), beside);
  // The strip goes with the clock, once the moves settle.
  wnd.move(area.center());
  ASSERT_EVENTUALLY(wnd.ReservedStrut().IsNone(), 2000);
  EXPECT_EQ(WorkAreaBesideClock(pScreen), area);
  // Four pixels from the left still count as being at the edge, so the strip now runs along that
  // side.
  wnd.move(area.left() + 4, area.top() + 100);
  ASSERT_EVENTUALLY(wnd.ReservedStrut().edge == platform::ScreenStrut::Left, 2000);
  EXPECT_EQ(WorkAreaBesideClock(pScreen).left(), wnd.geometry().right() + 1);
  wnd.hide();
  // Hiding gives up the strip at once, unlike a move, which has to settle first. Showing the clock
  // again brings it back just as directly.
  EXPECT_TRUE(wnd.ReservedStrut().IsNone());
  EXPECT_TRUE(wnd.WantedStrut().IsNone());
  EXPECT_EQ(WorkAreaBesideClock(pScreen), area);
  wnd.show();
  EXPECT_EQ(wnd.ReservedStrut().edge, platform::ScreenStrut::Left) << "shown again";
}

TEST_F(ClockHookTest, DraggingMovesAndSaves)
{
  CClockWnd& wnd = Start();
  wnd.move(100, 100);
  QTest::mousePress(&wnd, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseMove(&wnd, QPoint(30, 24));
  QTest::mouseRelease(&wnd, Qt::LeftButton, {}, QPoint(30, 24));
  // The pointer went from (4, 4) to (30, 24), that is 26 right and 20 down, so the window goes
  // from (100, 100) to (126, 120).
  EXPECT_EQ(wnd.pos(), QPoint(126, 120));
  // The new place is already stored when the button is released, with the clock still running.
  EXPECT_EQ(platform::GetProfileInt(QStringLiteral("ClockWindow"), QStringLiteral("Top"), -1), 120);
}

TEST_F(ClockHookTest, IsNamedByItsTitleWithTheShownTimeAsValue)
{
  SetClock("ClDateFormat", QString());
  SetClock("ClTimeFormat", QStringLiteral("h:mm:ss"));
  testenv::SetNow(kMonday1705 - 7 * 3600 - 5 * 60 - 1);  // 09:59:59
  CClockWnd& wnd = Start();
  QAccessibleInterface* pAcc = QAccessible::queryAccessibleInterface(&wnd);
  ASSERT_NE(pAcc, nullptr);
  EXPECT_EQ(pAcc->role(), QAccessible::Window);
  EXPECT_EQ(pAcc->text(QAccessible::Name), "Ringlox Pro Clock");
  EXPECT_EQ(pAcc->text(QAccessible::Value), "9:59:59");

  testenv::AdvanceNow(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return wnd.Text() == QStringLiteral("10:00:00"); }, 5000));
  // The same interface object is asked again, so its value has to follow the ticks and not stay at
  // the text it was created with.
  EXPECT_EQ(pAcc->text(QAccessible::Value), "10:00:00");
  EXPECT_EQ(pAcc->text(QAccessible::Description), "10:00:00");
}

}  // namespace
