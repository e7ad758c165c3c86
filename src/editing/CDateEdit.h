#pragma once
#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

// Gives a dialog's edit field the behaviour of a date field: a typed date is
// rewritten in the display style when the field loses the focus, and the
// buddy button follows the field's enabled and visible state. It watches the
// field rather than replacing it, and lives as long as the field.
class CDateEdit : public QObject {
  Q_OBJECT
 public:
  CDateEdit(QLineEdit* pEdit, int nFormat, int nBuddyId);

  QLineEdit* GetEdit() const { return m_pEdit; }
  QWidget* GetBuddy() const;
  // Rewrites a valid date in the display style; other text stays.
  void Reformat();

  int m_nFormat = 0;
  int m_nBuddyId = 0;

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  QPointer<QLineEdit> m_pEdit;
};
