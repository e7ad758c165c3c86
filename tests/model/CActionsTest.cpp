/*
 * Checks how an action set describes itself and how its setters, copies and comparison behave.
 * Each setter adds its own flag and stores its texts, so calls build on one another and the flags
 * alone decide which actions the summary names.
 */
#include <gtest/gtest.h>

#include "model/CActions.h"

TEST(CActions, SummaryNamesTheChosenActionsInOrder)
{
  const struct {
    std::uint32_t flags;
    const char* expected;
  } cases[] = {
      {0, "- none -"},
      {ACTION_DONE, "- none -"},
      {0x08 | 0x10, "- none -"},
      {ACTION_POPUP, "Popup"},
      {ACTION_WEB | ACTION_POPUP | ACTION_MEDIA, "Popup; Media; Web"},
      {ACTION_EMAIL | ACTION_DONE, "Email"},
      {ACTION_POPUP | ACTION_MEDIA | ACTION_PROGRAM | ACTION_EMAIL | ACTION_WEB | ACTION_DONE,
       "Popup; Media; Program; Email; Web"},
  };
  // Bits without a name in the summary add nothing, not even a separator: ACTION_EMAIL |
  // ACTION_DONE gives just "Email".
  for (const auto& c : cases)
    EXPECT_EQ(CActions(c.flags).GetSummary(), QString::fromLatin1(c.expected)) << c.flags;
}

TEST(CActions, SetOperationsOnlyAddBits)
{
  // Starting with ACTION_DONE set shows that no setter overwrites the flags already there.
  CActions a(ACTION_DONE);
  a.SetPopup();
  a.SetMedia(QStringLiteral("a.ogg"));
  a.SetProgram(QStringLiteral("/bin/true"), QStringLiteral("-x"));
  CMsg msg;
  msg.m_strSubject = QStringLiteral("s");
  msg.m_bySpare2 = 1;
  a.SetEmail(msg);
  a.SetWeb(QStringLiteral("http://h/"), QStringLiteral("k=v"));
  EXPECT_EQ(a.m_dwFlags,
            ACTION_DONE | ACTION_POPUP | ACTION_MEDIA | ACTION_PROGRAM | ACTION_EMAIL | ACTION_WEB);
  EXPECT_EQ(a.m_strMediaFile, QStringLiteral("a.ogg"));
  EXPECT_EQ(a.m_strProgram, QStringLiteral("/bin/true"));
  EXPECT_EQ(a.m_strArguments, QStringLiteral("-x"));
  EXPECT_TRUE(a.m_msg == msg);
  EXPECT_EQ(a.m_strUrl, QStringLiteral("http://h/"));
  EXPECT_EQ(a.m_strFormData, QStringLiteral("k=v"));

  // Clearing a bit keeps the text; a copy carries everything.
  a.m_dwFlags &= ~ACTION_MEDIA;
  const CActions b = a;
  EXPECT_TRUE(b == a);
  EXPECT_EQ(b.m_strMediaFile, QStringLiteral("a.ogg"));
  CActions c;
  EXPECT_FALSE(c == a);
  c = a;
  EXPECT_TRUE(c == a);
  // The copy gets its own message record, so this change leaves a as it was and the two sets
  // differ.
  c.m_msg->m_nSpare4 = 1;  // a spare member takes part in equality
  EXPECT_FALSE(c == a);
}
