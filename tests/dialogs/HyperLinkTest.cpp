// The hyperlink control and the about box.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <vector>

#include "DialogOptions.h"
#include "LayoutChecks.h"
#include "TestEnv.h"
#include "dialogs/CAboutDlg.h"
#include "dialogs/CHyperLink.h"
#include "desktop/DesktopOpen.h"
#include "desktop/MessageBox.h"

using namespace platform;

namespace {

// The three states a link's text colour is compared with: not yet opened, opened, and under the
// pointer.
const QColor kNormal(0, 0, 238);
const QColor kVisited(85, 26, 139);
const QColor kHot(255, 0, 0);

// QDesktopServices calls its handler by slot name, so this needs Q_OBJECT and the .moc include at
// the end of the file.
class UrlRecorder : public QObject {
  Q_OBJECT
 public slots:
  void Open(const QUrl& url) { m_urls.push_back(url); }

 public:
  std::vector<QUrl> m_urls;
};

// The second move is sent straight to the widget. It arrives before sendEvent returns and does not
// depend on mouse tracking or on where the window system has the pointer.
void Hover(QWidget* w)
{
  QTest::mouseMove(w, QPoint(3, w->height() / 2));
  QMouseEvent move(QEvent::MouseMove, QPointF(3, w->height() / 2),
                   w->mapToGlobal(QPointF(3, w->height() / 2)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

// Only the event is sent; the pointer itself stays where it was.
void Leave(QWidget* w)
{
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w, &leave);
}

class AboutBoxTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    m_dlg = std::make_unique<CAboutDlg>();
    m_dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
  }
  // The open hook is static and outlasts the dialog, and a test's hook refers to that test's
  // locals.
  void TearDown() override { CHyperLink::SetOpenHook({}); }
  CHyperLink& Link() { return *m_dlg->Link(); }

  // Declared before the dialog and so destroyed after it: message boxes stay scripted for as long
  // as the dialog lives.
  ScriptedMessageBoxes m_boxes;
  std::unique_ptr<CAboutDlg> m_dlg;
};

TEST_F(AboutBoxTest, ShowsIconVersionAndTheWebAddressAsAnAlwaysUnderlinedLink)
{
  EXPECT_EQ(m_dlg->windowTitle(), "About Ringlox");
  EXPECT_EQ(GetDlgItemText(m_dlg.get(), IDC_ABOUT_VERSION), "Ringlox Pro Version 3.0.0");
  auto* pIcon = m_dlg->Item<QLabel>(IDC_ABOUT_ICON);
  ASSERT_NE(pIcon, nullptr);
  EXPECT_FALSE(pIcon->pixmap().isNull());
  EXPECT_EQ(m_dlg->GetDlgItem(IDC_ABOUT_LINK), &Link()) << "the link took the static's place";
  EXPECT_EQ(Link().text(), kMakerWebAddress);
  EXPECT_EQ(Link().GetTarget(), kMakerWebAddress);
  EXPECT_EQ(Link().toolTip(), kMakerWebAddress);
  // Mode 1 underlines at all times, -1 only while hot, 0 never.
  EXPECT_EQ(Link().GetUnderlineMode(), 1);
  EXPECT_TRUE(Link().font().underline());
  EXPECT_EQ(Link().TextColor(), kNormal);
  EXPECT_EQ(Link().cursor().shape(), Qt::PointingHandCursor);
  // Fitted to its text: as wide as the underlined text, left edge kept.
  EXPECT_EQ(Link().size(), QFontMetrics(Link().font()).size(Qt::TextSingleLine, kMakerWebAddress));
  ExpectClearLayout(*m_dlg, "about box");
  EXPECT_TRUE(m_dlg->grab().save(testenv::ArtifactPath("about-box.png")));
}

TEST_F(AboutBoxTest, HoverTurnsRedLeavingTurnsBackAndAnOpenMakesItVisited)
{
  UrlRecorder rec;
  // Takes over https addresses for the whole process until it is unset, so no browser starts. It
  // must be unset before rec goes out of scope.
  QDesktopServices::setUrlHandler("https", &rec, "Open");

  Hover(&Link());
  EXPECT_TRUE(Link().IsHot());
  EXPECT_EQ(Link().TextColor(), kHot);
  EXPECT_TRUE(Link().font().underline());
  Leave(&Link());
  EXPECT_FALSE(Link().IsHot());
  EXPECT_EQ(Link().TextColor(), kNormal);
  EXPECT_TRUE(Link().font().underline()) << "mode 1 stays underlined";

  // Hot again before the click, so that the visited colour afterwards also shows that the click
  // ended the hot state.
  Hover(&Link());
  m_dlg->grab().save(testenv::ArtifactPath("about-box-hot.png"));
  QTest::mouseClick(&Link(), Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_EQ(rec.m_urls.size(), 1u);
  EXPECT_EQ(rec.m_urls[0], QUrl(kMakerWebAddress));
  EXPECT_TRUE(Link().IsOpened());
  EXPECT_EQ(Link().TextColor(), kVisited) << "opened, and no longer hot after the click";
  EXPECT_TRUE(m_boxes.Calls().empty());

  Hover(&Link());
  // Hot wins over visited while the pointer is on the link.
  EXPECT_EQ(Link().TextColor(), kHot);
  Leave(&Link());
  EXPECT_EQ(Link().TextColor(), kVisited);
  EXPECT_TRUE(Link().font().underline());
  QDesktopServices::unsetUrlHandler("https");
}

TEST_F(AboutBoxTest, AFailedOpenShowsTheDesktopsErrorAndStaysUnvisited)
{
  // Nothing opens web addresses: the offscreen desktop has no services and
  // no opener is on PATH.
  QTemporaryDir empty;
  // PATH now names an empty folder, so the search for an opener finds nothing.
  qputenv("PATH", empty.path().toLocal8Bit());
  QTest::mouseClick(&Link(), Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_EQ(m_boxes.Calls()[0].strText, NoOpenerText(kMakerWebAddress));
  EXPECT_TRUE(m_boxes.Calls()[0].strText.contains(kMakerWebAddress));
  EXPECT_TRUE(m_boxes.Calls()[0].strText.contains("No program to open it was found"));
  EXPECT_EQ(m_boxes.Calls()[0].nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
  EXPECT_FALSE(Link().IsOpened());
  EXPECT_EQ(Link().TextColor(), kNormal);

  std::vector<int> shows;
  // From here the hook stands in for the real open. Its 26 is an error code, since only results
  // above 32 mean success.
  CHyperLink::SetOpenHook([&](const QString& strTarget, int nShow) {
    EXPECT_EQ(strTarget, kMakerWebAddress);
    shows.push_back(nShow);
    return 26;
  });
  QTest::mouseClick(&Link(), Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_EQ(m_boxes.Calls().size(), 2u);
  // The fixed first line followed by the text for code 26, whose trailing space is kept.
  EXPECT_EQ(m_boxes.Calls()[1].strText,
            "Unable to open hyperlink:\n\nA sharing violation occurred. ");
  EXPECT_EQ(shows, std::vector<int>{5});
}

// Where the window system offers no desktop services, the freedesktop
// opener on PATH opens the link.
TEST_F(AboutBoxTest, TheDesktopsOpenerOnPathOpensTheLink)
{
  QTemporaryDir bin;
  const QString strLog = bin.filePath("opened");
  QFile opener(bin.filePath("xdg-open"));
  ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
  opener.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n").arg(strLog).toUtf8());
  // Closed before it is run: the script must be written out, and Linux refuses to execute a file
  // that is still open for writing.
  opener.close();
  ASSERT_TRUE(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  // The test's folder comes first, so its xdg-open is found before one installed on the system.
  qputenv("PATH", (bin.path() + ":/usr/bin:/bin").toLocal8Bit());
  QTest::mouseClick(&Link(), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(m_boxes.Calls().empty());
  EXPECT_TRUE(Link().IsOpened());
  QFile log(strLog);
  // The opener runs as a process of its own, and the shell creates the log before it writes to it.
  // Waiting for the file alone could read it empty.
  ASSERT_EVENTUALLY(log.exists() && log.size() > 0);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_EQ(QUrl(QString::fromUtf8(log.readAll())), QUrl(kMakerWebAddress));
}

// Results follow ShellExecute: above 32 is success, anything else an error code. An empty target
// and a missing file both give 2, and an address nothing can open gives 31.
TEST(HyperLinkTest, OpenTargetCodes)
{
  EXPECT_EQ(CHyperLink::OpenTarget("", 5), 2);
  EXPECT_EQ(CHyperLink::OpenTarget(testenv::TempHome() + "/no-such-file.html", 5), 2);
  UrlRecorder rec;
  QDesktopServices::setUrlHandler("https", &rec, "Open");
  EXPECT_GT(CHyperLink::OpenTarget("https://example.org/", 5), 32);
  QDesktopServices::unsetUrlHandler("https");
  QTemporaryDir empty;
  qputenv("PATH", empty.path().toLocal8Bit());
  EXPECT_EQ(CHyperLink::OpenTarget("https://example.org/", 5), 31);
}

// The texts are compared exactly, line breaks and trailing space included. Codes without a text of
// their own, here 1 and -7, fall back to one that names the number.
TEST(HyperLinkTest, ErrorTexts)
{
  const std::pair<int, const char*> table[] = {
      {0, "The operating system is out\nof memory or resources."},
      {2, "The specified file was not found."},
      {3, "The specified path was not found."},
      {5, "The operating system denied\naccess to the specified file."},
      {8, "There was not enough memory to complete the operation."},
      {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
      {26, "A sharing violation occurred. "},
      {27, "The filename association is\nincomplete or invalid."},
      {28, "The DDE transaction could not\nbe completed because the request timed out."},
      {29, "The DDE transaction failed."},
      {30,
       "The DDE transaction could not\nbe completed because other DDE transactions\nwere being "
       "processed."},
      {31, "There is no application associated\nwith the given filename extension."},
      {32, "The specified dynamic-link library was not found."},
      {1, "Unknown Error (1) occurred."},
      {-7, "Unknown Error (-7) occurred."},
  };
  for (const auto& [nCode, pszText] : table)
    EXPECT_EQ(CHyperLink::OpenErrorText(nCode), QString::fromUtf8(pszText)) << nCode;
}

// A bare dialog with one static to turn into a link.
class LinkFixture : public ::testing::Test {
 protected:
  CHyperLink& Make(Qt::Alignment align, int nMode)
  {
    // The static is far larger than its text, 200 by 30, so that the fitting to the text shows.
    // Its object name is the number SubclassDlgItem looks for.
    m_pStatic = new QLabel(QStringLiteral("Go there"), &m_dlg);
    m_pStatic->setObjectName("1180");
    m_pStatic->setAlignment(align);
    m_pStatic->setGeometry(20, 10, 200, 30);
    m_pLink = new CHyperLink;
    // Target and mode are set before the link takes the static's place, so they already hold when
    // it first fits and draws itself.
    m_pLink->SetTarget("https://example.org/");
    m_pLink->SetUnderlineMode(nMode);
    // EXPECT and not ASSERT, because a fatal check cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(m_pLink->SubclassDlgItem(1180, &m_dlg));
    m_dlg.resize(260, 60);
    m_dlg.show();
    return *m_pLink;
  }
  QWidget m_dlg;
  QLabel* m_pStatic = nullptr;
  CHyperLink* m_pLink = nullptr;
};

TEST_F(LinkFixture, UnderlineOnlyWhileHotInModeMinusOneAndNeverInModeZero)
{
  CHyperLink& link = Make(Qt::AlignLeft | Qt::AlignTop, -1);
  EXPECT_EQ(link.text(), "Go there") << "the static's own text stays";
  EXPECT_EQ(link.toolTip(), "https://example.org/");
  EXPECT_FALSE(link.font().underline());
  Hover(&link);
  EXPECT_TRUE(link.font().underline());
  Leave(&link);
  EXPECT_FALSE(link.font().underline());

  // A mode change takes effect on the living link: with 0 not even hovering underlines, though the
  // colour still turns, and with 1 the line appears at once.
  link.SetUnderlineMode(0);
  Hover(&link);
  EXPECT_FALSE(link.font().underline());
  EXPECT_EQ(link.TextColor(), kHot);
  link.SetUnderlineMode(1);
  EXPECT_TRUE(link.font().underline());
}

// The alignment of the static and a word for it in failure messages.
struct FitCase {
  Qt::Alignment align;
  const char* pszWhich;
};

class FitTable : public LinkFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitTable, FitsToTheTextKeepingTheEdgeTheAlignmentNames)
{
  const FitCase& c = GetParam();
  CHyperLink& link = Make(c.align, -1);
  // In mode -1 the resting font has no underline, but the link is measured with it, so that
  // hovering does not need more room.
  QFont underlined = link.font();
  underlined.setUnderline(true);
  const QSize text = QFontMetrics(underlined).size(Qt::TextSingleLine, "Go there");
  const QRect r = link.geometry();
  EXPECT_EQ(r.size(), text);
  // The static's geometry from Make. For a text 60 wide, left alignment gives x 20 to 79, centred
  // 90 to 149 (centre 119), and right 160 to 219.
  const QRect before(20, 10, 200, 30);
  if (c.align & Qt::AlignHCenter)
    EXPECT_EQ(r.center().x(), before.center().x()) << c.pszWhich;
  else if (c.align & Qt::AlignRight)
    EXPECT_EQ(r.right(), before.right()) << c.pszWhich;
  else
    EXPECT_EQ(r.left(), before.left()) << c.pszWhich;
  // One pixel of play, since halving an odd difference in height rounds.
  if (c.align & Qt::AlignVCenter)
    EXPECT_NEAR(r.center().y(), before.center().y(), 1) << c.pszWhich;
  else
    EXPECT_EQ(r.top(), before.top()) << c.pszWhich;
}

INSTANTIATE_TEST_SUITE_P(Alignments, FitTable,
                         ::testing::Values(FitCase{Qt::AlignLeft | Qt::AlignTop, "left"},
                                           FitCase{Qt::AlignHCenter | Qt::AlignTop, "centre"},
                                           FitCase{Qt::AlignRight | Qt::AlignTop, "right"},
                                           FitCase{Qt::AlignLeft | Qt::AlignVCenter,
                                                   "vertical centre"}));

}  // namespace

#include "HyperLinkTest.moc"
