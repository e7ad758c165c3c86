#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/CActions.h"
#include "model/CAlarmInfo.h"
#include "model/CArchive.h"

// The alarm list as the file holds it. The list owns its items. A vector:
// the due check reads every item once a second, and a scan of one block of
// pointers does not wait for each item before it can look at the next.
using CAlarmList = std::vector<std::unique_ptr<CAlarmInfo>>;

// Top level of the alarm file: the change counter, the list of tagged
// records, the default action set.
void StoreAlarmFile(CArchive& ar, std::int32_t nChangeCount, const CAlarmList& list,
                    const CActions& actionsDefault);

struct CAlarmFileContents {
  std::int32_t nChangeCount = 0;
  CAlarmList list;
  CActions actionsDefault;
};

// Reads with the layout of nFileVersion (1, 2 or 3; it decides the default
// action set and old records). The default action set keeps the value in
// contents for version 1. Throws CArchiveException; on a throw nothing read
// is kept, since the caller's contents are only filled at the end.
void LoadAlarmFile(CArchive& ar, int nFileVersion, CAlarmFileContents& contents);
// A list of at least nFromEntries entries is read in parts, four for each
// of nThreads threads (0: the machine's cores, at most 16; 1: one reader),
// by whichever kept thread is free; the result is the same either way. For
// tests and measurements.
void SetListReadThreads(int nThreads, std::uint32_t nFromEntries);
// How many parts the last list read was joined from; 0 when one reader read it.
int LastListReadParts();

// Reads the whole data with the first of nFirst (the sniffed version), 3, 2
// and 1 that takes it to its end without error; returns that version. When
// none does, a read of nFirst that left bytes over is kept, as such files
// always were. Throws CArchiveException when no version reads the data.
int LoadAlarmFileAnyVersion(const QByteArray& data, int nFirst, CAlarmFileContents& contents);

// The stored format version of a file (1, 2 or 3), judged from its first
// bytes; every problem gives 1.
int SniffFileVersion(const QString& strPath);
int SniffFileVersionOfBytes(const QByteArray& data);
