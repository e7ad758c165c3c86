#pragma once
#include <QString>
#include <cstdint>

#include "model/CArchive.h"
#include "model/CMsg.h"

enum : std::uint32_t {
  ACTION_POPUP = 0x01,
  ACTION_MEDIA = 0x02,
  ACTION_PROGRAM = 0x04,
  ACTION_EMAIL = 0x20,
  ACTION_WEB = 0x40,
  ACTION_DONE = 0x80,
};

// What an item does when it falls due.
//
// The record, its Set operations, summary and storage form; playing the
// actions needs the desktop and the network and is the actions layer's
// (actions/CActionsPlay.h, actions/CActionsNet.h).
class CActions : public CObject {
 public:
  static const CRuntimeClass classCActions;

  explicit CActions(std::uint32_t dwFlags = 0) : m_dwFlags(dwFlags) {}
  CActions(const CActions&) = default;
  CActions& operator=(const CActions&) = default;
  ~CActions() override = default;

  void SetPopup() { m_dwFlags |= ACTION_POPUP; }
  void SetMedia(const QString& strFile);
  void SetProgram(const QString& strFile, const QString& strArguments);
  void SetEmail(const CMsg& msg);
  void SetWeb(const QString& strUrl, const QString& strFormData);
  QString GetSummary() const;

  const CRuntimeClass* GetRuntimeClass() const override { return &classCActions; }
  void Serialize(CArchive& ar) override;
  bool operator==(const CActions&) const;

  std::uint32_t m_dwFlags = 0;
  QString m_strMediaFile;
  QString m_strProgram;
  QString m_strArguments;
  CMsgHolder m_msg;
  QString m_strUrl;
  QString m_strFormData;
};
