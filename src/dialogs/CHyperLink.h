#pragma once
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <functional>

// A static text that acts as a web link: coloured text, a hand pointer,
// underlined while the pointer is over it (or always, or never), a tooltip
// with the target, and a click that opens the target through the desktop.
class CHyperLink : public QLabel {
  Q_OBJECT
 public:
  explicit CHyperLink(QWidget* pParent = nullptr);
  ~CHyperLink() override;

  // Takes the place of the dialog's static nId: its position, text, font
  // and alignment; the static is deleted. False when there is no such static.
  bool SubclassDlgItem(int nId, QWidget* pDialog);

  void SetTarget(const QString& strTarget);
  QString GetTarget() const { return m_strTarget; }
  // -1 underlined only while the pointer is over it, 0 never, 1 always.
  void SetUnderlineMode(int nMode);
  int GetUnderlineMode() const { return m_nUnderlineMode; }
  void SetOpened(bool bOpened);
  bool IsOpened() const { return m_bOpened; }
  bool IsHot() const { return m_bHot; }
  // Resizes to the text, keeping the edge or centre the alignment names.
  void FitToText();

  // The colour the text is drawn in now.
  QColor TextColor() const;

  // Opens the target with the desktop; above 32 on success, otherwise one of
  // the classic failure codes (2 nothing to open, 31 nothing handles it).
  static int OpenTarget(const QString& strTarget, int nShowCmd);
  // "Unable to open hyperlink:" with the text of the code.
  static void ShowOpenError(int nCode, QWidget* pParent = nullptr);
  static QString OpenErrorText(int nCode);
  // While set, the hook opens targets instead of the desktop and returns
  // the code.
  static void SetOpenHook(std::function<int(const QString&, int)> hook);

  QColor m_clrNormal = QColor(0, 0, 238);
  QColor m_clrVisited = QColor(85, 26, 139);
  QColor m_clrHot = QColor(255, 0, 0);

 protected:
  void mouseMoveEvent(QMouseEvent* pEvent) override;
  void mouseReleaseEvent(QMouseEvent* pEvent) override;
  void leaveEvent(QEvent* pEvent) override;

 private:
  void TakeFont();
  void UpdateColors();
  void OnHoverTimer();
  void LeaveHot();
  void Open();

  bool m_bHot = false;
  bool m_bOpened = false;
  int m_nUnderlineMode = -1;
  QString m_strTarget;
  QFont m_fontUnderlined;
  QFont m_fontPlain;
  QTimer m_hoverTimer;
};
