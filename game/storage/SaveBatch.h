#pragma once
// Makes the record writes of one event a single commit: while a SaveBatch lives, every
// XmlPath::SetByPlatform, and every XmlPrefs::SetPrefs of a claim's preference (see
// XmlPath::PreferenceKeys), is held in memory; when the outermost batch ends, the held records
// are committed together.
//
// A commit first writes every held record, whole, into one journal file ("save_journal.xml",
// written atomically like any record), then writes the records themselves, then removes the
// journal. The journal's rename is the commit point: a run killed before it leaves every record as
// it was (none of the event is kept); a run killed after it leaves a journal that the next start
// writes out again (XmlPath::RecoverSaves), so all of the event is kept. The journal holds the
// records' full texts, not changes, so writing it out twice books nothing twice.
//
// While a journal is still on disk (one of its record writes failed), every later save goes
// through it as well, so it always holds the newest text of each record it names and finishing it
// later never brings an older text back.
//
//   {
//       SaveBatch batch;               // a match result: wallet and league as one unit
//       wallet->Collect(coin, 50);
//       characters->AddPoint(true);
//       ...
//   }                                  // committed here
#include "game/storage/XmlPath.h"

namespace ringside {

class SaveBatch {
  public:
    SaveBatch() { XmlPath::BeginBatch(); }
    ~SaveBatch() { XmlPath::EndBatch(); }
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};

}  // namespace ringside
